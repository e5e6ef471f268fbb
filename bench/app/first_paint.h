#pragma once
// Ends the event loop once the first window of the given kind has painted: the moment the
// user first sees it. Shared by the start-up program and the toolkit floor, so that both
// stop at the same point.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

template <class Window>
class QuitAfterFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!painted_ && event->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && qobject_cast<Window*>(widget->window())) {
                painted_ = true;  // the rest of this repaint completes before the queued exit
                // exit(), not quit(): it also ends a modal window's loop, such as the splash's.
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            }
        }
        return false;
    }

private:
    bool painted_ = false;
};
