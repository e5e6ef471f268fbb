#pragma once
// The table as numbers for a spreadsheet or a script: tab-separated, a header line, numbers
// with a point.

#include <ostream>
#include <vector>

#include "table_rows.h"

namespace morx::table {

// Columns node, type, series, fit, d, force_t, puller_t. The rows must have been built with
// the decimal separator "."; the numbers are the core's own texts behind the result lines.
void WriteValues(std::ostream& out, const std::vector<TableRow>& rows);

}  // namespace morx::table
