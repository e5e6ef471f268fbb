#include "app/designation_finder_dialog.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <numeric>

#include "app/column_fit.h"
#include "app/designation_match_delegate.h"
#include "app/hint_switch.h"
#include "app/match_list_accessible.h"
#include "calc/catalogue.h"
#include "reference/iso_analogues.h"
#include "resources/live_region.h"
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
    MakeLiveRegion(NotFoundLabel, Urgency::Assertive);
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

    DesignationEdit->installEventFilter(this);  // Home and End choose rows, not places in the text
    hints_ = new HintSwitch({DesignationEdit, MatchList, MatchList->viewport()}, this);
    hints_->SetShown(hintsShown);

    connect(DesignationEdit, &QLineEdit::textChanged, this, &DesignationFinderDialog::DesignationEditChange);
    connect(MatchList, &QAbstractItemView::doubleClicked, this, &DesignationFinderDialog::MatchListDblClick);
    DesignationEdit->setFocus();
    ApplyDesignedLook(this);
    CentreOnScreen(this);
}

// Every column wants the width of the widest text it can ever hold, so that the list does not
// change its layout while the user types; where the dialog is narrower, the longest columns
// give way and cut their texts short.
void DesignationFinderDialog::FitColumns() {
    using Column = DesignationMatchModel::Column;
    const QFontMetrics metrics = MatchList->fontMetrics();
    const QFontMetrics headerMetrics = MatchList->header()->fontMetrics();
    std::array<int, Column::ColumnCount> widths{};
    for (int column = 0; column < Column::ColumnCount; ++column)
        widths[column] = headerMetrics.horizontalAdvance(
            matches_.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    headingWidths_ = widths;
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
    std::vector<int> natural;
    for (int width : widths) natural.push_back(width + kCellPadding);
    const int total = std::accumulate(natural.begin(), natural.end(), 0);
    columnFit_ = new ColumnFit(MatchList, std::move(natural),
                               [this](const std::vector<int>& widest) { return ShownWidths(widest); });
    const int frame = 2 * MatchList->frameWidth();
    matches_.SetMatches({{"7208", 56, 40, true}});  // a two-line row to measure
    rowHeight_ = MatchList->sizeHintForRow(0);
    matches_.SetMatches({});
    matches_.SetRowHeight(rowHeight_);
    MatchList->setFixedSize(total + frame + MatchList->verticalScrollBar()->sizeHint().width(),
                            MatchList->header()->sizeHint().height() + kVisibleRows * rowHeight_ + frame);
}

// The width each column's texts take in the rows found now, its heading's at the least. A column
// stops being measured at the first row that fills its widest width: a long list of short
// markings would otherwise have every one of its cells' texts made and looked up on each key.
std::vector<int> DesignationFinderDialog::ShownWidths(const std::vector<int>& natural) {
    using Column = DesignationMatchModel::Column;
    const QFontMetrics metrics = MatchList->fontMetrics();
    const auto width = [&](const QString& text) {  // the few thousand texts a list holds, measured once
        auto found = textWidths_.constFind(text);
        if (found == textWidths_.constEnd()) {
            int widest = 0;
            for (const QString& line : text.split(u'\n'))
                widest = std::max(widest, metrics.horizontalAdvance(line));
            found = textWidths_.insert(text, widest);
        }
        return found.value();
    };
    // Two columns' texts are known by a number, and a long list holds few of them: the bearing's
    // by its series, the bore's by its diameter and whether it lies in the series' range. Those
    // are found by the number, without a text made for each row on every key.
    const auto cellWidth = [&](const DesignationMatch& match, Column column) {
        const bool bearing = column == Column::BearingColumn;
        if (!bearing && column != Column::DiameterColumn)
            return width(DesignationMatchModel::CellText(match, column));
        QHash<qint64, int>& known = bearing ? bearingWidths_ : boreWidths_;
        const qint64 key = bearing ? match.node : qint64{match.d} * 2 + (match.inRange ? 1 : 0);
        auto found = known.constFind(key);
        if (found == known.constEnd())
            found = known.insert(key, width(DesignationMatchModel::CellText(match, column)));
        return found.value();
    };
    std::vector<int> widths;
    for (int column = 0; column < Column::ColumnCount; ++column) {
        int widest = headingWidths_[column];
        for (int row = 0; row < matches_.rowCount() && widest + kCellPadding < natural[column]; ++row)
            widest = std::max(widest, cellWidth(matches_.Match(row), Column(column)));
        widths.push_back(widest + kCellPadding);
    }
    return widths;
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
        room = natural.boundedTo(screen->availableGeometry().marginsRemoved(EstimatedFrame(this)).size());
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
    SetLiveText(NotFoundLabel,
                search.matches.empty() && typed
                    ? QStringLiteral("Подшипник не найден: ") + QString::fromStdString(search.notFound)
                    : QString(),
                Urgency::Assertive);
    matches_.SetMatches(std::move(search.matches));
    columnFit_->Apply();
    // Spanning a row lays the list out at once, so it is done only when the heading moves.
    if (const int heading = matches_.HeadingRow(); heading != spannedRow_) {
        if (spannedRow_ >= 0) MatchList->setFirstColumnSpanned(spannedRow_, {}, false);
        if (heading >= 0) MatchList->setFirstColumnSpanned(heading, {}, true);
        spannedRow_ = heading;
    }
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

// The row a key moves the highlight to, over the rows that can be chosen; -1: the key moves
// nothing. A page is the rows the list shows but one, so that a row of the last page stays in view.
int DesignationFinderDialog::RowForKey(int key) const {
    const int highlighted = HighlightedRow();
    const int last = matches_.rowCount() - 1;
    const int page = std::max(1, MatchList->viewport()->height() / std::max(1, rowHeight_) - 1);
    const auto towards = [this](int from, int step) {  // the nearest choosable row, else the one behind
        const int row = matches_.ChoosableRow(from, step);
        return row >= 0 ? row : matches_.ChoosableRow(from, -step);
    };
    switch (key) {
        case Qt::Key_Down:
            return matches_.ChoosableRow(highlighted < 0 ? 0 : highlighted + 1, 1);
        case Qt::Key_Up:
            return matches_.ChoosableRow(highlighted < 0 ? 0 : highlighted - 1, -1);
        case Qt::Key_PageDown:
            return towards(std::min(last, std::max(highlighted, 0) + page), 1);
        case Qt::Key_PageUp:
            return towards(std::max(0, highlighted - page), -1);
        case Qt::Key_Home:
            return matches_.ChoosableRow(0, 1);
        case Qt::Key_End:
            return matches_.ChoosableRow(last, -1);
        default:
            return -1;
    }
}

bool DesignationFinderDialog::MovesHighlight(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_PageDown:
        case Qt::Key_PageUp:
        case Qt::Key_Home:
        case Qt::Key_End:
            break;
        default:
            return false;
    }
    if (event->modifiers() & ~Qt::KeypadModifier) return false;  // Shift+Home and the like stay the edit's
    const int next = RowForKey(event->key());
    if (next >= 0) Highlight(next, QAbstractItemView::EnsureVisible);
    return true;
}

bool DesignationFinderDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DesignationEdit && event->type() == QEvent::KeyPress &&
        MovesHighlight(static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}

void DesignationFinderDialog::keyPressEvent(QKeyEvent* event) {
    if (MovesHighlight(event)) return;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Choose(HighlightedRow());
            return;
        default:
            QDialog::keyPressEvent(event);  // Esc closes the dialog and changes nothing
    }
}

}  // namespace morx
