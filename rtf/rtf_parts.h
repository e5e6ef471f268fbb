#pragma once
// Splitting a long document into parts that the toolkit can lay out.
//
// The toolkit keeps every text block of a document, laid out, for as long as the document
// lives (about 600 bytes a block), and its layout stops working once a document is about
// 2^23 pixels tall: scrolling to the end of one such document never returns. So a document
// longer than a part is shown one part at a time. A part is a run of whole text blocks whose
// height, at the narrowest the viewer gets, cannot come near that limit, and whose blocks,
// characters and format runs are few enough to read and show in well under a second.
// Written documents (a manual, a method description) are a single part.

#include <QList>
#include <QtGlobal>

#include "rtf/rtf_state.h"

namespace morx {

// What a text block holds, as far as its height can depend on it.
struct RtfBlockMeasure {
    qsizetype characters = 0;
    qsizetype breaks = 0;  // line separators and tabs: each may end a line
    qsizetype runs = 0;    // format runs, each a piece of the toolkit's text store
    double advance = 0;    // the widest the characters can be, end to end, in pixels
    double largestEm = 0;  // the largest font's size in pixels
};

// The bounds below are what no font and no wrapping can exceed, not what text usually takes:
// a glyph is at most two ems wide, a line at most two and a half ems tall, and breaking at
// word ends fills every two lines by at least one line's width.
constexpr double kWidestCharacter = 2;    // ems
constexpr double kTallestFontLine = 2.5;  // ems

// The pixel size of a font of `halfPoints` at the toolkit's 96 pixels per inch.
inline double EmPixels(int halfPoints) { return halfPoints * 96.0 / 144.0; }

// Widens the measure by one character of a font `em` pixels in size (inline: the reader
// measures every character).
inline void AddCharacter(RtfBlockMeasure& block, QChar c, double em) {
    ++block.characters;
    if (c == QChar::LineSeparator || c == u'\t') ++block.breaks;
    block.advance += kWidestCharacter * em;
    if (em > block.largestEm) block.largestEm = em;
}

// The tallest the block can be in single spacing, a line for each character.
inline double MostSingleSpacedHeight(const RtfBlockMeasure& block) {
    return static_cast<double>(block.characters + block.breaks + 1) * kTallestFontLine * block.largestEm;
}

// The most lines that a block can take, in a line of `widthPixels` (at most one per
// character, whatever the width).
qsizetype MostLines(const RtfBlockMeasure& block, double widthPixels);
// The tallest that one line of the block can be, under the paragraph's line spacing.
double TallestLine(const RtfBlockMeasure& block, const RtfParagraphState& paragraph);

// A block alone stays well under the layout's limit. The reader goes on with a paragraph's
// text in a further block at a space once the block could be this tall in single spacing,
// or inside a word at twice that (and at 32768 characters, or 1024 in a word, whatever the
// type). The spacing a paragraph mark may bring comes after its text is split, so it is
// capped: a multiple at four lines, an exact or least line height at 120 pixels (90
// points), which keeps the longest block, each of its characters on a line of its own,
// within 2^22 pixels.
constexpr double kTallestBlock = 1 << 19;
constexpr double kMostLineSpacingMultiple = 4;
constexpr double kMostLineSpacingPixels = 120;
// A part ends before its blocks together could be taller than this.
constexpr double kTallestPart = 1 << 22;
// What a cell's padding and borders can add to a block in it: an inch of padding and six
// points of border above and below.
constexpr double kMostCellFrame = 2 * 96 + 2 * 8;

// Collects the measures of the blocks as the reader ends them and decides where each part
// begins. A paragraph's height is known only at its paragraph mark, which carries its
// spacing, so the blocks of a paragraph are placed in parts when the paragraph ends.
class RtfPartPlanner {
public:
    void AddBlock(const RtfBlockMeasure& block);
    // `markHalfPoints` is the paragraph mark's font size, which sizes an empty line. A
    // paragraph in a table cell gives the width of the cell's text (else -1). The cells of a
    // row stand side by side, so adding their heights overestimates the row, as a bound may.
    void EndParagraph(const RtfParagraphState& paragraph, int markHalfPoints, double cellWidthPixels = -1);
    // Cells that a table row has without any text of the reader's in them: a row defines
    // its cells before its text, and the table makes them all, so each costs the layout as
    // a cell with text does, and counts so in the part that holds the row.
    void AddEmptyCells(qsizetype cells);
    // The first block of every part, in order; the first part begins at block 0.
    const QList<qsizetype>& PartStarts() const { return starts_; }

private:
    // `weight`: how many plain blocks the block counts as.
    void Place(double height, const RtfBlockMeasure& block, qsizetype weight);

    QList<RtfBlockMeasure> paragraph_;  // the blocks of the paragraph being read
    qsizetype blocks_ = 0;              // the blocks placed so far
    QList<qsizetype> starts_{0};
    // What the current part holds.
    qsizetype partBlocks_ = 0;  // in plain blocks' worth
    qsizetype partCharacters_ = 0;
    qsizetype partRuns_ = 0;
    double partHeight_ = 0;
};

}  // namespace morx
