#include "picture_files.h"

#include <QBuffer>
#include <QSet>
#include <algorithm>

#include "glyphs.h"
#include "ico_writer.h"
#include "icons.h"
#include "indexed_image.h"
#include "splash_pictures.h"

namespace picgen {
namespace {

constexpr qsizetype kBitmapColours = 256;

// Every colour of an opaque picture, in the order of their values.
QList<QRgb> OwnColours(const QImage& picture) {
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) colours.insert(picture.pixel(x, y) | 0xff000000u);
    QList<QRgb> sorted(colours.begin(), colours.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

}  // namespace

std::vector<PictureFile> PictureFiles() {
    std::vector<PictureFile> files;
    for (NamedImage& picture : SplashPictures())
        files.push_back({picture.fileName, picture.image, Reduction::Table, picture.table});
    // Few enough colours to keep every one exactly.
    for (NamedImage& glyph : ButtonGlyphs())
        files.push_back({glyph.fileName, glyph.image, Reduction::None, {}});
    const QImage program = ProgramIcon(32);
    files.push_back({"program.ico", program, Reduction::SixteenColours, {}});
    files.push_back({"program.png", program, Reduction::SixteenColours, {}});
    for (int size : {48, 64, 128})
        files.push_back({QStringLiteral("program-%1.png").arg(size), ProgramIcon(size), Reduction::None, {}});
    // The small sizes of the window icon, drawn for their grids.
    for (int size : {16, 20, 24})
        files.push_back({QStringLiteral("program-%1.png").arg(size), ProgramIcon(size), Reduction::None, {}});
    files.push_back({"viewer.ico", ViewerIcon(32), Reduction::SixteenColours, {}});
    // The sizes Windows asks of a program's icon, for its file, shortcuts and installer.
    std::vector<QImage> family;
    for (int size : {16, 20, 24, 32, 40, 48, 64, 256}) family.push_back(ProgramIcon(size));
    files.push_back({"program-windows.ico", family.front(), Reduction::None, {}, family});
    for (PictureFile& file : files) {
        file.drawn = file.drawn.convertToFormat(QImage::Format_ARGB32);
        for (QImage& image : file.family) image = image.convertToFormat(QImage::Format_ARGB32);
    }
    return files;
}

QRgb FileColour(const PictureFile& file, QRgb drawn) {
    switch (file.reduction) {
        case Reduction::Table:
            return ReducedColour(drawn, file.table);
        case Reduction::SixteenColours:
            return IconColour(drawn);
        case Reduction::None:
            break;
    }
    return qAlpha(drawn) == 0 ? 0u : drawn;
}

QByteArray FileBytes(const PictureFile& file) {
    if (!file.family.empty()) return IconFamily(file.family);
    if (file.fileName.endsWith(".ico")) return SixteenColourIcon(file.drawn);
    if (file.fileName.endsWith(".bmp")) {
        if (file.reduction == Reduction::Table) return Encoded(ToIndexed8(file.drawn, file.table), "BMP");
        const QList<QRgb> own = OwnColours(file.drawn);
        return own.size() <= kBitmapColours ? Encoded(ToIndexed8(file.drawn, own), "BMP") : QByteArray();
    }
    return Encoded(file.reduction == Reduction::SixteenColours ? AsSixteenColours(file.drawn) : file.drawn,
                   "PNG");
}

}  // namespace picgen
