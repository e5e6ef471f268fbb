#pragma once
// What a screen reader meets for the splash's arrows «>>» and «<<»: buttons, named «Пуск» and
// «Выход», whose press action starts or leaves the program as a click, Enter or Esc does.

#include <QAccessibleWidget>
#include <functional>

class QLabel;

namespace morx {

class SplashArrowAccessible : public QAccessibleWidget {
public:
    SplashArrowAccessible(QLabel* arrow, std::function<void()> press, QString key);

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    std::function<void()> press_;
    QString key_;  // the key that runs the same command wherever the focus is
};

}  // namespace morx
