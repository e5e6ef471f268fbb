#pragma once
// Button glyphs: one bitmap of 36 x 18 pixels holding the normal image at the left and
// the greyed one for a disabled button at the right. The colour of the bottom-left pixel
// is the transparent colour, so every glyph leaves that corner empty.
#include <QImage>
#include <QRgb>
#include <vector>

#include "named_image.h"

namespace picgen {

// The transparent colour of every glyph.
inline constexpr QRgb kGlyphBackground = 0xffff00ffu;

std::vector<NamedImage> ButtonGlyphs();

}  // namespace picgen
