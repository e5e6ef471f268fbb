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
    kGrey{128, 128, 128}, kWhite{255, 255, 255}, kYellow{255, 255, 0}, kOlive{128, 128, 0},
    kRed{255, 0, 0}, kMaroon{128, 0, 0};

QImage Render(int size, const std::function<void(QPainter&)>& draw) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, size > 32);
  p.scale(size / 32.0, size / 32.0);
  draw(p);
  return image;
}

void Disc(QPainter& p, QPointF c, double r, const QColor& fill, const QColor& edge) {
  p.setPen(QPen(edge, 1.0));
  p.setBrush(fill);
  p.drawEllipse(c, r, r);
}

// A ball bearing seen along its axis, with the shaft in its bore.
void Bearing(QPainter& p, QPointF c, double r) {
  constexpr double kDegree = std::numbers::pi / 180.0;
  const double k = r / 15.0;
  Disc(p, c, r, kSilver, kBlack);
  // The lower right of the outer ring in shade.
  p.setPen(Qt::NoPen);
  p.setBrush(kGrey);
  QPainterPath shade;
  shade.moveTo(c);
  shade.arcTo(QRectF(c.x() - r + 0.5, c.y() - r + 0.5, 2 * r - 1, 2 * r - 1), 45, -180);
  shade.closeSubpath();
  p.drawPath(shade);
  Disc(p, c, 11 * k, kBlack, kBlack);
  for (int i = 0; i < 8; ++i) {
    const double a = (22.5 + 45 * i) * kDegree;
    const QPointF at = c + QPointF(8.6 * k * std::cos(a), 8.6 * k * std::sin(a));
    Disc(p, at, 2.6 * k, kYellow, kOlive);
  }
  Disc(p, c, 6.2 * k, kSilver, kBlack);
  Disc(p, c, 4 * k, kTeal, kBlack);
  p.setPen(QPen(kWhite, 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(c.x() - r + 2 * k, c.y() - r + 2 * k, 2 * (r - 2 * k), 2 * (r - 2 * k)), 100 * 16, 70 * 16);
}

void DrawProgramIcon(QPainter& p) {
  Bearing(p, {15.5, 17.5}, 13.5);
  // The two jaws of a puller hooked behind the outer ring, joined by the yoke above.
  p.setPen(QPen(kBlack, 1.0));
  p.setBrush(kRed);
  p.drawRect(QRectF(1.5, 1.5, 28, 3));
  p.drawRect(QRectF(1.5, 4.5, 2, 13));
  p.drawRect(QRectF(27.5, 4.5, 2, 13));
  p.drawRect(QRectF(1.5, 17.5, 5, 2));
  p.drawRect(QRectF(24.5, 17.5, 5, 2));
  p.setBrush(kMaroon);
  p.drawRect(QRectF(13.5, 0.5, 4, 5));
}

void DrawViewerIcon(QPainter& p) {
  // A page with its corner folded, lines of text and a bearing in its lower corner.
  QPainterPath page;
  page.moveTo(4.5, 1.5);
  page.lineTo(20.5, 1.5);
  page.lineTo(26.5, 7.5);
  page.lineTo(26.5, 30.5);
  page.lineTo(4.5, 30.5);
  page.closeSubpath();
  p.setPen(QPen(kBlack, 1.0));
  p.setBrush(kWhite);
  p.drawPath(page);
  QPainterPath fold;
  fold.moveTo(20.5, 1.5);
  fold.lineTo(20.5, 7.5);
  fold.lineTo(26.5, 7.5);
  fold.closeSubpath();
  p.setBrush(kSilver);
  p.drawPath(fold);
  p.setPen(QPen(kNavy, 1.0));
  p.drawLine(QPointF(7.5, 5.5), QPointF(17.5, 5.5));
  for (double y : {9.5, 12.5, 15.5}) p.drawLine(QPointF(7.5, y), QPointF(23.5, y));
  p.drawLine(QPointF(7.5, 18.5), QPointF(13.5, 18.5));
  p.drawLine(QPointF(7.5, 21.5), QPointF(12.5, 21.5));
  p.drawLine(QPointF(7.5, 24.5), QPointF(13.5, 24.5));
  Bearing(p, {22.5, 23.5}, 8.5);
}

}  // namespace

QImage ProgramIcon(int size) { return Render(size, DrawProgramIcon); }
QImage ViewerIcon(int size) { return Render(size, DrawViewerIcon); }

}  // namespace picgen
