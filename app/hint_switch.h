#pragma once
// The hint switch of the main window: while it is off, the watched controls show no
// tooltip. Their hint texts stay as they are, so switching on again restores all of them.
// A child without a hint of its own (the result line in its frame) passes the request to
// its parent, so it follows the parent. Each control's hint is also its accessible
// description, kept equal to the hint as the hint changes, so that a screen reader reads it
// for every control (a tree's interface, unlike a button's, does not fall back to the hint).

#include <QObject>
#include <QWidget>
#include <initializer_list>

namespace morx {

class HintSwitch : public QObject {
public:
    HintSwitch(std::initializer_list<QWidget*> controls, QObject* parent);

    void SetShown(bool shown) { shown_ = shown; }
    bool Shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool shown_ = true;
};

}  // namespace morx
