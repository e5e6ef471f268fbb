#pragma once
// Where the program's windows open.

#include <QMargins>

class QWidget;

namespace morx {

// Puts the window's client area exactly in the middle of its screen's available area. Called
// before the window is shown, it also keeps the toolkit from placing a dialog by its own guess
// of the frame's size. A window too large for the screen keeps its title bar and its top-left
// corner on the screen (where the user can take it and reach its menu), its far sides off it.
void CentreOnScreen(QWidget* window);

// The frame and the title bar about a window's client area: the real ones once the window
// system framed the window, before that as large as the style's own measures give them.
QMargins EstimatedFrame(const QWidget* window);

}  // namespace morx
