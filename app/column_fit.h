#pragma once
// Columns that share the width of their list: each as wide as its widest text while the room
// allows; in less room the widest columns give way first, down to one common width, so the
// narrow columns keep their whole text and the long ones are cut short with "…". No column
// ever lies beyond the list's right edge, where only a scroll bar that no key moves reaches.

#include <QObject>
#include <vector>

class QTreeView;

namespace morx {

// The widths for columns of these natural widths in a room of this width: the natural ones
// when they fit, otherwise every column wider than a common cap cut to it, the cap chosen so
// that the widths fill the room exactly (the pixels the division leaves go to the first of
// the cut columns).
std::vector<int> FitWidths(const std::vector<int>& natural, int room);

// Keeps a list's columns fitted to its viewport as the list is resized.
class ColumnFit : public QObject {
public:
    ColumnFit(QTreeView* view, std::vector<int> natural);

    void Apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeView* view_;
    std::vector<int> natural_;
};

}  // namespace morx
