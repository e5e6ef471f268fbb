// The numbers of a chart page against the table of the same options: the chart must read
// exactly as `morx-table --node N` prints.
#include "chart_data.h"

#include <gtest/gtest.h>

#include "calc/catalogue.h"
#include "calc/fixed_format.h"
#include "calc/result_texts.h"
#include "reference/designations.h"
#include "table_rows.h"

namespace morx::table {
namespace {

TableOptions Options(const std::string& seriesList) {
    std::vector<std::string> args = {"--all", "--separator", ","};
    if (!seriesList.empty()) args.insert(args.end(), {"--series", seriesList});
    return ParseTableOptions(args, ".");
}

// The result line the puller step would show for the choice.
std::string PullerLine(const PullerChoice& choice) {
    if (choice.kind == PullerChoice::Kind::capacity) return kPullerPrefix + choice.text + kTonnesSuffix;
    return choice.text;
}

std::string ForceLine(Working force) {
    if (!(force > 0)) return kForceNotDetermined;
    return kForcePrefix + FormatFixed(force, 3, ",") + kTonnesSuffix;
}

TEST(ChartData, EveryPageReadsAsTheTable) {
    for (const std::string series : {"", "2,5 5 7,5 12 20", "1 2 3 5 10 15 30 50"}) {
        TableOptions options = Options(series);
        options.designations = true;
        const std::vector<TableRow> rows = BuildRows(options);
        std::size_t next = 0;
        const std::vector<std::int32_t> nodes = ChartNodes(options);
        ASSERT_EQ(nodes.size(), 54u);
        for (std::int32_t node : nodes) {
            const ChartData data = GatherChartData(options, node);
            EXPECT_EQ(data.caption, Catalogue()[node].caption);
            EXPECT_EQ(data.standardSeries, series.empty());
            for (std::size_t f = 0; f < 3; ++f) {
                ASSERT_EQ(data.fits[f].force.size(), data.diameters.size());
                for (std::size_t i = 0; i < data.diameters.size(); ++i, ++next) {
                    ASSERT_LT(next, rows.size());
                    const TableRow& row = rows[next];
                    ASSERT_EQ(row.node, node);
                    ASSERT_EQ(row.fit, data.fits[f].fit);
                    ASSERT_EQ(row.diameter, std::to_string(data.diameters[i]));
                    EXPECT_EQ(ForceLine(data.fits[f].force[i]), row.force) << node << ' ' << row.diameter;
                    EXPECT_EQ(PullerLine(data.fits[f].pullers[i]), row.puller) << node << ' ' << row.diameter;
                    EXPECT_EQ(data.gost, row.gost);
                    std::string line;
                    for (const std::string& designation : data.designations[i]) line += designation + "  ";
                    EXPECT_EQ(line.empty() ? kDesignationPlaceholder : line, row.designations);
                }
            }
        }
        EXPECT_EQ(next, rows.size());
    }
}

TEST(ChartData, CapacitiesTitlesAndVerdictKinds) {
    const ChartData standard = GatherChartData(Options(""), 10);
    std::vector<std::string> texts;
    for (const ChartCapacity& capacity : standard.capacities) texts.push_back(capacity.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "2", "3", "5", "10", "15", "30"}));
    EXPECT_EQ(standard.typeCaption, "Радиальные однорядные");
    EXPECT_EQ(standard.gost, "ГОСТ  8338-75");
    EXPECT_EQ(standard.diameters.front(), 20);
    EXPECT_EQ(standard.diameters.back(), 220);
    const PullerChoice& at40 = standard.fits[0].pullers[4];  // d = 40, n6: the worked example
    EXPECT_EQ(at40.kind, PullerChoice::Kind::capacity);
    EXPECT_EQ(at40.text, "3");
    EXPECT_EQ(standard.capacities[at40.rank].text, "3");

    // A type that is itself a series is titled with its bearing kind.
    EXPECT_EQ(GatherChartData(Options(""), 60).typeCaption, "Роликоподшипники");

    const ChartData hydraulic = GatherChartData(Options(""), 25);  // n6, d = 200: hydraulic
    EXPECT_EQ(hydraulic.fits[0].pullers[36].kind, PullerChoice::Kind::hydraulic);
    EXPECT_EQ(hydraulic.fits[0].pullers[36].rank, -1);

    const ChartData user = GatherChartData(Options("2,5 7,5"), 10);  // d = 220: between 7.5 and 30 t
    EXPECT_EQ(user.capacities.size(), 2u);
    EXPECT_EQ(user.capacities[0].text, "2,5");
    EXPECT_EQ(user.fits[0].pullers.back().kind, PullerChoice::Kind::notDetermined);
    EXPECT_EQ(user.fits[0].pullers.front().rank, 0);
}

}  // namespace
}  // namespace morx::table
