#include "picture_check.h"

#include <QDir>
#include <QImageReader>
#include <algorithm>
#include <cstdlib>

namespace picgen {
namespace {

bool WithinTolerance(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance && std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

// Whether some drawn pixel within `tolerance` of `drawn` (premultiplied, channel by
// channel) is shown by the file as `shown`.
bool Explains(const PictureFile& file, QRgb drawn, QRgb shown, int tolerance) {
    const QRgb premultiplied = qPremultiply(drawn);
    if (file.reduction == Reduction::None)
        return WithinTolerance(premultiplied, qPremultiply(shown), tolerance);
    const auto channel = [tolerance](int level, int step, int top) {
        return std::clamp(level + step, 0, top);
    };
    for (int da = -tolerance; da <= tolerance; ++da) {
        const int a = channel(qAlpha(premultiplied), da, 255);
        for (int dr = -tolerance; dr <= tolerance; ++dr)
            for (int dg = -tolerance; dg <= tolerance; ++dg)
                for (int db = -tolerance; db <= tolerance; ++db) {
                    const QRgb moved =
                        qRgba(channel(qRed(premultiplied), dr, a), channel(qGreen(premultiplied), dg, a),
                              channel(qBlue(premultiplied), db, a), a);
                    if (FileColour(file, qUnpremultiply(moved)) == shown) return true;
                }
    }
    return false;
}

QString Hex(QRgb c) { return QStringLiteral("#%1").arg(c, 8, 16, QLatin1Char('0')); }

// Each image of an icon family against its drawing, in the file's order.
QStringList FamilyMismatches(const PictureFile& file, const QString& path, int tolerance) {
    QImageReader reader(path, "ico");
    if (reader.imageCount() != int(file.family.size()))
        return {QStringLiteral("%1: %2 images, drawn %3")
                    .arg(file.fileName)
                    .arg(reader.imageCount())
                    .arg(file.family.size())};
    QStringList mismatches;
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        const QImage drawn = file.family[i];
        const PictureFile one{QStringLiteral("%1 (%2 pixels)").arg(file.fileName).arg(drawn.width()),
                              drawn,
                              file.reduction,
                              file.table,
                              {}};
        if (QString m = PictureMismatch(one, reader.read(), tolerance); !m.isEmpty()) mismatches << m;
    }
    return mismatches;
}

}  // namespace

QString PictureMismatch(const PictureFile& file, const QImage& committed, int tolerance) {
    if (committed.isNull()) return file.fileName + ": cannot be read";
    if (committed.size() != file.drawn.size())
        return QStringLiteral("%1: %2 x %3 pixels, drawn %4 x %5")
            .arg(file.fileName)
            .arg(committed.width())
            .arg(committed.height())
            .arg(file.drawn.width())
            .arg(file.drawn.height());
    const QImage shown = committed.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    QString first;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb drawn = file.drawn.pixel(x, y);
            const QRgb pixel = qAlpha(shown.pixel(x, y)) == 0 ? 0u : shown.pixel(x, y);
            if (FileColour(file, drawn) == pixel || Explains(file, drawn, pixel, tolerance)) continue;
            if (differing++ == 0)
                first = QStringLiteral("(%1, %2) is %3, drawn %4").arg(x).arg(y).arg(Hex(pixel), Hex(drawn));
        }
    if (differing == 0) return {};
    return QStringLiteral("%1: %2 pixels differ from the drawing by more than %3 levels, the first %4")
        .arg(file.fileName)
        .arg(differing)
        .arg(tolerance)
        .arg(first);
}

QStringList FolderMismatches(const std::vector<PictureFile>& files, const QString& folder, int tolerance) {
    const QDir dir(folder);
    QStringList mismatches, drawnNames;
    for (const PictureFile& file : files) {
        drawnNames << file.fileName;
        if (!dir.exists(file.fileName)) {
            mismatches << file.fileName + ": missing";
            continue;
        }
        if (!file.family.empty()) {
            mismatches << FamilyMismatches(file, dir.filePath(file.fileName), tolerance);
            continue;
        }
        if (QString m = PictureMismatch(file, QImage(dir.filePath(file.fileName)), tolerance); !m.isEmpty())
            mismatches << m;
    }
    for (const QString& name : dir.entryList(QDir::Files))
        if (!drawnNames.contains(name)) mismatches << name + ": not drawn by morx-picgen";
    return mismatches;
}

}  // namespace picgen
