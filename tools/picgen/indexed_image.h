#pragma once
// Reduction of a drawn picture to the colour table of a 256-colour bitmap, pixel by pixel.
#include <QImage>
#include <QList>
#include <QRgb>

namespace picgen {

// The index of the nearest colour of `table` to `colour` by squared distance in RGB; of
// equally near colours, the one listed first.
int NearestIndex(const QList<QRgb>& table, QRgb colour);

// The colour of `table` that a drawn opaque pixel becomes: the nearest one.
QRgb ReducedColour(QRgb colour, const QList<QRgb>& table);

// An 8-bit indexed copy of an opaque picture with `table` filled up to 256 entries (so
// that the file is written as a 256-colour bitmap), each pixel as ReducedColour maps it.
QImage ToIndexed8(const QImage& picture, const QList<QRgb>& table);

}  // namespace picgen
