#pragma once
// The layouts name the fonts of the system they were drawn for. They are mapped once, at
// start-up, to installed fonts with Cyrillic glyphs of close metrics.

namespace morx {

void InstallFontSubstitutions();

}  // namespace morx
