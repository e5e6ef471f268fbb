// morx-picgen: draws every picture of the program and writes the files that
// resources/morx.qrc bundles: the splash pictures and button glyphs as 256-colour
// bitmaps, the program and viewer icons as 16-colour icons, and the program icon as PNG
// at the sizes of the desktop's icon theme.
//   morx-picgen <output folder>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "glyphs.h"
#include "ico_writer.h"
#include "icons.h"
#include "indexed_image.h"
#include "splash_pictures.h"

namespace {

bool Save(const QImage& image, const QString& path) {
    if (image.save(path)) return true;
    std::fprintf(stderr, "morx-picgen: cannot write %s\n", qPrintable(path));
    return false;
}

bool SaveBytes(const QByteArray& bytes, const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) return true;
    std::fprintf(stderr, "morx-picgen: cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Drawing needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
    for (const auto& picture : picgen::SplashPictures())
        ok &= Save(picgen::ToIndexed8(picture.image), out.filePath(picture.fileName));
    for (const auto& glyph : picgen::ButtonGlyphs())
        ok &= Save(picgen::ToIndexed8(glyph.image, {picgen::kGlyphBackground}), out.filePath(glyph.fileName));

    const QImage program = picgen::ProgramIcon(32);
    ok &= SaveBytes(picgen::SixteenColourIcon(program), out.filePath("program.ico"));
    ok &= Save(picgen::AsSixteenColours(program), out.filePath("program.png"));
    for (int size : {48, 64, 128})
        ok &= Save(picgen::ProgramIcon(size), out.filePath(QStringLiteral("program-%1.png").arg(size)));
    ok &= SaveBytes(picgen::SixteenColourIcon(picgen::ViewerIcon(32)), out.filePath("viewer.ico"));
    return ok ? 0 : 1;
}
