#include "app/designation_match_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace morx {

const std::vector<QStaticText>& DesignationMatchDelegate::Lines(const QString& text) const {
    auto found = laidOut_.find(text);
    if (found == laidOut_.end()) {
        std::vector<QStaticText> lines;
        // The view hands a line break over as the Unicode line separator.
        for (const QString& line : text.split(QChar::LineSeparator)) {
            lines.emplace_back(line);
            lines.back().setTextFormat(Qt::PlainText);
            lines.back().setPerformanceHint(QStaticText::AggressiveCaching);
        }
        found = laidOut_.insert(text, std::move(lines));
    }
    return found.value();
}

// The style draws the cell without its text (background, selection, focus); the text follows
// in the colour the style would give it, greyed for a row that cannot be chosen.
void DesignationMatchDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    // The text's column as the style places it, the whole height of the row.
    QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, cell.widget);
    area.setTop(cell.rect.top());
    area.setBottom(cell.rect.bottom());
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (cell.state & QStyle::State_Active) ? QPalette::Active
                                                                             : QPalette::Inactive;
    const QPalette::ColorRole role =
        (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    const std::vector<QStaticText>& lines = Lines(text);
    const int lineHeight = cell.fontMetrics.height();
    int top = area.top() + (area.height() - static_cast<int>(lines.size()) * lineHeight) / 2;
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(cell.palette.color(group, role));
    painter->setClipRect(area);
    const int room = area.width() - 2 * margin;
    for (const QStaticText& line : lines) {
        if (line.size().width() <= room) {
            painter->drawStaticText(area.left() + margin, top, line);
        } else {  // longer than its column: cut short, the full text is the cell's own
            const QString cut = cell.fontMetrics.elidedText(line.text(), Qt::ElideRight, room);
            painter->drawText(QRect(area.left() + margin, top, room, lineHeight),
                              Qt::AlignLeft | Qt::AlignTop, cut);
        }
        top += lineHeight;
    }
    painter->restore();
}

}  // namespace morx
