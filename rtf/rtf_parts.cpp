#include "rtf/rtf_parts.h"

#include <algorithm>
#include <cmath>

#include "rtf/rtf_units.h"

namespace morx {
namespace {

// The narrowest the viewer's text gets: its designed width less the scroll bar.
constexpr double kNarrowestLine = 480;

constexpr qsizetype kMostPartBlocks = 50'000;
// A table cell costs the layout as much as several plain blocks.
constexpr qsizetype kCellBlocks = 16;
constexpr qsizetype kMostPartCharacters = 4'000'000;
constexpr qsizetype kMostPartRuns = 100'000;

}  // namespace

qsizetype MostLines(const RtfBlockMeasure& block, double widthPixels) {
    const qsizetype oneEach = block.characters + block.breaks + 1;
    if (widthPixels <= 0) return oneEach;
    const auto wrapped =
        static_cast<qsizetype>(std::ceil(2 * block.advance / widthPixels)) + block.breaks + 1;
    return std::min(oneEach, wrapped);
}

double TallestLine(const RtfBlockMeasure& block, const RtfParagraphState& paragraph) {
    double line = kTallestFontLine * block.largestEm;
    if (paragraph.lineSpacing == 0) return line;
    if (paragraph.lineSpacingMultiple) {
        return line * std::clamp(paragraph.lineSpacing / 240.0, 1.0, kMostLineSpacingMultiple);
    }
    return std::max(line, std::min(TwipsToPixels(std::abs(paragraph.lineSpacing)), kMostLineSpacingPixels));
}

void RtfPartPlanner::AddBlock(const RtfBlockMeasure& block) { paragraph_.append(block); }

void RtfPartPlanner::EndParagraph(const RtfParagraphState& paragraph, int markHalfPoints,
                                  double cellWidthPixels) {
    const bool inCell = cellWidthPixels >= 0;
    const double width =
        (inCell ? cellWidthPixels : kNarrowestLine) -
        TwipsToPixels(paragraph.leftTwips + paragraph.rightTwips + std::abs(paragraph.firstLineTwips));
    for (qsizetype i = 0; i < paragraph_.size(); ++i) {
        RtfBlockMeasure& block = paragraph_[i];
        block.largestEm = std::max(block.largestEm, EmPixels(markHalfPoints));
        double height = MostLines(block, width) * TallestLine(block, paragraph);
        if (i == 0) height += TwipsToPixels(paragraph.beforeTwips);
        if (i == paragraph_.size() - 1) height += TwipsToPixels(paragraph.afterTwips);
        if (inCell) height += kMostCellFrame;
        Place(height, block, inCell ? kCellBlocks : 1);
    }
    paragraph_.clear();
}

void RtfPartPlanner::AddEmptyCells(qsizetype cells) { partBlocks_ += cells * kCellBlocks; }

void RtfPartPlanner::Place(double height, const RtfBlockMeasure& block, qsizetype weight) {
    const bool full =
        partBlocks_ > 0 &&
        (partBlocks_ + weight > kMostPartBlocks || partCharacters_ + block.characters > kMostPartCharacters ||
         partRuns_ + block.runs > kMostPartRuns || partHeight_ + height > kTallestPart);
    if (full) {
        starts_.append(blocks_);
        partBlocks_ = partCharacters_ = partRuns_ = 0;
        partHeight_ = 0;
    }
    ++blocks_;
    partBlocks_ += weight;
    partCharacters_ += block.characters;
    partRuns_ += block.runs;
    partHeight_ += height;
}

}  // namespace morx
