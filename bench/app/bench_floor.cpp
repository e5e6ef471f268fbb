// The toolkit floor: the least a Qt Widgets program with this main window's tree costs. A
// bare QMainWindow holding a tree of the 69 catalogue nodes, shown; exits 0 after its first
// paint, as bench_startup does.

#include <QApplication>
#include <QMainWindow>
#include <QTreeWidget>

#include "first_paint.h"
#include "floor_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    auto* tree = new QTreeWidget(&window);
    tree->setHeaderHidden(true);
    FillWithCatalogue(tree);
    window.setCentralWidget(tree);
    window.resize(532, 390);
    QuitAfterFirstPaint<QMainWindow> quit;
    application.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}
