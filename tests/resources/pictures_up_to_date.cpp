// The committed pictures are what morx-picgen draws, so that a changed drawing cannot go
// out without its pictures. Run by the test resources.pictures_up_to_date:
//   pictures_up_to_date <folder of the committed pictures> [--tolerance LEVELS]
// The tolerance defaults to the measured one; tools/picgen/measure_tolerance.sh lowers it
// to find what another processor needs.
#include <QGuiApplication>
#include <cstdio>

#include "picture_check.h"
#include "picture_files.h"

int main(int argc, char** argv) {
    // Drawn exactly as morx-picgen draws.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    int tolerance = picgen::kRenderingTolerance;
    if (args.size() == 4 && args[2] == "--tolerance") {
        bool ok = false;
        tolerance = args[3].toInt(&ok);
        if (!ok || tolerance < 0) args.clear();
    } else if (args.size() != 2) {
        args.clear();
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: pictures_up_to_date <folder> [--tolerance LEVELS]\n");
        return 2;
    }
    const QStringList mismatches = picgen::FolderMismatches(picgen::PictureFiles(), args[1], tolerance);
    for (const QString& mismatch : mismatches) std::printf("%s\n", qPrintable(mismatch));
    if (mismatches.isEmpty()) return 0;
    std::printf("The pictures are not what morx-picgen draws: rebuild the target morx-pictures.\n");
    return 1;
}
