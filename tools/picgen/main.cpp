// morx-picgen: draws every picture of the program and writes the files that
// resources/morx.qrc bundles: the splash pictures and button glyphs as 256-colour
// bitmaps, the program and viewer icons as 16-colour icons, and the program icon as PNG
// at the sizes of the desktop's icon theme.
//   morx-picgen <output folder>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "picture_files.h"

int main(int argc, char** argv) {
    // Drawing needs no screen, and the desktop's own platform would bring in its settings.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: morx-picgen <output folder>\n");
        return 2;
    }
    const QDir out(args[1]);
    if (!out.mkpath(".")) {
        std::fprintf(stderr, "morx-picgen: cannot create %s\n", qPrintable(args[1]));
        return 1;
    }
    bool ok = true;
    for (const picgen::PictureFile& picture : picgen::PictureFiles()) {
        const QByteArray bytes = picgen::FileBytes(picture);
        if (bytes.isEmpty()) {
            std::fprintf(stderr, "morx-picgen: %s has more colours than its bitmap can hold\n",
                         qPrintable(picture.fileName));
            ok = false;
            continue;
        }
        QFile file(out.filePath(picture.fileName));
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) continue;
        std::fprintf(stderr, "morx-picgen: cannot write %s\n", qPrintable(file.fileName()));
        ok = false;
    }
    return ok ? 0 : 1;
}
