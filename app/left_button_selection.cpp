#include "app/left_button_selection.h"

#include <QAbstractItemView>
#include <QMouseEvent>

namespace morx {

LeftButtonSelection::LeftButtonSelection(QAbstractItemView* view) : QObject(view), view_(view) {
    // The toolkit gives the focus to a clicked view before the view sees the button, so the
    // view takes it by keyboard only, and from the left button here.
    view->setFocusPolicy(Qt::TabFocus);
    view->viewport()->installEventFilter(this);
}

bool LeftButtonSelection::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return true;  // not for the view
            if (event->type() == QEvent::MouseButtonPress) view_->setFocus(Qt::MouseFocusReason);
            return false;
        }
        default:
            return false;
    }
}

}  // namespace morx
