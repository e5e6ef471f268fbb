#pragma once
// What screen readers and UI automation see of the finder's list: a table of the matches, one
// cell per column of each row, where a row that cannot be chosen (its bore has no data for the
// Result command) is disabled and says why in its description. The toolkit's own view of an
// item list reports every row as enabled whatever its flags, so the list brings its own.

#include <QAccessibleWidget>
#include <QHash>
#include <QTreeView>

namespace morx {

class MatchListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit MatchListAccessible(QTreeView* view);
    ~MatchListAccessible() override;

    // Makes the finder's lists (the tree views named "MatchList") use this interface.
    static void Install();

    QTreeView* View() const;
    // The heading of a column, the child before the rows' cells.
    QAccessibleInterface* HeaderCell(int column) const;

    QAccessible::Role role() const override { return QAccessible::Table; }
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override;
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}  // cells read the model when asked

private:
    // One cell interface per position, made when first asked for and kept with the list: a cell
    // reads its row from the model each time, so it stays right as the matches change.
    mutable QHash<quint64, QAccessible::Id> cells_;
    mutable QHash<int, QAccessible::Id> headers_;
};

}  // namespace morx
