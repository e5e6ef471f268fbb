#pragma once
// Writers of Windows icons: a 16-colour (4 bits per pixel) icon with one 32 x 32 image, and
// the family of sizes that Windows picks from for its title bars, lists, task bar and Explorer.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <vector>

namespace picgen {

// The standard sixteen colours of a 16-colour icon, in their usual order.
QList<QRgb> StandardSixteen();

// The colour that the icon shows for a drawn ARGB32 pixel: transparent (0) where its alpha
// is below one half, otherwise the nearest of the sixteen colours.
QRgb IconColour(QRgb pixel);

// Icon file bytes for `picture` (ARGB32), each pixel as IconColour maps it (the AND mask
// set where it is transparent).
QByteArray SixteenColourIcon(const QImage& picture);

// Icon file bytes holding each picture (ARGB32, square, at most 256 pixels) at its own size,
// in the given order: below 256 pixels as a 32-bit bitmap with its AND mask (set where alpha is
// below one half), at 256 pixels PNG-compressed, as Windows stores its large icons.
QByteArray IconFamily(const std::vector<QImage>& pictures);

// The picture as the icon shows it: reduced to the sixteen colours, transparent where the
// mask is set.
QImage AsSixteenColours(const QImage& picture);

}  // namespace picgen
