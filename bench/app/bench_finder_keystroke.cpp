// One keystroke in the finder dialog, in process on the real dialog: the key event, the
// finder over the designation table, the new rows of the list, its highlight and the
// layout that scrolling to the highlight needs. The keys cycle through designations typed
// and erased again, so that no two keystrokes in a row see the same text.
//
// Painting comes after the keystroke, when the event loop is idle; it is measured apart,
// beside the repaint of the main window's own tree in the same run, because drawing text is
// the toolkit's cost and the same for every list of that size.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <string>
#include <vector>

#include "app/designation_finder_dialog.h"
#include "app/tform1_d.h"
#include "window_bench_main.h"

namespace {

constexpr char kBackspace = '\b';

// Each designation typed key by key, then erased key by key.
std::vector<char> TypingScript() {
    std::vector<char> script;
    for (const std::string designation : {"7208", "20979 / 950", "3182120", "60204", "31821/500", "1027308",
                                          "4074917", "208", "112005", "20771 / 630"}) {
        script.insert(script.end(), designation.begin(), designation.end());
        script.insert(script.end(), designation.size(), kBackspace);
    }
    return script;
}

void Press(QWidget* edit, char key) {
    if (key == kBackspace) {
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
        QTest::keyClick(edit, key);
    }
}

struct Finder {
    morx::DesignationFinderDialog dialog{true};
    Finder() {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog)) qFatal("the finder is not shown");
        QTest::keyClicks(dialog.DesignationEdit, "7208");  // the dialog finds before it is timed
        if (dialog.MatchList->model()->rowCount() != 1) qFatal("the finder found no 7208");
        dialog.DesignationEdit->clear();
    }
};

void Keystrokes(benchmark::State& state, bool repaint) {
    Finder finder;
    const std::vector<char> script = TypingScript();
    std::size_t next = 0;
    for (auto _ : state) {
        Press(finder.dialog.DesignationEdit, script[next]);
        if (repaint) finder.dialog.MatchList->viewport()->repaint();
        next = (next + 1) % script.size();
    }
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
