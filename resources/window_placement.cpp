#include "resources/window_placement.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace morx {

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    // The geometry, not move(): a window's position is that of its frame, its geometry that of
    // its client area.
    window->setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), screen->availableGeometry()));
}

}  // namespace morx
