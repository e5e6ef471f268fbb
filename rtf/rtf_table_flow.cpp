#include "rtf/rtf_table_flow.h"

#include <algorithm>
#include <utility>

#include "rtf/rtf_units.h"

namespace morx {

// A row without cell edges is no table: its cells read as columns of text.
bool RtfTableFlow::WantsCell() const {
    if (!rowDefinition_ || (!paragraphInTable_ && !forcedCell_)) return false;
    return rowOpen_ ? !row_.cells.isEmpty() : !rowDefinition_->cells.isEmpty();
}

double RtfTableFlow::CellContentWidth() const {
    if (!InCell()) return -1;
    const int cell = std::min(cell_, static_cast<int>(row_.cells.size()) - 1);
    return TwipsToPixels(CellWidthTwips(row_, cell) - CellPaddingTwips(row_, cell, kLeft) -
                         CellPaddingTwips(row_, cell, kRight));
}

void RtfTableFlow::BeginRow() {
    row_ = *rowDefinition_;
    ++rowSerial_;
    tableOpen_ = true;
    rowOpen_ = true;
    cell_ = 0;
    cellOpened_ = false;
    suppressed_ = false;
}

bool RtfTableFlow::OpenCell() { return !std::exchange(cellOpened_, true); }

void RtfTableFlow::NextCell() {
    if (cell_ + 1 < row_.cells.size()) {
        ++cell_;
        cellOpened_ = false;
    }
}

qsizetype RtfTableFlow::CellsNotReached() const {
    const qsizetype reached = cellOpened_ || cell_ + 1 == row_.cells.size() ? cell_ + 1 : cell_;
    return std::max<qsizetype>(row_.cells.size() - reached, 0);
}

void RtfTableFlow::EndRow() {
    rowOpen_ = false;
    cellOpened_ = false;
    suppressed_ = false;
}

void RtfTableFlow::EndTable() {
    tableOpen_ = false;
    EndRow();
}

bool RtfTableFlow::TakeNewRow() {
    if (writtenRow_ == rowSerial_) return false;
    writtenRow_ = rowSerial_;
    return true;
}

}  // namespace morx
