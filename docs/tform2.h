#pragma once
// TForm2: the About box. Created afresh for every showing, shown modally, closed only by its
// OK button (a click or Enter); it has no title-bar buttons and Esc does not close it.

#include <QDialog>

#include "docs/llabel.h"
#include "ui_tform2.h"

namespace morx {

class TForm2 : public QDialog, public Ui::TForm2 {
    Q_OBJECT

public:
    // `errorBox` shows that a link's address could not be opened.
    explicit TForm2(QWidget* parent = nullptr, TLLabel::ErrorBox errorBox = {});

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace morx
