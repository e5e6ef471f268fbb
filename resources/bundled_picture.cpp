#include "resources/bundled_picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace morx {

QImage BundledImage(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap BundledPixmap(const QString& path) { return QPixmap::fromImage(BundledImage(path)); }

QIcon BundledIcon(const QString& path) { return QIcon(BundledPixmap(path)); }

QIcon ProgramIcon() { return BundledIcon(QStringLiteral(":/images/program.png")); }

}  // namespace morx
