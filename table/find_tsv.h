#pragma once
// The matches of the designation finder as tab-separated text with a header line.

#include <ostream>
#include <string_view>
#include <vector>

#include "reference/designation_finder.h"

namespace morx::table {

// D, B and T are written with the decimal separator; empty where a bearing has none.
void WriteMatches(std::ostream& out, const std::vector<DesignationMatch>& matches,
                  std::string_view separator);

}  // namespace morx::table
