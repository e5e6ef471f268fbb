#pragma once
// Writer of a 16-colour (4 bits per pixel) Windows icon with one 32 x 32 image.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>

namespace picgen {

// The standard sixteen colours of a 16-colour icon, in their usual order.
QList<QRgb> StandardSixteen();

// Icon file bytes for `picture` (ARGB32): each pixel with alpha below one half becomes
// transparent (AND mask set), every other pixel takes the nearest of the sixteen colours.
QByteArray SixteenColourIcon(const QImage& picture);

// The picture as the icon shows it: reduced to the sixteen colours, transparent where the
// mask is set.
QImage AsSixteenColours(const QImage& picture);

}  // namespace picgen
