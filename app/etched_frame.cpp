#include "app/etched_frame.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

namespace morx {

bool TEtchedFrame::event(QEvent* event) {
    // A group box takes the desktop's button-press keys for its check box even when it has
    // none; some desktops count Enter among them, which would keep Enter from the window.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        return QWidget::event(event);
    return QGroupBox::event(event);
}

void TEtchedFrame::paintEvent(QPaintEvent*) {
    constexpr int kCaptionLeft = 7, kCaptionPadding = 2;
    QPainter painter(this);
    const QFontMetrics metrics(font());
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, metrics.height() / 2, -1, -1));
    if (title().isEmpty()) return;
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionPadding,
                        metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                          title(), QPalette::WindowText);
}

}  // namespace morx
