#pragma once
// Whether committed picture files are what the generator draws. The files are decoded and
// compared colour by colour, never byte by byte: the last level of anti-aliasing depends
// on the processor (the toolkit picks its blending code by processor, the maths library
// its sine and cosine), so the same drawing differs by a level here and there from one
// machine to another.
#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

#include "picture_files.h"

namespace picgen {

// The largest difference of one channel (premultiplied, in levels of 255) between the
// drawings of one picture on different processors, as measured with
// tools/picgen/measure_tolerance.sh.
inline constexpr int kRenderingTolerance = 1;

// Empty when every pixel of `committed` is the colour that the file shows for the drawn
// pixel with each of its channels moved by at most `tolerance`; otherwise what differs.
// A palette picture is thereby compared by its colours, not by its palette indices.
QString PictureMismatch(const PictureFile& file, const QImage& committed, int tolerance);

// What differs between `folder` and the files: a file missing or extra, a size, a pixel.
QStringList FolderMismatches(const std::vector<PictureFile>& files, const QString& folder, int tolerance);

}  // namespace picgen
