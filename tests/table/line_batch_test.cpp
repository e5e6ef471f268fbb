// The lines of a table gathered into batches: the stream receives exactly the lines written,
// in order, whatever their lengths against the size of a batch.
#include "line_batch.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace morx::table {
namespace {

using Line = std::array<std::string, 3>;

std::string Joined(const std::vector<Line>& lines) {
    std::string text;
    for (const Line& line : lines) text += line[0] + '\t' + line[1] + '\t' + line[2] + '\n';
    return text;
}

TEST(LineBatch, TheStreamReceivesEveryLineInOrder) {
    std::vector<Line> manyShort;
    for (int i = 0; i < 5000; ++i)
        manyShort.push_back({std::to_string(i), "n6", "Сила распрессовки P=1,234 т."});
    std::vector<Line> longBetweenShort = {
        {"1", "k6", "40"}, {"2", std::string(100000, 'x'), ""}, {"3", "m6", "45"}};
    struct Case {
        const char* name;
        std::vector<Line> lines;
    };
    const Case cases[] = {
        {"no line", {}},
        {"one line", {{"10", "n6", "40"}}},
        {"empty fields", {{"", "", ""}, {"", "x", ""}}},
        {"lines over several batches", manyShort},
        {"a line longer than a batch", longBetweenShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out;
        LineBatch batch(out);
        for (const Line& line : c.lines) batch.AddLine(line[0], line[1], line[2]);
        batch.Flush();
        EXPECT_EQ(out.str(), Joined(c.lines));
    }
}

TEST(LeadingColumns, AreSetAnewForEachNodeAndFit) {
    LeadingColumns leading;
    const struct {
        std::int32_t node;
        Fit fit;
        bool change;
    } rows[] = {
        {10, Fit::n6, true},  {10, Fit::n6, false}, {10, Fit::m6, true},
        {10, Fit::m6, false}, {11, Fit::m6, true},  {10, Fit::m6, true},
    };
    for (const auto& row : rows) {
        RowView view{};
        view.node = row.node;
        view.fit = row.fit;
        EXPECT_EQ(leading.Change(view), row.change) << row.node << ' ' << FitName(row.fit);
        if (row.change) leading.Set(NodeNumber(row.node).text(), FitName(row.fit));
        EXPECT_EQ(leading.text(), std::to_string(row.node) + '\t' + FitName(row.fit));
    }
}

}  // namespace
}  // namespace morx::table
