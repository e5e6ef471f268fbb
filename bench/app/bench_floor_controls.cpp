// The toolkit floor with the main window's controls: bench_floor's bare main window and tree,
// with the kinds of controls the main window shows on its first screen, as the toolkit's own
// widgets in the program's face: a menu bar of three menus, two caption lines, three frames
// holding three radio buttons (with the spacing style sheet the fit buttons carry), a spin box
// and an empty line, and two push buttons; exits 0 after its first paint. Measured beside
// bench_floor and bench_startup, it tells what the toolkit itself costs for that content from
// what the program adds (its own code, libraries, pictures).

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>

#include "floor_window.h"

namespace {

QString Text(const char* text) { return QString::fromUtf8(text); }

QGroupBox* Frame(QWidget* parent, const char* title, QRect geometry) {
    auto* frame = new QGroupBox(Text(title), parent);
    frame->setGeometry(geometry);
    return frame;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QFont face(QStringLiteral("Liberation Sans"), 8);
    face.setStyleStrategy(QFont::NoFontMerging);
    QApplication::setFont(face);
    QMainWindow window;
    for (const char* title : {"&Управление", "&Настройка", "&Справка"})
        window.menuBar()->addMenu(Text(title))->addAction(Text("&Выход"));
    auto* client = new QWidget(&window);
    auto* tree = new QTreeWidget(client);
    tree->setHeaderHidden(true);
    tree->setGeometry(0, 0, 532, 273);
    FillWithCatalogue(tree);
    (new QLabel(Text("Условные обозначения подшипников:"), client))->setGeometry(8, 280, 210, 13);
    (new QLabel(Text("--  --  --  --"), client))->setGeometry(218, 280, 100, 13);
    QGroupBox* fits = Frame(client, "Посадка", {0, 296, 185, 41});
    int x = 8;
    for (const char* fit : {"n6 (Гп)", "m6 (Тп)", "k6 (Нп)"}) {
        auto* button = new QRadioButton(Text(fit), fits);
        button->setStyleSheet(QStringLiteral("spacing: 3px;"));
        button->setGeometry(x, 16, 57, 17);
        button->setChecked(x == 8);
        x += 56;
    }
    auto* diameter = new QSpinBox(Frame(client, "Диаметр", {192, 296, 65, 41}));
    diameter->setGeometry(0, 19, 65, 22);
    diameter->setValue(5);
    (new QLabel(Frame(client, "Результат", {264, 296, 265, 41})))->setGeometry(5, 18, 0, 13);
    (new QPushButton(Text("&Результат"), client))->setGeometry(0, 344, 257, 25);
    (new QPushButton(Text("&Выход"), client))->setGeometry(264, 344, 265, 25);
    return ShowUntilFirstPaint(window, client);
}
