#include "splash_pictures.h"

#include <QPainter>
#include <functional>

#include "bearings.h"
#include "design_table.h"
#include "machines.h"
#include "sketch.h"

namespace picgen {
namespace {

struct Plate {
    int width;
    int height;
    std::function<void(QPainter&)> draw;
};

// Ball bearing cut through its axis, with its bore and outside diameters.
void BallBearingCut(QPainter& p) {
    BearingSection(p, BearingKind::DeepGrooveBall, {27, 37.5}, {70, 28, 24});
    for (double y : {23.5, 51.5}) ExtensionLine(p, {14, y}, {3, y});
    Dimension(p, {5.5, 24}, {5.5, 51}, QStringLiteral("d"), {4.5, -7});
    for (double y : {2.5, 72.5}) ExtensionLine(p, {40, y}, {48, y});
    Dimension(p, {46.5, 3}, {46.5, 72}, QStringLiteral("D"), {-5, -7});
}

// Ball bearing seen along its axis.
void BallBearingFace(QPainter& p) {
    BearingFrontView(p, BearingKind::DeepGrooveBall, {37.5, 37.5}, {66, 28, 0}, 9);
}

// Tapered roller bearing cut through its axis, with its bore diameter.
void TaperedBearingCut(QPainter& p) {
    BearingSection(p, BearingKind::TaperedRoller, {30, 37.5}, {70, 32, 26});
    for (double y : {21.5, 53.5}) ExtensionLine(p, {16, y}, {3, y});
    Dimension(p, {5.5, 22}, {5.5, 53}, QStringLiteral("d"), {4.5, -7});
}

// Three-jaw puller from the spindle side, gripping a bearing.
void ThreeJawPuller(QPainter& p) {
    BearingFrontView(p, BearingKind::DeepGrooveBall, {37.5, 43}, {50, 20, 0}, 8);
    ThreeJawPullerEndView(p, {37.5, 43}, 33, 21);
}

// Vertical shaft with its bearing seat and the bearing on it.
void ShaftWithSeat(QPainter& p) {
    Shaft(p, {25, 3}, true, {{15, 11}, {29, 15}, {9, 21}, {28, 18}, {12, 14}});
    BearingSection(p, BearingKind::DeepGrooveBall, {25, 39}, {44, 15, 16}, true, 0);
}

// Hydraulic press pushing a shaft out of a bearing that rests on a split plate.
void HydraulicPress(QPainter& p) {
    // Frame: base, two columns with nuts, crosshead.
    const QPainterPath base = Chamfered(QRectF(2, 101, 71, 8), 1.5);
    Turned(p, base, {0, 101}, {0, 109}, ink::Tool, ink::ToolDark);
    p.strokePath(base, Stroke());
    for (double x : {8.5, 66.5}) {
        QPainterPath column;
        column.addRect(QRectF(x - 3, 6, 6, 95));
        Turned(p, column, {x - 3, 0}, {x + 3, 0}, ink::Tool, ink::ToolDark);
        p.strokePath(column, Stroke());
        const QPainterPath nut = Chamfered(QRectF(x - 4.5, 3, 9, 5), 1);
        Turned(p, nut, {x - 4.5, 0}, {x + 4.5, 0}, ink::Tool, ink::ToolDark);
        p.strokePath(nut, Stroke());
    }
    const QPainterPath crosshead = Chamfered(QRectF(2, 8, 71, 11), 2);
    Turned(p, crosshead, {0, 8}, {0, 19}, ink::Tool, ink::ToolDark);
    p.strokePath(crosshead, Stroke());

    // Cylinder with its ram, the gauge and the oil line from the pump.
    QPainterPath oil;
    oil.moveTo(48, 27);
    oil.lineTo(53, 27);
    oil.moveTo(58, 33);
    oil.lineTo(58, 36);
    oil.cubicTo(58, 42, 71.5, 38, 71.5, 46);
    oil.lineTo(71.5, 99);
    p.strokePath(oil, Stroke(ink::Oil, 2));
    const QPainterPath cylinder = Chamfered(QRectF(27, 19, 21, 27), 2);
    Turned(p, cylinder, {27, 0}, {48, 0}, ink::Tool, ink::ToolDark);
    p.strokePath(cylinder, Stroke());
    p.setPen(Stroke(ink::Oil));
    p.drawLine(QPointF(29, 23.5), QPointF(46, 23.5));
    QPainterPath ram;
    ram.addRect(QRectF(32.5, 46, 10, 10));
    Turned(p, ram, {32.5, 0}, {42.5, 0}, QColor(220, 224, 232), ink::ToolDark);
    p.strokePath(ram, Stroke());
    p.setPen(Stroke());
    p.setBrush(QColor(20, 24, 30));
    p.drawEllipse(QPointF(58, 28), 5, 5);
    p.setBrush(Qt::NoBrush);
    p.setPen(Stroke(ink::Centre));
    p.drawLine(QPointF(58, 28), QPointF(61, 25.5));
    p.setPen(Stroke(QColor(150, 150, 150)));
    for (double a : {-150.0, -90.0, -30.0}) {
        QTransform turn;
        turn.translate(58, 28);
        turn.rotate(a);
        p.drawLine(turn.map(QPointF(3.4, 0)), turn.map(QPointF(4.3, 0)));
    }

    // Table with the split plate, the shaft and the bearing being pressed off.
    QPainterPath beam;
    beam.addRect(QRectF(11.5, 82, 52, 7));
    QPainterPath hole;
    hole.addRect(QRectF(29, 80, 17, 11));
    const QPainterPath beamCut = beam.subtracted(hole);
    Turned(p, beamCut, {0, 82}, {0, 89}, ink::Tool, ink::ToolDark);
    p.strokePath(beamCut, Stroke());
    Shaft(p, {37.5, 56}, true, {{22, 12}, {22, 15}});
    for (double side : {-1.0, 1.0}) {
        const double inner = 37.5 + side * 8.5, outer = 37.5 + side * 25;
        Section(
            p,
            Chamfered(QRectF(QPointF(std::min(inner, outer), 77), QPointF(std::max(inner, outer), 82)), 0.8),
            side > 0 ? 1 : -1, ink::HatchAlt);
    }
    BearingSection(p, BearingKind::DeepGrooveBall, {37.5, 70}, {44, 12, 14}, true, 0);
    CentreLine(p, {37.5, 44}, {37.5, 100});
}

// Two-jaw puller drawing a bearing off the end of a shaft.
void TwoJawPullerOnShaft(QPainter& p) {
    Shaft(p, {37.5, 44}, true, {{16, 14}, {28, 21}});
    BearingSection(p, BearingKind::DeepGrooveBall, {37.5, 52}, {42, 14, 12}, true, 0);
    TwoJawPuller(p, {37.5, 4, 20, 31, 44, 59, 12});
}

// Horizontal shaft with two bearing seats: a roller bearing at the left, a ball bearing
// at the right.
void ShaftWithTwoBearings(QPainter& p) {
    Shaft(p, {2, 37.5}, false, {{12, 15}, {22, 20}, {8, 28}, {24, 24}, {17, 20}});
    BearingSection(p, BearingKind::CylindricalRoller, {25, 37.5}, {52, 20, 16}, false, 0);
    BearingSection(p, BearingKind::DeepGrooveBall, {76, 37.5}, {44, 20, 13}, false, 0);
}

// Cylindrical roller bearing in two projections: along the axis and, below, cut.
void RollerBearingTwoViews(QPainter& p) {
    QPen projection = Stroke(QColor(90, 90, 96));
    projection.setDashPattern({1.5, 2});
    p.setPen(projection);
    for (double x : {36.5 - 32.0, 36.5 + 32.0}) p.drawLine(QPointF(x, 38), QPointF(x, 86));
    BearingFrontView(p, BearingKind::CylindricalRoller, {36.5, 36}, {64, 30, 0}, 10);
    BearingSection(p, BearingKind::CylindricalRoller, {36.5, 96}, {64, 30, 20}, true, 3);
}

// Spherical roller bearing on a shaft against its shoulder.
void SphericalBearingOnShaft(QPainter& p) {
    Shaft(p, {2, 44}, false, {{52, 32}, {19, 40}});
    BearingSection(p, BearingKind::SphericalRoller, {37.5, 44}, {80, 32, 30}, false, 0);
}

QImage Render(const Plate& plate) {
    QImage image(plate.width, plate.height, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    plate.draw(p);
    p.end();
    return image;
}

}  // namespace

std::vector<NamedImage> SplashPictures() {
    const Plate plates[] = {
        {50, 75, BallBearingCut},          {75, 75, BallBearingFace},      {51, 75, TaperedBearingCut},
        {75, 81, ThreeJawPuller},          {50, 97, ShaftWithSeat},        {75, 111, HydraulicPress},
        {75, 85, TwoJawPullerOnShaft},     {87, 75, ShaftWithTwoBearings}, {73, 111, RollerBearingTwoViews},
        {75, 88, SphericalBearingOnShaft},
    };
    std::vector<NamedImage> pictures;
    int number = 1;
    for (const Plate& plate : plates)
        pictures.push_back({QStringLiteral("splash%1.bmp").arg(number++, 2, 10, QLatin1Char('0')),
                            Render(plate),
                            DesignTable(plate.draw, QSize(plate.width, plate.height), qRgb(0, 0, 0))});
    return pictures;
}

}  // namespace picgen
