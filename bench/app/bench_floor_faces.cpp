// The toolkit floor in the splash's faces: bench_floor's bare main window and tree, with three
// captions beside the tree set as the splash sets its own (the bold sans at 15 and 19 pixels,
// the serif at 32 pixels, installed families, no fallback faces); exits 0 after its first
// paint. Measured beside bench_floor, it shows what opening and drawing those faces costs by
// itself, whatever program shows them.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "docs/program_title.h"
#include "floor_window.h"

namespace {

QLabel* Caption(const char* text, const char* family, int pixelSize, bool bold) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setFont(font);
    return label;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    auto* client = new QWidget(&window);
    auto* column = new QVBoxLayout(client);
    auto* tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    FillWithCatalogue(tree);
    column->addWidget(tree);
    column->addWidget(Caption("Служба главного механика", "Liberation Sans", 15, true));
    column->addWidget(Caption(morx::kProgramTitleLine1, "Liberation Sans", 19, true));
    column->addWidget(Caption(">> <<", "URW Bookman", 32, false));
    return ShowUntilFirstPaint(window, client);
}
