#include "app/designation_finder_dialog.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "app/designation_match_delegate.h"
#include "app/hint_switch.h"
#include "app/match_list_accessible.h"
#include "calc/catalogue.h"
#include "reference/iso_analogues.h"
#include "resources/window_look.h"
#include "resources/window_placement.h"

namespace morx {

namespace {

constexpr int kVisibleRows = 10;
constexpr int kCellPadding = 16;        // both sides of a cell's text, with room for the style's margins
constexpr int kMinimumListWidth = 320;  // the designation, ISO and reading columns at the least
constexpr int kLeastRows = 3;           // rows the list shows when the dialog is made its smallest

}  // namespace

DesignationFinderDialog::DesignationFinderDialog(bool hintsShown, QWidget* parent) : QDialog(parent) {
    MatchListAccessible::Install();
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The marking as stamped: letters of both alphabets, digits and what stands between the parts;
    // or the sizes measured on the rings, with decimal commas and "×" or "*" between them.
    DesignationEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9A-Za-zА-Яа-яЁё /.,×*+\\-]*")), DesignationEdit));
    MatchList->setModel(&matches_);
    MatchList->setItemDelegate(new DesignationMatchDelegate(MatchList));
    MatchList->header()->setSectionsMovable(false);
    MatchList->header()->setStretchLastSection(false);
    FitColumns();
    DesignationLabel->setWordWrap(true);
    KeysLabel->setWordWrap(true);
    FitScreen();

    hints_ = new HintSwitch({DesignationEdit, MatchList, MatchList->viewport()}, this);
    hints_->SetShown(hintsShown);

    connect(DesignationEdit, &QLineEdit::textChanged, this, &DesignationFinderDialog::DesignationEditChange);
    connect(MatchList, &QAbstractItemView::doubleClicked, this, &DesignationFinderDialog::MatchListDblClick);
    DesignationEdit->setFocus();
    ApplyDesignedLook(this);
    CentreOnScreen(this);
}

// Every column is as wide as the widest text it can ever hold, so that no row is cut and the
// list does not change its layout while the user types.
void DesignationFinderDialog::FitColumns() {
    using Column = DesignationMatchModel::Column;
    const QFontMetrics metrics = MatchList->fontMetrics();
    const QFontMetrics headerMetrics = MatchList->header()->fontMetrics();
    std::array<int, Column::ColumnCount> widths{};
    for (int column = 0; column < Column::ColumnCount; ++column)
        widths[column] = headerMetrics.horizontalAdvance(
            matches_.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    auto widen = [&](const DesignationMatch& sample) {
        for (int column = 0; column < Column::ColumnCount; ++column) {
            const QString text = DesignationMatchModel::CellText(sample, static_cast<Column>(column));
            for (const QString& line : text.split(u'\n'))
                widths[column] = std::max(widths[column], metrics.horizontalAdvance(line));
        }
    };
    for (const CatalogueNode& node : Catalogue()) {
        if (!node.series) continue;
        // The longest designation and bore texts; the reading column as wide as its usual
        // longest lines, a longer one is cut short with "…" and read in full by screen readers.
        widen({"00000 / 000", node.index, 888, false, "", MarkingSystem::Iso,
               "суффикс 2RS1: уплотнения не учтены: в каталоге нет, показан подшипник тех же размеров"});
        widen({"", node.index, 888, false, "", MarkingSystem::Gost,
               "класс 76-, исполнение 18…: уплотнения не учтены: в каталоге нет, показан подшипник тех же "
               "размеров"});
    }
    // The widest sizes: bores to 950 mm, outside diameters past 1000 mm, a tapered width in hundredths.
    widen({"", 0, 888, false, "", MarkingSystem::Size, "", BoundaryDimensions{888, 8888, 0, 888.88}});
    for (const IsoAnalogue& row : IsoAnalogues()) {  // the longest ISO designations of each family
        for (const std::int32_t d : {495, 500}) widen({"", 0, d, false, IsoAnalogueName(row, d)});
    }
    int total = 0;
    for (int column = 0; column < Column::ColumnCount; ++column) {
        MatchList->header()->resizeSection(column, widths[column] + kCellPadding);
        total += widths[column] + kCellPadding;
    }
    const int frame = 2 * MatchList->frameWidth();
    matches_.SetMatches({{"7208", 56, 40, true}});  // a two-line row to measure
    rowHeight_ = MatchList->sizeHintForRow(0);
    matches_.SetMatches({});
    matches_.SetRowHeight(rowHeight_);
    MatchList->setFixedSize(total + frame + MatchList->verticalScrollBar()->sizeHint().width(),
                            MatchList->header()->sizeHint().height() + kVisibleRows * rowHeight_ + frame);
}

// As large as the list's columns and rows want, but never larger than the screen it opens on:
// at a large scale factor or on a small screen the list scrolls instead, and the user may resize.
void DesignationFinderDialog::FitScreen() {
    layout()->activate();
    const QSize natural = sizeHint();  // the list at the size its columns and rows want
    const QSize wanted = MatchList->minimumSize();
    MatchList->setMinimumSize(std::min(wanted.width(), kMinimumListWidth),
                              MatchList->header()->sizeHint().height() + kLeastRows * rowHeight_);
    MatchList->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize room = natural;
    if (const QScreen* screen = this->screen()) {
        // The frame and the title bar stand outside the client area.
        const int frame = 2 * (style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 4);
        const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight) + frame;
        room = natural.boundedTo(screen->availableGeometry().size() - QSize(frame, title));
    }
    layout()->activate();
    resize(room.expandedTo(minimumSizeHint()));
}

int DesignationFinderDialog::HighlightedRow() const {
    const QModelIndexList rows = MatchList->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void DesignationFinderDialog::DesignationEditChange() {
    DesignationSearch search = SearchDesignations(DesignationEdit->text().toStdString());
    const bool typed = !DesignationEdit->text().trimmed().isEmpty();
    NotFoundLabel->setText(search.matches.empty() && typed ? QStringLiteral("Подшипник не найден: ") +
                                                                 QString::fromStdString(search.notFound)
                                                           : QString());
    matches_.SetMatches(std::move(search.matches));
    if (const int heading = matches_.HeadingRow(); heading >= 0)
        MatchList->setFirstColumnSpanned(heading, {}, true);
    // Centred, so that the rows around the highlight stay in view, greyed ones above it too.
    Highlight(matches_.ChoosableRow(0, 1), QAbstractItemView::PositionAtCenter);
}

void DesignationFinderDialog::MatchListDblClick(const QModelIndex& index) {
    if (index.isValid()) Choose(index.row());
}

void DesignationFinderDialog::Highlight(int row, QAbstractItemView::ScrollHint scroll) {
    if (row < 0) {
        MatchList->selectionModel()->clear();
        return;
    }
    const QModelIndex index = matches_.index(row, 0);
    MatchList->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    MatchList->scrollTo(index, scroll);
}

void DesignationFinderDialog::Choose(int row) {
    if (row < 0 || row >= matches_.rowCount() || matches_.IsHeading(row) || !matches_.Match(row).inRange)
        return;
    chosen_ = matches_.Match(row);
    accept();
}

void DesignationFinderDialog::keyPressEvent(QKeyEvent* event) {
    const int highlighted = HighlightedRow();
    switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up: {
            const int step = event->key() == Qt::Key_Down ? 1 : -1;
            const int next = matches_.ChoosableRow(highlighted < 0 ? 0 : highlighted + step, step);
            if (next >= 0) Highlight(next, QAbstractItemView::EnsureVisible);
            return;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Choose(highlighted);
            return;
        default:
            QDialog::keyPressEvent(event);  // Esc closes the dialog and changes nothing
    }
}

}  // namespace morx
