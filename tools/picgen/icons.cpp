#include "icons.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <numbers>

namespace picgen {
namespace {

// The icon colours used, all of them among the sixteen standard ones.
const QColor kBlack{0, 0, 0}, kNavy{0, 0, 128}, kTeal{0, 128, 128}, kSilver{192, 192, 192},
    kGrey{128, 128, 128}, kWhite{255, 255, 255}, kYellow{255, 255, 0}, kOlive{128, 128, 0}, kRed{255, 0, 0},
    kMaroon{128, 0, 0};

constexpr int kIconSize = 32;

QImage Render(int size, const std::function<void(QPainter&)>& draw) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // At the icon's own size nothing is smoothed: every pixel is then fully one of the
    // sixteen colours or empty, and none lies between two colours where the last level of
    // anti-aliasing, which differs by processor, could tip it over to the other.
    p.setRenderHint(QPainter::Antialiasing, size != kIconSize);
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    return image;
}

// A small icon drawn for its own grid, in pixels and unsmoothed, like the 32-pixel one.
QImage RenderSmall(int size, const std::function<void(QPainter&, int)>& draw) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    draw(p, size);
    return image;
}

void Disc(QPainter& p, QPointF c, double r, const QColor& fill, const QColor& edge) {
    p.setPen(QPen(edge, 1.0));
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
}

// A ball bearing seen along its axis, with the shaft in its bore: rings lit from the
// upper left, the balls in the gap between them.
void Bearing(QPainter& p, QPointF c, double r, int balls) {
    constexpr double kDegree = std::numbers::pi / 180.0;
    const double outerLand = r * 0.77, innerLand = r * 0.44, bore = r * 0.27;
    const double pitch = (outerLand + innerLand) / 2, ball = (outerLand - innerLand) / 2 - 0.2;
    Disc(p, c, r, kSilver, kBlack);
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);
    QPainterPath shade;
    shade.addEllipse(c, r - 0.5, r - 0.5);
    QPainterPath lit;
    lit.addEllipse(c - QPointF(1.2, 1.2), r - 0.5, r - 0.5);
    p.drawPath(shade.subtracted(lit));
    p.setPen(QPen(kWhite, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r + 1.5, c.y() - r + 1.5, 2 * r - 3, 2 * r - 3), 100 * 16, 60 * 16);
    Disc(p, c, outerLand, kBlack, kBlack);
    for (int i = 0; i < balls; ++i) {
        const double a = (90.0 + 360.0 * i / balls) * kDegree;
        const QPointF at = c + QPointF(pitch * std::cos(a), -pitch * std::sin(a));
        p.setPen(Qt::NoPen);
        p.setBrush(kOlive);
        p.drawEllipse(at, ball, ball);
        p.setBrush(kYellow);
        p.drawEllipse(at - QPointF(ball * 0.25, ball * 0.25), ball * 0.72, ball * 0.72);
    }
    Disc(p, c, innerLand, kSilver, kBlack);
    Disc(p, c, bore, kTeal, kBlack);
}

void DrawProgramIcon(QPainter& p) {
    Bearing(p, {16, 18.5}, 13, 9);
    // A two-jaw puller: the legs hook behind the outer ring from the yoke above it.
    p.setPen(QPen(kBlack, 1.0));
    p.setBrush(kRed);
    for (double side : {-1.0, 1.0}) {
        const auto x = [side](double offset) { return 16 + side * offset; };
        QPainterPath leg;
        leg.moveTo(x(11.5), 3.5);
        leg.lineTo(x(14.5), 3.5);
        leg.lineTo(x(14.5), 20.5);
        leg.lineTo(x(10.5), 20.5);
        leg.lineTo(x(10.5), 17.5);
        leg.lineTo(x(11.5), 17.5);
        leg.closeSubpath();
        p.drawPath(leg);
    }
    p.drawRoundedRect(QRectF(1.5, 2.5, 29, 3), 1, 1);
    p.setBrush(kMaroon);
    p.drawRect(QRectF(12.5, 0.5, 7, 6));
    p.setPen(QPen(kRed, 1.0));
    p.drawLine(QPointF(14.5, 1.5), QPointF(14.5, 5.5));
}

// The program icon's parts laid out again for 16, 20 and 24 pixels, where the 32-pixel drawing
// shrunk would blur into a dark blot: the bearing keeps its rings, a few balls of two pixels
// and its bore; the puller its yoke over the bearing and a leg of two pixels on each side,
// hooked under the outer ring. Every line lies on whole pixels.
void DrawSmallProgramIcon(QPainter& p, int size) {
    const double half = size / 2.0;
    const double r = std::floor(size * 0.40) + 0.5;  // the outer ring's edge on a pixel's middle
    const QPointF c(half, size - r - 1.0);
    const int balls = size >= 24 ? 8 : 6;
    constexpr double kDegree = std::numbers::pi / 180.0;
    const double outerLand = std::round(r * 0.75) - 0.5, innerLand = std::round(r * 0.42) + 0.5;
    const double bore = std::max(1.0, std::round(r * 0.22));
    Disc(p, c, r, kSilver, kBlack);
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);  // the shade below and to the right of the lit outer ring
    QPainterPath shade;
    shade.addEllipse(c, r - 0.5, r - 0.5);
    QPainterPath lit;
    lit.addEllipse(c - QPointF(1.0, 1.0), r - 0.5, r - 0.5);
    p.drawPath(shade.subtracted(lit));
    Disc(p, c, outerLand, kBlack, kBlack);
    const double pitch = (outerLand + innerLand) / 2;
    for (int i = 0; i < balls; ++i) {
        const double a = (90.0 + 360.0 * i / balls) * kDegree;
        const QPointF at = c + QPointF(pitch * std::cos(a), -pitch * std::sin(a));
        p.fillRect(QRectF(std::round(at.x()) - 1, std::round(at.y()) - 1, 2, 2), kYellow);
    }
    Disc(p, c, innerLand, kSilver, kBlack);
    p.fillRect(QRectF(c.x() - bore, c.y() - bore, 2 * bore, 2 * bore), kTeal);
    // The puller: the yoke across the top, the screw's head above it, the legs down the sides.
    const int yokeTop = 1, yokeBottom = size >= 24 ? 4 : 3;
    const int legBottom = static_cast<int>(std::round(c.y())) + 1;
    p.setPen(Qt::NoPen);
    for (const int left : {0, size - 2}) {
        p.fillRect(QRect(left, yokeTop, 2, legBottom - yokeTop + 1), kRed);
        p.fillRect(QRect(left == 0 ? 2 : size - 3, legBottom - 1, 1, 2), kRed);  // the hook
    }
    p.fillRect(QRect(0, yokeTop, size, yokeBottom - yokeTop + 1), kRed);
    p.setPen(QPen(kBlack, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(0.5, yokeBottom + 0.5), QPointF(size - 0.5, yokeBottom + 0.5));
    const int screw = size >= 24 ? 4 : 2;
    p.fillRect(QRect(size / 2 - screw / 2, 0, screw, yokeBottom + 1), kMaroon);
}

void DrawViewerIcon(QPainter& p) {
    // A page with its corner folded, lines of text and a bearing in its lower corner.
    QPainterPath page;
    page.moveTo(3.5, 1.5);
    page.lineTo(19.5, 1.5);
    page.lineTo(25.5, 7.5);
    page.lineTo(25.5, 30.5);
    page.lineTo(3.5, 30.5);
    page.closeSubpath();
    p.setPen(QPen(kBlack, 1.0));
    p.setBrush(kWhite);
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(19.5, 1.5);
    fold.lineTo(19.5, 7.5);
    fold.lineTo(25.5, 7.5);
    fold.closeSubpath();
    p.setBrush(kSilver);
    p.drawPath(fold);
    p.setPen(QPen(kNavy, 1.0));
    p.drawLine(QPointF(6.5, 5.5), QPointF(15.5, 5.5));
    for (double y : {9.5, 12.5}) p.drawLine(QPointF(6.5, y), QPointF(22.5, y));
    for (double y : {15.5, 18.5, 21.5, 24.5}) p.drawLine(QPointF(6.5, y), QPointF(12.5, y));
    Bearing(p, {22, 22}, 9.5, 7);
}

}  // namespace

QImage ProgramIcon(int size) {
    return size < kIconSize ? RenderSmall(size, DrawSmallProgramIcon) : Render(size, DrawProgramIcon);
}
QImage ViewerIcon(int size) { return Render(size, DrawViewerIcon); }

}  // namespace picgen
