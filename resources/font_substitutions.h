#pragma once
// The layouts name the fonts of the system they were drawn for. They are mapped once, at
// start-up, to installed fonts with Cyrillic glyphs of close metrics.
//
// On Windows "MS Sans Serif" is a raster font: a handful of fixed sizes drawn for 96 dpi. The
// toolkit lists each size by its cell height (13 pixels for the 8-point one, leading
// included) but asks the system for it by the height of its characters, so the 11 pixels an
// 8-point layout asks for come out as the 10-point raster, 13 pixels of characters in a 16-pixel
// cell, and every caption outgrows its place; at any other resolution no raster size fits at
// all. The program therefore asks for outline faces only, and "MS Sans Serif" stands for the
// outline face Windows itself puts in its place, which every size and resolution scales.

#include <QFont>

namespace morx {

void InstallFontSubstitutions();

// The program's system font: menus, hints and boxes read like the windows, and one font
// family serves the whole start-up. Every text of the program's own windows is in the
// mapped faces, so where fontconfig does the work (not on Windows) the font asks for no
// fallback faces: working out their list costs a millisecond for each family and style at
// start-up, and would find nothing to add. On Windows it asks for outline faces only.
QFont ProgramFont();

// The font with the toolkit's fallback faces for what it lacks, for a text that may hold any
// character (a file name in an error, a document); the rest of its style stays.
QFont WithFallbackFaces(QFont font);

}  // namespace morx
