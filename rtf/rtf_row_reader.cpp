#include "rtf/rtf_row_reader.h"

#include <algorithm>

#include "rtf/rtf_units.h"

namespace morx {

RtfBorder* RtfRowReader::RowBorder(RtfRowEdge edge) {
    switch (edge) {
        case RtfRowEdge::InsideHorizontal:
            return &row_.insideHorizontal;
        case RtfRowEdge::InsideVertical:
            return &row_.insideVertical;
        default:
            return &row_.borders[static_cast<int>(edge)];
    }
}

void RtfRowReader::Word(const RtfWordInfo& info, int parameter) {
    const RtfSide side = info.DetailAs<RtfSide>();
    switch (info.word) {
        case RtfWord::RowDefaults:
            row_ = {};
            cell_ = {};
            border_ = nullptr;
            break;
        case RtfWord::RowLeft:
            row_.leftTwips = std::clamp(parameter, -kMaxTwips, kMaxTwips);
            break;
        case RtfWord::RowGap:
            row_.gapTwips = std::clamp(parameter, 0, kMaxTwips);
            break;
        case RtfWord::RowAlignment:
            row_.alignment = info.DetailAs<RtfAlignment>();
            break;
        case RtfWord::RowPadding:
            row_.padding[side] = std::clamp(parameter, 0, kMaxTwips);
            break;
        case RtfWord::RowBorder:
            border_ = RowBorder(info.DetailAs<RtfRowEdge>());
            break;
        case RtfWord::CellBorder:
            border_ = &cell_.borders[side];
            break;
        case RtfWord::ParagraphBorder:
            border_ = nullptr;  // paragraphs' borders are not drawn
            break;
        case RtfWord::BorderStyle:
            if (border_) border_->style = info.DetailAs<RtfBorderStyle>();
            break;
        case RtfWord::BorderWidth:
            if (border_) border_->widthTwips = std::clamp(parameter, 0, kMaxTwips);
            break;
        case RtfWord::BorderColour:
            if (border_) border_->colour = std::max(parameter, 0);
            break;
        case RtfWord::CellPadding:
            cell_.padding[side] = std::clamp(parameter, 0, kMaxTwips);
            break;
        case RtfWord::CellBackground:
            cell_.background = std::max(parameter, 0);
            break;
        case RtfWord::CellMerge: {
            const auto [vertical, merge] = info.DetailAs<RtfCellMerge>();
            (vertical ? cell_.vertical : cell_.horizontal) = merge;
            break;
        }
        case RtfWord::CellAlignment:
            cell_.alignment = info.DetailAs<RtfCellAlignment>();
            break;
        case RtfWord::CellEdge:
            cell_.rightTwips = std::clamp(parameter, -kMaxTwips, 2 * kMaxTwips);
            if (row_.cells.size() < kMostRowCells) row_.cells.append(cell_);
            cell_ = {};
            border_ = nullptr;
            break;
        default:
            break;
    }
}

}  // namespace morx
