#pragma once
// The character and paragraph properties that an RTF group carries, in RTF's own units:
// font sizes in half-points, lengths in twips (1/1440 inch), colours as colour-table indexes.

#include <QHashFunctions>
#include <QList>

namespace morx {

enum class RtfAlignment { Left, Centre, Right, Justify };
enum class RtfVertical { Normal, Superscript, Subscript };

struct RtfCharState {
    int font = -1;  // font-table number; -1 is the document's default font (\deff)
    int halfPoints = 24;
    int colour = 0;  // colour-table index; writers leave entry 0 empty, the automatic colour
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;  // \v: text that word processors keep but do not show
    RtfVertical vertical = RtfVertical::Normal;

    bool operator==(const RtfCharState&) const = default;
};

inline size_t qHash(const RtfCharState& s, size_t seed = 0) {
    return qHashMulti(seed, s.font, s.halfPoints, s.colour, s.bold, s.italic, s.underline, s.strike, s.hidden,
                      static_cast<int>(s.vertical));
}

struct RtfParagraphState {
    RtfAlignment alignment = RtfAlignment::Left;
    int leftTwips = 0;
    int rightTwips = 0;
    int firstLineTwips = 0;  // negative for a hanging indent
    int beforeTwips = 0;
    int afterTwips = 0;
    int lineSpacing = 0;  // \sl: 0 single; with \slmult1 in 240ths of a line, else twips
    bool lineSpacingMultiple = false;
    QList<int> tabStopsTwips;

    bool operator==(const RtfParagraphState&) const = default;
};

}  // namespace morx
