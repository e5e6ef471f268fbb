#include "sketch.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <utility>

namespace picgen {

QPen Stroke(const QColor& colour, double width) {
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QPainterPath Chamfered(const QRectF& r, double c) {
    QPainterPath path;
    path.moveTo(r.left() + c, r.top());
    path.lineTo(r.right() - c, r.top());
    path.lineTo(r.right(), r.top() + c);
    path.lineTo(r.right(), r.bottom() - c);
    path.lineTo(r.right() - c, r.bottom());
    path.lineTo(r.left() + c, r.bottom());
    path.lineTo(r.left(), r.bottom() - c);
    path.lineTo(r.left(), r.top() + c);
    path.closeSubpath();
    return path;
}

void Hatch(QPainter& p, const QPainterPath& face, int direction, const QColor& colour, double spacing) {
    const QPainterPath device = p.transform().map(face);
    const QRectF box = device.boundingRect();
    p.save();
    p.resetTransform();
    p.setClipPath(device, Qt::IntersectClip);
    p.setPen(Stroke(colour));
    const double span = box.width() + box.height();
    // Lines x ± y = c, spaced along the diagonal so that neighbouring parts stay apart.
    for (double c = -span; c <= span; c += spacing) {
        if (direction > 0)
            p.drawLine(QPointF(box.left() + c, box.bottom()),
                       QPointF(box.left() + c + span, box.bottom() - span));
        else
            p.drawLine(QPointF(box.right() - c, box.bottom()),
                       QPointF(box.right() - c - span, box.bottom() - span));
    }
    p.restore();
}

void Section(QPainter& p, const QPainterPath& face, int direction, const QColor& hatch) {
    p.fillPath(face, Qt::black);
    Hatch(p, face, direction, hatch);
    p.strokePath(face, Stroke());
}

void Ball(QPainter& p, const QPointF& centre, double radius) {
    // Shaded on the device, so that a mirrored half of a drawing keeps its light from above.
    const QPointF c = p.transform().map(centre);
    const double r = radius * std::sqrt(std::abs(p.transform().determinant()));
    p.save();
    p.resetTransform();
    QRadialGradient shade(c + QPointF(-r * 0.35, -r * 0.4), r * 1.3);
    shade.setColorAt(0.0, QColor(255, 246, 214));
    shade.setColorAt(0.35, ink::Rolling);
    shade.setColorAt(1.0, ink::RollingDark);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(Stroke(ink::Rolling.lighter(115)));
    p.drawEllipse(c, r, r);
    p.restore();
}

void Roller(QPainter& p, const QPainterPath& body) {
    const QRectF box = p.transform().map(body).boundingRect();
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0.0, ink::RollingDark);
    shade.setColorAt(0.3, QColor(255, 232, 170));
    shade.setColorAt(0.55, ink::Rolling);
    shade.setColorAt(1.0, ink::RollingDark);
    p.save();
    const QPainterPath device = p.transform().map(body);
    p.resetTransform();
    p.fillPath(device, shade);
    p.strokePath(device, Stroke(ink::Rolling.lighter(115)));
    p.restore();
}

void Turned(QPainter& p, const QPainterPath& body, const QPointF& from, const QPointF& to,
            const QColor& light, const QColor& dark) {
    QLinearGradient shade(from, to);
    shade.setColorAt(0.0, dark);
    shade.setColorAt(0.28, light.darker(150));
    shade.setColorAt(0.42, light.darker(110));
    shade.setColorAt(1.0, dark);
    p.fillPath(body, shade);
    p.strokePath(body, Stroke(light));
}

void Dimension(QPainter& p, const QPointF& a, const QPointF& b, const QString& label,
               const QPointF& labelOffset) {
    const QPointF along = b - a;
    const double length = std::hypot(along.x(), along.y());
    const QPointF unit = along / length, across(-unit.y(), unit.x());
    p.setPen(Stroke(ink::Dimension));
    p.drawLine(a, b);
    p.setPen(Qt::NoPen);
    p.setBrush(ink::Dimension);
    for (const auto& [tip, inward] : {std::pair{a, unit}, std::pair{b, -unit}}) {
        const QPointF base = tip + inward * 4.0;
        p.drawPolygon(QPolygonF({tip, base + across * 1.8, base - across * 1.8}));
    }
    p.setBrush(Qt::NoBrush);
    // Upright DejaVu Sans, the one face every machine of the project has (fonts-dejavu-core),
    // filled as an unhinted outline by the painter itself: drawn as text, the letter would
    // take the hinting, smoothing and sub-pixel order of the desktop's font settings and
    // the screen's resolution, and come out differently wherever it is drawn.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath letter;
    letter.addText(0, 0, font, label);
    const QPointF middle = (a + b) / 2 + labelOffset;
    const QFontMetricsF metrics(font);
    const QPointF baseline(middle.x() - metrics.horizontalAdvance(label) / 2,
                           middle.y() + (metrics.ascent() - metrics.descent()) / 2);
    p.fillPath(letter.translated(baseline), ink::Dimension);
}

void ExtensionLine(QPainter& p, const QPointF& a, const QPointF& b) {
    p.setPen(Stroke(ink::Dimension.darker(140)));
    p.drawLine(a, b);
}

void CentreLine(QPainter& p, const QPointF& a, const QPointF& b) {
    QPen pen = Stroke(ink::Centre);
    pen.setDashPattern({7, 2, 1.5, 2});
    p.setPen(pen);
    p.drawLine(a, b);
}

}  // namespace picgen
