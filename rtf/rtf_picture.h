#pragma once
// A picture of an RTF document (\pict): its data, decoded from hex or \bin, and the size it
// is shown at. PNG, JPEG and device-independent bitmaps are shown; a metafile or any other
// kind is drawn as a grey frame of the picture's size.

#include <QByteArray>
#include <QImage>
#include <QSizeF>

namespace morx {

enum class RtfPictureKind { Unknown, Png, Jpeg, Bitmap, Metafile };

struct RtfPicture {
    RtfPictureKind kind = RtfPictureKind::Unknown;
    QByteArray data;
    int pendingDigit = -1;  // the high half of a byte whose low half is still to come
    // \picw, \pich: pixels for a bitmap, hundredths of a millimetre for a metafile.
    int width = 0;
    int height = 0;
    int widthGoalTwips = 0;  // \picwgoal, \pichgoal: the size the writer shows it at
    int heightGoalTwips = 0;
    int scaleX = 100;  // \picscalex, \picscaley: percent
    int scaleY = 100;
    bool deviceIndependentBitmap = false;  // \dibitmap: a bitmap without its file header

    void AddHexDigit(int value) {
        if (pendingDigit < 0) {
            pendingDigit = value;
        } else {
            data.append(static_cast<char>(pendingDigit << 4 | value));
            pendingDigit = -1;
        }
    }
    bool Showable() const {
        return kind == RtfPictureKind::Png || kind == RtfPictureKind::Jpeg || kind == RtfPictureKind::Bitmap;
    }
};

// The size the picture is shown at, in pixels at 96 per inch: its goal size, else its own
// size, scaled; at least a pixel and at most 22 inches each way. Empty when the picture
// gives no size at all.
QSizeF PictureDisplaySize(const RtfPicture& picture);

// The picture as an image of at most twice its shown size and `mostBytes` bytes; a null
// image when it cannot be decoded within them.
QImage DecodePicture(const RtfPicture& picture, QSizeF display, qsizetype mostBytes);

}  // namespace morx
