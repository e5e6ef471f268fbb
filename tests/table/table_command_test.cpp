#include <gtest/gtest.h>

#include <regex>

#include "calc/catalogue.h"
#include "calc/result_command.h"
#include "calc/result_texts.h"
#include "run_table.h"

namespace morx {
namespace {

using test_support::RunTable;
using test_support::TsvRows;

const char* const kFitNames[] = {"n6", "m6", "k6"};

// The line the Result command writes for a row, computed here in the test's own process.
std::string ExpectedLine(int node, int fit, const std::string& text, bool force,
                         const std::string& separator) {
    MainState state;
    state.DecimalSeparator = separator;
    state.NodeIndex = node;
    state.MinValue = Catalogue()[node].dMin;
    state.MaxValue = Catalogue()[node].dMax;
    state.SpinEdit1Text = text;
    state.SelectedFit = static_cast<Fit>(fit);
    state.N16Checked = force;
    ResultCommand(state);
    return state.Label1Caption;
}

TEST(TableCommand, AllPrintsEverySeriesNodeFitAndDiameterInOrder) {
    const auto run = RunTable({"--all", "--separator", ","});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto rows = TsvRows(run.out);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (std::vector<std::string>{"node", "fit", "d", "force", "puller"}));
    std::size_t next = 1;
    for (const CatalogueNode& node : Catalogue()) {
        if (!node.series) continue;
        for (int fit = 0; fit < 3; ++fit) {
            for (int d = node.dMin; d <= node.dMax; d += 5, ++next) {
                ASSERT_LT(next, rows.size());
                const std::string text = std::to_string(d);
                EXPECT_EQ(rows[next],
                          (std::vector<std::string>{std::to_string(node.index), kFitNames[fit], text,
                                                    ExpectedLine(node.index, fit, text, true, ","),
                                                    ExpectedLine(node.index, fit, text, false, ",")}));
            }
        }
    }
    EXPECT_EQ(next, rows.size());
}

TEST(TableCommand, WorkedExampleRow) {
    const auto run = RunTable({"--node", "10", "--separator", ",", "--designations"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto rows = TsvRows(run.out);
    EXPECT_EQ(rows[0].size(), 9u);
    EXPECT_EQ(rows[0][5], "designations");
    EXPECT_EQ(rows[0][6], "gost");
    EXPECT_EQ(rows[0][7], "iso");
    EXPECT_EQ(rows[0][8], "dimensions");
    EXPECT_EQ(rows.size(), 1u + 3 * 41);
    EXPECT_EQ(rows[5], (std::vector<std::string>{"10", "n6", "40", "Сила распрессовки P=2,600 т.",
                                                 "Необходим съемник 3 т.", "208  ", "ГОСТ  8338-75", "6208  ",
                                                 "40×80×18  "}));
}

// The iso column lists the analogue of each designation of the line in its order, "-" for one
// without, and nothing where the line lists nothing.
TEST(TableCommand, IsoColumnFollowsTheDesignationLine) {
    const std::pair<std::vector<std::string>, std::pair<std::string, std::string>> cases[] = {
        {{"--node", "38", "--d", "40", "--designations"},
         {"2208  12208  32208  42208  ", "N208  NF208  NU208  NJ208  "}},
        {{"--node", "3", "--d", "20", "--designations"}, {"60204  80204  ", "6204-Z  6204-2Z  "}},
        {{"--node", "62", "--d", "950", "--designations"}, {"20979 / 950  ", "-  "}},
        {{"--node", "44", "--d", "330", "--designations"}, {"--  --  --  --", ""}},
    };
    for (const auto& [args, line] : cases) {
        const auto run = RunTable(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto rows = TsvRows(run.out);
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[1][5], line.first) << args[1];
        EXPECT_EQ(rows[1][7], line.second) << args[1];
    }
}

// The dimensions column gives "d×D×B" of each designation of the line in its order, "-" for one
// that no source settles, with the decimal separator in force; nothing where the line lists nothing.
TEST(TableCommand, DimensionsColumnFollowsTheDesignationLine) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--node", "3", "--d", "20", "--designations"}, "20×47×14  20×47×14  "},
        {{"--node", "14", "--d", "50", "--designations"},
         "50×90×20  50×90×20  50×100×21  "},  // 1210 111210 11210
        {{"--node", "9", "--d", "320", "--designations"}, "-  "},
        {{"--node", "44", "--d", "330", "--designations"}, ""},
    };
    for (const auto& [args, line] : cases) {
        const auto run = RunTable(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto rows = TsvRows(run.out);
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows[1][8], line) << args[1] << " " << args[3];
    }
}

TEST(TableCommand, SeparatorComesFromTheOptionOrTheLocale) {
    for (const auto& [args, expected] :
         {std::pair{std::vector<std::string>{"--node", "2", "--separator", "."},
                    "Сила распрессовки P=1.709 т."},
          {std::vector<std::string>{"--node", "2"}, "Сила распрессовки P=1.709 т."},  // the C locale
          {std::vector<std::string>{"--node", "2", "--separator", ","}, "Сила распрессовки P=1,709 т."}}) {
        const auto run = RunTable(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(TsvRows(run.out)[1][3], expected);
    }
}

TEST(TableCommand, UserSeriesIsParsedAsTheEditorParsesIt) {
    auto run = RunTable({"--node", "29", "--series", "1 2 3 5 10 15 30", "--separator", ","});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(TsvRows(run.out)[1][4], "Необходим съемник 15 т.");  // the standard table says 10

    run = RunTable({"--node", "10", "--series", "2,5  7,5", "--separator", ","});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto rows = TsvRows(run.out);
    EXPECT_EQ(rows[1][4], "Необходим съемник 2,5 т.");          // d = 20, P = 0.96
    EXPECT_EQ(rows[41][4], std::string(kPullerNotDetermined));  // d = 220, P above 7.5 and below 30

    run = RunTable({"--node", "10", "--series", "2.5 7.5", "--separator", "."});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(TsvRows(run.out)[1][4], "Необходим съемник 2.5 т.");
}

TEST(TableCommand, FieldTextRunsTheWholeCommand) {
    struct Case {
        const char* node;
        const char* text;
        const char* readAs;   // the text the command treats it as
        const char* message;  // the validation message, if any
    };
    const Case cases[] = {
        {"10", "17", "17", kDiameterOutOfRange},
        {"10", "23", "23", kDiameterNotMultipleOf5},
        {"10", "", "20", nullptr},  // no integer: the range minimum
        {"10", "abc", "20", nullptr},
        {"5", "5", "5", kNotASeries},
        {"5", "7", "7", kDiameterNotMultipleOf5},
    };
    for (const Case& c : cases) {
        const auto run = RunTable({"--node", c.node, "--d", c.text, "--separator", ","});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto rows = TsvRows(run.out);
        ASSERT_EQ(rows.size(), 4u) << c.text;
        for (int fit = 0; fit < 3; ++fit) {
            const auto& row = rows[fit + 1];
            EXPECT_EQ(row[1], kFitNames[fit]);
            EXPECT_EQ(row[2], c.text);
            EXPECT_EQ(row[3], ExpectedLine(std::stoi(c.node), fit, c.readAs, true, ","));
            EXPECT_EQ(row[4], ExpectedLine(std::stoi(c.node), fit, c.readAs, false, ","));
            if (c.message) {
                EXPECT_EQ(row[3], c.message);
                EXPECT_EQ(row[4], c.message);
            }
        }
    }
}

// The values and the sentences of the same command line, the sentences with a point.
TEST(TableCommand, ValuesMatchTheTextTableRowForRow) {
    struct Case {
        std::vector<std::string> values, text;
    };
    const Case cases[] = {
        {{"--all", "--values"}, {"--all", "--separator", "."}},
        {{"--all", "--values", "--series", "1 2,5 7", "--separator", ","},
         {"--all", "--series", "1 2.5 7", "--separator", "."}},
        {{"--node", "10", "--values", "--series", "2.5 7.5"}, {"--node", "10", "--series", "2.5 7.5"}},
    };
    const std::regex force("[0-9]+\\.[0-9]{3}"), capacity("[0-9]+(\\.[0-9]+)?");
    int hydraulic = 0, noForce = 0, noPuller = 0;
    for (const Case& c : cases) {
        const auto values = RunTable(c.values), text = RunTable(c.text);
        ASSERT_EQ(values.exitCode, 0) << values.err;
        ASSERT_EQ(text.exitCode, 0) << text.err;
        EXPECT_EQ(values.err, "");
        const auto valueRows = TsvRows(values.out), textRows = TsvRows(text.out);
        ASSERT_EQ(valueRows.size(), textRows.size()) << c.values[0];
        EXPECT_EQ(valueRows[0],
                  (std::vector<std::string>{"node", "type", "series", "fit", "d", "force_t", "puller_t"}));
        for (std::size_t i = 1; i < valueRows.size(); ++i) {
            const auto& v = valueRows[i];
            const auto& t = textRows[i];
            ASSERT_EQ(v.size(), 7u) << i;
            const CatalogueNode& node = Catalogue()[std::stoi(v[0])];
            EXPECT_EQ(v[0], t[0]) << i;
            EXPECT_EQ(v[1], TypeCaption(node)) << i;
            EXPECT_EQ(v[2], node.caption) << i;
            EXPECT_EQ(v[3], t[1]) << i;
            EXPECT_EQ(v[4], t[2]) << i;
            if (v[5].empty()) {
                ++noForce;
                EXPECT_EQ(t[3], kForceNotDetermined) << i;
            } else {
                EXPECT_TRUE(std::regex_match(v[5], force)) << v[5];
                EXPECT_EQ(t[3], kForcePrefix + v[5] + kTonnesSuffix) << i;
            }
            if (v[6] == "hydraulic") {
                ++hydraulic;
                EXPECT_EQ(t[4], kHydraulicVerdict) << i;
            } else if (v[6].empty()) {
                ++noPuller;
                EXPECT_EQ(t[4], kPullerNotDetermined) << i;
            } else {
                EXPECT_TRUE(std::regex_match(v[6], capacity)) << v[6];
                EXPECT_EQ(t[4], kPullerPrefix + v[6] + kTonnesSuffix) << i;
            }
        }
    }
    // Every kind of cell occurred.
    EXPECT_GT(hydraulic, 0);
    EXPECT_GT(noForce, 0);
    EXPECT_GT(noPuller, 0);
}

TEST(TableCommand, VersionIsTheProjectVersion) {
    const auto run = RunTable({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, std::string("morx-table ") + MORX_VERSION + "\n");
    EXPECT_TRUE(std::regex_match(MORX_VERSION, std::regex("[0-9]+\\.[0-9]+\\.[0-9]+")));
}

TEST(TableCommand, HintsOfADiameter) {
    auto run = RunTable({"--hints", "40"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "+0,033; +0,017\t+0,025; +0,009\t+0,018; +0,002\n");
}

// A diameter without deviation data printed a line of empty hints and exit code 0, as if
// found; it now prints nothing and exits with 1, as a search that found nothing. A text that
// is no diameter at all stays a bad command line.
TEST(TableCommand, HintsWithoutDeviationDataPrintNothingAndExitWithOne) {
    for (const std::string d : {"7", "0", "-5", "10000"}) {
        const auto run = RunTable({"--hints", d});
        EXPECT_EQ(run.exitCode, 1) << d;
        EXPECT_EQ(run.out, "") << d;
        EXPECT_EQ(run.err, "") << d;
    }
    const auto bad = RunTable({"--hints", "4O"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.out, "");
}

// An argument was quoted as typed: a line break split the error, an escape sequence reached
// the terminal. Control characters and bytes that are not UTF-8 now stand escaped.
TEST(TableCommand, ErrorLinesQuoteTheArgumentWithControlCharactersEscaped) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"--bogus\x1b[2J"}, "morx-table: '--bogus\\x1b[2J': unknown argument (see --help)\n"},
        {{"--node", "1\n0"}, "morx-table: --node: '1\\n0' is not a catalogue node (0 to 68)\n"},
        {{"--hints", "4\r0"}, "morx-table: --hints: '4\\r0' is not a whole diameter in mm\n"},
        {{"--all", "--series", "1 \t2"},
         "morx-table: --series: '\\t2' is not a capacity greater than 0 (decimal "
         "separator '.')\n"},
        {{"--node", "\xff\xfe"}, "morx-table: --node: '\\xff\\xfe' is not a catalogue node (0 to 68)\n"},
        {{"--node",
          "\xc2\x9b"
          "31m"},
         "morx-table: --node: '\\u009b31m' is not a catalogue node (0 to 68)\n"},
        {{"--node", "a\\b"}, "morx-table: --node: 'a\\\\b' is not a catalogue node (0 to 68)\n"},
        {{"--node", "Узел"}, "morx-table: --node: 'Узел' is not a catalogue node (0 to 68)\n"},
        // An argument of any length was quoted whole; now its first 200 characters, then "…".
        {{"--node", std::string(100000, 'x')},
         "morx-table: --node: '" + std::string(200, 'x') + "'\u2026 is not a catalogue node (0 to 68)\n"},
        {{"--node", std::string(200, 'x')},
         "morx-table: --node: '" + std::string(200, 'x') + "' is not a catalogue node (0 to 68)\n"},
        {{"--node", std::string(199, 'x') + "\n\xff\xff"},
         "morx-table: --node: '" + std::string(199, 'x') + "\\n'\u2026 is not a catalogue node (0 to 68)\n"},
        {{"--node", std::string(300, 'x') + "Ж"},
         "morx-table: --node: '" + std::string(200, 'x') + "'\u2026 is not a catalogue node (0 to 68)\n"},
        // --d alone was told that there is nothing to print.
        {{"--d", "40"}, "morx-table: --d: needs --node N\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const auto run = RunTable(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.err);
    }
}

// The separator was checked only against digits, signs, "E" and "e" and ASCII blanks: any
// other letter, a no-break space or a byte that is no character passed, and the table's
// numbers then read as words.
TEST(TableCommand, SeparatorIsOnePrintableCharacterThatIsNoBlankDigitSignOrLetter) {
    for (const std::string separator : {",", ".", "'", "/", "\u066b", "\u00b7", "_"}) {
        const auto run = RunTable({"--node", "10", "--separator", separator});
        EXPECT_EQ(run.exitCode, 0) << separator << run.err;
    }
    for (const std::string separator : {"a", "x", "Z", "\u00e9", "\u0436", "\u0663", "+", "-", "\u2212", " ",
                                        "\t", "\u00a0", "\u202f", "\xff", "\xc2", "\x7f", "5", "\u200b",
                                        // combining marks, which printed "P=0\u0301960 т."
                                        "\u0301", "\u20dd", "\u0483", "\u1dc0", "\ufe20"}) {
        const auto run = RunTable({"--node", "10", "--separator", separator});
        EXPECT_EQ(run.exitCode, 2) << separator;
        EXPECT_EQ(run.out, "") << separator;
        EXPECT_EQ(run.err.rfind("morx-table: --separator: '", 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // one line
    }
}

TEST(TableCommand, BadArgumentsNameTheArgumentAndExitWithTwo) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "--all"},
        {{"--bogus"}, "--bogus"},
        {{"--node"}, "--node"},
        {{"--node", "69"}, "--node"},
        {{"--node", "x"}, "--node"},
        {{"--node", "5"}, "--node"},  // a category node without --d
        {{"--all", "--node", "3"}, "--all"},
        {{"--all", "--d", "20"}, "--d"},
        {{"--all", "--series", ""}, "--series"},
        {{"--all", "--series", "3 2"}, "--series"},
        {{"--all", "--series", "0 1"}, "--series"},
        {{"--all", "--series", "1 2 3 4 5 6 7 8 9 10 11"}, "--series"},
        {{"--all", "--series", "2.5", "--separator", ","}, "--series"},
        {{"--all", "--separator", ""}, "--separator"},
        {{"--all", "--separator", ",,"}, "--separator"},
        {{"--all", "--separator", "5"}, "--separator"},
        {{"--hints", "x"}, "--hints"},
        {{"--hints", "40", "--all"}, "--hints"},
        {{"--node", "10", "--d", "1\t2"}, "--d"},
        {{"--values"}, "--all"},
        {{"--all", "--values", "--values"}, "--values"},
        {{"--node", "10", "--values", "--d", "20"}, "--d"},
        {{"--node", "10", "--values", "--chart", "t.pdf"}, "--chart"},
        {{"--all", "--values", "--designations"}, "--designations"},
        {{"--hints", "40", "--values"}, "--values"},
    };
    for (const auto& [args, name] : cases) {
        const auto run = RunTable(args);
        EXPECT_EQ(run.exitCode, 2) << name;
        EXPECT_EQ(run.out, "") << name;
        EXPECT_NE(run.err.find(name), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // one line
    }
}

TEST(TableCommand, HelpPrintsTheUsage) {
    const auto run = RunTable({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("usage: morx-table", 0), 0u);
    for (const char* option : {"--all", "--node", "--series", "--separator", "--designations", "--d",
                               "--hints", "--chart", "--values", "--version", "--find"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
    // The chart's "-" for standard output is otherwise found only in the manual page.
    EXPECT_NE(run.out.find("FILE.pdf \"-\" writes the PDF to"), std::string::npos);
}

// A table that did not reach its file was reported by the exit code alone, and a file-size
// limit ended the program by a signal.
TEST(TableCommand, FailedWriteOfTheTableIsReported) {
    char folder[] = "/tmp/morx-table-output-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string file = std::string(folder) + "/table.tsv";
    struct Case {
        std::vector<std::string> args;
        test_support::ChildSetup setup;
        std::string err;
    };
    const Case cases[] = {
        {{"--all"},
         test_support::StdoutTo("/dev/full"),
         "morx-table: cannot write the table: No space left on device\n"},
        {{"--hints", "40"},
         test_support::StdoutTo("/dev/full"),
         "morx-table: cannot write the table: No space left on device\n"},
        {{"--help"},
         test_support::StdoutTo("/dev/full"),
         "morx-table: cannot write the usage: No space left on device\n"},
        {{"--all"},
         test_support::StdoutTo(file, 1000),
         "morx-table: cannot write the table: File too large\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " to " + c.setup.stdoutPath);
        const auto run = test_support::RunTableWith(c.args, c.setup);
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.err);
    }
    unlink(file.c_str());
    rmdir(folder);
}

// A reader that has read enough (`| head`) ends the table without a word, whether the
// broken pipe arrives as a signal or, where the parent ignores that signal, as an error.
// Started without standard output, the table is an error of writing, as before; the
// descriptor is not handed to the next file opened.
TEST(TableCommand, ClosedStandardOutputIsAnError) {
    const auto run = test_support::RunTableWith({"--node", "10"}, test_support::WithClosed({1}));
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "morx-table: cannot write the table: Bad file descriptor\n");
}

TEST(TableCommand, ClosedPipeEndsQuietly) { test_support::ExpectQuietEndOnClosedPipe({"--all"}); }

}  // namespace
}  // namespace morx
