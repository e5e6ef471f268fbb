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

QIcon ProgramIcon() {
    // Decoded once: the application and each window that sets it share the same pictures.
    // The small sizes are drawn for their grids: a title bar or a list shows one of them, not
    // the 32-pixel picture shrunk.
    static const QIcon icon = [] {
        QIcon decoded = BundledIcon(QStringLiteral(":/images/program.png"));
        for (int size : {16, 20, 24})
            decoded.addPixmap(BundledPixmap(QStringLiteral(":/images/program-%1.png").arg(size)));
        return decoded;
    }();
    return icon;
}

}  // namespace morx
