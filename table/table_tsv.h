#pragma once
// The table as tab-separated text with a header line.

#include <ostream>
#include <vector>

#include "table_rows.h"

namespace morx::table {

// The rows of the options, each written as it is made.
void WriteTsv(std::ostream& out, const TableOptions& options);

// The n6, m6 and k6 hints of a diameter on one line; nothing, and false, when the deviation
// table has no row for it.
bool WriteHints(std::ostream& out, std::int32_t d);

}  // namespace morx::table
