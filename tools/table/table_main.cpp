// morx-table: the result lines of the Result command for a node or the whole catalogue,
// every fit and every valid diameter, as a table an engineer can print or check, or drawn
// as a wall chart in PDF.

#include <QGuiApplication>
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "chart_pdf.h"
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

// The chart needs the toolkit's fonts, hence a GUI application, but no display: without a
// platform of the user's choosing it draws offscreen. The toolkit sees no arguments of ours.
int DrawChart(const morx::table::TableOptions& options, char* program) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char* argv[] = {program, nullptr};
    QGuiApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");  // the toolkit took the user's locale; numbers stay as elsewhere
    try {
        morx::table::WriteChartPdf(options);
    } catch (const morx::table::ChartError& error) {
        std::cerr << "morx-table: " << error.what() << '\n';
        return 2;
    }
    return 0;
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
    } else if (options.chartFile) {
        return DrawChart(options, argv[0]);
    } else if (options.hintsDiameter) {
        WriteHints(std::cout, *options.hintsDiameter);
    } else {
        WriteTsv(std::cout, BuildRows(options), options.designations);
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
