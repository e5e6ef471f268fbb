// libFuzzer entry for the RTF reader: any bytes must give a document or an RtfError, and
// the document, its first part as opening reads it, its last part and one more of its parts
// must lay out, without a crash, a
// sanitizer report or a hang.
// Built and run by tools/fuzz/fuzz-rtf, not by the normal build.

#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

#include "rtf/rtf_reader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray rtf(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    QTextDocument firstPart;
    QTextDocument lastPart;
    QTextDocument somePart;
    try {
        morx::ReadRtf(rtf, document);
        const QList<qsizetype> starts = morx::ReadRtfFirstPart(rtf, firstPart);
        morx::ReadRtf(rtf, lastPart, starts.last());
        // A part of the input's choosing, which may begin and end anywhere in a table.
        const qsizetype k = static_cast<qsizetype>(size > 0 ? data[size - 1] : 0) % starts.size();
        morx::ReadRtf(rtf, somePart, starts[k], k + 1 < starts.size() ? starts[k + 1] : -1);
    } catch (const morx::RtfError&) {
        return 0;
    }
    for (QTextDocument* shown : {&document, &firstPart, &lastPart, &somePart}) {
        shown->setTextWidth(600);
        (void)shown->size();  // lays the document out as the viewer will
        (void)shown->toPlainText();
    }
    return 0;
}
