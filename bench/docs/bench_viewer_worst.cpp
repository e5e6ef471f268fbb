// The document viewer on the worst documents that the reader's 32 MiB cap lets through: the
// most paragraphs, the most format runs, the deepest nesting, the deepest nesting whose every
// level changes the format (bold on and off, or properties set level by level and reset by
// \plain), the most text, the longest font table, the tallest lines, the most table cells,
// table rows that keep moving their cells' edges, the most pictures, the most footnotes, and
// a long document as people write them. One document per process,
// so that the peak memory is that document's own. Prints the number of parts the viewer shows
// it in, the time to read and show it, to its first paint, to Ctrl+End (which lays out the
// whole part), to the last part at its end, and the process's peak resident memory.
//   bench_viewer_worst KIND [KiB]
//   KIND: paragraphs | runs | groups | alternating | resets | paragraph | word | text | long | tall |
//         spaced | fonts | cells | edges | pictures | notes | empty
// bench/docs/viewer_worst.sh runs every kind in turn.

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "docs/tform4.h"

namespace {

constexpr qsizetype kCap = 32 * 1024 * 1024;  // the reader's byte cap

// A document of exactly what the kind names, as close to the cap as the unit allows.
QByteArray WorstDocument(const QByteArray& kind, qsizetype size) {
    QByteArray head = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0 Arial;}}\n";
    // The tallest lines: the largest type, and the most spacing between and within paragraphs.
    if (kind == "tall") head += "\\fs3276 ";
    if (kind == "spaced") head += "\\sb31680\\sa31680\\sl-31680 ";
    const qsizetype room = size - head.size() - 1;
    QByteArray unit;
    if (kind == "paragraphs") unit = "\\\n";   // a backslash before a line end: the shortest paragraph mark
    if (kind == "runs") unit = "\\b1x\\b0x ";  // a new character format every 4 bytes
    if (kind == "word") unit = "x";            // all of it one word, which no line break fits
    if (kind == "long")
        unit = QByteArray(
                   "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor "
                   "incididunt ut labore et dolore magna aliqua.") +
               "\\par\n";
    if (kind == "paragraph" || kind == "tall") unit = "word ";  // all of it one paragraph
    if (kind == "spaced") unit = "\\\n";
    if (kind == "text") unit = QByteArray("word ").repeated(100) + "\\par\n";
    if (kind == "fonts") {  // the longest font table, every entry a font of its own number
        QByteArray table = "{\\fonttbl";
        for (int number = 1; table.size() + 64 < room; ++number)
            table += "{\\f" + QByteArray::number(number) + " a;}";
        return head + table + "}x}";
    }
    if (kind == "groups") {
        const qsizetype depth = room / 2;
        return head + QByteArray(depth, '{') + QByteArray(depth, '}') + '}';
    }
    if (kind == "alternating" || kind == "resets") {
        // Every group opens in a state other than its parent's. None closes: opening is what
        // costs memory, and a document cut short is read as far as it goes.
        const QByteArray levels = kind == "alternating" ? "{\\b{\\b0" : "{\\b{\\i{\\v{\\f{\\ul{\\plain";
        return head + levels.repeated(room / levels.size());
    }
    if (kind == "cells") {  // rows of the most cells, each cell without text
        QByteArray row = "\\trowd";
        for (int i = 1; i <= 64; ++i) row += "\\cellx" + QByteArray::number(i * 100);
        row += "\\pard\\intbl" + QByteArray("\\cell").repeated(64) + "\\row\n";
        unit = row;
    }
    if (kind == "edges") {  // each row's cells at edges no row before had
        QByteArray rows;
        for (int r = 0; r < 400; ++r)
            rows += "\\trowd\\cellx" + QByteArray::number(100 + r * 7) +
                    "\\cellx9000\\pard\\intbl x\\cell y\\cell\\row\n";
        unit = rows;
    }
    if (kind == "pictures")  // the smallest picture that shows, a grey frame
        unit = "{\\pict\\emfblip\\picwgoal15\\pichgoal15 0}";
    if (kind == "notes") unit = "{\\super\\chftn}{\\*\\footnote\\chftn x\\par}";
    if (kind == "empty") return head + '}';  // the viewer's own cost, for comparison
    if (unit.isEmpty()) qFatal("unknown kind %s", kind.constData());
    return head + unit.repeated(room / unit.size()) + '}';
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Notes every paint of a widget of the window; the paint may come while the window is being
// shown or only from the event loop.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    void Expect() { painted_ = false; }
    // Returns once a paint came after the last Expect().
    void Wait() {
        if (!painted_) QApplication::exec();
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && widget->window() == window_ && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    QWidget* window_;
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) qFatal("usage: bench_viewer_worst KIND [KiB]");
    const QByteArray kind = argv[1];
    QTemporaryDir dir;
    const qsizetype size = argc > 2 ? QByteArray(argv[2]).toLongLong() * 1024 : kCap;
    const QByteArray rtf = WorstDocument(kind, std::min(size, kCap));
    {
        QFile file(dir.filePath("Help.rtf"));
        if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size()) qFatal("cannot write");
    }
    const double baseline = PeakMegabytes();

    morx::TForm4 viewer([](const QString& text) { qFatal("%s", qPrintable(text)); });
    viewer.documentDir = dir.path();
    QWidget mainWindow;
    PaintWatch watch(&viewer);
    QElapsedTimer clock;
    clock.start();
    watch.Expect();
    viewer.ShowDocument(&mainWindow, "Help.rtf", "Помощь.");
    const double shownMs = clock.nsecsElapsed() / 1e6;
    watch.Wait();
    const double paintedMs = clock.nsecsElapsed() / 1e6;
    // Printed before Ctrl+End, so that a document whose whole layout runs away still reports
    // its first paint.
    std::printf("%-10s %9lld bytes %4lld parts %6d blocks  read+show %7.0f ms  first paint %7.0f ms  ",
                kind.constData(), static_cast<long long>(rtf.size()),
                static_cast<long long>(viewer.PartCount()), viewer.RichEdit1->document()->blockCount(),
                shownMs, paintedMs);
    std::fflush(stdout);
    // Ctrl+End: the cursor's place at the end needs the layout of the whole document.
    viewer.RichEdit1->moveCursor(QTextCursor::End);
    viewer.RichEdit1->ensureCursorVisible();
    viewer.RichEdit1->viewport()->repaint();
    const double endMs = clock.nsecsElapsed() / 1e6;
    std::printf("end %7.0f ms  ", endMs - paintedMs);
    std::fflush(stdout);
    // The last part, at its end: the whole document read up to there.
    clock.restart();
    viewer.ShowPart(viewer.PartCount() - 1);
    viewer.RichEdit1->moveCursor(QTextCursor::End);
    viewer.RichEdit1->ensureCursorVisible();
    viewer.RichEdit1->viewport()->repaint();
    const double lastMs = clock.nsecsElapsed() / 1e6;
    std::printf("last part at its end %7.0f ms  peak %5.0f MB (before loading %3.0f MB)\n", lastMs,
                PeakMegabytes(), baseline);
    std::fflush(stdout);
    return 0;
}
