#pragma once
// ForceSheetWindow: the calculation sheet «Расчет усилия». A modeless dialog beside the main
// window, which stays usable (Esc closes it, and closing ends it, so that no hidden window stays
// behind for screen readers); it shows the physics of the fit beside the table's force
// for whatever series, bore and fit the main window holds, and follows every change of them.

#include <QDialog>

#include "calc/main_state.h"
#include "ui_force_sheet_window.h"

namespace morx {

class ForceSheetWindow : public QDialog, public Ui::ForceSheetWindow {
    Q_OBJECT

public:
    explicit ForceSheetWindow(QWidget* parent = nullptr);

    // Shows the sheet for the main window's state; the state is only read.
    void Follow(const MainState& state);
    // Opens the window where an earlier sheet was left, instead of in the middle of the screen.
    void PlaceAt(const QPoint& topLeft);

    void CloseButtonClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitColumns();
    void FitRows();
    bool placed_ = false;
};

}  // namespace morx
