#include "rtf/rtf_picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>

#include "rtf/picture_header.h"
#include "rtf/rtf_units.h"

namespace morx {
namespace {

constexpr double kMostPixels = TwipsToPixels(31680);  // 22 inches

const char* FormatName(RtfPictureKind kind) {
    switch (kind) {
        case RtfPictureKind::Png:
            return "png";
        case RtfPictureKind::Jpeg:
            return "jpeg";
        case RtfPictureKind::Bitmap:
            return "bmp";
        default:
            return nullptr;
    }
}

// A device-independent bitmap is a BMP file without its 14-byte file header, which says
// where the pixels begin: after the info header and the colour table.
QByteArray WithBitmapFileHeader(const QByteArray& dib) {
    if (dib.size() < 40) return {};
    const auto* d = reinterpret_cast<const uchar*>(dib.constData());
    const quint32 headerSize = qFromLittleEndian<quint32>(d);
    const quint16 bitCount = qFromLittleEndian<quint16>(d + 14);
    const quint32 compression = qFromLittleEndian<quint32>(d + 16);
    quint32 colours = qFromLittleEndian<quint32>(d + 32);
    if (colours == 0 && bitCount <= 8) colours = 1u << bitCount;
    quint32 masks = headerSize == 40 && compression == 3 ? 12 : 0;
    const quint64 offset = 14ull + headerSize + masks + 4ull * std::min<quint32>(colours, 256);
    QByteArray file(14, '\0');
    auto* f = reinterpret_cast<uchar*>(file.data());
    f[0] = 'B';
    f[1] = 'M';
    qToLittleEndian<quint32>(static_cast<quint32>(14 + dib.size()), f + 2);
    qToLittleEndian<quint32>(static_cast<quint32>(std::min<quint64>(offset, 0xFFFFFFFF)), f + 10);
    return file + dib;
}

QByteArray FileData(const RtfPicture& picture) {
    return picture.deviceIndependentBitmap ? WithBitmapFileHeader(picture.data) : picture.data;
}

// The picture's own size in pixels, from its data where the format says it.
QSizeF NaturalSize(const RtfPicture& picture) {
    if (picture.kind == RtfPictureKind::Metafile) {
        return QSizeF(picture.width * 96.0 / 2540.0, picture.height * 96.0 / 2540.0);
    }
    if (picture.Showable()) {
        const QSize size = ReadPictureHeader(FileData(picture)).size;
        if (size.isValid()) return size;
    }
    return QSizeF(picture.width, picture.height);
}

}  // namespace

QSizeF PictureDisplaySize(const RtfPicture& picture) {
    QSizeF size(TwipsToPixels(picture.widthGoalTwips), TwipsToPixels(picture.heightGoalTwips));
    if (picture.widthGoalTwips <= 0 || picture.heightGoalTwips <= 0) {
        const QSizeF natural = NaturalSize(picture);
        if (picture.widthGoalTwips <= 0) size.setWidth(natural.width());
        if (picture.heightGoalTwips <= 0) size.setHeight(natural.height());
    }
    if (size.width() <= 0 || size.height() <= 0) return {};
    const auto clamp = [](double pixels) { return std::clamp(pixels, 1.0, kMostPixels); };
    return QSizeF(clamp(size.width() * std::clamp(picture.scaleX, 1, 1000) / 100.0),
                  clamp(size.height() * std::clamp(picture.scaleY, 1, 1000) / 100.0));
}

QImage DecodePicture(const RtfPicture& picture, QSizeF display, qsizetype mostBytes,
                     qsizetype& decodingBytesLeft) {
    const char* format = FormatName(picture.kind);
    if (!format) return {};
    QByteArray data = FileData(picture);
    // What the decoder would allocate and how long it would run are known from the header:
    // a picture past either budget is refused before the decoder sees it.
    const PictureHeader header = ReadPictureHeader(data);
    if (!header.size.isValid() || header.scans > kMostJpegScans || header.decoderBytes > mostBytes ||
        header.decoderBytes > decodingBytesLeft)
        return {};
    decodingBytesLeft -= header.decoderBytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAllocationLimit(static_cast<int>(std::max<qsizetype>(mostBytes / (1024 * 1024), 1)));
    const QSize natural = reader.size();
    if (!natural.isValid()) return {};
    // More pixels than print needs are not kept.
    const QSize most = (display * 2).toSize();
    if (natural.width() > most.width() || natural.height() > most.height())
        reader.setScaledSize(natural.scaled(most, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.sizeInBytes() > mostBytes) return {};
    return image;
}

}  // namespace morx
