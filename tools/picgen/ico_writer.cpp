#include "ico_writer.h"

#include <QBuffer>
#include <QDataStream>

#include "indexed_image.h"

namespace picgen {
namespace {

bool Transparent(QRgb pixel) { return qAlpha(pixel) < 128; }

}  // namespace

QList<QRgb> StandardSixteen() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QRgb IconColour(QRgb pixel) {
    static const QList<QRgb> table = StandardSixteen();
    return Transparent(pixel) ? 0u : table[NearestIndex(table, pixel)];
}

QImage AsSixteenColours(const QImage& picture) {
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) shown.setPixel(x, y, IconColour(shown.pixel(x, y)));
    return shown;
}

QByteArray SixteenColourIcon(const QImage& source) {
    const QImage picture = source.convertToFormat(QImage::Format_ARGB32);
    const int size = 32;
    const QList<QRgb> table = StandardSixteen();
    const int colourRow = size / 2;  // two pixels a byte; 16 bytes is already a multiple of 4
    const int maskRow = 4;           // one bit a pixel, padded to 32 bits
    const quint32 imageBytes = 40 + 16 * 4 + colourRow * size + maskRow * size;

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Icon directory with its one entry.
    out << quint16(0) << quint16(1) << quint16(1);
    out << quint8(size) << quint8(size) << quint8(16) << quint8(0) << quint16(1) << quint16(4) << imageBytes
        << quint32(6 + 16);
    // Bitmap header: the height counts the colour image and the mask together.
    out << quint32(40) << qint32(size) << qint32(2 * size) << quint16(1) << quint16(4) << quint32(0)
        << quint32(colourRow * size + maskRow * size) << qint32(0) << qint32(0) << quint32(16) << quint32(0);
    for (QRgb c : table) out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
    // Rows run bottom-up; the left pixel of a pair sits in the high nibble.
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; x += 2) {
            auto index = [&](int px) {
                const QRgb c = picture.pixel(px, y);
                return Transparent(c) ? 0 : NearestIndex(table, c);
            };
            out << quint8(index(x) << 4 | index(x + 1));
        }
    for (int y = size - 1; y >= 0; --y) {
        quint32 bits = 0;
        for (int x = 0; x < size; ++x)
            if (Transparent(picture.pixel(x, y))) bits |= 0x80000000u >> x;
        out << quint8(bits >> 24) << quint8(bits >> 16) << quint8(bits >> 8) << quint8(bits);
    }
    return bytes;
}

QByteArray IconFamily(const std::vector<QImage>& pictures) {
    std::vector<QByteArray> images;
    for (const QImage& source : pictures) {
        const QImage picture = source.convertToFormat(QImage::Format_ARGB32);
        const int size = picture.width();
        QByteArray image;
        if (size >= 256) {
            QBuffer buffer(&image);
            buffer.open(QIODevice::WriteOnly);
            picture.save(&buffer, "PNG");
        } else {
            QDataStream out(&image, QIODevice::WriteOnly);
            out.setByteOrder(QDataStream::LittleEndian);
            const int maskRow = (size + 31) / 32 * 4;
            out << quint32(40) << qint32(size) << qint32(2 * size) << quint16(1) << quint16(32) << quint32(0)
                << quint32(size * size * 4 + maskRow * size) << qint32(0) << qint32(0) << quint32(0)
                << quint32(0);
            for (int y = size - 1; y >= 0; --y)
                for (int x = 0; x < size; ++x) {
                    const QRgb c = picture.pixel(x, y);
                    out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(qAlpha(c));
                }
            for (int y = size - 1; y >= 0; --y)
                for (int byte = 0; byte < maskRow; ++byte) {
                    quint8 bits = 0;
                    for (int bit = 0; bit < 8; ++bit) {
                        const int x = byte * 8 + bit;
                        if (x < size && Transparent(picture.pixel(x, y))) bits |= 0x80 >> bit;
                    }
                    out << bits;
                }
        }
        images.push_back(image);
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    quint32 offset = 6 + 16 * quint32(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const int size = pictures[i].width();
        const quint8 side = size >= 256 ? 0 : quint8(size);  // 0 stands for 256
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(images[i].size()) << offset;
        offset += images[i].size();
    }
    for (const QByteArray& image : images) out.writeRawData(image.constData(), int(image.size()));
    return bytes;
}

}  // namespace picgen
