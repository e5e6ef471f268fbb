#pragma once
// Columns that share the width of their list: each as wide as the widest text it can ever
// hold while the room allows, so that the list keeps its layout as the rows change. In less
// room each column first takes what its rows show now (a column of short texts gives its
// room to the long ones), and where that is still too wide the widest columns give way,
// down to one common width, and cut their texts short with "…". No column ever lies beyond
// the list's right edge, where only a scroll bar that no key moves reaches.

#include <QObject>
#include <functional>
#include <vector>

class QTreeView;

namespace morx {

// The widths for columns of these natural widths in a room of this width: the natural ones
// when they fit, otherwise every column wider than a common cap cut to it, the cap chosen so
// that the widths fill the room exactly (the pixels the division leaves go to the first of
// the cut columns).
std::vector<int> FitWidths(const std::vector<int>& natural, int room);

// Keeps a list's columns fitted to its viewport as the list is resized; whoever changes the
// rows calls Apply once they are all in, since a change may come in several of the model's
// signals and each fitting measures the rows.
class ColumnFit : public QObject {
public:
    // The widths the columns' texts take in the rows shown now; a column need not be measured
    // past its widest (`natural`), which caps what it is given anyway.
    using Shown = std::function<std::vector<int>(const std::vector<int>& natural)>;

    // `natural`: the widest each column can ever be; `shown` is asked only in less room.
    ColumnFit(QTreeView* view, std::vector<int> natural, Shown shown);

    void Apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeView* view_;
    std::vector<int> natural_;
    Shown shown_;
};

}  // namespace morx
