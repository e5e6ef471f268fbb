#pragma once
// The wall chart as a PDF file: one A4 landscape page per series node of the options.

#include <stdexcept>

#include "table_options.h"

namespace morx::table {

// The file could not be written; the text names it and the cause.
class ChartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Needs a QGuiApplication (for the fonts). The file appears only when every page is written.
void WriteChartPdf(const TableOptions& options);

}  // namespace morx::table
