#pragma once
// The wall chart as a PDF file: one A4 landscape page per series node of the options.

#include <stdexcept>
#include <string>

#include "table_options.h"

namespace morx::table {

// The chart was not written. The text names the file and the cause; it is empty where the
// reader of standard output went away, which ends the program quietly.
class ChartError : public std::runtime_error {
public:
    ChartError(const std::string& text, int exitCode) : std::runtime_error(text), exitCode(exitCode) {}
    int exitCode;  // 2: the path holds something that is not a file to write; 1: the write failed
};

// Needs a QGuiApplication (for the fonts). The chart file "-" is standard output. A file is
// written through a temporary file that replaces it only when complete, so a failure leaves
// the previous file as it was; a path that holds anything but a regular file (or a link to
// one) is refused and left untouched.
void WriteChartPdf(const TableOptions& options);

}  // namespace morx::table
