#pragma once
// Every file that morx-picgen writes: the picture as drawn, and how its file reduces it.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>
#include <vector>

namespace picgen {

enum class Reduction {
    None,            // the drawing itself; a bitmap of it holds its own colours, 256 at most
    Table,           // the nearest colours of a table of 256
    SixteenColours,  // the sixteen icon colours and a transparency mask
};

struct PictureFile {
    QString fileName;  // its suffix says the format: .bmp, .ico or .png
    QImage drawn;      // ARGB32, as drawn, before any reduction; an icon family's first image
    Reduction reduction;
    QList<QRgb> table;                // Table: the colours
    std::vector<QImage> family = {};  // an icon family (.ico): every image, each drawn at its size
};

// In the order written.
std::vector<PictureFile> PictureFiles();

// The colour that the file shows for a drawn ARGB32 pixel; 0 where it is transparent.
QRgb FileColour(const PictureFile& file, QRgb drawn);

// The file's contents; empty for a bitmap without reduction whose drawing has more than
// 256 colours.
QByteArray FileBytes(const PictureFile& file);

}  // namespace picgen
