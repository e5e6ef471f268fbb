#pragma once
// Drives the real main window the way a user does: clicks in the tree, keys in the field,
// clicks on menu items.

#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "app/tform1_d.h"

namespace morx::test_support {

// Shows the window and makes it the active one, as a user's click on it does.
inline void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) qWarning("window not active");
}

inline QTreeWidgetItem* NodeAt(QTreeWidget* tree, int index) {
    QTreeWidgetItemIterator it(tree);
    for (int i = 0; i < index; ++i) ++it;
    return *it;
}

// A mouse click on the node, after opening the branches above it.
inline void ClickNode(TForm1_d& window, int index) {
    QTreeWidgetItem* node = NodeAt(window.TreeView1, index);
    for (QTreeWidgetItem* up = node->parent(); up; up = up->parent()) up->setExpanded(true);
    window.TreeView1->scrollToItem(node);
    QTest::mouseClick(window.TreeView1->viewport(), Qt::LeftButton, {},
                      window.TreeView1->visualItemRect(node).center());
}

// Empties the field with the keyboard, then types the text.
inline void TypeDiameter(TForm1_d& window, const QString& text) {
    QTest::keyClick(window.SpinEdit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window.SpinEdit1, Qt::Key_Backspace);
    QTest::keyClicks(window.SpinEdit1, text);
}

// Opens the menu that holds the item and clicks the item.
inline void Choose(QAction* item) {
    QMenu* menu = nullptr;
    for (QObject* owner : item->associatedObjects())
        if ((menu = qobject_cast<QMenu*>(owner))) break;
    QVERIFY(menu);
    menu->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

}  // namespace morx::test_support
