#pragma once
// The colour table of a 256-colour picture, made from the colours that its drawing asks
// for rather than from the pixels that it comes out with.
//
// A table fitted to the pixels (median cut) moves its entries when one pixel changes by a
// level, as the last level of anti-aliasing does from one processor to another, and then
// every pixel may take another colour. The colours that a drawing asks for (its pens, its
// brushes, the stops of its gradients) are the same on every machine, so the table is
// too, and each pixel maps to its nearest entry on its own.
#include <QList>
#include <QPainter>
#include <QRgb>
#include <QSize>
#include <functional>

namespace picgen {

// At most 256 colours: the `kept` ones first, then the blends from `ground` to every pen
// and brush colour of `draw`, between the neighbouring stops of each of its gradients and
// from black to white, each blend in as many even steps as the table has room for.
QList<QRgb> DesignTable(const std::function<void(QPainter&)>& draw, const QSize& size, QRgb ground,
                        const QList<QRgb>& kept = {});

}  // namespace picgen
