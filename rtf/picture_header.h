#pragma once
// What a picture's header says before any decoder sees it: its format, its size, and for a
// JPEG its kind and number of scans. A decoder allocates by the header, and a progressive
// JPEG keeps every coefficient of the picture until its last scan, then runs each scan over
// all of them: a 40000 x 40000 picture of 3 MB takes 3 GB, and thousands of scans of a few
// bytes each take minutes. The reader asks what a picture costs from these bytes alone.

#include <QByteArrayView>
#include <QSize>

namespace morx {

enum class PictureFormat { Unknown, Png, Jpeg, Bitmap };

struct PictureHeader {
    PictureFormat format = PictureFormat::Unknown;
    QSize size;  // invalid when the header gives none (or a zero or negative one)
    // JPEG: the scans in the data, counted up to one past kMostJpegScans; more than one keeps
    // the whole picture's coefficients until the last.
    int scans = 0;
    bool progressive = false;
    // What the decoder allocates to read the whole picture: the image at its own size, and for
    // a JPEG of several scans its coefficients.
    qint64 decoderBytes = 0;
};

// More scans than a real picture has: an encoder's progressive script has about ten, and
// one that tunes each band of each component a few dozen.
inline constexpr int kMostJpegScans = 64;

// Reads the header of a PNG, a JPEG (walking its segments and scans, without decoding them)
// or a BMP file. Any bytes give a header; what cannot be read has an invalid size.
PictureHeader ReadPictureHeader(QByteArrayView data);

}  // namespace morx
