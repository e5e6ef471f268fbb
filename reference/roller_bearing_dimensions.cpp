// Boundary dimensions of the roller bearing series, as the makers' catalogues print them.

#include "reference/dimension_tables.h"

namespace morx {

std::span<const DimensionSeries> RollerBearingDimensions() { return {}; }

}  // namespace morx
