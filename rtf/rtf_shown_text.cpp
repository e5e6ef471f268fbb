#include "rtf/rtf_shown_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>

namespace morx {
namespace {

// The text of `block` between `from` and `to` (document positions), as it shows.
QString BlockText(const QTextBlock& block, int from, int to) {
    QString text;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int start = std::max(from, fragment.position());
        const int end = std::min(to, fragment.position() + fragment.length());
        if (start >= end) continue;
        QString piece = fragment.text().mid(start - fragment.position(), end - start);
        const QTextCharFormat format = fragment.charFormat();
        if (format.fontCapitalization() == QFont::AllUppercase) piece = piece.toUpper();
        if (format.boolProperty(kRtfNoteMarkProperty)) piece = u'[' + piece + u']';
        text += piece;
    }
    // A line break inside a paragraph and the object mark of a picture are not plain text.
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QChar::Nbsp, u' ');
    text.remove(QChar::ObjectReplacementCharacter);
    return text;
}

// The text of the cell's blocks within [from, to), its paragraphs parted by spaces.
QString CellText(const QTextTableCell& cell, int from, int to) {
    QStringList paragraphs;
    for (QTextBlock block = cell.firstCursorPosition().block();
         block.isValid() && block.position() <= cell.lastCursorPosition().position(); block = block.next()) {
        const int end = block.position() + block.length() - 1;
        if (end < from || block.position() > to) continue;
        paragraphs << BlockText(block, from, to).replace(u'\n', u' ');
    }
    return paragraphs.join(u' ');
}

// The rows of `table` that the range meets, one line each; every row has a field for each of
// the table's columns, empty where a merged cell covers it.
QString TableText(QTextTable& table, int from, int to) {
    QStringList lines;
    for (int row = 0; row < table.rows(); ++row) {
        const QTextTableCell first = table.cellAt(row, 0);
        const QTextTableCell last = table.cellAt(row, table.columns() - 1);
        if (last.lastCursorPosition().position() < from || first.firstCursorPosition().position() > to)
            continue;
        QStringList fields;
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            const bool own = cell.row() == row && cell.column() == column;
            fields << (own ? CellText(cell, from, to) : QString());
        }
        lines << fields.join(u'\t');
    }
    return lines.join(u'\n');
}

}  // namespace

QString RtfShownText(const QTextCursor& selection) {
    const int from = selection.selectionStart();
    const int to = selection.selectionEnd();
    if (from == to) return {};
    QStringList lines;
    const QTextDocument& document = *selection.document();
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to;) {
        if (QTextTable* table = QTextCursor(block).currentTable()) {
            lines << TableText(*table, from, to);
            block = table->lastCursorPosition().block().next();
            continue;
        }
        // The toolkit keeps an empty block before a table that opens the document.
        const bool beforeOpeningTable = block == document.begin() && block.length() == 1 &&
                                        QTextCursor(block.next()).currentTable() != nullptr;
        if (!beforeOpeningTable) lines << BlockText(block, from, to);
        block = block.next();
    }
    return lines.join(u'\n');
}

}  // namespace morx
