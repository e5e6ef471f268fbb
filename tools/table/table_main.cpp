// morx-table: the result lines of the Result command for a node or the whole catalogue,
// every fit and every valid diameter, as a table an engineer can print or check.

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "table_options.h"
#include "table_rows.h"
#include "table_tsv.h"

namespace {

// The decimal separator of the user's numeric locale; the program itself then computes
// and prints in the "C" locale and uses the separator explicitly.
std::string LocaleSeparator() {
    std::string separator = ".";
    if (std::setlocale(LC_NUMERIC, "")) {
        const char* point = std::localeconv()->decimal_point;
        if (point && *point) separator = point;
    }
    std::setlocale(LC_NUMERIC, "C");
    return separator;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace morx::table;
    std::ios::sync_with_stdio(false);
    TableOptions options;
    try {
        options = ParseTableOptions(std::vector<std::string>(argv + 1, argv + argc), LocaleSeparator());
    } catch (const UsageError& error) {
        std::cerr << "morx-table: " << error.what() << '\n';
        return 2;
    }
    if (options.help) {
        std::cout << Usage();
    } else if (options.hintsDiameter) {
        WriteHints(std::cout, *options.hintsDiameter);
    } else {
        WriteTsv(std::cout, BuildRows(options), options.designations);
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
