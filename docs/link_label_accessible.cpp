#include "docs/link_label_accessible.h"

#include "docs/llabel.h"

namespace morx {

namespace {

QAccessibleInterface* LinkLabelFactory(const QString& className, QObject* object) {
    auto* label = qobject_cast<TLLabel*>(object);
    if (!label || className != QLatin1String(TLLabel::staticMetaObject.className())) return nullptr;
    return new LinkLabelAccessible(label);
}

}  // namespace

LinkLabelAccessible::LinkLabelAccessible(TLLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

TLLabel* LinkLabelAccessible::Label() const { return static_cast<TLLabel*>(widget()); }

QString LinkLabelAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            return Label()->accessibleName().isEmpty() ? Label()->text() : Label()->accessibleName();
        case QAccessible::Description:
            return Label()->accessibleDescription().isEmpty() ? Label()->Target()
                                                              : Label()->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
    }
}

QAccessible::State LinkLabelAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    state.hasPopup = true;
    return state;
}

QStringList LinkLabelAccessible::actionNames() const {
    return QStringList{pressAction(), showMenuAction()} + QAccessibleWidget::actionNames();
}

void LinkLabelAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction())
        Label()->Click();
    else if (actionName == showMenuAction())
        Label()->ShowPopUp();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList LinkLabelAccessible::keyBindingsForAction(const QString& actionName) const {
    if (actionName == pressAction()) return {QStringLiteral("Return"), QStringLiteral("Space")};
    if (actionName == showMenuAction()) return {QStringLiteral("Menu"), QStringLiteral("Shift+F10")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void ExposeLinkLabels() {
    static const bool installed = (QAccessible::installFactory(&LinkLabelFactory), true);
    Q_UNUSED(installed);
}

}  // namespace morx
