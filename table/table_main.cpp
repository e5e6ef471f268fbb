// morx-table: the result lines of the Result command for a node or the whole catalogue,
// every fit and every valid diameter, as a table an engineer can print or check. The wall
// chart is drawn by the chart program beside it, so that printing the table loads no
// graphics toolkit at all.

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>

#include "checked_output.h"
#include "files/process_start.h"
#include "find_tsv.h"
#include "program_beside.h"
#include "table_options.h"
#include "table_rows.h"
#include "table_tsv.h"
#include "table_values.h"

namespace {
constexpr const char* kChartProgram = "morx-table-chart";
}

int main(int argc, char** argv) {
    using namespace morx::table;
    morx::PrepareProcess();
    std::ios::sync_with_stdio(false);
    const auto options = ReadCommandLine(argc, argv);
    if (!options) return 2;
    CheckedStandardOutput output(options->encoding);
    if (options->findText) {
        // As grep: 0 when something matched, 1 when nothing did, 2 for trouble.
        const auto matches = options->prefix ? morx::SearchDesignations(*options->findText).matches
                                             : morx::FindDesignations(*options->findText);
        WriteMatches(std::cout, matches, options->separator);
        if (OutputExitCode(output.Finish(), "the matches") != 0) return 2;
        return matches.empty() ? 1 : 0;
    }
    if (options->help) {
        std::cout << Usage();
    } else if (options->version) {
        std::cout << "morx-table " MORX_VERSION "\n";
    } else if (options->chartFile) {
        // The chart program would find /dev/null there and write the chart into it.
        if (*options->chartFile == "-" && morx::StandardDescriptorWasClosed(1)) {
            std::cerr << "morx-table: --chart: cannot write the chart to standard output: "
                      << std::strerror(EBADF) << '\n';
            return 1;
        }
        // Same arguments, same environment: the chart program reads them as this one did.
        std::string failure;
        int endingSignal = 0;
        const int exitCode = RunProgramBeside(kChartProgram, argc, argv, failure, endingSignal);
#ifndef _WIN32
        if (endingSignal == SIGPIPE) {
            // The reader has all it wanted, as when `| head` has read its lines: this program
            // ends as the chart program did, as the table itself would.
            std::signal(SIGPIPE, SIG_DFL);
            std::raise(SIGPIPE);
            return 1;
        }
#endif
        if (exitCode < 0) {
            // The command line was sound; the chart could not be made, as when it cannot be written.
            std::cerr << "morx-table: --chart: the chart program " << kChartProgram
                      << " beside morx-table: " << failure << '\n';
            return 1;
        }
        return exitCode;
    } else if (options->hintsDiameter) {
        // As --find: 1 when there is nothing to print for the diameter.
        const bool found = WriteHints(std::cout, *options->hintsDiameter);
        if (OutputExitCode(output.Finish(), "the table") != 0) return 1;
        return found ? 0 : 1;
    } else if (options->values) {
        WriteValues(std::cout, *options);
    } else {
        WriteTsv(std::cout, *options);
    }
    return OutputExitCode(output.Finish(), options->help      ? "the usage"
                                           : options->version ? "the version"
                                                              : "the table");
}
