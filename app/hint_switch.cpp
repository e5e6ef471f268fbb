#include "app/hint_switch.h"

#include <QEvent>

namespace morx {

HintSwitch::HintSwitch(std::initializer_list<QWidget*> controls, QObject* parent) : QObject(parent) {
    for (QWidget* control : controls) {
        control->setAccessibleDescription(control->toolTip());
        control->installEventFilter(this);
    }
}

bool HintSwitch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTipChange) {
        auto* control = static_cast<QWidget*>(watched);
        control->setAccessibleDescription(control->toolTip());
    }
    if (event->type() == QEvent::ToolTip && !shown_) {
        event->accept();  // handled: the request goes no further up
        return true;
    }
    return false;
}

}  // namespace morx
