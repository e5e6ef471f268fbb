#pragma once
// Where the text being read stands in the table being read: which row and cell it goes to,
// and whether that cell's first block is open. The builder's blocks are numbered as any
// others, each cell having at least one, so that a part may begin anywhere in a table.

#include <QtGlobal>

#include "rtf/rtf_table_definition.h"

namespace morx {

class RtfTableFlow {
public:
    // The reader keeps the definition of the row to come, which a row takes at its start.
    void UseRowDefinition(const RtfRowDefinition* row) { rowDefinition_ = row; }
    void SetParagraphInTable(bool inTable) { paragraphInTable_ = inTable; }
    // \cell of a cell without text: its text, none, still goes to the cell.
    void SetForcedCell(bool forced) { forcedCell_ = forced; }

    // Text whose paragraph is in a table, or the text of a cell that \cell ends, goes to a cell.
    bool WantsCell() const;
    bool TableOpen() const { return tableOpen_; }
    bool RowOpen() const { return rowOpen_; }
    // The current cell's first block is open.
    bool InCell() const { return rowOpen_ && cellOpened_; }
    int Cell() const { return cell_; }
    const RtfRowDefinition& Row() const { return row_; }
    // The width of the current cell's text, in pixels; -1 outside a cell.
    double CellContentWidth() const;

    void BeginRow();
    // Opens the current cell's first block; false when it was open.
    bool OpenCell();
    // Moves to the row's next cell, staying in its last.
    void NextCell();
    // The cells of the row that its text never reached.
    qsizetype CellsNotReached() const;
    void EndRow();
    void EndTable();

    // Whether the row is one the table has not been given yet, marking it given.
    bool TakeNewRow();
    // The cell is merged into another: its text is not written.
    void SetSuppressed(bool suppressed) { suppressed_ = suppressed; }
    bool Suppressed() const { return suppressed_; }

private:
    const RtfRowDefinition* rowDefinition_ = nullptr;
    bool paragraphInTable_ = false;
    bool forcedCell_ = false;
    bool tableOpen_ = false;
    bool rowOpen_ = false;
    RtfRowDefinition row_;  // the row being read, as it was defined at its start
    qsizetype rowSerial_ = 0;
    qsizetype writtenRow_ = -1;  // the serial of the row last given to the table
    int cell_ = 0;
    bool cellOpened_ = false;
    bool suppressed_ = false;
};

}  // namespace morx
