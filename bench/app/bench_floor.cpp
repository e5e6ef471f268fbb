// The toolkit floor: the least a Qt Widgets program with this main window's tree costs. A
// bare QMainWindow holding a tree of the 69 catalogue nodes, shown; exits 0 after its first
// paint, as bench_startup does.

#include <QApplication>
#include <QMainWindow>
#include <QTreeWidget>
#include <vector>

#include "calc/catalogue.h"
#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    auto* tree = new QTreeWidget(&window);
    tree->setHeaderHidden(true);
    std::vector<QTreeWidgetItem*> parents;
    for (const morx::CatalogueNode& node : morx::Catalogue()) {
        parents.resize(node.level);
        auto* item = node.level == 0 ? new QTreeWidgetItem(tree) : new QTreeWidgetItem(parents.back());
        item->setText(0, QString::fromUtf8(node.caption));
        parents.push_back(item);
    }
    window.setCentralWidget(tree);
    window.resize(532, 390);
    QuitAfterFirstPaint<QMainWindow> quit;
    application.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
