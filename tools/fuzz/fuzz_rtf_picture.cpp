// libFuzzer entry for the picture path of the RTF reader alone: any bytes, as a picture of
// each kind a document can hold, must give a header, a size to show it at and an image or a
// grey frame's refusal, within the budgets, without a crash, a sanitizer report, a hang or
// the memory of a decoder that trusted the header. The first byte chooses the kind.
// Built and run by tools/fuzz/fuzz-picture, not by the normal build; started with
// --write-seeds=FOLDER it writes the seeds (pictures small as files and as large as need be
// inside: 40000 x 40000, thousands of scans) and ends.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "rtf/picture_header.h"
#include "rtf/rtf_picture.h"
#include "tests/rtf/generated_pictures.h"

namespace {

using morx::RtfPictureKind;

constexpr RtfPictureKind kKinds[] = {RtfPictureKind::Png, RtfPictureKind::Jpeg, RtfPictureKind::Bitmap,
                                     RtfPictureKind::Bitmap};  // the last a \dibitmap

void WriteSeeds(const QString& folder) {
    using namespace morx::test_support;
    QDir().mkpath(folder);
    const auto write = [&](const char* name, char kind, const QByteArray& data) {
        QFile file(folder + '/' + QString::fromLatin1(name));
        if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(1, kind) + data);
    };
    write("png", 0, GreyPicture(40, 30, "png"));
    write("jpeg", 1, GreyPicture(40, 30, "jpeg"));
    write("bmp", 2, GreyPicture(40, 30, "bmp"));
    write("dib", 3, GreyPicture(40, 30, "bmp").mid(14));
    write("progressive", 1, ZeroJpeg(320, 240, 10));
    write("baseline", 1, ZeroJpeg(320, 240, 1, false));
    write("progressive-40000", 1, ZeroJpeg(40000, 40000, 1));
    write("scans-3000", 1, ZeroJpeg(2000, 2000, 3000));
    write("png-30000", 0, PngHeader(30000, 30000));
    write("dib-30000", 3, BitmapInfoHeader(30000, 30000));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    for (int i = 1; i < *argc; ++i) {
        if (std::strncmp((*argv)[i], "--write-seeds=", 14) == 0) {
            WriteSeeds(QString::fromLocal8Bit((*argv)[i] + 14));
            std::exit(0);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    morx::RtfPicture picture;
    picture.kind = kKinds[data[0] % 4];
    picture.deviceIndependentBitmap = data[0] % 4 == 3;
    picture.data = QByteArray(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    (void)morx::ReadPictureHeader(picture.data);
    const QSizeF display = morx::PictureDisplaySize(picture);
    qsizetype decodingLeft = morx::kMostDecodingBytes;
    const QImage image =
        morx::DecodePicture(picture, display.isEmpty() ? QSizeF(96, 96) : display, 256 << 20, decodingLeft);
    if (!image.isNull()) (void)image.pixel(0, 0);
    return 0;
}
