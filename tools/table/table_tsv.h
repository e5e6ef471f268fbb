#pragma once
// The table as tab-separated text with a header line.

#include <ostream>
#include <vector>

#include "table_rows.h"

namespace morx::table {

void WriteTsv(std::ostream& out, const std::vector<TableRow>& rows, bool designations);

// The n6, m6 and k6 hints of a diameter on one line; empty texts when it is in no row.
void WriteHints(std::ostream& out, std::int32_t d);

}  // namespace morx::table
