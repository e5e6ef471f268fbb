// libFuzzer entry for the RTF reader: any bytes must give a document or an RtfError,
// and the document must lay out, without a crash, a sanitizer report or a hang.
// Built and run by tools/fuzz/fuzz-rtf, not by the normal build.

#include <QGuiApplication>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

#include "docs/rtf/rtf_reader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QTextDocument document;
    try {
        morx::ReadRtf(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
                      document);
    } catch (const morx::RtfError&) {
        return 0;
    }
    document.setTextWidth(600);
    (void)document.size();  // lays the document out as the viewer will
    (void)document.toPlainText();
    return 0;
}
