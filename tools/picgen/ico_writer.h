#pragma once
// Writer of a 16-colour (4 bits per pixel) Windows icon with one 32 x 32 image.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

namespace picgen {

// The standard sixteen colours of a 16-colour icon, in their usual order.
QList<QRgb> StandardSixteen();

// The colour that the icon shows for a drawn ARGB32 pixel: transparent (0) where its alpha
// is below one half, otherwise the nearest of the sixteen colours.
QRgb IconColour(QRgb pixel);

// Icon file bytes for `picture` (ARGB32), each pixel as IconColour maps it (the AND mask
// set where it is transparent).
QByteArray SixteenColourIcon(const QImage& picture);

// The picture as the icon shows it: reduced to the sixteen colours, transparent where the
// mask is set.
QImage AsSixteenColours(const QImage& picture);

}  // namespace picgen
