#pragma once
// Rolling bearings as a drawing shows them: the full axial section (both halves of the
// rings cut, the rolling elements whole) and the view along the axis.
#include <QPainter>
#include <QPointF>

namespace picgen {

enum class BearingKind { DeepGrooveBall, CylindricalRoller, TaperedRoller, SphericalRoller };

struct BearingSize {
    double outer;  // D
    double bore;   // d
    double width;  // B
};

// Axial section centred on `centre`; the axis runs horizontally, or vertically when
// `verticalAxis`. The centre line is drawn through the bore.
void BearingSection(QPainter& p, BearingKind kind, const QPointF& centre, const BearingSize& size,
                    bool verticalAxis = false, double centreLineOverhang = 4.0);

// View along the axis: rings, rolling elements behind the cage, the two centre lines.
void BearingFrontView(QPainter& p, BearingKind kind, const QPointF& centre, const BearingSize& size,
                      int elements);

}  // namespace picgen
