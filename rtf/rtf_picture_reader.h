#pragma once
// The reader's pictures, in the three forms writers put them in: a plain \pict; a \shppict,
// with the same picture in \nonshppict for older readers; and a shape whose "pib" property
// holds it. It keeps the picture being read and the shape around it, and says where the
// words it reads send the text.

#include <QString>
#include <array>
#include <optional>

#include "rtf/rtf_control_words.h"
#include "rtf/rtf_group_state.h"
#include "rtf/rtf_picture.h"

namespace morx {

class RtfPictureReader {
public:
    // A word of the picture group, read in `destination` at group depth `depth`; returns the
    // destination the text goes to from there, if the word changes it.
    std::optional<RtfDestination> Word(const RtfWordInfo& info, int parameter, RtfDestination destination,
                                       qsizetype depth);

    // The picture's data, as hex digits or as the bytes of \bin.
    void AddHexDigit(int digit) { picture_.AddHexDigit(digit); }
    void AddBytes(const char* bytes, qsizetype length) { picture_.data.append(bytes, length); }
    void AddNameCharacter(QChar c);

    // The picture's group has closed, back in `destination` at `depth`: the picture to show
    // there, if it shows now (a shape's picture that cannot be shown waits for the older form).
    std::optional<RtfPicture> EndPicture(RtfDestination destination, qsizetype depth);
    // Whether the group that closes at `depth` is the \shppict being read.
    bool EndsShapePicture(qsizetype depth) const { return depth == shapePictureDepth_; }
    // The \shppict has closed: the grey frame of its picture to show, when it showed none and
    // no older form follows to show instead.
    std::optional<RtfPicture> EndShapePicture(bool olderFormFollows);

private:
    RtfPicture picture_;
    qsizetype shapePictureDepth_ = -1;  // the depth of the \shppict group being read
    bool shapePictureShown_ = false;
    bool framePending_ = false;  // its picture cannot be shown: the older form may replace it
    RtfPicture framePicture_;
    bool skipNonShape_ = false;        // the \shppict before showed its picture
    std::array<int, 4> shapeEdges_{};  // \shptop, \shpleft, \shpbottom, \shpright
    QString shapeName_;
};

}  // namespace morx
