#include "reference/designation_table.h"

#include <array>
#include <iterator>

#include "calc/catalogue.h"

namespace morx {
namespace {

// The standard of each bearing type, over the nodes of its series.
struct StandardRow {
    std::int32_t firstNode, lastNode;
    std::string_view standard;
};

// clang-format off
constexpr StandardRow kStandards[] = {
    { 2,  4, "ГОСТ  7242-81"},  // Радиальные с одной и двумя защитными шайбами
    { 6, 12, "ГОСТ  8338-75"},  // Радиальные однорядные
    {14, 17, "ГОСТ  5720-75"},  // Радиальные двухрядные сферические
    {19, 22, "ГОСТ  831-75"},   // Радиально-упорные однорядные со скосом на одном из колец
    {24, 27, "ГОСТ  832-78"},   // Радиально-упорные сдвоенные
    {29, 33, "ГОСТ  8995-75"},  // Радиально-упорные однорядные четырехточечные
    {36, 42, "ГОСТ  8328-75"},  // Радиальные с короткими цилиндрическими роликами однорядные
    {44, 44, "ГОСТ  7634-75"},  // Радиальные с короткими цилиндрическими роликами двухрядные
    {46, 48, "ГОСТ  5721-75"},  // Радиальные сферические двухрядные
    {50, 52, "ГОСТ  4657-71"},  // Радиальные игольчатые бессепаратные с массивными кольцами
    {54, 59, "ГОСТ  333-79"},   // Радиально-упорные конические однорядные
    {60, 60, "ГОСТ  7260-81"},  // Радиально-упорные конические однорядные с большим углом конусности
    {62, 65, "ГОСТ  6364-78"},  // Радиально-упорные конические двухрядные
    {67, 68, "ГОСТ  8419-75"},  // Радиально-упорные конические четырехрядные
};

// Node, prefix, diameters d in mm.
constexpr DesignationRule kRules[] = {
    { 2, "601", Diameters("20, 30, 100")},
    { 2, "801", Diameters("20, 30, 40")},
    { 3, "602", Diameters("20-50, 60, 70, 100")},
    { 3, "802", Diameters("20-30, 40, 45, 55-65, 75, 90")},
    { 4, "603", Diameters("20-55, 70")},
    { 6, "10008", Diameters("25, 35, 60-70, 80, 90, 105, 110, 120, 140-180 by 10, 220, 280, 320")},
    { 7, "10009", Diameters("20-45, 55-65, 75-110, 120, 130, 140, 160, 170, 200, 220, 240, 280, 320")},
    { 8, "70001", Diameters("25-70")},
    { 9, "1", Diameters("20-110, 120-200 by 10, 240, 280, 320")},
    {10, "2", Diameters("20-110, 120-190 by 10, 220")},
    {11, "3", Diameters("20-110, 120, 130, 150")},
    {12, "4", Diameters("25-70, 80, 85")},
    {14, "12", Diameters("20-90, 100-110, 120")},
    {14, "1112", Diameters("25-65, 75-100, 110")},
    {14, "112", Diameters("25-65, 75-100, 110")},
    {15, "15", Diameters("30-50, 75-85")},
    {15, "1115", Diameters("30, 35")},
    {15, "115", Diameters("30, 35")},
    {16, "13", Diameters("20-30, 40-90, 100")},
    {16, "1113", Diameters("30-80, 90, 100, 105")},
    {16, "113", Diameters("30-65, 75, 80, 90, 100-110")},
    {17, "16", Diameters("25-70, 80")},
    {17, "1116", Diameters("30, 35, 50, 60")},
    {17, "116", Diameters("30, 35, 50, 60")},
    {19, "361", Diameters("20")},
    {19, "461", Diameters("30, 40, 45, 55, 60, 70-90, 100-130 by 10, 150-180 by 10")},
    {20, "362", Diameters("20-60, 70, 80-95, 170, 180, 200")},
    {20, "462", Diameters("20-65, 75-90, 100-130 by 10, 150, 170, 200, 220")},
    {21, "463", Diameters("20-70, 90, 100, 150")},
    {21, "663", Diameters("55, 70, 110, 150")},
    {22, "664", Diameters("30-50, 60, 70, 90")},
    {24, "2461", Diameters("100, 110, 130")},
    {25, "2362", Diameters("20-40, 50, 55, 70, 85, 95")},
    {25, "2462", Diameters("65, 75, 80, 170")},
    {25, "3362", Diameters("70")},
    {25, "3462", Diameters("25, 30, 45, 110, 170, 220")},
    {25, "4362", Diameters("20-35, 45-55")},
    {25, "4462", Diameters("30-65, 75, 80, 100, 170")},
    {26, "2463", Diameters("35")},
    {26, "3463", Diameters("40, 50, 60, 100, 150")},
    {26, "3663", Diameters("90, 110, 130")},
    {26, "4463", Diameters("25, 30, 40, 60, 65, 90, 150")},
    {26, "4663", Diameters("110, 130, 150")},
    {27, "2664", Diameters("60")},
    {27, "3664", Diameters("40, 45, 60")},
    {27, "4664", Diameters("60")},
    {29, "11769", Diameters("190, 200")},
    {30, "1161", Diameters("130")},
    {30, "1761", Diameters("95, 110, 130-170 by 10, 200")},
    {31, "11767", Diameters("100, 105, 120, 170")},
    {32, "1162", Diameters("35, 45, 55, 75, 90, 110")},
    {32, "1762", Diameters("35, 40, 55, 60, 75, 90-100, 110, 130, 140, 160-200 by 10")},
    {33, "1163", Diameters("20")},
    {33, "1763", Diameters("20-55, 65-75, 85, 100")},
    {36, "29", Diameters("60, 80, 130, 140, 160, 260")},
    {36, "329", Diameters("85, 100, 120-160 by 10, 240, 260, 280")},
    {37, "21", Diameters("50, 55, 65, 90, 120, 160, 170")},
    {37, "321", Diameters("30, 45-55, 70, 80, 90, 95, 105, 110-170 by 10, 190, 200, 220, 260, 300")},
    {38, "22", Diameters("20, 30-90, 100-180 by 10")},
    {38, "122", Diameters("20, 35, 40, 50-65, 90, 140")},
    {38, "322", Diameters("20-80, 90-110, 120-170 by 10, 200, 220")},
    {38, "422", Diameters("20-65, 75-95, 105, 120-150 by 10, 170, 200, 220")},
    {38, "922", Diameters("30, 85-100, 110, 120, 150, 200")},
    {39, "25", Diameters("25, 95, 120, 140, 160")},
    {39, "325", Diameters("35, 40, 60, 90, 100, 120, 160")},
    {40, "23", Diameters("25-100, 110, 120, 130")},
    {40, "123", Diameters("25, 35-60, 80, 90, 100")},
    {40, "323", Diameters("30, 40-100, 110-180 by 10, 200")},
    {40, "423", Diameters("25-40, 50-75, 85, 95, 100, 110, 120, 140, 150, 180")},
    {40, "623", Diameters("50, 65-75, 90, 150")},
    {40, "923", Diameters("60, 70, 85, 100, 140")},
    {41, "26", Diameters("45, 55, 60, 70, 130, 170")},
    {41, "126", Diameters("45, 65, 120")},
    {41, "326", Diameters("25, 35, 40, 50, 60, 65, 75-85, 95, 110, 120, 150, 170")},
    {41, "426", Diameters("30, 35, 60-80, 90-130 by 10, 150")},
    {41, "526", Diameters("90, 120, 130, 150")},
    {41, "626", Diameters("60, 65")},
    {41, "926", Diameters("70-85")},
    {42, "24", Diameters("55, 65, 80")},
    {42, "324", Diameters("50, 60-70, 80-95, 105, 110-140 by 10")},
    {42, "424", Diameters("40-65, 75, 85, 100, 110, 130, 140")},
    {42, "624", Diameters("70, 75, 85, 110")},
    {42, "924", Diameters("85, 130, 140")},
    {44, "31821", Diameters("25-110, 120-200 by 10, 220-360 by 20, 400, 460, 500")},
    {44, "32821", Diameters("100, 140, 150, 170, 200, 280, 340")},
    {46, "30031", Diameters("120, 140, 160, 200, 220, 240, 280-400 by 20, 440, 460, 480")},
    {46, "31131", Diameters("200, 240, 320, 360, 380, 440")},
    {47, "35", Diameters("40, 45, 70, 80-90, 100-200 by 10, 220, 260, 280, 320, 360, 400")},
    {47, "135", Diameters("80-140 by 10, 160-200 by 10")},
    {47, "1135", Diameters("80-200 by 10, 220, 260, 280")},
    {48, "36", Diameters("40-90, 100-200 by 10, 220, 260, 280, 400")},
    {48, "136", Diameters("60, 75, 80-120 by 10, 160-200 by 10")},
    {48, "1136", Diameters("60, 75, 80-120 by 10, 160-200 by 10, 240, 260, 280")},
    {50, "40748", Diameters("120, 180, 340")},
    {50, "40248", Diameters("120, 180")},
    {51, "40749", Diameters("20, 35, 60, 65, 75-100, 110-150 by 10")},
    {51, "40249", Diameters("25, 85-100, 110-140 by 10")},
    {52, "40741", Diameters("20-85")},
    {52, "40241", Diameters("20-85")},
    {54, "20079", Diameters("65, 140, 170, 190, 220, 240, 260, 300, 360")},
    {55, "20071", Diameters("30-45, 55, 65-80, 90-100, 110, 120-180 by 20, 190, 200-320 by 20")},
    {56, "72", Diameters("20-60, 70-100, 120, 150")},
    {57, "75", Diameters("30-100, 110-160 by 10, 180, 190")},
    {58, "73", Diameters("20-75, 85, 90, 100")},
    {59, "76", Diameters("20-80, 90-120 by 10, 170")},
    {60, "10273", Diameters("30-40, 50-65, 75, 85, 100, 120, 140, 180, 200")},
    {62, "20979", Diameters("150, 180, 190, 200-260 by 20, 300, 340, 360, 380, 460, 480, 500, 530, 560, 600, 630, 710, 800, 850, 950")},
    {63, "20971", Diameters("180-280 by 20, 340, 360, 400-460 by 20, 500, 560, 600, 710, 800")},
    {64, "20977", Diameters("120, 130, 150, 160, 180, 190, 200-260 by 20, 300, 340, 380, 400, 420, 670")},
    {65, "20975", Diameters("30-60, 70-80, 90-105, 120, 130, 150")},
    {67, "20771", Diameters("200-360 by 20, 420, 480, 500, 630")},
    {68, "10777", Diameters("280, 380, 480, 500, 560, 670, 750")},
};
// clang-format on

// One entry per node, pointing into kRules. Built when compiling, which also proves that
// each node's rules stand together and that rules and standards cover the same nodes.
constexpr std::array<DesignationEntry, kCatalogueSize> BuildEntries() {
    std::array<DesignationEntry, kCatalogueSize> entries{};
    const std::span<const DesignationRule> rules(kRules);
    std::size_t first = 0;
    while (first < rules.size()) {
        const std::int32_t node = rules[first].node;
        if (node < 0 || node >= kCatalogueSize || !entries[node].rules.empty())
            throw "the rules of a node must stand together";
        std::size_t end = first;
        while (end < rules.size() && rules[end].node == node) ++end;
        entries[node].rules = rules.subspan(first, end - first);
        first = end;
    }
    for (const StandardRow& row : kStandards) {
        for (std::int32_t node = row.firstNode; node <= row.lastNode; ++node) {
            if (entries[node].rules.empty() || !entries[node].standard.empty())
                throw "a standard belongs to exactly one node with rules";
            entries[node].standard = row.standard;
        }
    }
    for (const DesignationEntry& entry : entries)
        if (!entry.rules.empty() && entry.standard.empty()) throw "a node with rules needs its standard";
    return entries;
}

constexpr std::array<DesignationEntry, kCatalogueSize> kEntries = BuildEntries();

}  // namespace

std::span<const DesignationRule> DesignationRules() { return kRules; }

const DesignationEntry* FindDesignationEntry(std::int32_t nodeIndex) {
    if (nodeIndex < 0 || nodeIndex >= kCatalogueSize) return nullptr;
    const DesignationEntry& entry = kEntries[nodeIndex];
    return entry.rules.empty() ? nullptr : &entry;
}

}  // namespace morx
