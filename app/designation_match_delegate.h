#pragma once
// Draws the finder's rows with their texts laid out once: the list is repainted after every
// keystroke, and laying out the same captions again each time cost most of that repaint.

#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <vector>

namespace morx {

class DesignationMatchDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    // The lines of a cell's text, laid out; kept per text, of which the table has a few thousand.
    const std::vector<QStaticText>& Lines(const QString& text) const;

    mutable QHash<QString, std::vector<QStaticText>> laidOut_;
};

}  // namespace morx
