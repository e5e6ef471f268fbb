#pragma once
// The 69 catalogue nodes as the floors' bare tree holds them: captions only, nothing for
// screen readers, no flags.

#include <QTreeWidget>
#include <vector>

#include "calc/catalogue.h"

inline void FillWithCatalogue(QTreeWidget* tree) {
    std::vector<QTreeWidgetItem*> parents;
    for (const morx::CatalogueNode& node : morx::Catalogue()) {
        parents.resize(node.level);
        auto* item = node.level == 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(parents.back());
        item->setText(0, QString::fromUtf8(node.caption));
        parents.push_back(item);
    }
}
