#include "resources/glyph_icon.h"

#include <QAbstractButton>
#include <QImage>
#include <QPixmap>

#include "resources/bundled_picture.h"

namespace morx {
namespace {

QPixmap Transparent(const QImage& half, QRgb background) {
    QImage image = half.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xff000000u) == background) line[x] = qRgba(0, 0, 0, 0);
    }
    return QPixmap::fromImage(image);
}

}  // namespace

QIcon GlyphIcon(const QString& resourcePath) {
    const QImage glyph = BundledImage(resourcePath);
    QIcon icon;
    if (glyph.isNull()) return icon;
    const int side = glyph.width() / 2;
    const QRgb background = glyph.pixel(0, glyph.height() - 1) | 0xff000000u;
    icon.addPixmap(Transparent(glyph.copy(0, 0, side, glyph.height()), background), QIcon::Normal);
    icon.addPixmap(Transparent(glyph.copy(side, 0, side, glyph.height()), background), QIcon::Disabled);
    return icon;
}

void SetGlyph(QAbstractButton& button, const QString& resourcePath) {
    button.setIcon(GlyphIcon(resourcePath));
    button.setIconSize(QSize(18, 18));
}

}  // namespace morx
