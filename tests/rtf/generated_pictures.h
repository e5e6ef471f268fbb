#pragma once
// Pictures made in the test, small as files and as large as need be inside: a JPEG of zero
// blocks costs a bit per block, so a 40000 x 40000 picture is 3 MB; a scan of it is a few
// bytes more. Only what the reader and the toolkit's decoders look at is written.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QtEndian>
#include <algorithm>
#include <cstdint>

namespace morx::test_support {

namespace jpeg_detail {

inline void Marker(QByteArray& out, std::uint8_t marker, const QByteArray& body) {
    out.append(char(0xFF)).append(char(marker));
    const int length = int(body.size()) + 2;
    out.append(char(length >> 8)).append(char(length & 0xFF)).append(body);
}

// Bits into the bytes of a scan, with the zero byte that must follow each 0xFF byte.
class ScanBits {
public:
    void Put(unsigned value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            byte_ = static_cast<unsigned char>(byte_ << 1 | ((value >> i) & 1));
            if (++filled_ == 8) Flush();
        }
    }
    // Pads the last byte with ones, as a scan ends.
    QByteArray Finish() {
        while (filled_ != 0) Put(1, 1);
        return bytes_;
    }

private:
    void Flush() {
        bytes_.append(static_cast<char>(byte_));
        if (byte_ == 0xFF) bytes_.append('\0');
        byte_ = 0;
        filled_ = 0;
    }
    QByteArray bytes_;
    unsigned char byte_ = 0;
    int filled_ = 0;
};

inline QByteArray ScanHeader(int first, int last) {
    QByteArray scan;
    scan.append(char(1)).append(char(1)).append(char(0x00));  // one component, tables 0 and 0
    scan.append(char(first)).append(char(last)).append(char(0));
    QByteArray out;
    Marker(out, 0xDA, scan);
    return out;
}

// The DC scan of a grey picture whose every block is zero: with a table of one code, "0" for a
// difference of nothing, a bit per block.
inline QByteArray ZeroDcScan(std::int64_t blocks) {
    QByteArray out = ScanHeader(0, 0);
    out.append(QByteArray(static_cast<qsizetype>(blocks / 8), '\0'));
    if (const int rest = static_cast<int>(blocks % 8)) out.append(char(0xFF >> rest));  // padded with ones
    return out;
}

// An AC scan of the whole band that says every block holds nothing: runs of ends of blocks,
// each code r (four bits) and r more bits for a run of 2^r to 2^(r+1) - 1 blocks.
inline QByteArray ZeroAcScan(std::int64_t blocks) {
    ScanBits bits;
    for (std::int64_t left = blocks; left > 0;) {
        const int r = left >= 32767 ? 14 : 63 - __builtin_clzll(static_cast<unsigned long long>(left));
        const std::int64_t run = r == 14 ? std::min<std::int64_t>(left, 32767) : left;
        bits.Put(static_cast<unsigned>(r), 4);
        bits.Put(static_cast<unsigned>(run - (std::int64_t{1} << r)), r);
        left -= run;
    }
    return ScanHeader(1, 63) + bits.Finish();
}

}  // namespace jpeg_detail

// A grey JPEG of width x height whose every block is zero. Progressive (SOF2): a DC scan, then
// `scans` - 1 AC scans of the whole band (which a decoder must each run over every block);
// or, with progressive false, baseline (SOF0) in one scan.
inline QByteArray ZeroJpeg(int width, int height, int scans, bool progressive = true) {
    using namespace jpeg_detail;
    QByteArray out("\xFF\xD8", 2);
    Marker(out, 0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));  // quantisation table 0, all ones
    QByteArray frame;
    frame.append(char(8)).append(char(height >> 8)).append(char(height & 0xFF));
    frame.append(char(width >> 8)).append(char(width & 0xFF));
    frame.append(char(1)).append(char(1)).append(char(0x11)).append(char(0));
    Marker(out, progressive ? 0xC2 : 0xC0, frame);
    // DC table 0: one code of one bit, for the category 0.
    QByteArray dc(1, '\x00');
    dc.append(char(1)).append(QByteArray(15, '\0')).append(char(0));
    Marker(out, 0xC4, dc);
    // AC table 0. Baseline: one code of one bit, for the end of a block. Progressive: the
    // fifteen runs of ends of blocks, each a code of four bits.
    QByteArray ac(1, '\x10');
    if (progressive) {
        ac.append(QByteArray(3, '\0')).append(char(15)).append(QByteArray(12, '\0'));
        for (int r = 0; r < 15; ++r) ac.append(char(r << 4));
    } else {
        ac.append(char(1)).append(QByteArray(15, '\0')).append(char(0));
    }
    Marker(out, 0xC4, ac);
    const std::int64_t blocks = std::int64_t{(width + 7) / 8} * ((height + 7) / 8);
    if (progressive) {
        out.append(ZeroDcScan(blocks));
        const QByteArray scan = ZeroAcScan(blocks);
        for (int i = 1; i < scans; ++i) out.append(scan);
    } else {
        // Baseline: each block its DC code "0" and its end-of-block code "0", two bits.
        out.append(ScanHeader(0, 63));
        out.append(QByteArray(static_cast<qsizetype>(blocks / 4), '\0'));
        if (const int rest = static_cast<int>(blocks % 4)) out.append(char(0xFF >> (2 * rest)));
    }
    out.append("\xFF\xD9", 2);
    return out;
}

// A picture of one grey of width x height, in a file format the toolkit writes ("png",
// "jpeg", "bmp").
inline QByteArray GreyPicture(int width, int height, const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The start of a PNG that says it is width x height, 8-bit RGBA: its signature and header.
inline QByteArray PngHeader(int width, int height) {
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    QByteArray chunk("\0\0\0\x0dIHDR", 8);
    char size[8];
    qToBigEndian<quint32>(quint32(width), size);
    qToBigEndian<quint32>(quint32(height), size + 4);
    chunk.append(size, 8).append(char(8)).append(char(6)).append(char(0)).append(char(0)).append(char(0));
    chunk.append("\0\0\0\0", 4);  // the checksum, which nothing here reads
    return out + chunk;
}

// A device-independent bitmap header (as RTF's \dibitmap holds one) that says it is width x
// height at 32 bits, with no pixels.
inline QByteArray BitmapInfoHeader(int width, int height) {
    QByteArray out(40, '\0');
    auto* d = reinterpret_cast<uchar*>(out.data());
    qToLittleEndian<quint32>(40, d);
    qToLittleEndian<qint32>(width, d + 4);
    qToLittleEndian<qint32>(height, d + 8);
    qToLittleEndian<quint16>(1, d + 12);
    qToLittleEndian<quint16>(32, d + 14);
    return out;
}

}  // namespace morx::test_support
