// The RTF reader on a document of about 2 MB (the help and method documents repeated)
// against Qt's own HTML loader on the same content: QTextDocument::setHtml of the HTML
// that the read document converts to. Prints the median of several runs of each and
// their ratio; the reader should stay within 1.5 times the HTML loader.
//   bench_rtf [RUNS]

#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "docs/rtf/rtf_reader.h"

namespace {

QByteArray ReadResource(const char* name) {
    QFile file(QStringLiteral(MORX_RESOURCES_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) qFatal("%s: %s", name, qPrintable(file.errorString()));
    return file.readAll();
}

// Both documents as groups of one outer document, repeated up to the wanted size.
QByteArray LargeDocument(qsizetype wantedBytes) {
    const QByteArray pair = ReadResource("Help.rtf").trimmed() + ReadResource("Metod.rtf").trimmed();
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0 ";
    while (rtf.size() < wantedBytes) rtf += pair + "\r\n";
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

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;

    const QByteArray rtf = LargeDocument(2 * 1024 * 1024);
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

    std::printf("document: %lld bytes of RTF, %lld characters of HTML, %d paragraphs\n",
                static_cast<long long>(rtf.size()), static_cast<long long>(html.size()),
                reference.blockCount());
    std::printf("ReadRtf:  median %.1f ms of %d runs\n", rtfMs, runs);
    std::printf("setHtml:  median %.1f ms of %d runs\n", htmlMs, runs);
    std::printf("ratio ReadRtf / setHtml: %.2f (goal: at most 1.5)\n", rtfMs / htmlMs);
    return 0;
}
