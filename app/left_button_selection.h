#pragma once
// Makes a view select and take the focus with the left mouse button only. Any other button
// changes neither the selection nor the focus: the right one only opens the view's pop-up
// menu, which the toolkit raises on its own. The keyboard selects as before.

#include <QObject>

class QAbstractItemView;

namespace morx {

class LeftButtonSelection : public QObject {
public:
    explicit LeftButtonSelection(QAbstractItemView* view);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* view_;
};

}  // namespace morx
