#pragma once
// The windows as a screen reader sees them: an object's accessibility interface, and every
// node below one, depth first.

#include <QAccessible>
#include <QAccessibleInterface>
#include <functional>

namespace morx::test_support {

inline QAccessibleInterface* Accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

inline void Walk(QAccessibleInterface* node, const std::function<void(QAccessibleInterface*)>& visit) {
    visit(node);
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i)) Walk(child, visit);
}

}  // namespace morx::test_support
