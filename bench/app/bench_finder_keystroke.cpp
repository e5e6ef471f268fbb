// One keystroke in the finder dialog, in process on the real dialog: the key event, the
// marking read as GOST and as ISO, the search over the designation table, the new rows of the
// list, its highlight and the layout that scrolling to the highlight needs. The keys cycle
// through GOST and ISO markings and measured sizes (each a search over the whole table's
// dimensions) typed and erased again, so that no two keystrokes in a row see the same text.
//
// Painting comes after the keystroke, when the event loop is idle; it is measured apart,
// beside the repaint of the main window's own tree in the same run, because drawing text is
// the toolkit's cost and the same for every list of that size.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <chrono>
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
void Keystrokes(benchmark::State& state, bool repaint) {
    Finder finder;
    const std::vector<QChar> script = TypingScript();
    std::vector<double> micros;
    micros.reserve(1 << 16);
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Press(finder.dialog.DesignationEdit, script[next]);
        if (repaint) finder.dialog.MatchList->viewport()->repaint();
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        next = (next + 1) % script.size();
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double share) {
        return micros[static_cast<std::size_t>(share * (micros.size() - 1))];
    };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = micros.back();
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
