#include "resources/pop_up_menus_accessible.h"

#include <QAccessibleApplication>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace morx {

namespace {

// A menu of its own: no menu bar and no other menu opens it.
bool IsOwnPopUp(const QMenu* menu) {
    for (const QObject* opener : menu->menuAction()->associatedObjects())
        if (opener != menu && (qobject_cast<const QMenuBar*>(opener) || qobject_cast<const QMenu*>(opener)))
            return false;
    return true;
}

QList<QMenu*> OpenPopUps() {
    QList<QMenu*> open;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(window); menu && menu->isVisible() && IsOwnPopUp(menu))
            open << menu;
    return open;
}

// The toolkit's application interface with the open pop-up menus as its last children.
class ApplicationWithPopUps : public QAccessibleApplication {
public:
    int childCount() const override {
        return QAccessibleApplication::childCount() + int(OpenPopUps().size());
    }

    QAccessibleInterface* child(int index) const override {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows) return QAccessibleApplication::child(index);
        const QList<QMenu*> open = OpenPopUps();
        return index - windows < open.size() ? QAccessible::queryAccessibleInterface(open[index - windows])
                                             : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const int window = QAccessibleApplication::indexOfChild(child);
        if (window >= 0 || !child) return window;
        const int open = int(OpenPopUps().indexOf(qobject_cast<QMenu*>(child->object())));
        return open >= 0 ? QAccessibleApplication::childCount() + open : -1;
    }
};

QAccessibleInterface* ApplicationFactory(const QString&, QObject* object) {
    return object && object == QCoreApplication::instance() && qobject_cast<QApplication*>(object)
               ? new ApplicationWithPopUps
               : nullptr;
}

}  // namespace

void ExposeOpenPopUpMenus() {
    static const bool installed = (QAccessible::installFactory(&ApplicationFactory), true);
    Q_UNUSED(installed);
}

}  // namespace morx
