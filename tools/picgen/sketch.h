#pragma once
// Drawing primitives of an engineering sketch: light strokes on a dark ground, cut faces
// hatched, rolling elements and shafts shaded so that they read as solids.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace picgen {

namespace ink {
inline const QColor Outline{236, 236, 236};
inline const QColor Hatch{132, 176, 236};
inline const QColor HatchAlt{176, 150, 236};
inline const QColor Rolling{242, 188, 72};
inline const QColor RollingDark{120, 78, 18};
inline const QColor Shaft{110, 206, 218};
inline const QColor ShaftDark{14, 46, 52};
inline const QColor Centre{226, 88, 76};
inline const QColor Tool{168, 178, 196};
inline const QColor ToolDark{42, 48, 62};
inline const QColor Oil{104, 196, 108};
inline const QColor Dimension{176, 176, 184};
}  // namespace ink

// A one-pixel stroke; widths other than 1 only for emphasis.
QPen Stroke(const QColor& colour = ink::Outline, double width = 1.0);

// Rectangle with its four corners cut at 45 degrees, as a chamfered part is drawn.
QPainterPath Chamfered(const QRectF& rect, double chamfer);

// Hatches a cut face. Lines run at 45 degrees on the device whatever the painter's
// transform, so the two halves of one part keep one direction; `direction` is +1 or -1
// to tell neighbouring parts apart.
void Hatch(QPainter& p, const QPainterPath& face, int direction, const QColor& colour = ink::Hatch,
           double spacing = 3.0);

// A cut face: hatching plus its outline.
void Section(QPainter& p, const QPainterPath& face, int direction, const QColor& hatch = ink::Hatch);

// A ball with a highlight toward the upper left.
void Ball(QPainter& p, const QPointF& centre, double radius);

// Any rolling element seen from the side: shaded along its own width.
void Roller(QPainter& p, const QPainterPath& body);

// A turned part (shaft, spindle, ram) seen from the side: shaded as a cylinder along the
// line from `from` to `to`, which crosses its axis from one edge to the other.
void Turned(QPainter& p, const QPainterPath& body, const QPointF& from, const QPointF& to,
            const QColor& light = ink::Shaft, const QColor& dark = ink::ShaftDark);

// A dimension between `a` and `b`: thin line, arrowheads at both ends and the
// letter `label` beside its middle, shifted by `labelOffset`.
void Dimension(QPainter& p, const QPointF& a, const QPointF& b, const QString& label,
               const QPointF& labelOffset);

// A thin extension line carrying a dimension away from the part.
void ExtensionLine(QPainter& p, const QPointF& a, const QPointF& b);

// The dash-dot line that marks an axis.
void CentreLine(QPainter& p, const QPointF& a, const QPointF& b);

}  // namespace picgen
