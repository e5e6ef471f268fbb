#pragma once
// The command line of morx-table.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "calc/real6.h"
#include "output_encoding.h"

namespace morx::table {

struct TableOptions {
    bool help = false;
    bool version = false;
    bool all = false;                           // every series node
    std::optional<std::int32_t> node;           // one node
    std::optional<std::string> diameterText;    // --d: the field's exact text, one row per fit
    std::optional<std::int32_t> hintsDiameter;  // --hints: the fit hints alone
    std::optional<std::vector<Real6>> series;   // a user series instead of the standard one
    std::string separator;                      // decimal separator of output and --series
    bool designations = false;                  // the designation columns
    bool values = false;                        // --values: the results as numbers
    bool formula = false;                       // --formula: with --values, the interference-fit estimate
    std::optional<std::string> chartFile;       // --chart: the wall chart as PDF instead of the table
    std::optional<std::string> findText;        // --find: the designations that match, instead of the table
    bool prefix = false;  // --prefix: with --find, the rows that only begin with TEXT too
    OutputEncoding encoding = OutputEncoding::Utf8;  // --encoding: of the text on standard output
};

// A bad command line; the text names the argument.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `localeSeparator` is used when --separator is not given.
TableOptions ParseTableOptions(const std::vector<std::string>& args, const std::string& localeSeparator);

std::string Usage();

// The decimal separator of the user's numeric locale. Leaves LC_NUMERIC at "C": the program
// computes and prints in the "C" locale and uses the separator explicitly.
std::string LocaleSeparator();

// The options of the command line; a bad one is reported on standard error as
// "morx-table: ..." and gives nothing.
std::optional<TableOptions> ReadCommandLine(int argc, char** argv);

}  // namespace morx::table
