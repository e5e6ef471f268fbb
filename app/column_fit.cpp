#include "app/column_fit.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>
#include <numeric>

namespace morx {

std::vector<int> FitWidths(const std::vector<int>& natural, int room) {
    std::vector<int> widths = natural;
    const int count = static_cast<int>(natural.size());
    if (count == 0 || std::accumulate(natural.begin(), natural.end(), 0) <= room) return widths;
    std::vector<int> ascending = natural;
    std::sort(ascending.begin(), ascending.end());
    // The narrowest columns keep their widths while the rest, at the next width up, would
    // still overfill the room; the columns left share what remains.
    int kept = 0;
    int keptWidth = 0;
    while (kept < count && keptWidth + ascending[kept] * (count - kept) <= room)
        keptWidth += ascending[kept++];
    const int shared = std::max(0, room - keptWidth);
    const int cap = shared / (count - kept);
    int spare = shared - cap * (count - kept);
    for (int& width : widths) {
        if (width <= cap) continue;
        width = cap + (spare > 0 ? 1 : 0);
        spare = std::max(0, spare - 1);
    }
    return widths;
}

ColumnFit::ColumnFit(QTreeView* view, std::vector<int> natural, Shown shown)
    : QObject(view), view_(view), natural_(std::move(natural)), shown_(std::move(shown)) {
    view_->header()->setSectionResizeMode(QHeaderView::Fixed);
    view_->header()->setTextElideMode(Qt::ElideRight);  // a heading cut short as the cells are
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->viewport()->installEventFilter(this);
    Apply();
}

void ColumnFit::Apply() {
    const int room = view_->viewport()->width();
    std::vector<int> widths = natural_;
    if (std::accumulate(natural_.begin(), natural_.end(), 0) > room) {
        widths = shown_(natural_);
        for (std::size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::min(widths[column], natural_[column]);
        const int left = room - std::accumulate(widths.begin(), widths.end(), 0);
        if (left < 0) {
            widths = FitWidths(widths, room);
        } else {  // what is left goes to the columns short of their widest, the shortest first
            std::vector<int> shortOf(widths.size());
            for (std::size_t column = 0; column < widths.size(); ++column)
                shortOf[column] = natural_[column] - widths[column];
            const std::vector<int> more = FitWidths(shortOf, left);
            for (std::size_t column = 0; column < widths.size(); ++column) widths[column] += more[column];
        }
    }
    for (int column = 0; column < static_cast<int>(widths.size()); ++column)
        view_->header()->resizeSection(column, widths[column]);
}

bool ColumnFit::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize) Apply();
    return false;
}

}  // namespace morx
