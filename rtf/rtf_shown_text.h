#pragma once
// The plain text of a selection as the reader's document shows it, for the clipboard: words
// shown in capitals are in capitals, a footnote's mark reads «[1]», and a table's rows are
// lines of tab-separated fields (a merged cell gives its text once and an empty field for
// each cell it covers; a cell's paragraphs are parted by spaces).

#include <QString>
#include <QTextFormat>

class QTextCursor;

namespace morx {

// The character property the reader gives a footnote's mark, in the text and before the note.
constexpr int kRtfNoteMarkProperty = QTextFormat::UserProperty + 1;

QString RtfShownText(const QTextCursor& selection);

}  // namespace morx
