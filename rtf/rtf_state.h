#pragma once
// The character and paragraph properties that an RTF group carries, in RTF's own units:
// font sizes in half-points, lengths in twips (1/1440 inch), colours as colour-table indexes.

#include <QHashFunctions>
#include <QList>

namespace morx {

enum class RtfAlignment { Left, Centre, Right, Justify };
enum class RtfVertical { Normal, Superscript, Subscript };
// The toolkit draws no double underline: \uldb shows as a single one.
enum class RtfUnderline { None, Single, Dotted, Dashed, Wave };
enum class RtfCapitals { None, Small, All };

struct RtfCharState {
    int font = -1;  // font-table number; -1 is the document's default font (\deff)
    int halfPoints = 24;
    int colour = 0;      // colour-table index; writers leave entry 0 empty, the automatic colour
    int background = 0;  // \chcbpat, \highlight: colour-table index, 0 for none
    bool bold = false;
    bool italic = false;
    RtfUnderline underline = RtfUnderline::None;
    bool strike = false;
    bool hidden = false;  // \v: text that word processors keep but do not show
    RtfCapitals capitals = RtfCapitals::None;
    int raise = 0;  // \up, \dn: half-points above the baseline, negative below
    RtfVertical vertical = RtfVertical::Normal;
    int link = 0;  // the hyperlink the text belongs to, 1 and up; 0 for none

    bool operator==(const RtfCharState&) const = default;
};

inline size_t qHash(const RtfCharState& s, size_t seed = 0) {
    return qHashMulti(seed, s.font, s.halfPoints, s.colour, s.background, s.bold, s.italic,
                      static_cast<int>(s.underline), s.strike, s.hidden, static_cast<int>(s.capitals),
                      s.raise, static_cast<int>(s.vertical), s.link);
}

// A tab stop keeps its kind above its position, so that a paragraph's stops stay one list of
// numbers. Positions are at most 22 inches, which 16 bits hold. The toolkit draws no leaders:
// a stop's dots or line are not read.
enum class RtfTabKind { Left, Centre, Right, Decimal };
constexpr int PackTabStop(int twips, RtfTabKind kind) { return twips | static_cast<int>(kind) << 16; }
constexpr int TabStopTwips(int packed) { return packed & 0xFFFF; }
constexpr RtfTabKind TabStopKind(int packed) { return static_cast<RtfTabKind>(packed >> 16 & 0xF); }

struct RtfParagraphState {
    RtfAlignment alignment = RtfAlignment::Left;
    int leftTwips = 0;
    int rightTwips = 0;
    int firstLineTwips = 0;  // negative for a hanging indent
    int beforeTwips = 0;
    int afterTwips = 0;
    int lineSpacing = 0;  // \sl: 0 single; with \slmult1 in 240ths of a line, else twips
    bool lineSpacingMultiple = false;
    bool inTable = false;          // \intbl: the paragraph is in a table cell
    bool pageBreakBefore = false;  // \pagebb
    int background = 0;            // \cbpat: colour-table index, 0 for none
    QList<int> tabStopsTwips;      // packed with PackTabStop

    bool operator==(const RtfParagraphState&) const = default;
};

}  // namespace morx
