#include "app/style_pictures.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace morx {

namespace {

constexpr int kMostPictures = 32;  // a few controls in a few states; more means the palettes changed

bool IsWhole(qreal value) { return value == std::round(value); }

// Whether pixels copied from a picture land where the style would have drawn them: the painter
// maps the widget onto whole device pixels, at a whole ratio, and draws plainly.
bool Copyable(const QRect& area, const QPainter& painter) {
    const qreal ratio = painter.device()->devicePixelRatio();
    const QTransform& toDevice = painter.deviceTransform();
    return !area.isEmpty() && ratio >= 1 && IsWhole(ratio) && toDevice.type() <= QTransform::TxScale &&
           toDevice.m11() == ratio && toDevice.m22() == ratio && IsWhole(toDevice.dx()) &&
           IsWhole(toDevice.dy()) && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

}  // namespace

StylePictures::Picture StylePictures::Make(const QSize& size, qreal ratio, const Draw& draw) {
    Picture picture;
    picture.pixels = QPixmap(size * ratio);
    picture.pixels.setDevicePixelRatio(ratio);
    picture.pixels.fill(Qt::transparent);
    {
        QPainter painter(&picture.pixels);
        draw(QRect(QPoint(0, 0), size), &painter);
    }
    // The corner squares must hold every pixel through which the background shows.
    const QImage image = picture.pixels.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = image.width();
    const int height = image.height();
    int corner = 0;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) == 255) continue;
            corner = std::max(corner, std::max(std::min(x + 1, width - x), std::min(y + 1, height - y)));
        }
    }
    const int side = static_cast<int>(std::ceil(corner / ratio));
    picture.corner = 2 * side < std::min(size.width(), size.height()) ? side : -1;
    // What is copied is opaque: without its alpha the copy is a plain copy of rows.
    picture.pixels = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
    picture.pixels.setDevicePixelRatio(ratio);
    return picture;
}

void StylePictures::Paint(const QString& key, const QRect& area, QPainter* painter, const Draw& draw) {
    if (!Copyable(area, *painter)) {
        draw(area, painter);
        return;
    }
    const qreal ratio = painter->device()->devicePixelRatio();
    const QString sized =
        QStringLiteral("%1 %2x%3@%4").arg(key).arg(area.width()).arg(area.height()).arg(ratio);
    auto found = pictures_.constFind(sized);
    if (found == pictures_.constEnd()) {
        if (pictures_.size() >= kMostPictures) pictures_.clear();
        found = pictures_.insert(sized, Make(area.size(), ratio, draw));
    }
    const Picture& picture = found.value();
    if (picture.corner < 0) {
        draw(area, painter);
        return;
    }
    const int side = picture.corner;
    const int width = area.width();
    const int height = area.height();
    const auto copy = [&](const QRect& part) {  // `part` of the picture, in the widget's pixels
        if (part.isEmpty()) return;
        const QRect source(part.topLeft() * ratio, part.size() * ratio);
        painter->drawPixmap(part.translated(area.topLeft()), picture.pixels, source);
    };
    copy(QRect(side, 0, width - 2 * side, side));
    copy(QRect(0, side, width, height - 2 * side));
    copy(QRect(side, height - side, width - 2 * side, side));
    if (side == 0) return;
    for (const QPoint corner : {QPoint(0, 0), QPoint(width - side, 0), QPoint(0, height - side),
                                QPoint(width - side, height - side)}) {
        painter->save();
        painter->setClipRect(QRect(area.topLeft() + corner, QSize(side, side)), Qt::IntersectClip);
        draw(area, painter);
        painter->restore();
    }
}

}  // namespace morx
