#include "resources/window_placement.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace morx {

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    // The geometry, not move(): a window's position is that of its frame, its geometry that of
    // its client area.
    const QRect available = screen->availableGeometry();
    QRect client = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), available);
    const QRect room = available.marginsRemoved(EstimatedFrame(window));
    client.moveTopLeft({std::max(client.left(), room.left()), std::max(client.top(), room.top())});
    window->setGeometry(client);
}

QMargins EstimatedFrame(const QWidget* window) {
    // Once framed, the window's own frame: a title bar at a high resolution or under another
    // window manager is taller than the style's measure.
    if (const QWindow* handle = window->windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    const QStyle* style = window->style();
    const int border = style->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4;
    return {border, style->pixelMetric(QStyle::PM_TitleBarHeight) + border, border, border};
}

}  // namespace morx
