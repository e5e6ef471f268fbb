// One keystroke in the finder dialog, in process on the real dialog: the key event, the
// marking read as GOST and as ISO, the search over the designation table, the new rows of the
// list, its highlight and the layout that scrolling to the highlight needs. The keys cycle
// through GOST and ISO markings and measured sizes (each a search over the whole table's
// dimensions) typed and erased again, so that no two keystrokes in a row see the same text.
//
// Painting comes after the keystroke, when the event loop is idle; it is measured apart,
// beside the repaint of the main window's own tree in the same run, because drawing text is
// the toolkit's cost and the same for every list of that size. The toolkit's floor for the
// whole keystroke is a bare line edit over a bare list of the same sizes in plain Fusion, given
// the same keys and, for each, the rows, column widths and highlight the finder showed: what any
// dialog of this content costs.

#include <benchmark/benchmark.h>

#include <QAbstractTableModel>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/designation_finder_dialog.h"
#include "app/tform1_d.h"
#include "window_bench_main.h"

namespace {

constexpr QChar kBackspace = u'\b';

// Each marking typed key by key, then erased key by key.
std::vector<QChar> TypingScript() {
    std::vector<QChar> script;
    for (const char* marking :
         {"7208",          "6-180206",   "6305-2RS1", "20979 / 950", "NU 208 ECP", "180206К1С9",
          "3182120",       "6204-2Z C3", "76-7208А",  "31821/500",   "2206",       "22308E",
          "1027308",       "nu2207ecp",  "4074917",   "6-80305",     "40×80×18",   "40,1х79,9х19,75",
          "50 x 110 x 27", "100*180",    "25×80×25"}) {
        const QString text = QString::fromUtf8(marking);
        script.insert(script.end(), text.begin(), text.end());
        script.insert(script.end(), text.size(), kBackspace);
    }
    return script;
}

void Press(QWidget* edit, QChar key) {
    if (key == kBackspace) {
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else {  // as the keyboard sends it, also for the letters no ASCII key gives
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(key), {});
    }
}

struct Finder {
    morx::DesignationFinderDialog dialog{true};
    Finder() {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog)) qFatal("the finder is not shown");
        QTest::keyClicks(dialog.DesignationEdit, "7208");            // the dialog finds before it is timed
        const QAbstractItemModel* rows = dialog.MatchList->model();  // GOST 7208 first, then ISO 7208 C, AC
        if (rows->rowCount() == 0 || rows->index(0, 0).data().toString() != QStringLiteral("7208"))
            qFatal("the finder found no 7208");
        dialog.DesignationEdit->clear();
    }
};

// Each keystroke is also timed on its own, so that the run reports its percentiles: one slow
// keystroke in a hundred is what a user notices, not the mean.
template <typename Keystroke>
void TimeKeystrokes(benchmark::State& state, std::size_t count, const Keystroke& keystroke) {
    std::vector<double> micros;
    micros.reserve(1 << 16);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        keystroke(next);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        next = (next + 1) % count;
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double share) {
        return micros[static_cast<std::size_t>(share * (micros.size() - 1))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
}

void Keystrokes(benchmark::State& state, bool repaint) {
    Finder finder;
    const std::vector<QChar> script = TypingScript();
    TimeKeystrokes(state, script.size(), [&](std::size_t key) {
        Press(finder.dialog.DesignationEdit, script[key]);
        if (repaint) finder.dialog.MatchList->viewport()->repaint();
    });
}

void FinderKeystroke(benchmark::State& state) { Keystrokes(state, false); }
BENCHMARK(FinderKeystroke)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

// The first key of a search gives the longest lists: a single digit in the empty edit, a
// different digit each time (the erasing key is not timed).
void FinderFirstKeystroke(benchmark::State& state) {
    Finder finder;
    QWidget* edit = finder.dialog.DesignationEdit;
    int digit = 0;
    int longest = 0;
    for (auto _ : state) {
        QTest::keyClick(edit, Qt::Key(Qt::Key_1 + digit));
        state.PauseTiming();
        longest = std::max(longest, finder.dialog.MatchList->model()->rowCount());
        QTest::keyClick(edit, Qt::Key_Backspace);
        digit = (digit + 1) % 9;
        state.ResumeTiming();
    }
    state.counters["longest_list"] = longest;
}
BENCHMARK(FinderFirstKeystroke)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void FinderKeystrokeAndRepaint(benchmark::State& state) { Keystrokes(state, true); }
BENCHMARK(FinderKeystrokeAndRepaint)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// What the finder showed after one key of the script.
struct Shown {
    std::vector<std::array<QString, morx::DesignationMatchModel::ColumnCount>> rows;
    std::array<int, morx::DesignationMatchModel::ColumnCount> widths{};
    int highlighted = -1;
};

// Rows given whole, changed in place as the finder's are.
class ShownRows : public QAbstractTableModel {
public:
    explicit ShownRows(int rowHeight) : rowHeight_(rowHeight) {}
    void Show(const Shown& shown) {
        const int before = rowCount();
        const int after = static_cast<int>(shown.rows.size());
        if (after < before) beginRemoveRows({}, after, before - 1);
        if (after > before) beginInsertRows({}, before, after - 1);
        rows_ = &shown.rows;
        if (after < before) endRemoveRows();
        if (after > before) endInsertRows();
        if (const int kept = std::min(before, after); kept > 0)
            emit dataChanged(index(0, 0), index(kept - 1, columnCount() - 1));
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !rows_ ? 0 : static_cast<int>(rows_->size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : morx::DesignationMatchModel::ColumnCount;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::SizeHintRole) return QSize(-1, rowHeight_);
        if (role != Qt::DisplayRole) return {};
        return (*rows_)[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    }

private:
    const std::vector<std::array<QString, morx::DesignationMatchModel::ColumnCount>>* rows_ = nullptr;
    int rowHeight_;
};

void FinderFloorKeystrokeAndRepaint(benchmark::State& state) {
    const std::vector<QChar> script = TypingScript();
    std::vector<Shown> shown(script.size());
    QRect editPlace, listPlace;
    QSize dialogSize;
    int rowHeight = 0;
    {
        Finder finder;
        QTreeView* list = finder.dialog.MatchList;
        for (std::size_t key = 0; key < script.size(); ++key) {
            Press(finder.dialog.DesignationEdit, script[key]);
            const QAbstractItemModel* rows = list->model();
            for (int row = 0; row < rows->rowCount(); ++row) {
                auto& texts = shown[key].rows.emplace_back();
                for (int column = 0; column < rows->columnCount(); ++column)
                    texts[static_cast<std::size_t>(column)] = rows->index(row, column).data().toString();
            }
            for (int column = 0; column < rows->columnCount(); ++column)
                shown[key].widths[static_cast<std::size_t>(column)] = list->header()->sectionSize(column);
            shown[key].highlighted = finder.dialog.HighlightedRow();
        }
        editPlace = finder.dialog.DesignationEdit->geometry();
        listPlace = list->geometry();
        dialogSize = finder.dialog.size();
        rowHeight = list->sizeHintForRow(0);
    }
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    QDialog dialog;
    dialog.resize(dialogSize);
    QLineEdit edit(&dialog);
    edit.setGeometry(editPlace);
    QTreeView list(&dialog);
    list.setGeometry(listPlace);
    ShownRows rows(rowHeight);
    list.setModel(&rows);
    list.setFocusPolicy(Qt::NoFocus);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list.setRootIsDecorated(false);
    list.setUniformRowHeights(true);
    list.setAllColumnsShowFocus(true);
    list.header()->setSectionResizeMode(QHeaderView::Fixed);
    list.header()->setStretchLastSection(false);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{&dialog, &edit, &list, list.viewport(), list.header(),
                                         list.header()->viewport(), list.verticalScrollBar()})
        widget->setStyle(fusion.get());
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) qFatal("the floor's dialog is not shown");
    edit.setFocus();
    TimeKeystrokes(state, script.size(), [&](std::size_t key) {
        Press(&edit, script[key]);
        rows.Show(shown[key]);
        for (std::size_t column = 0; column < shown[key].widths.size(); ++column)
            list.header()->resizeSection(static_cast<int>(column), shown[key].widths[column]);
        if (shown[key].highlighted >= 0) {
            const QModelIndex row = rows.index(shown[key].highlighted, 0);
            list.selectionModel()->setCurrentIndex(
                row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            list.scrollTo(row, QAbstractItemView::PositionAtCenter);
        } else {
            list.selectionModel()->clear();
        }
        list.viewport()->repaint();
    });
}
BENCHMARK(FinderFloorKeystrokeAndRepaint)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The toolkit's floor for the repaint: the main window's catalogue tree, fully expanded.
void MainTreeRepaint(benchmark::State& state) {
    QTemporaryDir dir;
    morx::TForm1_d form{dir.filePath(QStringLiteral("MORX.CFG"))};
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) qFatal("the main window is not shown");
    form.TreeView1->expandAll();
    for (auto _ : state) form.TreeView1->viewport()->repaint();
}
BENCHMARK(MainTreeRepaint)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

MORX_WINDOW_BENCHMARK_MAIN()
