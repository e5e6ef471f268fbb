#pragma once
// Where the program's windows open.

class QWidget;

namespace morx {

// Puts the window's client area exactly in the middle of its screen's available area. Called
// before the window is shown, it also keeps the toolkit from placing a dialog by its own guess
// of the frame's size.
void CentreOnScreen(QWidget* window);

}  // namespace morx
