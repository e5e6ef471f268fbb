#include "rtf/picture_header.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <limits>

namespace morx {
namespace {

bool StartsWith(QByteArrayView data, const char* signature, qsizetype length) {
    return data.size() >= length && std::memcmp(data.data(), signature, static_cast<size_t>(length)) == 0;
}

const uchar* Bytes(QByteArrayView data) { return reinterpret_cast<const uchar*>(data.data()); }

void SetSize(PictureHeader& header, qint64 width, qint64 height, int bytesPerPixel) {
    if (width <= 0 || height <= 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return;
    header.size = QSize(static_cast<int>(width), static_cast<int>(height));
    // Two sides of 2^31 pixels give more bytes than a qint64 counts: so many are never allocated.
    const qint64 most = std::numeric_limits<qint64>::max() / 2;
    header.decoderBytes = width > most / height / bytesPerPixel ? most : width * height * bytesPerPixel;
}

// The signature, then the IHDR chunk: width and height, bit depth. The toolkit decodes a PNG
// of 16 bits a channel to 8 bytes a pixel, any other to 4.
PictureHeader ReadPng(QByteArrayView data) {
    PictureHeader header;
    header.format = PictureFormat::Png;
    if (data.size() < 25 || std::memcmp(data.data() + 12, "IHDR", 4) != 0) return header;
    const uchar* d = Bytes(data);
    SetSize(header, qFromBigEndian<quint32>(d + 16), qFromBigEndian<quint32>(d + 20), d[24] == 16 ? 8 : 4);
    return header;
}

// The file header, then the info header: the old OS/2 one of 12 bytes with 16-bit sizes, or
// one of 40 bytes or more with 32-bit sizes, the height negative for rows top down.
PictureHeader ReadBitmap(QByteArrayView data) {
    PictureHeader header;
    header.format = PictureFormat::Bitmap;
    if (data.size() < 26) return header;
    const uchar* d = Bytes(data);
    const quint32 infoSize = qFromLittleEndian<quint32>(d + 14);
    if (infoSize == 12) {
        SetSize(header, qFromLittleEndian<quint16>(d + 18), qFromLittleEndian<quint16>(d + 20), 4);
    } else if (infoSize >= 40) {
        const qint64 height = qFromLittleEndian<qint32>(d + 22);
        SetSize(header, qFromLittleEndian<qint32>(d + 18), height < 0 ? -height : height, 4);
    }
    return header;
}

// Frame markers: SOF0 to SOF15 but for DHT (C4), JPG (C8) and DAC (CC).
bool IsFrame(uchar marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}
bool IsProgressiveFrame(uchar marker) {
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}
// Markers that stand alone, without a length: TEM, the restarts, SOI.
bool StandsAlone(uchar marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8); }

struct JpegFrame {
    qint64 width = 0, height = 0;
    qint64 coefficientBlocks = 0;  // the blocks of all components, in whole MCUs
};

JpegFrame ReadFrame(const uchar* body, qsizetype length) {
    JpegFrame frame;
    if (length < 6) return frame;
    frame.height = body[1] << 8 | body[2];
    frame.width = body[3] << 8 | body[4];
    const int components = std::min<qsizetype>(body[5], (length - 6) / 3);
    int mostH = 1, mostV = 1;
    for (int i = 0; i < components; ++i) {
        mostH = std::max(mostH, body[7 + 3 * i] >> 4);
        mostV = std::max(mostV, body[7 + 3 * i] & 15);
    }
    const qint64 mcusAcross = (frame.width + 8 * mostH - 1) / (8 * mostH);
    const qint64 mcusDown = (frame.height + 8 * mostV - 1) / (8 * mostV);
    for (int i = 0; i < components; ++i) {
        const int h = std::max(1, body[7 + 3 * i] >> 4), v = std::max(1, body[7 + 3 * i] & 15);
        frame.coefficientBlocks += mcusAcross * h * mcusDown * v;
    }
    return frame;
}

// The segments one after another; a scan's entropy-coded data runs to the next marker that
// is neither a stuffed zero nor a restart.
PictureHeader ReadJpeg(QByteArrayView data) {
    PictureHeader header;
    header.format = PictureFormat::Jpeg;
    const uchar* d = Bytes(data);
    const qsizetype size = data.size();
    JpegFrame frame;
    qsizetype at = 2;
    while (at + 1 < size) {
        if (d[at] != 0xFF || d[at + 1] == 0xFF) {  // bytes between segments, or fill before a marker
            ++at;
            continue;
        }
        const uchar marker = d[at + 1];
        at += 2;
        if (StandsAlone(marker)) continue;
        if (marker == 0xD9 || at + 2 > size) break;  // the end of the picture
        const qsizetype length = d[at] << 8 | d[at + 1];
        if (length < 2) break;
        if (IsFrame(marker)) {
            frame = ReadFrame(d + at + 2, std::min(length, size - at) - 2);
            header.progressive = IsProgressiveFrame(marker);
        }
        at += length;
        if (marker != 0xDA) continue;
        if (++header.scans > kMostJpegScans) break;
        while (at + 1 < size) {
            const void* next = std::memchr(d + at, 0xFF, static_cast<size_t>(size - at - 1));
            if (!next) {
                at = size;
                break;
            }
            at = static_cast<const uchar*>(next) - d;
            const uchar after = d[at + 1];
            if (after != 0x00 && (after < 0xD0 || after > 0xD7)) break;
            at += 2;
        }
    }
    SetSize(header, frame.width, frame.height, 4);
    // Several scans go into one buffer of every coefficient, two bytes each, 64 to a block.
    if (header.size.isValid() && header.scans > 1) header.decoderBytes += frame.coefficientBlocks * 128;
    return header;
}

}  // namespace

PictureHeader ReadPictureHeader(QByteArrayView data) {
    if (StartsWith(data, "\x89PNG\r\n\x1a\n", 8)) return ReadPng(data);
    if (StartsWith(data, "\xFF\xD8", 2)) return ReadJpeg(data);
    if (StartsWith(data, "BM", 2)) return ReadBitmap(data);
    return {};
}

}  // namespace morx
