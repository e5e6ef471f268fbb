#pragma once
// Draws the finder's rows with their texts laid out once: the list is repainted after every
// keystroke, and laying out the same captions again each time cost most of that repaint.
// A line longer than its column is cut short with "…"; the cell's hint then shows it whole.

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <utility>
#include <vector>

namespace morx {

class DesignationMatchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Whether a line of the cell's text is longer than the cell shows.
    bool IsCut(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The same for a cell of a view drawn by this delegate, as the view lays it out now.
    static bool IsCut(const QAbstractItemView* view, const QModelIndex& index);

private:
    // Where the cell's lines go, the whole height of the row, and the room a line has there.
    QRect TextArea(const QStyleOptionViewItem& cell) const;
    int LineRoom(const QStyleOptionViewItem& cell, const QRect& area) const;  // `area`: TextArea(cell)
    // The lines of a cell's text, laid out; kept per text, of which the table has a few thousand.
    const std::vector<QStaticText>& Lines(const QString& text) const;
    // A line cut short with "…" to the room given; kept per line and room, as the columns'
    // widths change with the rows. It is drawn as text, not laid out once: at a scale factor a
    // laid-out text places its glyphs a fraction of a pixel apart from a drawn one.
    const QString& Cut(const QString& line, int room, const QFontMetrics& metrics) const;

    mutable QHash<QString, std::vector<QStaticText>> laidOut_;
    mutable QHash<std::pair<QString, int>, QString> cut_;
};

}  // namespace morx
