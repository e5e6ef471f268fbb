// One keystroke in the diameter field with dynamic output on: the key press and release,
// the field's change handler, the designation line, the fit hints and the Result command,
// in process on the real main window. Also the change handler alone.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItemIterator>

#include "app/tform1_d.h"
#include "window_bench_main.h"

namespace {

// A shown main window with node 10 selected, dynamic output on and "4" in the field.
struct Window {
    QTemporaryDir dir;
    morx::TForm1_d form{dir.filePath(QStringLiteral("MORX.CFG"))};

    Window() {
        form.show();
        QTreeWidgetItemIterator node(form.TreeView1);
        for (int i = 0; i < 10; ++i) ++node;
        form.TreeView1->setCurrentItem(*node);
        form.N6->trigger();
        form.SpinEdit1->setText(QStringLiteral("4"));
    }
};

void Keystroke(benchmark::State& state) {
    Window window;
    for (auto _ : state) {
        QTest::keyClick(window.form.SpinEdit1, Qt::Key_0);  // "40": a result line
        state.PauseTiming();
        QTest::keyClick(window.form.SpinEdit1, Qt::Key_Backspace);
        state.ResumeTiming();
    }
    if (window.form.Label1->text().isEmpty()) state.SkipWithError("no result line");
}
BENCHMARK(Keystroke)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void SpinEdit1Change(benchmark::State& state) {
    Window window;
    window.form.SpinEdit1->setText(QStringLiteral("40"));
    for (auto _ : state) window.form.SpinEdit1Change();
}
BENCHMARK(SpinEdit1Change)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace

MORX_WINDOW_BENCHMARK_MAIN()
