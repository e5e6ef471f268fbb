#pragma once
// Pictures bundled with the programs, decoded without asking the image plugins.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace morx {

// Decodes a PNG or BMP by the handler its file suffix names; both are built into the toolkit.
// Left to detect the format itself, the toolkit would first load every image plugin it has
// (and the libraries behind them) to ask each whether it reads the file: a cost at every
// start-up for pictures whose format is known. A null image when the file cannot be read.
QImage BundledImage(const QString& path);

QPixmap BundledPixmap(const QString& path);

// The icon of the one picture (e.g. a window's icon).
QIcon BundledIcon(const QString& path);

// The program's icon, as every window of the program shows it.
QIcon ProgramIcon();

}  // namespace morx
