#include "app/force_sheet_window.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>

#include "app/force_sheet_text.h"
#include "resources/window_look.h"
#include "resources/window_placement.h"

namespace morx {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Wide enough that the longest quantity and value wrap onto two lines at most; the window is
// narrower than the smallest screen the program meets (800 pixels).
constexpr int kQuantityColumn = 300;
constexpr int kValueColumn = 220;

}  // namespace

ForceSheetWindow::ForceSheetWindow(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    AssumptionsLabel->setText(QString::fromUtf8(kSheetAssumptions));
    SourcesLabel->setText(QString::fromUtf8(kSheetSources));
    QHeaderView* header = SheetTable->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->resizeSection(0, kQuantityColumn);
    header->resizeSection(1, kValueColumn);
    header->setStretchLastSection(true);
    SheetTable->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const int width = kQuantityColumn + kValueColumn + 2 * SheetTable->frameWidth() + 2;
    SheetTable->setFixedWidth(width);
    for (QLabel* label : {ChoiceLabel, ComparisonLabel, AssumptionsLabel, SourcesLabel})
        label->setFixedWidth(width);
    QFont bold = ComparisonLabel->font();
    bold.setBold(true);
    ComparisonLabel->setFont(bold);
    connect(CloseButton, &QPushButton::clicked, this, &ForceSheetWindow::CloseButtonClick);
    SheetTable->setFocus();  // the numbers first, read with the arrow keys
    ApplyDesignedLook(this);
}

void ForceSheetWindow::Follow(const MainState& state) {
    const SheetText text = ForceSheetText(state);
    ChoiceLabel->setText(Text(text.choice));
    ComparisonLabel->setText(Text(text.comparison));
    ComparisonLabel->setVisible(!text.comparison.empty());
    SheetTable->setRowCount(static_cast<int>(text.lines.size()));
    for (int row = 0; row < SheetTable->rowCount(); ++row) {
        const SheetLine& line = text.lines[static_cast<std::size_t>(row)];
        SheetTable->setItem(row, 0, new QTableWidgetItem(Text(line.quantity)));
        SheetTable->setItem(row, 1, new QTableWidgetItem(Text(line.value)));
    }
    SheetTable->setVisible(!text.lines.empty());
    FitRows();
}

// The table as tall as its rows, so that the sheet reads top to bottom; the window as large
// as the sheet, and where the screen is smaller (a small one, or a large scale), as large as
// the screen, the sheet then scrolling inside it.
void ForceSheetWindow::FitRows() {
    SheetTable->resizeRowsToContents();
    int height = SheetTable->horizontalHeader()->height() + 2 * SheetTable->frameWidth();
    for (int row = 0; row < SheetTable->rowCount(); ++row) height += SheetTable->rowHeight(row);
    SheetTable->setFixedHeight(height);
    SheetContents->adjustSize();
    const QMargins margins = SheetLayout->contentsMargins();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize wanted(SheetContents->sizeHint().width() + margins.left() + margins.right() + scrollBar,
                 SheetContents->sizeHint().height() + margins.top() + margins.bottom() +
                     SheetLayout->spacing() + CloseButton->sizeHint().height());
    if (const QScreen* screen = this->screen()) {
        // The frame around the client area: the title bar and the borders, at most this much.
        const QSize frame(16, 40);
        wanted = wanted.boundedTo(screen->availableGeometry().size() - frame);
    }
    resize(wanted);
}

void ForceSheetWindow::CloseButtonClick() { close(); }

void ForceSheetWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Placed once, in the middle of the screen, where the user may then move it; later openings
// keep the place.
void ForceSheetWindow::showEvent(QShowEvent* event) {
    if (!placed_) {
        CentreOnScreen(this);
        placed_ = true;
    }
    QWidget::showEvent(event);
}

}  // namespace morx
