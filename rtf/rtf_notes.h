#pragma once
// The reader's footnotes: their marks' numbers, and their text, kept as runs of text and
// paragraph marks while the document is read, for the builder to write after the document's
// text.

#include <QList>
#include <QString>
#include <QStringView>

#include "rtf/rtf_state.h"

namespace morx {

class RtfNotes {
public:
    struct Run {
        QString text;
        RtfCharState state;
        bool endsParagraph = false;
        RtfParagraphState paragraph;
    };

    // Between Begin and End, the text read is a note's.
    bool Collecting() const { return collecting_; }
    void Begin();
    void End();

    // A mark's number: the next note's in the text; in a note, the note's own.
    QString MarkNumber();
    // The mark has been written: in a note, a space parts it from the text unless the text
    // begins with one.
    void MarkWritten() { spacePending_ = collecting_; }

    void Text(QStringView text, const RtfCharState& state);
    void EndParagraph(const RtfParagraphState& paragraph, const RtfCharState& mark);

    bool IsEmpty() const { return runs_.isEmpty(); }
    // The runs kept so far, which are kept no longer.
    QList<Run> Take();

private:
    QList<Run> runs_;
    qsizetype characters_ = 0;
    bool collecting_ = false;
    bool paragraphOpen_ = false;
    bool spacePending_ = false;  // the note's number was written; its text is to come
    int count_ = 0;
};

}  // namespace morx
