#pragma once
// A table row as RTF defines it before its cells' text: the row's edge, alignment, padding
// and, for each cell, its right edge, borders, merging, background and vertical alignment.
// Lengths in twips, colours as colour-table indexes.

#include <QList>
#include <array>

#include "rtf/rtf_state.h"

namespace morx {

enum class RtfBorderStyle { None, Single, Double, Dotted, Dashed };

struct RtfBorder {
    RtfBorderStyle style = RtfBorderStyle::None;
    int widthTwips = 0;  // 0: the writer's thinnest line
    int colour = 0;
    bool operator==(const RtfBorder&) const = default;
};

enum class RtfMerge { None, First, Continue };
enum class RtfCellAlignment { Top, Centre, Bottom };

// Sides in the order top, left, bottom, right; a padding of -1 is not given.
enum RtfSide { kTop, kLeft, kBottom, kRight };

struct RtfCellDefinition {
    int rightTwips = 0;
    std::array<RtfBorder, 4> borders{};
    std::array<int, 4> padding{-1, -1, -1, -1};
    int background = 0;
    RtfMerge horizontal = RtfMerge::None;
    RtfMerge vertical = RtfMerge::None;
    RtfCellAlignment alignment = RtfCellAlignment::Top;
};

struct RtfRowDefinition {
    int leftTwips = 0;
    int gapTwips = 0;  // \trgaph: half the space between cells, the cells' side padding
    RtfAlignment alignment = RtfAlignment::Left;
    std::array<int, 4> padding{-1, -1, -1, -1};
    std::array<RtfBorder, 4> borders{};  // the row's outer borders, for cells that set none
    RtfBorder insideHorizontal;
    RtfBorder insideVertical;
    QList<RtfCellDefinition> cells;
};

// No row holds more cells than a word processor lets one have.
constexpr int kMostRowCells = 64;
// Padding and border widths past these are drawn at them (an inch, six points).
constexpr int kMostCellPaddingTwips = 1440;
constexpr int kMostBorderTwips = 120;

// The padding of a cell on one side: its own, else the row's, else on the left and right the
// row's gap between cells; within the limit.
inline int CellPaddingTwips(const RtfRowDefinition& row, int cell, RtfSide side) {
    int padding = row.cells[cell].padding[side];
    if (padding < 0) padding = row.padding[side];
    if (padding < 0) padding = side == kLeft || side == kRight ? row.gapTwips : 0;
    return padding < 0 ? 0 : padding > kMostCellPaddingTwips ? kMostCellPaddingTwips : padding;
}

// The cell's width between its left and right edges, in twips (at least one).
inline int CellWidthTwips(const RtfRowDefinition& row, int cell) {
    const int left = cell == 0 ? row.leftTwips : row.cells[cell - 1].rightTwips;
    const int width = row.cells[cell].rightTwips - left;
    return width < 1 ? 1 : width;
}

}  // namespace morx
