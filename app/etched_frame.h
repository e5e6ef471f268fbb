#pragma once
// A group frame drawn the classic way the layout means it: a thin line round the frame with
// the caption set into its top edge. The fit buttons and the diameter field stand inside it.

#include <QGroupBox>

namespace morx {

class TEtchedFrame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace morx
