// morx-table --find: the finder's matches as TSV, the exit status as grep gives it, and the
// writer over the whole designation table.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <stdexcept>

#include "../reference/line_designations.h"
#include "calc/catalogue.h"
#include "find_tsv.h"
#include "reference/boundary_dimensions.h"
#include "reference/designation_table.h"
#include "reference/designations.h"
#include "reference/iso_analogues.h"
#include "reference/measured_size.h"
#include "run_table.h"

namespace morx {
namespace {

using test_support::EveryLineDesignation;
using test_support::LineDesignation;
using test_support::RunTable;
using test_support::TsvRows;
using test_support::WithoutBlanks;
using Row = std::vector<std::string>;

const Row kHeader = {"designation", "node",    "d",         "type", "series", "gost", "in_range",
                     "iso",         "read_as", "set_aside", "D",    "B",      "T"};

// The row with the columns D, B and T of the bearing that the rule with this prefix writes for d,
// as the boundary dimension table gives them; empty where it gives none.
Row Sized(Row row, std::string_view prefix, std::int32_t d, std::string_view separator = ".") {
    const auto size = FindBoundaryDimensions(prefix, d);
    for (const double value : {size ? size->D : 0.0, size ? size->B : 0.0, size ? size->T : 0.0})
        row.push_back(value > 0 ? MillimetresText(Micrometres(value), separator) : "");
    return row;
}

// The rule of the table that writes a designation.
const DesignationRule& RuleOf(const LineDesignation& entry) {
    for (const DesignationRule& rule : FindDesignationEntry(entry.node)->rules)
        if (std::string(rule.prefix) + BoreCode(entry.d) == entry.designation) return rule;
    throw std::logic_error("no rule writes " + entry.designation);
}

// The ISO analogue of a designation of the table, through the rule that writes it.
std::string IsoOf(const LineDesignation& entry) {
    const IsoAnalogue* iso = FindIsoAnalogueOfGost(RuleOf(entry).prefix);
    return iso ? IsoAnalogueName(*iso, entry.d) : "";
}

// The row a designation must print: its series named by type caption, series caption and
// the standard that the designation line's hint names; read as GOST, nothing set aside.
Row ExpectedRow(const LineDesignation& entry) {
    MainState state;
    state.NodeIndex = entry.node;
    state.SpinEdit1Text = std::to_string(entry.d);
    RefreshDesignations(state);
    return Sized({entry.designation, std::to_string(entry.node), std::to_string(entry.d),
                  TypeCaption(Catalogue()[entry.node]), Catalogue()[entry.node].caption, state.Label3Hint,
                  entry.inRange ? "1" : "0", IsoOf(entry), "gost", ""},
                 RuleOf(entry).prefix, entry.d);
}

TEST(FindCommand, PrintsTheMatchesWithTheirSeries) {
    const Row gostRow = Sized({"7208", "56", "40", "Радиально-упорные конические однорядные",
                               "Легкая серия диаметров 2", "ГОСТ  333-79", "1", "30208", "gost", ""},
                              "72", 40);
    auto run = RunTable({"--find", "7208"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // ISO reads 7208 as the 40° bearing, which the catalogue does not hold: one reading.
    EXPECT_EQ(TsvRows(run.out), (std::vector<Row>{kHeader, gostRow}));
    // With --prefix, the angular contact bearings that only begin with it follow, as prefix rows.
    run = RunTable({"--find", "7208", "--prefix"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(TsvRows(run.out),
              (std::vector<Row>{
                  kHeader,
                  gostRow,
                  {"36208", "20", "40", "Радиально-упорные однорядные со скосом на одном из колец",
                   "Легкая серия", "ГОСТ  831-75", "1", "7208C (аналог)", "prefix", "", "80", "18", ""},
                  {"46208", "20", "40", "Радиально-упорные однорядные со скосом на одном из колец",
                   "Легкая серия", "ГОСТ  831-75", "1", "7208AC (аналог)", "prefix", "", "80", "18", ""}}));
}

// A text that no catalogue bearing reads as finds nothing, whatever begins with it; --prefix
// prints those rows and counts them as found.
TEST(FindCommand, RowsThatOnlyBeginWithTheTextAreNoReadings) {
    auto run = RunTable({"--find", "3210"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(TsvRows(run.out), std::vector<Row>{kHeader});
    run = RunTable({"--prefix", "--find", "3210"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto rows = TsvRows(run.out);
    ASSERT_GT(rows.size(), 2u);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0].rfind("3210", 0), 0u) << rows[i][0];
        EXPECT_EQ(rows[i][8], "prefix");
        EXPECT_EQ(rows[i][9], "");
    }
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--prefix"}, {"--all", "--prefix"}, {"--find", "208", "--prefix", "--prefix"}}) {
        run = RunTable(args);
        EXPECT_EQ(run.exitCode, 2) << args.back();
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("--prefix"), std::string::npos) << run.err;
    }
}

// Markings of both systems, with what each reading set aside.
TEST(FindCommand, ReadsGostAndIsoMarkings) {
    const std::pair<std::string, Row> cases[] = {
        {"6-180206",
         {"206", "10", "30", "Радиальные однорядные", "Легкая серия диаметров 2, ширин 0", "ГОСТ  8338-75",
          "1", "6206", "gost",
          "класс 6-, исполнение 18…: уплотнения не учтены: в каталоге нет, показан подшипник тех же "
          "размеров",
          "62", "16", ""}},
        {"6305-2RS1",
         {"305", "11", "25", "Радиальные однорядные", "Средняя серия диаметров 3, ширин 0", "ГОСТ  8338-75",
          "1", "6305", "iso",
          "суффикс 2RS1: уплотнения не учтены: в каталоге нет, показан подшипник тех же размеров", "62", "17",
          ""}},
        {"NU 208 ECP",
         Sized({"32208", "38", "40", "Радиальные с короткими цилиндрическими роликами однорядные",
                "Легкая серия", "ГОСТ  8328-75", "1", "NU208", "iso", "суффикс ECP"},
               "322", 40)},
    };
    for (const auto& [marking, row] : cases) {
        const auto run = RunTable({"--find", marking});
        ASSERT_EQ(run.exitCode, 0) << marking << run.err;
        const auto rows = TsvRows(run.out);
        ASSERT_EQ(rows.size(), 2u) << marking;
        EXPECT_EQ(rows[1], row) << marking;
    }
    // Nothing guessed: an O is no digit, so the text reads as no marking, a bad command line.
    EXPECT_EQ(RunTable({"--find", "62O4"}).exitCode, 2);
}

TEST(FindCommand, OutOfRangeAndSlashForms) {
    auto run = RunTable({"--find", "31821/500"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(
        TsvRows(run.out),
        (std::vector<Row>{kHeader, Sized({"31821 / 500", "44", "500",
                                          "Радиальные с короткими цилиндрическими роликами двухрядные",
                                          "Легкая серия", "ГОСТ  7634-75", "0", "NN30/500K", "gost", ""},
                                         "31821", 500)}));
    // Node 60 is a type and its own series.
    run = RunTable({"--find", "1027308", "--separator", ","});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const char* node60 = Catalogue()[60].caption;
    EXPECT_EQ(TsvRows(run.out), (std::vector<Row>{kHeader, Sized({"1027308", "60", "40", node60, node60,
                                                                  "ГОСТ  7260-81", "1", "31308", "gost", ""},
                                                                 "10273", 40, ",")}));
}

// Exact matches first, then those that begin with the text, as the dialog lists them.
TEST(FindCommand, ExactFirstThenPrefixesInCatalogueOrder) {
    const auto run = RunTable({"--find", "120", "--prefix"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto rows = TsvRows(run.out);
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[1][0], "120");
    EXPECT_EQ(rows[1][1], "9");
    EXPECT_EQ(rows[1][8], "gost");
    // those that begin with the GOST reading, then with the ISO one (1205K … of the tapered bore)
    for (std::size_t i = 2; i < rows.size(); ++i) {
        const bool gost = i < 8;
        EXPECT_EQ(rows[i][0], (gost ? "120" : "11120") + std::to_string(gost ? i + 2 : i - 3));
        EXPECT_EQ(rows[i][1], "14");
        EXPECT_EQ(rows[i][7].rfind("120", 0), 0u) << rows[i][7];
        EXPECT_EQ(rows[i][8], "prefix");
    }
}

// Measured sizes find the bearings of those sizes, read as size, with the deviation set aside;
// D, B and T with the decimal separator in force.
TEST(FindCommand, FindsBearingsByTheirMeasuredSize) {
    auto run = RunTable({"--find", "40×80×18"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto rows = TsvRows(run.out);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1], (Row{"208", "10", "40", "Радиальные однорядные", "Легкая серия диаметров 2, ширин 0",
                            "ГОСТ  8338-75", "1", "6208", "size", "", "80", "18", ""}));
    run = RunTable({"--find", "40x80x19,75", "--separator", ","});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    rows = TsvRows(run.out);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1][0], "7208");
    EXPECT_EQ(rows[1][8], "size");
    EXPECT_EQ((Row{rows[1][10], rows[1][12]}), (Row{"80", "19,75"}));
    run = RunTable({"--find", "50,2 * 109,8 * 27"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    rows = TsvRows(run.out);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ((Row{rows[1][0], rows[1][8], rows[1][9]}), (Row{"310", "size", "d +0,2, D −0,2"}));
    // Sizes that no bearing has: the header alone and exit code 1; "6 205" stays a marking.
    run = RunTable({"--find", "25x80x25"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(TsvRows(run.out), std::vector<Row>{kHeader});
    EXPECT_NE(RunTable({"--find", "6 205"}).exitCode, 2);
    EXPECT_EQ(RunTable({"--find", "40×"}).exitCode, 2);
}

TEST(FindCommand, NothingFoundPrintsTheHeaderAndExitsWithOne) {
    for (const std::string& text :
         std::vector<std::string>{"9999", "20979 / 951", "0/", std::string(32, '2')}) {
        const auto run = RunTable({"--find", text});
        EXPECT_EQ(run.exitCode, 1) << text;
        EXPECT_EQ(TsvRows(run.out), std::vector<Row>{kHeader}) << text;
        EXPECT_EQ(run.err, "") << text;
    }
}

// A text that reads as no marking exited with 1 and the header, as a search that found
// nothing; it is a bad command line, exit code 2 and one line naming it, control characters
// escaped.
TEST(FindCommand, TextThatReadsAsNoMarkingExitsWithTwo) {
    for (const std::string& text :
         std::vector<std::string>{"", "  ", "abc", "!!", "20\t8", "\x1b[31m", std::string(33, '2'),
                                  "\xC1\x8E\xC1\x95 208",  // "NU 208" in overlong forms: no text
                                  "208\xED\xA0\x80"}) {    // a surrogate half
        const auto run = RunTable({"--find", text});
        EXPECT_EQ(run.exitCode, 2) << text;
        EXPECT_EQ(run.out, "") << text;
        EXPECT_EQ(run.err.rfind("morx-table: --find: '", 0), 0u) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;  // one line
    }
}

TEST(FindCommand, CombinesWithNothingButTheSeparator) {
    const std::vector<std::vector<std::string>> others = {
        {"--all"},    {"--node", "10"},  {"--d", "40"},        {"--series", "1 2"}, {"--designations"},
        {"--values"}, {"--hints", "40"}, {"--chart", "x.pdf"}, {"--find", "208"},
    };
    for (const auto& other : others) {
        std::vector<std::string> args = {"--find", "208"};
        args.insert(args.end(), other.begin(), other.end());
        const auto run = RunTable(args);
        EXPECT_EQ(run.exitCode, 2) << other[0];
        EXPECT_EQ(run.out, "") << other[0];
        EXPECT_NE(run.err.find("--find"), std::string::npos) << run.err;
    }
    EXPECT_EQ(RunTable({"--find", "208", "--separator", "."}).exitCode, 0);
    EXPECT_EQ(RunTable({"--find", "208", "--separator", "5"}).exitCode, 2);  // still checked
}

TEST(FindCommand, HelpNamesIt) {
    const auto run = RunTable({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("--find TEXT"), std::string::npos);
    EXPECT_NE(run.out.find("--prefix"), std::string::npos);
}

// The first designation of every rule, and its first "/" form, typed without blanks,
// through the real process.
TEST(FindCommand, OneDesignationOfEveryRuleFindsItsSeriesFirst) {
    std::set<std::pair<std::int32_t, std::string>> seen;  // node, prefix with the "/" when there is one
    for (const LineDesignation& entry : EveryLineDesignation()) {
        const std::string typed = WithoutBlanks(entry.designation);
        const std::size_t slash = typed.find('/');
        const std::string prefix =
            slash != std::string::npos ? typed.substr(0, slash + 1) : typed.substr(0, typed.size() - 2);
        if (!seen.insert({entry.node, prefix}).second) continue;
        const auto run = RunTable({"--find", typed});
        ASSERT_EQ(run.exitCode, 0) << typed;
        const auto rows = TsvRows(run.out);
        ASSERT_GE(rows.size(), 2u) << typed;
        EXPECT_EQ(rows[1], ExpectedRow(entry)) << typed;
    }
    EXPECT_GT(seen.size(), 112u);  // every rule at least once, and the "/" forms besides
}

// The writer over the whole table: every designation, typed as written and without its
// blanks, prints its own row first.
TEST(FindTsv, EveryDesignationPrintsItsOwnRowFirst) {
    for (const LineDesignation& entry : EveryLineDesignation()) {
        for (const std::string& typed : {entry.designation, WithoutBlanks(entry.designation)}) {
            std::ostringstream out;
            table::WriteMatches(out, FindDesignations(typed), ".");
            const auto rows = TsvRows(out.str());
            ASSERT_GE(rows.size(), 2u) << typed;
            EXPECT_EQ(rows[0], kHeader);
            EXPECT_EQ(rows[1], ExpectedRow(entry)) << typed;
        }
    }
}

}  // namespace
}  // namespace morx
