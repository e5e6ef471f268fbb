#include "app/match_list_accessible.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include "app/designation_match_delegate.h"

namespace morx {
namespace {

// What a cell and a heading share: a leaf of the list, read-only, with no object of its own.
class MatchListPart : public QAccessibleInterface {
public:
    explicit MatchListPart(MatchListAccessible* list) : list_(list) {}

    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return list_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}
    QWindow* window() const override { return list_->window(); }

protected:
    MatchListAccessible* list_;
};

class MatchCellAccessible : public MatchListPart, public QAccessibleTableCellInterface {
public:
    MatchCellAccessible(MatchListAccessible* list, int row, int column)
        : MatchListPart(list), row_(row), column_(column) {}

    QModelIndex Index() const {
        QTreeView* view = list_->View();
        return view && view->model() ? view->model()->index(row_, column_) : QModelIndex();
    }

    bool isValid() const override { return Index().isValid(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QString text(QAccessible::Text kind) const override {
        const QModelIndex index = Index();
        if (kind == QAccessible::Name) return index.data(Qt::DisplayRole).toString().replace(u'\n', u' ');
        if (kind != QAccessible::Description) return {};
        // A text cut short on the screen is read whole, as its hint shows it.
        QStringList description;
        QTreeView* view = list_->View();
        if (view && DesignationMatchDelegate::IsCut(view, index))
            description << index.data(Qt::DisplayRole).toString().replace(u'\n', u' ');
        const QString reason = index.data(Qt::AccessibleDescriptionRole).toString();
        if (!reason.isEmpty()) description << reason;
        return description.join(QStringLiteral("; "));
    }

    QRect rect() const override {
        QTreeView* view = list_->View();
        const QModelIndex index = Index();
        if (!view || !index.isValid()) return {};
        const QRect cell = view->visualRect(index);
        return QRect(view->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const QModelIndex index = Index();
        QTreeView* view = list_->View();
        if (!view || !index.isValid()) {
            state.invalid = true;
            return state;
        }
        const Qt::ItemFlags flags = index.flags();
        state.disabled = !(flags & Qt::ItemIsEnabled);
        state.selectable = (flags & Qt::ItemIsSelectable) != 0;
        state.selected = view->selectionModel() && view->selectionModel()->isSelected(index);
        state.invisible = !view->viewport()->rect().intersects(view->visualRect(index));
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {list_->HeaderCell(column_)}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return list_; }

private:
    int row_, column_;
};

// A column's heading, as the toolkit's own tree views report theirs: the first row of children.
class MatchHeaderAccessible : public MatchListPart {
public:
    MatchHeaderAccessible(MatchListAccessible* list, int column) : MatchListPart(list), column_(column) {}

    bool isValid() const override { return column_ < list_->columnCount(); }
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? list_->columnDescription(column_) : QString();
    }

    QRect rect() const override {
        QTreeView* view = list_->View();
        if (!view) return {};
        const QHeaderView* header = view->header();
        const QRect section(header->sectionViewportPosition(column_), 0, header->sectionSize(column_),
                            header->height());
        return QRect(header->viewport()->mapToGlobal(section.topLeft()), section.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.invalid = !isValid();
        return state;
    }

private:
    int column_;
};

QAccessibleInterface* MatchListFactory(const QString&, QObject* object) {
    auto* view = qobject_cast<QTreeView*>(object);
    if (!view || view->objectName() != QLatin1String("MatchList")) return nullptr;
    return new MatchListAccessible(view);
}

}  // namespace

MatchListAccessible::MatchListAccessible(QTreeView* view) : QAccessibleWidget(view, QAccessible::Table) {}

MatchListAccessible::~MatchListAccessible() {
    for (QAccessible::Id id : std::as_const(cells_)) QAccessible::deleteAccessibleInterface(id);
    for (QAccessible::Id id : std::as_const(headers_)) QAccessible::deleteAccessibleInterface(id);
}

void MatchListAccessible::Install() {
    static const bool installed = (QAccessible::installFactory(MatchListFactory), true);
    (void)installed;
}

QTreeView* MatchListAccessible::View() const { return qobject_cast<QTreeView*>(object()); }

int MatchListAccessible::rowCount() const {
    QTreeView* view = View();
    return view && view->model() ? view->model()->rowCount() : 0;
}

int MatchListAccessible::columnCount() const {
    QTreeView* view = View();
    return view && view->model() ? view->model()->columnCount() : 0;
}

// The children are the headings, then the rows' cells, row by row: the tree view numbers the
// children of its focus and selection events so, with the heading row first.
int MatchListAccessible::childCount() const { return (rowCount() + 1) * columnCount(); }

QAccessibleInterface* MatchListAccessible::child(int index) const {
    const int columns = columnCount();
    if (index < 0 || columns == 0 || index >= childCount()) return nullptr;
    if (index < columns) return HeaderCell(index);
    return cellAt(index / columns - 1, index % columns);
}

int MatchListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    if (child->role() == QAccessible::ColumnHeader && child->parent() == this) {
        for (int column = 0; column < columnCount(); ++column)
            if (HeaderCell(column) == child) return column;
        return -1;
    }
    const QAccessibleTableCellInterface* cell =
        const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    if (!cell || cell->table() != this) return -1;
    return (cell->rowIndex() + 1) * columnCount() + cell->columnIndex();
}

QAccessibleInterface* MatchListAccessible::childAt(int x, int y) const {
    QTreeView* view = View();
    if (!view) return nullptr;
    const QModelIndex index = view->indexAt(view->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

void* MatchListAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* MatchListAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
    const quint64 key = (quint64(quint32(row)) << 32) | quint32(column);
    auto found = cells_.constFind(key);
    if (found == cells_.constEnd()) {
        auto* cell = new MatchCellAccessible(const_cast<MatchListAccessible*>(this), row, column);
        found = cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
    }
    return QAccessible::accessibleInterface(found.value());
}

QAccessibleInterface* MatchListAccessible::HeaderCell(int column) const {
    if (column < 0 || column >= columnCount()) return nullptr;
    auto found = headers_.constFind(column);
    if (found == headers_.constEnd())
        found = headers_.insert(column, QAccessible::registerAccessibleInterface(new MatchHeaderAccessible(
                                            const_cast<MatchListAccessible*>(this), column)));
    return QAccessible::accessibleInterface(found.value());
}

QString MatchListAccessible::columnDescription(int column) const {
    QTreeView* view = View();
    return view && view->model() ? view->model()->headerData(column, Qt::Horizontal).toString() : QString();
}

QList<int> MatchListAccessible::selectedRows() const {
    QList<int> rows;
    QTreeView* view = View();
    if (!view || !view->selectionModel()) return rows;
    for (const QModelIndex& index : view->selectionModel()->selectedRows()) rows << index.row();
    return rows;
}

int MatchListAccessible::selectedRowCount() const { return static_cast<int>(selectedRows().size()); }

int MatchListAccessible::selectedCellCount() const { return selectedRowCount() * columnCount(); }

QList<QAccessibleInterface*> MatchListAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (int row : selectedRows())
        for (int column = 0; column < columnCount(); ++column) cells << cellAt(row, column);
    return cells;
}

bool MatchListAccessible::isRowSelected(int row) const { return selectedRows().contains(row); }

// Choosing by selection follows the keyboard: only a row that can be chosen is highlighted.
bool MatchListAccessible::selectRow(int row) {
    QTreeView* view = View();
    if (!view || row < 0 || row >= rowCount()) return false;
    const QModelIndex index = view->model()->index(row, 0);
    if (!(index.flags() & Qt::ItemIsSelectable)) return false;
    view->selectionModel()->setCurrentIndex(index,
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return true;
}

bool MatchListAccessible::unselectRow(int row) {
    QTreeView* view = View();
    if (!view || !isRowSelected(row)) return false;
    view->selectionModel()->clearSelection();
    return true;
}

}  // namespace morx
