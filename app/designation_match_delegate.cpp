#include "app/designation_match_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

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

const QString& DesignationMatchDelegate::Cut(const QString& line, int room,
                                             const QFontMetrics& metrics) const {
    const std::pair<QString, int> key(line, room);
    auto found = cut_.constFind(key);
    if (found == cut_.constEnd()) found = cut_.insert(key, metrics.elidedText(line, Qt::ElideRight, room));
    return found.value();
}

QRect DesignationMatchDelegate::TextArea(const QStyleOptionViewItem& cell) const {
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, cell.widget);
    area.setTop(cell.rect.top());
    area.setBottom(cell.rect.bottom());
    return area;
}

int DesignationMatchDelegate::LineRoom(const QStyleOptionViewItem& cell, const QRect& area) const {
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    return area.width() - 2 * margin;
}

bool DesignationMatchDelegate::IsCut(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const int room = LineRoom(cell, TextArea(cell));
    const std::vector<QStaticText>& lines = Lines(cell.text);
    return std::any_of(lines.begin(), lines.end(),
                       [room](const QStaticText& line) { return line.size().width() > room; });
}

bool DesignationMatchDelegate::IsCut(const QAbstractItemView* view, const QModelIndex& index) {
    const auto* delegate = dynamic_cast<const DesignationMatchDelegate*>(view->itemDelegateForIndex(index));
    if (!delegate || !index.isValid()) return false;
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.widget = view;
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.rect = view->visualRect(index);
    return delegate->IsCut(option, index);
}

// A cut cell's hint is its whole text; any other cell leaves the hint to the list.
bool DesignationMatchDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                         const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() != QEvent::ToolTip || !index.isValid() || !IsCut(option, index))
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QToolTip::showText(event->globalPos(), index.data(Qt::DisplayRole).toString(), view->viewport(),
                       option.rect);
    return true;
}

// The style draws the cell without its text (background, selection, focus); the text follows
// in the colour the style would give it, greyed for a row that cannot be chosen. A cell with
// neither icon nor check box nor the focus (the edit keeps it) is only its background, which is
// drawn without the style's laying out of parts the cell does not have.
void DesignationMatchDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    cell.text.clear();
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    const bool background =
        !(cell.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration)) &&
        !(cell.state & QStyle::State_HasFocus);
    if (background)
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, cell.widget);
    else
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    const QRect area = TextArea(cell);
    const int room = LineRoom(cell, area);
    const int margin = (area.width() - room) / 2;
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
    for (const QStaticText& line : lines) {
        if (line.size().width() <= room) {
            painter->drawStaticText(area.left() + margin, top, line);
        } else {  // longer than its column: cut short, the full text is the cell's own
            painter->drawText(QRect(area.left() + margin, top, room, lineHeight),
                              Qt::AlignLeft | Qt::AlignTop, Cut(line.text(), room, cell.fontMetrics));
        }
        top += lineHeight;
    }
    painter->restore();
}

}  // namespace morx
