#pragma once
#include <QIcon>
#include <QString>

class QAbstractButton;

namespace morx {

// A button icon from a two-image glyph bitmap: the left half is the normal image, the
// right half the greyed image of a disabled button. The colour of the bitmap's
// bottom-left pixel is the glyph's background and becomes transparent in both images.
QIcon GlyphIcon(const QString& resourcePath);

// Puts the glyph's icon on the button at the glyph's own size, 18 x 18.
void SetGlyph(QAbstractButton& button, const QString& resourcePath);

}  // namespace morx
