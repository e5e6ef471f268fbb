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

// What the decoders of one document's pictures may allocate in all, one after another: four
// times the budget of the decoded pictures, so that a document of many pictures far larger
// than they are shown reads in about a second.
inline constexpr qsizetype kMostDecodingBytes = qsizetype{1} << 30;

// The size the picture is shown at, in pixels at 96 per inch: its goal size, else its own
// size, scaled; at least a pixel and at most 22 inches each way. Empty when the picture
// gives no size at all.
QSizeF PictureDisplaySize(const RtfPicture& picture);

// The picture as an image of at most twice its shown size and `mostBytes` bytes; a null
// image when it cannot be decoded within them. Its header says first what the decoder would
// allocate (rtf/picture_header.h): a picture that the decoder would need more than
// `mostBytes` or than `decodingBytesLeft` for, or a JPEG of more scans than a real picture
// has, is not decoded at all. What a decoded picture needed is taken off decodingBytesLeft,
// which thus bounds the decoders' work over a whole document.
QImage DecodePicture(const RtfPicture& picture, QSizeF display, qsizetype mostBytes,
                     qsizetype& decodingBytesLeft);

}  // namespace morx
