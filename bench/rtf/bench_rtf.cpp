// The RTF reader on documents of about 2 MB against Qt's own HTML loader on the same
// content: QTextDocument::setHtml of the HTML that the read document converts to. One
// document repeats the help and method documents; the other the documents that word
// processors wrote for the tests, with their tables, pictures, links and footnotes. Prints
// the median of several runs of each and their ratio; the reader should take no longer
// than the HTML loader.
//   bench_rtf [RUNS]

#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "rtf/rtf_reader.h"

namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("%s: %s", qPrintable(path), qPrintable(file.errorString()));
    return file.readAll();
}

// The documents as groups of one outer document, repeated up to the wanted size.
QByteArray LargeDocument(const QStringList& paths, qsizetype wantedBytes) {
    QByteArray all;
    for (const QString& path : paths) all += ReadFile(path).trimmed();
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0 ";
    while (rtf.size() < wantedBytes) rtf += all + "\r\n";
    return rtf + "}";
}

double MedianMilliseconds(int runs, const std::function<void()>& step) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        step();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void Compare(const char* what, const QByteArray& rtf, int runs) {
    QTextDocument reference;
    morx::ReadRtf(rtf, reference);
    const QString html = reference.toHtml();

    const double rtfMs = MedianMilliseconds(runs, [&] {
        QTextDocument document;
        morx::ReadRtf(rtf, document);
    });
    const double htmlMs = MedianMilliseconds(runs, [&] {
        QTextDocument document;
        document.setHtml(html);
    });

    std::printf("%s: %lld bytes of RTF, %lld characters of HTML, %d blocks\n", what,
                static_cast<long long>(rtf.size()), static_cast<long long>(html.size()),
                reference.blockCount());
    std::printf("  ReadRtf:  median %.1f ms of %d runs\n", rtfMs, runs);
    std::printf("  setHtml:  median %.1f ms of %d runs\n", htmlMs, runs);
    std::printf("  ratio ReadRtf / setHtml: %.2f (goal: at most 1)\n", rtfMs / htmlMs);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;

    const QString resources = QStringLiteral(MORX_RESOURCES_DIR "/");
    const QString written = QStringLiteral(MORX_WRITTEN_DIR "/");
    Compare("shipped documents",
            LargeDocument({resources + "Help.rtf", resources + "Metod.rtf"}, 2 * 1024 * 1024), runs);
    Compare("written documents",
            LargeDocument({written + "method.rtf", written + "coefficients.rtf", written + "manual.rtf"},
                          2 * 1024 * 1024),
            runs);
    return 0;
}
