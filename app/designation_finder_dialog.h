#pragma once
// The finder dialog: the user types the designation read off a bearing ring and picks the
// bearing from the matches, which follow every keystroke. The dialog only chooses; the
// main window then selects the series and the bore as a user would.

#include <QAbstractItemView>
#include <QDialog>
#include <QHash>
#include <array>
#include <optional>
#include <vector>

#include "app/designation_match_model.h"
#include "ui_designation_finder_dialog.h"

namespace morx {

class ColumnFit;
class HintSwitch;

class DesignationFinderDialog : public QDialog, public Ui::DesignationFinderDialog {
    Q_OBJECT

public:
    // `hintsShown`: the main window's hint switch, which the dialog's hints follow.
    explicit DesignationFinderDialog(bool hintsShown, QWidget* parent = nullptr);

    // The bearing chosen with Enter or a double click; empty until then.
    const std::optional<DesignationMatch>& Chosen() const { return chosen_; }
    // The highlighted row; -1 when no row is highlighted.
    int HighlightedRow() const;

    // The controls (DesignationEdit, MatchList and their labels) come from the layout.

    void DesignationEditChange();
    void MatchListDblClick(const QModelIndex& index);

protected:
    // Up and Down, PageUp and PageDown, Home and End move the highlight over the rows that can
    // be chosen, Enter chooses, Esc closes; the edit keeps the focus all the while.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int RowForKey(int key) const;
    bool MovesHighlight(const QKeyEvent* event);  // false: not a key that moves the highlight
    void Highlight(int row, QAbstractItemView::ScrollHint scroll);
    void Choose(int row);
    void FitColumns();
    std::vector<int> ShownWidths(const std::vector<int>& natural);
    void FitScreen();

    DesignationMatchModel matches_;
    HintSwitch* hints_;
    ColumnFit* columnFit_ = nullptr;
    std::optional<DesignationMatch> chosen_;
    int rowHeight_ = 0;
    int spannedRow_ = -1;               // the heading row the list spans now; the rows keep it as they change
    QHash<QString, int> textWidths_;    // the widths of the cells' texts met so far
    QHash<qint64, int> bearingWidths_;  // the bearing column's text widths by series
    QHash<qint64, int> boreWidths_;     // the bore column's by diameter and range
    std::array<int, DesignationMatchModel::ColumnCount> headingWidths_{};  // the column headings' texts
};

}  // namespace morx
