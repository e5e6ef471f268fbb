#pragma once
// Shafts and dismounting tools as they appear in a workshop drawing.
#include <QPainter>
#include <QPointF>
#include <initializer_list>

namespace picgen {

struct ShaftStep {
    double length;
    double diameter;
};

// A stepped shaft from `start` along +x (or +y when `vertical`), steps in order, with
// chamfered ends and the centre line.
void Shaft(QPainter& p, const QPointF& start, bool vertical, std::initializer_list<ShaftStep> steps);

// A two-jaw puller seen from the side, axis vertical at `axisX`, pulling upward: the
// T-handle at `handleY`, the yoke below it, the spindle tip at `tipY` on the shaft end
// and the jaws hooked under a bearing at `jawY`, reaching in to `jawReach` from the axis.
struct PullerElevation {
    double axisX;
    double handleY;
    double yokeY;
    double yokeHalf;
    double tipY;
    double jawY;
    double jawReach;
};
void TwoJawPuller(QPainter& p, const PullerElevation& puller);

// A three-jaw puller seen along its spindle: hub and three arms over the bearing it
// grips, the arms reaching out to `armRadius`, the jaws hooking in to `jawRadius`.
void ThreeJawPullerEndView(QPainter& p, const QPointF& centre, double armRadius, double jawRadius);

}  // namespace picgen
