#pragma once
// What the toolkit floors share: the 69 catalogue nodes as their bare tree holds them
// (captions only, nothing for screen readers, no flags), and the window shown at the main
// window's size until its first paint.

#include <QApplication>
#include <QMainWindow>
#include <QTreeWidget>
#include <vector>

#include "calc/catalogue.h"
#include "first_paint.h"

inline void FillWithCatalogue(QTreeWidget* tree) {
    std::vector<QTreeWidgetItem*> parents;
    for (const morx::CatalogueNode& node : morx::Catalogue()) {
        parents.resize(node.level);
        auto* item = node.level == 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(parents.back());
        item->setText(0, QString::fromUtf8(node.caption));
        parents.push_back(item);
    }
}

// Shows `window` around `client` at the main window's size; returns once it has painted.
inline int ShowUntilFirstPaint(QMainWindow& window, QWidget* client) {
    window.setCentralWidget(client);
    window.resize(532, 390);
    QuitAfterFirstPaint<QMainWindow> quit;
    QApplication::instance()->installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
