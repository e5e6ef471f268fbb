#include "rtf/rtf_table_writer.h"

#include <QTextBlock>
#include <QTextTable>
#include <algorithm>

namespace morx {
namespace {

// A table's columns are the distinct cell edges of its rows; a document that keeps moving
// them goes on in a further table instead of one ever wider...
constexpr int kMostColumns = 128;
// The toolkit finds a table's cells again after each change to it, and lays a table out, at a
// cost that grows faster than the table's cells: a long table goes on in a further table once
// it has so many cells, and a table whose rows keep splitting its columns, each split merging
// cells in every row, after so many splits.
constexpr int kMostCells = 1000;
constexpr int kMostColumnSplits = 32;

qreal TwipsToPixels(int twips) { return twips / 15.0; }

// Each cell's right edge, after the row's left edge: edges that do not grow are moved to
// one twip past the edge before, so that every cell has a width.
QList<int> RowEdges(const RtfRowDefinition& row) {
    QList<int> edges{row.leftTwips};
    for (const RtfCellDefinition& cell : row.cells) edges.append(std::max(cell.rightTwips, edges.last() + 1));
    return edges;
}

QTextFrameFormat::BorderStyle ToQt(RtfBorderStyle style) {
    switch (style) {
        case RtfBorderStyle::Double:
            return QTextFrameFormat::BorderStyle_Double;
        case RtfBorderStyle::Dotted:
            return QTextFrameFormat::BorderStyle_Dotted;
        case RtfBorderStyle::Dashed:
            return QTextFrameFormat::BorderStyle_Dashed;
        case RtfBorderStyle::None:
            return QTextFrameFormat::BorderStyle_None;
        case RtfBorderStyle::Single:
            break;
    }
    return QTextFrameFormat::BorderStyle_Solid;
}

// A cell's border on one side: its own, else the row's outer border on the row's edges and
// the inside border between cells.
RtfBorder SideBorder(const RtfRowDefinition& row, int cell, RtfSide side) {
    const RtfBorder& own = row.cells[cell].borders[side];
    if (own.style != RtfBorderStyle::None) return own;
    const bool outer = side == kTop || side == kBottom || (side == kLeft && cell == 0) ||
                       (side == kRight && cell == row.cells.size() - 1);
    return outer ? row.borders[side] : row.insideVertical;
}

QTextTableCellFormat CellFormat(const RtfRowDefinition& row, int cell, const QList<QColor>& colours) {
    const RtfCellDefinition& c = row.cells[cell];
    QTextTableCellFormat f;
    auto colour = [&](int index) { return index > 0 && index < colours.size() ? colours[index] : QColor(); };
    for (const RtfSide side : {kTop, kLeft, kBottom, kRight}) {
        RtfBorder border = SideBorder(row, cell, side);
        if ((side == kTop || side == kBottom) && border.style == RtfBorderStyle::None)
            border = row.insideHorizontal;
        const qreal width = border.style == RtfBorderStyle::None
                                ? 0
                                : std::max(border.style == RtfBorderStyle::Double ? 3.0 : 1.0,
                                           TwipsToPixels(std::min(border.widthTwips, kMostBorderTwips)));
        const QColor c0 = colour(border.colour);
        const QBrush brush(c0.isValid() ? c0 : QColor(Qt::black));
        const qreal pixels = TwipsToPixels(CellPaddingTwips(row, cell, side));
        switch (side) {
            case kTop:
                f.setTopBorder(width), f.setTopBorderStyle(ToQt(border.style)), f.setTopBorderBrush(brush);
                f.setTopPadding(pixels);
                break;
            case kLeft:
                f.setLeftBorder(width), f.setLeftBorderStyle(ToQt(border.style)), f.setLeftBorderBrush(brush);
                f.setLeftPadding(pixels);
                break;
            case kBottom:
                f.setBottomBorder(width), f.setBottomBorderStyle(ToQt(border.style));
                f.setBottomBorderBrush(brush), f.setBottomPadding(pixels);
                break;
            case kRight:
                f.setRightBorder(width), f.setRightBorderStyle(ToQt(border.style));
                f.setRightBorderBrush(brush), f.setRightPadding(pixels);
                break;
        }
    }
    if (const QColor background = colour(c.background); background.isValid()) f.setBackground(background);
    if (c.alignment == RtfCellAlignment::Centre) f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    if (c.alignment == RtfCellAlignment::Bottom) f.setVerticalAlignment(QTextCharFormat::AlignBottom);
    return f;
}

}  // namespace

void RtfTableWriter::AddRow(QTextCursor& cursor, const RtfRowDefinition& row, const QList<QColor>& colours) {
    const QList<int> edges = RowEdges(row);
    if (table_) {
        QList<int> all = edges_;
        for (const int edge : edges)
            if (!std::binary_search(edges_.begin(), edges_.end(), edge)) all.append(edge);
        const qsizetype added = all.size() - edges_.size();
        if (all.size() - 1 <= kMostColumns && (table_->rows() + 1) * (all.size() - 1) <= kMostCells &&
            splits_ + added <= kMostColumnSplits) {
            for (const int edge : edges) AddEdge(edge);
            table_->appendRows(1);
            ++row_;
        } else {
            // The tables join: the block the toolkit keeps between them is a hairline.
            End(cursor);
            QTextBlockFormat seam;
            seam.setLineHeight(0, QTextBlockFormat::FixedHeight);
            cursor.setBlockFormat(seam);
            QTextCharFormat tiny;
            tiny.setFontPointSize(1);
            cursor.setBlockCharFormat(tiny);
        }
    }
    if (!table_) Open(cursor, row, edges);

    cells_.clear();
    for (int i = 0; i < row.cells.size(); ++i) {
        const auto column = [&](int edge) {
            return static_cast<int>(std::lower_bound(edges_.begin(), edges_.end(), edge) - edges_.begin());
        };
        const int first = column(edges[i]);
        const int last = column(edges[i + 1]);
        const RtfCellDefinition& cell = row.cells[i];
        const auto before =
            std::find_if(cells_.rbegin(), cells_.rend(), [](const Cell& c) { return !c.mergedAway; });
        if (cell.horizontal == RtfMerge::Continue && before != cells_.rend()) {
            // Merged into the cell before: that cell widens over this one.
            table_->mergeCells(row_, before->firstColumn, 1, last - before->firstColumn);
            cells_.append({first, true});
            continue;
        }
        if (last - first > 1) table_->mergeCells(row_, first, 1, last - first);
        if (cell.vertical == RtfMerge::Continue && row_ > 0) {
            const QTextTableCell above = table_->cellAt(row_ - 1, first);
            if (above.column() == first && above.columnSpan() == last - first) {
                table_->mergeCells(above.row(), first, row_ - above.row() + 1, last - first);
                cells_.append({first, true});
                continue;
            }
        }
        table_->cellAt(row_, first).setFormat(CellFormat(row, i, colours));
        cells_.append({first, false});
    }
}

void RtfTableWriter::Open(QTextCursor& cursor, const RtfRowDefinition& row, const QList<int>& edges) {
    edges_ = edges;
    QTextTableFormat format;
    format.setBorderCollapse(true);
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    format.setAlignment(row.alignment == RtfAlignment::Centre  ? Qt::AlignHCenter
                        : row.alignment == RtfAlignment::Right ? Qt::AlignRight
                                                               : Qt::AlignLeft);
    if (row.alignment == RtfAlignment::Left) format.setLeftMargin(TwipsToPixels(std::max(row.leftTwips, 0)));
    table_ = cursor.insertTable(1, static_cast<int>(edges_.size() - 1), format);
    row_ = 0;
    splits_ = 0;
    SetColumnWidths();
}

void RtfTableWriter::AddEdge(int edge) {
    const auto at = std::lower_bound(edges_.begin(), edges_.end(), edge);
    if (at != edges_.end() && *at == edge) return;
    const int index = static_cast<int>(at - edges_.begin());
    const int columns = static_cast<int>(edges_.size() - 1);
    edges_.insert(index, edge);
    ++splits_;
    if (index == 0) {
        table_->insertColumns(0, 1);  // a column left of every row so far: empty in them
    } else if (index > columns) {
        table_->appendColumns(1);  // right of every row so far
    } else {
        // Column index - 1 splits in two: the new half joins the cell it was part of.
        table_->insertColumns(index, 1);
        for (int r = 0; r < table_->rows(); ++r) {
            const QTextTableCell added = table_->cellAt(r, index);
            if (added.column() != index || added.columnSpan() != 1 || added.rowSpan() != 1) continue;
            const QTextTableCell left = table_->cellAt(r, index - 1);
            if (left.row() != r) continue;  // the cell above it, merged down, widens at its own row
            table_->mergeCells(r, left.column(), left.rowSpan(), left.columnSpan() + 1);
        }
    }
    SetColumnWidths();
}

void RtfTableWriter::SetColumnWidths() {
    QList<QTextLength> widths;
    for (qsizetype i = 1; i < edges_.size(); ++i)
        widths.append(QTextLength(QTextLength::FixedLength, TwipsToPixels(edges_[i] - edges_[i - 1])));
    QTextTableFormat format = table_->format();
    format.setColumnWidthConstraints(widths);
    table_->setFormat(format);
}

QTextCursor RtfTableWriter::CellStart(int cell) const {
    const int i = std::clamp(cell, 0, static_cast<int>(cells_.size()) - 1);
    return table_->cellAt(row_, cells_[i].firstColumn).firstCursorPosition();
}

bool RtfTableWriter::MergedAway(int cell) const {
    return cell >= 0 && cell < cells_.size() && cells_[cell].mergedAway;
}

void RtfTableWriter::End(QTextCursor& cursor) {
    if (!table_) return;
    cursor = table_->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
    cursor.setBlockFormat(QTextBlockFormat());
    table_ = nullptr;
    edges_.clear();
    cells_.clear();
    row_ = -1;
}

}  // namespace morx
