#pragma once
// The reader's fields: a field's instruction, collected while it is read, gives the address
// of the link that the field's result shows; nothing else of a field is acted on.

#include <QString>

namespace morx {

class RtfFieldReader {
public:
    void Begin() { instruction_.clear(); }
    void Add(QChar c);
    // The instruction has ended: the link's address, empty for a field that is no link.
    QString End();

private:
    QString instruction_;
};

}  // namespace morx
