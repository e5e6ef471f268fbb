#pragma once
// The reader's tables: the definition of the row to come (\trowd to the last \cellx), word by
// word. The builder reads it when the row's first text comes.

#include "rtf/rtf_control_words.h"
#include "rtf/rtf_table_definition.h"

namespace morx {

class RtfRowReader {
public:
    // A word that defines a row, its cells or their borders.
    void Word(const RtfWordInfo& info, int parameter);
    // The row as defined so far; the same object for the whole document.
    const RtfRowDefinition& Row() const { return row_; }

private:
    RtfBorder* RowBorder(RtfRowEdge edge);

    RtfRowDefinition row_;
    RtfCellDefinition cell_;       // the cell whose \cellx is still to come
    RtfBorder* border_ = nullptr;  // the border that \brdr words describe
};

}  // namespace morx
