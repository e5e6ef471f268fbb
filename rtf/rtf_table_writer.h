#pragma once
// Writes the rows of an RTF table into a QTextTable. RTF gives each row its own cell edges;
// the table's columns are every edge its rows use, and a cell spans the columns between its
// edges. A row with an edge the table lacks splits a column: the cells of the rows before it
// widen over both halves.

#include <QColor>
#include <QList>
#include <QTextCursor>

#include "rtf/rtf_table_definition.h"

class QTextTable;

namespace morx {

class RtfTableWriter {
public:
    bool HasTable() const { return table_ != nullptr; }
    // Adds a row after the ones written, opening a table at `cursor` when none is open. A table
    // that has its most rows, or that the row's edges would give more columns or more new
    // edges than a table may have, goes on in a further table right below it.
    void AddRow(QTextCursor& cursor, const RtfRowDefinition& row, const QList<QColor>& colours);
    // The start of cell `cell` of the row written last; its last cell for a higher number.
    QTextCursor CellStart(int cell) const;
    // The cell is merged into the cell before it or above it: its text is not shown.
    // (The toolkit keeps a cell's format, spans and all, as the character format of the mark
    // before the cell's first block: that block's character format is merged, never set.)
    bool MergedAway(int cell) const;
    // Ends the table; the cursor goes to the block after it.
    void End(QTextCursor& cursor);

private:
    void Open(QTextCursor& cursor, const RtfRowDefinition& row, const QList<int>& edges);
    void AddEdge(int edge);
    void SetColumnWidths();

    QTextTable* table_ = nullptr;
    QList<int> edges_;  // the table's column edges in twips, ascending
    int row_ = -1;
    int splits_ = 0;  // the edges added to the table after its first row
    struct Cell {
        int firstColumn = 0;
        bool mergedAway = false;
    };
    QList<Cell> cells_;  // the cells of the row written last
};

}  // namespace morx
