#pragma once
// ForceSheetWindow: the calculation sheet «Расчет усилия». A window of its own beside the
// main window, which stays usable; it shows the physics of the fit beside the table's force
// for whatever series, bore and fit the main window holds, and follows every change of them.

#include <QWidget>

#include "calc/main_state.h"
#include "ui_force_sheet_window.h"

namespace morx {

class ForceSheetWindow : public QWidget, public Ui::ForceSheetWindow {
    Q_OBJECT

public:
    explicit ForceSheetWindow(QWidget* parent = nullptr);

    // Shows the sheet for the main window's state; the state is only read.
    void Follow(const MainState& state);

    void CloseButtonClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;  // Esc closes
    void showEvent(QShowEvent* event) override;

private:
    void FitRows();
    bool placed_ = false;
};

}  // namespace morx
