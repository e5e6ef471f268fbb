#include "docs/splash_arrow_accessible.h"

#include <QLabel>

namespace morx {

SplashArrowAccessible::SplashArrowAccessible(QLabel* arrow, std::function<void()> press, QString key)
    : QAccessibleWidget(arrow, QAccessible::Button), press_(std::move(press)), key_(std::move(key)) {}

QStringList SplashArrowAccessible::actionNames() const {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void SplashArrowAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction())
        press_();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList SplashArrowAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction()) return {key_};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

}  // namespace morx
