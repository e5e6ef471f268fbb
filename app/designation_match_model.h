#pragma once
// The finder's matches as the rows of its list: the designation, its ISO analogue, how the
// marking was read (the system over what was set aside), the bearing (its type over its series),
// the bore and the boundary dimensions. A row whose bore lies outside its series' range cannot be
// chosen and is drawn greyed; screen readers get the reason as the row's description. The rows
// that only begin with the typed text follow the readings under a grey heading row, which cannot
// be chosen.

#include <QAbstractTableModel>
#include <vector>

#include "reference/designation_finder.h"

namespace morx {

class DesignationMatchModel : public QAbstractTableModel {
public:
    enum Column {
        DesignationColumn,
        IsoColumn,
        ReadColumn,
        BearingColumn,
        DiameterColumn,
        SizeColumn,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    // The readings first, then those that only begin with the text (onlyBegins); the rows are
    // changed in place, so that a view keeps what it has laid out.
    void SetMatches(std::vector<DesignationMatch> matches);
    // Every row gets this height, one-line bearings (node 60) too, so that the list can take
    // the first row's height for all of them.
    void SetRowHeight(int height) { rowHeight_ = height; }
    // The heading over the rows that only begin with the text; -1 when there are none.
    int HeadingRow() const { return headingRow_; }
    bool IsHeading(int row) const { return row == headingRow_ && row >= 0; }
    static QString HeadingText();
    // The match of a row that is no heading.
    const DesignationMatch& Match(int row) const {
        return matches_[static_cast<std::size_t>(headingRow_ >= 0 && row > headingRow_ ? row - 1 : row)];
    }
    // The first row at or after `from` (stepping by `step`, +1 or -1) that can be chosen; -1 if none.
    int ChoosableRow(int from, int step) const;

    // The text of a cell, also for measuring the widest text a column can get.
    static QString CellText(const DesignationMatch& match, Column column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<DesignationMatch> matches_;
    int headingRow_ = -1;
    int rowHeight_ = -1;  // -1: as the text needs
};

}  // namespace morx
