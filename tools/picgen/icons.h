#pragma once
// The program's icon and the document viewer's icon.
#include <QImage>

namespace picgen {

// Drawn on a transparent ground at `size` pixels. At 32 pixels the drawing keeps to
// whole pixels and to the sixteen icon colours, unsmoothed, so that the 16-colour icon
// loses nothing; larger sizes are smoothed for the desktop's icon theme. The program icon
// below 32 pixels (16, 20, 24: title bars, lists, the task bar) is a drawing of its own for
// its grid, in the same colours and unsmoothed.
QImage ProgramIcon(int size);
QImage ViewerIcon(int size);

}  // namespace picgen
