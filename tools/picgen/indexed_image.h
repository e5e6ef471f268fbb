#pragma once
// Reduction of a drawn picture to a colour table, as the 256- and 16-colour files need.
#include <QImage>
#include <QList>
#include <QRgb>

namespace picgen {

// An 8-bit indexed copy of an opaque picture with a full 256-entry table (so that the
// file is written as a 256-colour bitmap). Colours listed in `keep` stay exact; the rest
// are reduced by median cut when there are more than fit.
QImage ToIndexed8(const QImage& picture, const QList<QRgb>& keep = {});

// The nearest colour of `table` to `colour`, by squared distance in RGB.
int NearestIndex(const QList<QRgb>& table, QRgb colour);

}  // namespace picgen
