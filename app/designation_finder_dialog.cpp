#include "app/designation_finder_dialog.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <algorithm>

#include "app/designation_match_delegate.h"
#include "app/hint_switch.h"
#include "calc/catalogue.h"
#include "resources/window_look.h"
#include "resources/window_placement.h"

namespace morx {

namespace {

constexpr int kVisibleRows = 10;
constexpr int kCellPadding = 16;  // both sides of a cell's text, with room for the style's margins

}  // namespace

DesignationFinderDialog::DesignationFinderDialog(bool hintsShown, QWidget* parent) : QDialog(parent) {
    setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    DesignationEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 /]*")), DesignationEdit));
    MatchList->setModel(&matches_);
    MatchList->setItemDelegate(new DesignationMatchDelegate(MatchList));
    MatchList->header()->setSectionsMovable(false);
    MatchList->header()->setStretchLastSection(false);
    FitColumns();
    KeysLabel->setWordWrap(true);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();  // the final size, before it is centred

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
        widen({"00000 / 000", node.index, 888, false});  // the longest designation and bore texts
    }
    int total = 0;
    for (int column = 0; column < Column::ColumnCount; ++column) {
        MatchList->header()->resizeSection(column, widths[column] + kCellPadding);
        total += widths[column] + kCellPadding;
    }
    const int frame = 2 * MatchList->frameWidth();
    MatchList->setFixedWidth(total + frame + MatchList->verticalScrollBar()->sizeHint().width());
    matches_.SetMatches({{"7208", 56, 40, true}});  // a two-line row to measure
    const int rowHeight = MatchList->sizeHintForRow(0);
    matches_.SetMatches({});
    matches_.SetRowHeight(rowHeight);
    MatchList->setFixedHeight(MatchList->header()->sizeHint().height() + kVisibleRows * rowHeight + frame);
}

int DesignationFinderDialog::HighlightedRow() const {
    const QModelIndexList rows = MatchList->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void DesignationFinderDialog::DesignationEditChange() {
    matches_.SetMatches(FindDesignations(DesignationEdit->text().toStdString()));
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
    if (row < 0 || row >= matches_.rowCount() || !matches_.Match(row).inRange) return;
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
