#include "bearings.h"

#include <QConicalGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "sketch.h"

namespace picgen {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;

QPainterPath Box(double x0, double y0, double x1, double y1) {
    QPainterPath path;
    path.addRect(
        QRectF(QPointF(std::min(x0, x1), std::min(y0, y1)), QPointF(std::max(x0, x1), std::max(y0, y1))));
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath Circle(const QPointF& c, double r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

// One half of the section, in a frame with the axis along x through the origin and the
// radius growing upward (negative y). The rings are cut; the rolling element is whole.
void HalfSection(QPainter& p, BearingKind kind, const BearingSize& size) {
    const double ro = size.outer / 2, ri = size.bore / 2, b = size.width / 2;
    const double gap = ro - ri, rp = (ro + ri) / 2;
    const double chamfer = std::min(1.2, gap * 0.08);
    switch (kind) {
        case BearingKind::DeepGrooveBall: {
            const double r = std::min(gap * 0.3, b * 0.72);
            const QPainterPath groove = Circle(QPointF(0, -rp), r * 1.04);
            Section(p, Chamfered(QRectF(-b, -ro, 2 * b, ro - rp - r * 0.64), chamfer).subtracted(groove), +1);
            Section(
                p,
                Chamfered(QRectF(-b, -rp + r * 0.64, 2 * b, rp - r * 0.64 - ri), chamfer).subtracted(groove),
                -1);
            Ball(p, QPointF(0, -rp), r);
            break;
        }
        case BearingKind::CylindricalRoller: {
            const double h = gap * 0.22, len = size.width * 0.6;
            QPainterPath outer = Box(-b, -ro, b, -(rp + h));
            outer = outer.united(Box(-b, -(rp + h), -len / 2 - 0.5, -(rp + h * 0.2)));
            outer = outer.united(Box(len / 2 + 0.5, -(rp + h), b, -(rp + h * 0.2)));
            Section(p, outer.simplified(), +1);
            Section(p, Box(-b, -(rp - h), b, -ri), -1);
            QPainterPath roller;
            roller.addRoundedRect(QRectF(-len / 2, -(rp + h), len, 2 * h), 0.8, 0.8);
            Roller(p, roller);
            break;
        }
        case BearingKind::TaperedRoller: {
            // The roller's axis leans toward the bearing axis at its small end (left); the
            // cone carries the big rib against the roller's large end.
            const double len = size.width * 0.6, mean = gap * 0.2, taper = 0.07;
            const double lean = 10 * kDegree, c = std::cos(lean), s = std::sin(lean);
            // A point of the roller's own frame (u along its axis, v away from it) as
            // (x, radius) of the bearing.
            const auto at = [&](double u, double v) {
                return QPointF(u * c - v * s, rp - gap * 0.04 + u * s + v * c);
            };
            const auto half = [&](double u) { return mean + u * taper; };
            const QPointF inL = at(-len / 2, -half(-len / 2)), inR = at(len / 2, -half(len / 2));
            const QPointF outL = at(-len / 2, half(-len / 2)), outR = at(len / 2, half(len / 2));
            const auto along = [](QPointF a, QPointF b, double x) {
                return a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
            };
            const auto up = [](QPointF q) { return QPointF(q.x(), -q.y()); };
            Section(p,
                    Polygon({{-b, -ro}, {b, -ro}, {b, -along(outL, outR, b)}, {-b, -along(outL, outR, -b)}}),
                    +1);
            const double ribR = inR.x() + 0.5, ribL = inL.x() - 0.5;
            const double bigRib = along(inL, inR, ribR) + half(len / 2) * 1.1;
            const double smallRib = along(inL, inR, ribL) + half(-len / 2) * 0.6;
            Section(p,
                    Polygon({{-b, -ri},
                             {b, -ri},
                             {b, -bigRib},
                             {ribR, -bigRib},
                             {ribR, -along(inL, inR, ribR)},
                             {ribL, -along(inL, inR, ribL)},
                             {ribL, -smallRib},
                             {-b, -smallRib}}),
                    -1);
            Roller(p, Polygon({up(inL), up(inR), up(outR), up(outL)}));
            break;
        }
        case BearingKind::SphericalRoller: {
            // Two rows of barrels whose outer faces follow one sphere about the bearing centre.
            const double h = gap * 0.22, a = b * 0.47, len = b * 0.86;
            const double tilt = std::atan2(a, rp) / kDegree;
            const double sphere = std::hypot(a, rp) + h;
            Section(
                p,
                Chamfered(QRectF(-b, -ro, 2 * b, ro - rp), chamfer).subtracted(Circle({0, 0}, sphere + 0.3)),
                +1);
            QPainterPath rollers[2];
            QPainterPath clearance;
            for (int side = 0; side < 2; ++side) {
                const double sign = side == 0 ? -1.0 : 1.0;
                QTransform place;
                place.translate(sign * a, -rp);
                place.rotate(-sign * tilt);
                QPainterPath barrel;
                barrel.addRoundedRect(QRectF(-len / 2, -h, len, 2 * h), len * 0.22, h * 0.5);
                rollers[side] = place.map(barrel);
                QPainterPath wider;
                wider.addRoundedRect(QRectF(-len / 2 - 0.4, -h - 0.4, len + 0.8, 2 * h + 0.8), len * 0.22,
                                     h * 0.5);
                clearance = clearance.united(place.map(wider));
            }
            Section(p,
                    Chamfered(QRectF(-b, -(rp - h * 0.15), 2 * b, rp - h * 0.15 - ri), chamfer)
                        .subtracted(clearance),
                    -1);
            for (const QPainterPath& roller : rollers) Roller(p, roller);
            break;
        }
    }
}

}  // namespace

void BearingSection(QPainter& p, BearingKind kind, const QPointF& centre, const BearingSize& size,
                    bool verticalAxis, double overhang) {
    p.save();
    p.translate(centre);
    if (verticalAxis) p.rotate(90);
    HalfSection(p, kind, size);
    p.scale(1, -1);
    HalfSection(p, kind, size);
    CentreLine(p, QPointF(-size.width / 2 - overhang, 0), QPointF(size.width / 2 + overhang, 0));
    p.restore();
}

void BearingFrontView(QPainter& p, BearingKind kind, const QPointF& centre, const BearingSize& size,
                      int elements) {
    const double ro = size.outer / 2, ri = size.bore / 2, gap = ro - ri, rp = (ro + ri) / 2;
    const double element = gap * 0.27;
    const double outerLand = rp + element * 0.78, innerLand = rp - element * 0.78;

    // Ground faces of the rings catch the light as machined steel does.
    QConicalGradient steel(centre, 60);
    steel.setColorAt(0.0, QColor(150, 160, 178));
    steel.setColorAt(0.25, QColor(56, 62, 78));
    steel.setColorAt(0.5, QColor(190, 198, 212));
    steel.setColorAt(0.75, QColor(52, 58, 72));
    steel.setColorAt(1.0, QColor(150, 160, 178));
    const QPainterPath outerRing = Circle(centre, ro).subtracted(Circle(centre, outerLand));
    const QPainterPath innerRing = Circle(centre, innerLand).subtracted(Circle(centre, ri));
    p.fillPath(outerRing, steel);
    p.fillPath(innerRing, steel);

    // The cage band runs between the rolling elements.
    p.setPen(Stroke(ink::Tool.darker(130)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, rp + element * 0.45, rp + element * 0.45);
    p.drawEllipse(centre, rp - element * 0.45, rp - element * 0.45);

    for (int i = 0; i < elements; ++i) {
        const double angle = (90.0 + 360.0 * i / elements) * kDegree;
        const QPointF at = centre + QPointF(rp * std::cos(angle), -rp * std::sin(angle));
        if (kind == BearingKind::DeepGrooveBall) {
            Ball(p, at, element);
        } else {
            // A roller seen end on: its face with the centre recess.
            Ball(p, at, element);
            p.setPen(Stroke(ink::RollingDark));
            p.drawEllipse(at, element * 0.42, element * 0.42);
        }
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(Stroke());
    for (double r : {ro, outerLand, innerLand, ri}) p.drawEllipse(centre, r, r);
    const double chamferRing = ro - std::min(1.3, gap * 0.07);
    p.setPen(Stroke(QColor(150, 150, 150)));
    p.drawEllipse(centre, chamferRing, chamferRing);

    const double reach = ro + 4;
    CentreLine(p, centre - QPointF(reach, 0), centre + QPointF(reach, 0));
    CentreLine(p, centre - QPointF(0, reach), centre + QPointF(0, reach));
}

}  // namespace picgen
