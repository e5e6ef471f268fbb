#pragma once
// The table as numbers for a spreadsheet or a script: tab-separated, a header line, numbers
// with a point.

#include <ostream>

#include "table_rows.h"

namespace morx::table {

// Columns node, type, series, fit, d, force_t, puller_t, for the rows of the options, each
// written as it is made; with --formula the columns of the interference-fit estimate after them. The options
// must give the decimal separator "."; the numbers are the core's own texts behind the result lines.
void WriteValues(std::ostream& out, const TableOptions& options);

}  // namespace morx::table
