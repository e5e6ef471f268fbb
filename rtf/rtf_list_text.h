#pragma once
// The reader's lists: a list item's number or bullet (\listtext), as writers put it for
// readers without lists, kept until it shows whether it holds anything.

#include <QChar>
#include <QList>
#include <utility>

#include "rtf/rtf_state.h"

namespace morx {

class RtfListText {
public:
    using Characters = QList<std::pair<QChar, RtfCharState>>;

    void Begin() { text_.clear(); }
    void Add(QChar c, const RtfCharState& state);
    // The number has ended: its characters to show, none for the blank one (a tab, a space)
    // that some writers give headings, which would push the heading along.
    Characters End();

private:
    Characters text_;
};

}  // namespace morx
