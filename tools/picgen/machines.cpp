#include "machines.h"

#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "sketch.h"

namespace picgen {
namespace {

QPainterPath Polygon(const QList<QPointF>& points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// Steel parts of the tool: shaded across `from`-`to`, outlined in white.
void ToolPart(QPainter& p, const QPainterPath& body, const QPointF& from, const QPointF& to) {
    Turned(p, body, from, to, ink::Tool, ink::ToolDark);
    p.strokePath(body, Stroke());
}

}  // namespace

void Shaft(QPainter& p, const QPointF& start, bool vertical, std::initializer_list<ShaftStep> steps) {
    p.save();
    p.translate(start);
    if (vertical) {
        // Along +y: the local x axis becomes the drawing's downward direction.
        p.setTransform(QTransform(0, 1, 1, 0, 0, 0) * p.transform());
    }
    const std::vector<ShaftStep> list(steps);
    const double chamfer = 1.0;
    QList<QPointF> upper;
    double x = 0, widest = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const double r = list[i].diameter / 2;
        widest = std::max(widest, r);
        const double x1 = x + list[i].length;
        const bool first = i == 0, last = i + 1 == list.size();
        upper << QPointF(x, -(r - (first ? chamfer : 0)));
        if (first) upper << QPointF(x + chamfer, -r);
        if (last)
            upper << QPointF(x1 - chamfer, -r) << QPointF(x1, -(r - chamfer));
        else
            upper << QPointF(x1, -r);
        x = x1;
    }
    QList<QPointF> outline = upper;
    for (auto it = upper.rbegin(); it != upper.rend(); ++it) outline << QPointF(it->x(), -it->y());
    const QPainterPath body = Polygon(outline);
    Turned(p, body, QPointF(0, -widest), QPointF(0, widest));
    // The edge of each step seen across the shaft.
    p.setPen(Stroke(ink::Shaft));
    x = 0;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        x += list[i].length;
        const double r = std::min(list[i].diameter, list[i + 1].diameter) / 2;
        p.drawLine(QPointF(x, -r), QPointF(x, r));
    }
    const double first = list.front().diameter / 2 - chamfer;
    const double lastR = list.back().diameter / 2 - chamfer;
    p.drawLine(QPointF(chamfer, -first), QPointF(chamfer, first));
    p.drawLine(QPointF(x + list.back().length - chamfer, -lastR),
               QPointF(x + list.back().length - chamfer, lastR));
    CentreLine(p, QPointF(-2, 0), QPointF(x + list.back().length + 2, 0));
    p.restore();
}

void TwoJawPuller(QPainter& p, const PullerElevation& t) {
    const double ax = t.axisX;
    // Spindle with its thread down to the tip that bears on the shaft end.
    const double sr = 2.5;
    const QPainterPath spindle = Polygon({{ax - sr, t.handleY},
                                          {ax + sr, t.handleY},
                                          {ax + sr, t.tipY - 2.5},
                                          {ax, t.tipY},
                                          {ax - sr, t.tipY - 2.5}});
    ToolPart(p, spindle, QPointF(ax - sr, 0), QPointF(ax + sr, 0));
    p.setPen(Stroke(ink::ToolDark.lighter(180)));
    for (double y = t.yokeY + 10; y < t.tipY - 4; y += 2)
        p.drawLine(QPointF(ax - sr + 0.5, y + 1), QPointF(ax + sr - 0.5, y));

    // Legs hang from pins at the yoke ends and hook under the bearing.
    for (double side : {-1.0, 1.0}) {
        const double pin = t.yokeHalf - 3.5;
        const double foot = pin - 4;
        const QPainterPath leg = Polygon({{ax + side * (pin + 2.5), t.yokeY + 1},
                                          {ax + side * (foot + 2.5), t.jawY + 3.5},
                                          {ax + side * t.jawReach, t.jawY + 3.5},
                                          {ax + side * t.jawReach, t.jawY + 0.5},
                                          {ax + side * (foot - 1.5), t.jawY - 0.5},
                                          {ax + side * (pin - 2.5), t.yokeY + 1}});
        ToolPart(p, leg, QPointF(ax + side * (foot - 2), 0), QPointF(ax + side * (pin + 3), 0));
    }

    // Yoke with the threaded boss in its middle and the two leg pins.
    const QPainterPath yoke = Chamfered(QRectF(ax - t.yokeHalf, t.yokeY, 2 * t.yokeHalf, 7), 1.5);
    ToolPart(p, yoke, QPointF(0, t.yokeY), QPointF(0, t.yokeY + 7));
    const QPainterPath boss = Chamfered(QRectF(ax - 6.5, t.yokeY - 2.5, 13, 12), 2);
    ToolPart(p, boss, QPointF(ax - 6.5, 0), QPointF(ax + 6.5, 0));
    p.setPen(Stroke());
    p.setBrush(Qt::black);
    for (double side : {-1.0, 1.0})
        p.drawEllipse(QPointF(ax + side * (t.yokeHalf - 3.5), t.yokeY + 3.5), 1.5, 1.5);
    p.setBrush(Qt::NoBrush);

    // Hexagon head and the T-bar through it.
    const QPainterPath head = Chamfered(QRectF(ax - 4.5, t.handleY + 2, 9, 6), 1);
    ToolPart(p, head, QPointF(ax - 4.5, 0), QPointF(ax + 4.5, 0));
    p.setPen(Stroke(ink::ToolDark.lighter(200)));
    p.drawLine(QPointF(ax - 1.5, t.handleY + 2.5), QPointF(ax - 1.5, t.handleY + 7.5));
    p.drawLine(QPointF(ax + 1.5, t.handleY + 2.5), QPointF(ax + 1.5, t.handleY + 7.5));
    QPainterPath bar;
    bar.addRoundedRect(QRectF(ax - 20, t.handleY - 1, 40, 3), 1.5, 1.5);
    ToolPart(p, bar, QPointF(0, t.handleY - 1), QPointF(0, t.handleY + 2));
    CentreLine(p, QPointF(ax, t.handleY - 3), QPointF(ax, t.handleY + 1));
}

void ThreeJawPullerEndView(QPainter& p, const QPointF& c, double armRadius, double jawRadius) {
    constexpr double kDegree = std::numbers::pi / 180.0;
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(c);
        p.rotate(-90 + 120.0 * i);
        // Arm along local +x from the hub; the leg at its end drops behind the bearing,
        // and its jaw hooks in under the outer ring (dashed: hidden by the bearing).
        const QPainterPath arm = Polygon({{6, -4},
                                          {armRadius - 3, -3},
                                          {armRadius + 1, -2.5},
                                          {armRadius + 1, 2.5},
                                          {armRadius - 3, 3},
                                          {6, 4}});
        ToolPart(p, arm, QPointF(0, -4), QPointF(0, 4));
        QPen hidden = Stroke(ink::Tool);
        hidden.setDashPattern({2, 1.5});
        p.setPen(hidden);
        p.drawRect(QRectF(jawRadius, -2, armRadius - jawRadius - 3, 4));
        const QPainterPath lug = Chamfered(QRectF(armRadius - 3, -3.5, 6, 7), 1);
        ToolPart(p, lug, QPointF(armRadius - 3, 0), QPointF(armRadius + 3, 0));
        p.setPen(Stroke());
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(armRadius, 0), 1.2, 1.2);
        p.setBrush(Qt::NoBrush);
        p.restore();
    }
    // Hub: the hexagon of the spindle head over the threaded boss.
    p.setPen(Stroke());
    QRadialGradient hubShade(c + QPointF(-2, -2), 9);
    hubShade.setColorAt(0, ink::Tool.lighter(120));
    hubShade.setColorAt(1, ink::ToolDark);
    p.setBrush(hubShade);
    p.drawEllipse(c, 8, 8);
    QPolygonF hex;
    for (int k = 0; k < 6; ++k)
        hex << c + QPointF(5 * std::cos((30 + 60 * k) * kDegree), 5 * std::sin((30 + 60 * k) * kDegree));
    p.setBrush(ink::ToolDark);
    p.drawPolygon(hex);
    p.setBrush(Qt::NoBrush);
    // The T-bar of the spindle across the hub, lying between the arms.
    QPainterPath bar;
    bar.addRoundedRect(QRectF(c.x() - armRadius * 0.9, c.y() - 1.5, armRadius * 1.8, 3), 1.5, 1.5);
    ToolPart(p, bar, QPointF(0, c.y() - 1.5), QPointF(0, c.y() + 1.5));
    p.setPen(Stroke());
    p.drawEllipse(c, 1.8, 1.8);
}

}  // namespace picgen
