#pragma once
// The ten pictures of the title screen, in their order and at their sizes.
#include <vector>

#include "named_image.h"

namespace picgen {

// Opaque pictures on the black ground of the title screen.
std::vector<NamedImage> SplashPictures();

}  // namespace picgen
