// morx-table --values --formula as a process: the estimate's six columns after the values,
// the values themselves unchanged.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "run_table.h"

namespace morx {
namespace {

using test_support::RunTable;
using test_support::TsvRows;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool DeepGrooveBallSeries(int node) { return (node >= 2 && node <= 4) || (node >= 6 && node <= 12); }

// Every line of --formula begins with the line --values prints, byte for byte.
TEST(FormulaCommand, ValuesColumnsStayAsTheyAre) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--all", "--values"},
          std::vector<std::string>{"--node", "10", "--values", "--series", "2.5 7.5"}}) {
        const auto plain = RunTable(args);
        std::vector<std::string> withFormula = args;
        withFormula.push_back("--formula");
        const auto formula = RunTable(withFormula);
        ASSERT_EQ(plain.exitCode, 0) << plain.err;
        ASSERT_EQ(formula.exitCode, 0) << formula.err;
        const auto plainLines = Lines(plain.out), formulaLines = Lines(formula.out);
        ASSERT_EQ(plainLines.size(), formulaLines.size());
        for (std::size_t i = 0; i < plainLines.size(); ++i) {
            ASSERT_EQ(formulaLines[i].rfind(plainLines[i] + '\t', 0), 0u) << formulaLines[i];
        }
    }
}

// 208 on n6 (node 10, d = 40): 40x80x18, 17..45 um, 0.478..1.451 t as worked by hand in the
// core's tests; the header names the six columns.
TEST(FormulaCommand, LightSeries208Row) {
    const auto run = RunTable({"--node", "10", "--values", "--formula"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto rows = TsvRows(run.out);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"node", "type", "series", "fit", "d", "force_t", "puller_t",
                                                 "D", "B", "interference_min_um", "interference_max_um",
                                                 "force_formula_min_t", "force_formula_max_t"}));
    bool found = false;
    for (const auto& row : rows) {
        if (row[3] != "n6" || row[4] != "40") continue;
        found = true;
        EXPECT_EQ(std::vector<std::string>(row.begin() + 5, row.end()),
                  (std::vector<std::string>{"2.600", "3", "80", "18", "17", "45", "0.478", "1.451"}));
    }
    EXPECT_TRUE(found);
}

// Over the catalogue: the interference is there for every row; a formula force only for deep
// groove ball bearings whose dimensions are known, from no more than to; roller series keep
// their dimensions where known and leave the force empty.
TEST(FormulaCommand, CellsAreFilledWhereTheirInputsAre) {
    const auto run = RunTable({"--all", "--values", "--formula"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const std::regex tonnes("[0-9]+\\.[0-9]{3}"), whole("[0-9]+"), millimetres("[0-9]+(\\.[0-9]+)?");
    const auto rows = TsvRows(run.out);
    int withForce = 0, withoutDimensions = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& row = rows[i];
        ASSERT_EQ(row.size(), 13u) << i;
        const int node = std::stoi(row[0]);
        EXPECT_TRUE(std::regex_match(row[9], whole)) << i;
        EXPECT_TRUE(std::regex_match(row[10], whole)) << i;
        EXPECT_LT(std::stoi(row[9]), std::stoi(row[10])) << i;
        if (row[7].empty()) {
            ++withoutDimensions;
            EXPECT_EQ(row[8], "") << i;
            EXPECT_EQ(row[11], "") << i;
        } else {
            EXPECT_TRUE(std::regex_match(row[7], millimetres)) << row[7];
            EXPECT_TRUE(std::regex_match(row[8], millimetres)) << row[8];
            EXPECT_GT(std::stod(row[7]), std::stod(row[4])) << i;  // D > d
        }
        const bool force = !row[11].empty();
        EXPECT_EQ(force, !row[12].empty()) << i;
        EXPECT_EQ(force, DeepGrooveBallSeries(node) && !row[7].empty()) << i;
        if (!force) continue;
        ++withForce;
        EXPECT_TRUE(std::regex_match(row[11], tonnes)) << row[11];
        EXPECT_TRUE(std::regex_match(row[12], tonnes)) << row[12];
        EXPECT_LE(std::stod(row[11]), std::stod(row[12])) << i;
    }
    EXPECT_GT(withForce, 0);
    EXPECT_GT(withoutDimensions, 0);
}

TEST(FormulaCommand, NeedsValues) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--all", "--formula"},
          std::vector<std::string>{"--node", "10", "--d", "40", "--formula"},
          std::vector<std::string>{"--hints", "40", "--formula"},
          std::vector<std::string>{"--all", "--values", "--formula", "--formula"}}) {
        const auto run = RunTable(args);
        EXPECT_EQ(run.exitCode, 2) << args[0];
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("--formula"), std::string::npos) << run.err;
    }
    const auto help = RunTable({"--help"});
    EXPECT_NE(help.out.find("--formula"), std::string::npos);
}

}  // namespace
}  // namespace morx
