#pragma once
// The ten pictures of the title screen, in their order and at their sizes.
#include <QImage>
#include <QString>
#include <vector>

namespace picgen {

struct NamedImage {
  QString fileName;
  QImage image;  // ARGB32, opaque
};

std::vector<NamedImage> SplashPictures();

}  // namespace picgen
