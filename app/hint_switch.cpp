#include "app/hint_switch.h"

#include <QEvent>

namespace morx {

HintSwitch::HintSwitch(std::initializer_list<QWidget*> controls, QObject* parent) : QObject(parent) {
    for (QWidget* control : controls) control->installEventFilter(this);
}

bool HintSwitch::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::ToolTip && !shown_) {
        event->accept();  // handled: the request goes no further up
        return true;
    }
    return false;
}

}  // namespace morx
