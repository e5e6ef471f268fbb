#include "glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace picgen {
namespace {

constexpr int kSide = 18;
// Half-covered edge pixels are blended over a light button face, as the glyph will
// mostly be seen on one.
const QColor kFace{236, 236, 236};

QPen Pen(const QColor& c, double w = 1.0) {
    QPen pen(c, w);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A check mark as a thick stroke with a darker rim.
void Check(QPainter& p, QPointF a, QPointF b, QPointF c, double width, const QColor& fill,
           const QColor& rim) {
    QPainterPath tick;
    tick.moveTo(a);
    tick.lineTo(b);
    tick.lineTo(c);
    p.strokePath(tick, Pen(rim, width + 2));
    p.strokePath(tick, Pen(fill, width));
}

// Pocket calculator: the command that computes the result.
void Calculator(QPainter& p) {
    QLinearGradient body(2, 0, 15, 0);
    body.setColorAt(0, QColor(96, 104, 120));
    body.setColorAt(1, QColor(48, 52, 64));
    p.setPen(Pen(QColor(20, 22, 30)));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(3.5, 0.5, 11, 16), 1.5, 1.5);
    p.setBrush(QColor(168, 222, 150));
    p.setPen(Pen(QColor(30, 60, 30)));
    p.drawRect(QRectF(5.5, 2.5, 7, 3));
    p.setPen(Pen(QColor(30, 70, 30)));
    p.drawLine(QPointF(9, 4), QPointF(11.5, 4));
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const bool equals = row == 2 && col == 2;
            p.setBrush(equals ? QColor(236, 120, 40) : QColor(226, 228, 234));
            p.drawRect(QRectF(5 + col * 3, 7.5 + row * 3, 2, 2));
        }
}

// Open door with an arrow leading out: leaving the program.
void Exit(QPainter& p) {
    p.setPen(Pen(QColor(70, 40, 20)));
    p.setBrush(QColor(40, 30, 26));
    p.drawRect(QRectF(8.5, 1.5, 8, 15));
    QPainterPath leaf;
    leaf.moveTo(8.5, 1.5);
    leaf.lineTo(13.5, 3.5);
    leaf.lineTo(13.5, 17.5);
    leaf.lineTo(8.5, 16.5);
    leaf.closeSubpath();
    QLinearGradient wood(8, 0, 14, 0);
    wood.setColorAt(0, QColor(214, 150, 80));
    wood.setColorAt(1, QColor(150, 90, 40));
    p.setBrush(wood);
    p.drawPath(leaf);
    p.setBrush(QColor(250, 220, 120));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(12.3, 10), 0.8, 0.8);
    QPainterPath arrow;
    arrow.moveTo(1, 9);
    arrow.lineTo(5, 5);
    arrow.lineTo(5, 7.5);
    arrow.lineTo(9, 7.5);
    arrow.lineTo(9, 10.5);
    arrow.lineTo(5, 10.5);
    arrow.lineTo(5, 13);
    arrow.closeSubpath();
    p.setPen(Pen(QColor(20, 90, 20)));
    p.setBrush(QColor(70, 190, 60));
    p.drawPath(arrow);
}

// An eraser rubbing out a line.
void Eraser(QPainter& p) {
    p.save();
    p.translate(9.5, 8);
    p.rotate(-35);
    QPainterPath rubber, sleeve;
    rubber.addRoundedRect(QRectF(-7.5, -3.5, 7, 7), 1, 1);
    sleeve.addRoundedRect(QRectF(-0.5, -3.5, 8, 7), 1, 1);
    p.setPen(Pen(QColor(120, 40, 60)));
    p.setBrush(QColor(246, 150, 170));
    p.drawPath(rubber);
    p.setPen(Pen(QColor(20, 40, 110)));
    p.setBrush(QColor(70, 110, 220));
    p.drawPath(sleeve);
    p.setPen(Pen(QColor(200, 220, 255)));
    p.drawLine(QPointF(1, -1.8), QPointF(6, -1.8));
    p.restore();
    p.setPen(Pen(QColor(120, 120, 130)));
    p.drawLine(QPointF(7, 15.5), QPointF(16, 15.5));
}

// A list with a check: setting the series.
void ListWithCheck(QPainter& p) {
    p.setPen(Pen(QColor(90, 90, 100)));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 0.5, 12, 14));
    for (int row = 0; row < 4; ++row) {
        const double y = 3.5 + row * 3;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 60, 160));
        p.drawRect(QRectF(3, y - 0.5, 1.5, 1.5));
        p.setPen(Pen(QColor(60, 70, 90)));
        p.drawLine(QPointF(6, y + 0.25), QPointF(row % 2 ? 9.5 : 11.5, y + 0.25));
    }
    Check(p, {8.5, 12}, {11.5, 15}, {16.5, 8}, 2.2, QColor(60, 200, 60), QColor(10, 90, 10));
}

// A red cross: closing the dialog.
void Cross(QPainter& p) {
    QPainterPath cross;
    cross.moveTo(4, 4);
    cross.lineTo(14, 14);
    cross.moveTo(14, 4);
    cross.lineTo(4, 14);
    p.strokePath(cross, Pen(QColor(120, 10, 10), 4.6));
    p.strokePath(cross, Pen(QColor(228, 40, 30), 2.6));
}

// A green check mark: the OK of a dialog.
void Tick(QPainter& p) {
    Check(p, {3, 9}, {7, 13.5}, {15, 3.5}, 2.8, QColor(40, 190, 50), QColor(0, 90, 10));
}

QImage Draw(const std::function<void(QPainter&)>& draw, bool smoothed) {
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, smoothed);
    draw(p);
    return image;
}

// The shape's pixels are those of the unsmoothed drawing, whose edges fall on whole
// pixels by exact arithmetic; a threshold on smoothed coverage would instead let the last
// level of anti-aliasing, which differs by processor, move a pixel in or out.
bool Covered(const QImage& shape, int x, int y) {
    return x >= 0 && y >= 0 && x < shape.width() && y < shape.height() && qAlpha(shape.pixel(x, y)) >= 128;
}

QRgb OverFace(QRgb c) {
    const int a = qAlpha(c);
    auto mix = [a](int fg, int bg) { return (fg * a + bg * (255 - a) + 127) / 255; };
    // ARGB32 is not premultiplied, so the channels are the colour itself.
    return qRgb(mix(qRed(c), kFace.red()), mix(qGreen(c), kFace.green()), mix(qBlue(c), kFace.blue()));
}

// Normal image at the left; at the right the classic greyed look of a disabled button:
// the shape in greys with a white relief one pixel down and right. The colours come from
// the smoothed drawing `art`, the pixels that the shape covers from the unsmoothed `shape`.
QImage Compose(const QImage& art, const QImage& shape) {
    QImage glyph(2 * kSide, kSide, QImage::Format_RGB32);
    glyph.fill(kGlyphBackground);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            if (Covered(shape, x, y)) {
                const QRgb c = OverFace(art.pixel(x, y));
                glyph.setPixel(x, y, c);
                const int grey = 120 + qGray(c) * 90 / 255;
                glyph.setPixel(kSide + x, y, qRgb(grey, grey, grey));
            } else if (Covered(shape, x - 1, y - 1)) {
                glyph.setPixel(kSide + x, y, qRgb(255, 255, 255));
            }
        }
    return glyph;
}

}  // namespace

std::vector<NamedImage> ButtonGlyphs() {
    const std::pair<const char*, std::function<void(QPainter&)>> glyphs[] = {
        {"glyph_result.bmp", Calculator}, {"glyph_exit.bmp", Exit},   {"glyph_clear.bmp", Eraser},
        {"glyph_set.bmp", ListWithCheck}, {"glyph_close.bmp", Cross}, {"glyph_ok.bmp", Tick},
    };
    std::vector<NamedImage> result;
    for (const auto& [name, draw] : glyphs)
        result.push_back({QString::fromLatin1(name), Compose(Draw(draw, true), Draw(draw, false)), {}});
    return result;
}

}  // namespace picgen
