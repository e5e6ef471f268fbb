#include "app/force_sheet_window.h"

#include <QHeaderView>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "app/force_sheet_text.h"
#include "resources/window_look.h"
#include "resources/window_placement.h"

namespace morx {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The texts below the table wrap at the table's width, and at no less than this.
constexpr int kLeastTextWidth = 520;
constexpr int kCellPadding = 12;  // both sides of a cell's text, with room for the style's margins

}  // namespace

ForceSheetWindow::ForceSheetWindow(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    AssumptionsLabel->setText(QString::fromUtf8(kSheetAssumptions));
    SourcesLabel->setText(QString::fromUtf8(kSheetSources));
    SheetTable->header()->setSectionsMovable(false);
    SheetTable->header()->setStretchLastSection(false);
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
    SheetTable->clear();
    for (const SheetLine& line : text.lines)
        new QTreeWidgetItem(SheetTable, QStringList{Text(line.quantity), Text(line.value)});
    FitColumns();
    SheetTable->setVisible(!text.lines.empty());
    FitRows();
}

// Each column as wide as its widest text, so that no quantity or value is cut short; the texts
// below as wide as the table.
void ForceSheetWindow::FitColumns() {
    const QFontMetrics metrics = SheetTable->fontMetrics();
    int width = 2 * SheetTable->frameWidth();
    for (int column = 0; column < SheetTable->columnCount(); ++column) {
        int widest =
            SheetTable->header()->fontMetrics().horizontalAdvance(SheetTable->headerItem()->text(column));
        for (int row = 0; row < SheetTable->topLevelItemCount(); ++row)
            widest = std::max(widest, metrics.horizontalAdvance(SheetTable->topLevelItem(row)->text(column)));
        SheetTable->header()->resizeSection(column, widest + kCellPadding);
        width += widest + kCellPadding;
    }
    SheetTable->setFixedWidth(width);
    for (QLabel* label : {ChoiceLabel, ComparisonLabel, AssumptionsLabel, SourcesLabel})
        label->setFixedWidth(std::max(width, kLeastTextWidth));
}

// The table as tall as its rows, so that the sheet reads top to bottom; the window as large
// as the sheet, and where the screen is smaller (a small one, or a large scale), as large as
// the screen, the sheet then scrolling inside it.
void ForceSheetWindow::FitRows() {
    SheetTable->doItemsLayout();
    int height = SheetTable->header()->sizeHint().height() + 2 * SheetTable->frameWidth();
    for (int row = 0; row < SheetTable->topLevelItemCount(); ++row)
        height += SheetTable->visualItemRect(SheetTable->topLevelItem(row)).height();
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

void ForceSheetWindow::PlaceAt(const QPoint& topLeft) {
    move(topLeft);
    placed_ = true;
}

// In the middle of the screen the first time; the user may then move it.
void ForceSheetWindow::showEvent(QShowEvent* event) {
    if (!placed_) {
        CentreOnScreen(this);
        placed_ = true;
    }
    QDialog::showEvent(event);
}

}  // namespace morx
