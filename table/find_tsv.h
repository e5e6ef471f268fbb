#pragma once
// The matches of the designation finder as tab-separated text with a header line.

#include <ostream>
#include <vector>

#include "reference/designation_finder.h"

namespace morx::table {

void WriteMatches(std::ostream& out, const std::vector<DesignationMatch>& matches);

}  // namespace morx::table
