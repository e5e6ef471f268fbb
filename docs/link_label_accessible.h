#pragma once
// What a screen reader meets for a link label: a link named by its caption, described by its
// target, that opens with its press action as with a click or Enter, and shows its "Copy"
// menu with its menu action.

#include <QAccessibleWidget>

namespace morx {

class TLLabel;

class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(TLLabel* label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TLLabel* Label() const;
};

// Installs, once, the factory that gives every link label this interface.
void ExposeLinkLabels();

}  // namespace morx
