#pragma once
// The layouts name the fonts of the system they were drawn for. They are mapped once, at
// start-up, to installed fonts with Cyrillic glyphs of close metrics.

#include <QFont>

namespace morx {

void InstallFontSubstitutions();

// The program's system font: menus, hints and boxes read like the windows, and one font
// family serves the whole start-up. Every text of the program's own windows is in the
// mapped faces, so where fontconfig does the work (not on Windows) the font asks for no
// fallback faces: working out their list costs a millisecond for each family and style at
// start-up, and would find nothing to add.
QFont ProgramFont();

}  // namespace morx
