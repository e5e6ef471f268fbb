#pragma once
// The puller series editor: the user types an ascending series of up to ten capacities
// and sets it as the series the puller selection uses.

#include <QDialog>
#include <array>
#include <functional>

#include "calc/main_state.h"
#include "ui_tform5.h"

namespace morx {

class TForm5 : public QDialog, public Ui::TForm5 {
    Q_OBJECT
public:
    // `resultCommand` runs the main window's Result command on the window's state; the
    // editor calls it when closed with "&Закрыть" while DynamicOutput is on.
    TForm5(MainState& state, std::function<void()> resultCommand, QWidget* parent = nullptr);

    // The controls (Label1..Label5, Edit1..Edit10, BitBtn1..BitBtn3) come from the layout.

    void FormCreate();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    void Edit6Change();
    void Edit7Change();
    void Edit8Change();
    void Edit9Change();
    void Edit10Change();
    void BitBtn1Click();  // clear
    void BitBtn2Click();  // set the series
    void BitBtn3Click();  // close

protected:
    // Esc presses the cancel button "&Закрыть", as Enter presses the default button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void EntryChange(int k);  // the change rule of Edit k (1 to 10)

    MainState& state_;
    std::function<void()> resultCommand_;
    std::array<QLineEdit*, kMaxPullers> edits_;
    std::array<Real6, kMaxPullers> EntryValues{};  // x1..x10: the value of each edit at its last change
};

}  // namespace morx
