#pragma once
// A group frame drawn the classic way the layout means it: a thin line round the frame with
// the caption set into its top edge. The fit buttons and the diameter field stand inside it.
// It takes no key: the keys its controls pass on go on to the window (Enter and Esc press the
// window's buttons).

#include <QGroupBox>

namespace morx {

class TEtchedFrame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace morx
