#pragma once
// The look every window of the program is drawn with, whatever the desktop's theme: the
// classic light form the layouts' colours were chosen for (grey form, white fields, black
// text), so that each designed colour keeps its contrast on a dark desktop too.

#include <QPalette>

class QWidget;

namespace morx {

// The classic palette: the form and buttons in the classic grey, fields white, text black,
// the selection navy with white text, hints black on pale yellow.
QPalette DesignedPalette();

// Makes the designed palette the whole program's: every window, menu, hint and message box
// that does not set its own.
void InstallDesignedPalette();

// Gives a window the designed palette, whatever the application's palette is when it is
// created; colours its layout sets itself (a black splash, a green result line) stay. Names
// the menus and scroll bars a screen reader would find unnamed. Every window calls it once
// its controls exist.
void ApplyDesignedLook(QWidget* window);

}  // namespace morx
