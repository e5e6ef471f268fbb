#include "reference/marking_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace morx {
namespace {

// A reading as a line of text, so that a table of cases reads as the markings do.
std::string Describe(const MarkingReading& r) {
    std::string text = r.system == MarkingSystem::Gost ? "gost " : "iso ";
    text += r.basic;
    if (!r.family.empty()) text += " family " + r.family;
    if (!r.accuracyClass.empty()) text += " class " + r.accuracyClass;
    for (const std::string& suffix : r.suffixes) text += " +" + suffix;
    if (r.closure != Closure::Open)
        text += (r.closure == Closure::Seals ? " seals " : " shields ") + r.closureText;
    if (!r.openBasic.empty()) text += " open " + r.openBasic;
    if (r.suffixed) text += " suffixed";
    return text;
}

std::vector<std::string> Read(std::string_view marking) {
    std::vector<std::string> readings;
    for (const MarkingReading& reading : ReadMarking(marking)) readings.push_back(Describe(reading));
    return readings;
}

struct Case {
    std::string marking;
    std::vector<std::string> readings;
};

TEST(MarkingReader, ReadsGostAndIsoMarkings) {
    const Case cases[] = {
        // plain designations read in both systems
        {"208", {"gost 208", "iso 208"}},
        {"2206", {"gost 2206", "iso 2206"}},
        {"7 208", {"gost 7208"}},  // a blank splits GOST digits only
        {"20979 / 950", {"gost 20979/950", "iso 20979/950"}},
        {"20979/", {"gost 20979/", "iso 20979/"}},
        // GOST: the class before the dash and the suffix letters, Latin look-alikes read as Cyrillic
        {"6-208", {"gost 208 class 6-"}},
        {"76-7208А", {"gost 7208 class 76- +А suffixed"}},
        {"76-7208a", {"gost 7208 class 76- +А suffixed"}},  // a Latin look-alike, where ISO reads nothing
        {"0-5-180206", {}},
        {"5-180206", {"gost 180206 class 5- seals 18 open 206"}},
        {"180206К1С9", {"gost 180206 +К1 +С9 seals 18 open 206 suffixed"}},
        {"180206.К1.С9", {"gost 180206 +К1 +С9 seals 18 open 206 suffixed"}},
        {"160305", {"gost 160305 seals 16 open 305", "iso 160305"}},
        {"80305", {"gost 80305 shields 8 open 305", "iso 80305"}},
        {"7208 Ш2 Т2", {"gost 7208 +Ш2 +Т2 suffixed"}},
        {"208 ЕЕ", {}},  // a letter twice
        {"208 мм", {}},
        // ISO: type letters, series and bore, makers' suffixes
        {"6305-2RS1", {"iso 6305 seals 2RS1 suffixed"}},
        {"6305 2rs1 c3", {"iso 6305 +C3 seals 2RS1 suffixed"}},
        {"6204-2Z", {"iso 6204 family 2Z shields 2Z suffixed"}},
        {"6204ZZ", {"iso 6204 family 2Z shields ZZ suffixed"}},
        {"6204-Z", {"iso 6204 family Z shields Z suffixed"}},
        {"NU 2207 ECP", {"iso NU2207 +ECP suffixed"}},
        {"nu2207ecp", {"iso NU2207 +ECP suffixed"}},
        {"22308E", {"iso 22308 +E suffixed"}},
        {"22308Е", {"gost 22308 +Е suffixed", "iso 22308 +E suffixed"}},  // Cyrillic Е: both
        {"30204 J2", {"iso 30204 +J2 suffixed"}},
        {"NN3020K", {"iso NN3020 family K suffixed"}},
        {"NN3020KC3", {"iso NN3020 family K +C3 suffixed"}},
        {"7208 AC", {"iso 7208 family AC suffixed"}},
        {"7208B", {"iso 7208 family B suffixed"}},
        {"22220 CCK/W33", {"iso 22220 family K +CC +W33 suffixed"}},
        {"22308 K+H2308", {"iso 22308 family K ++H2308 suffixed"}},
        {"6205/C3", {"iso 6205 +C3 suffixed"}},
        {"NU 22", {"iso NU22"}},
        // Cyrillic look-alikes in an ISO designation read as Latin letters
        {"NU 2207 ЕСР", {"iso NU2207 +ECP suffixed"}},
        {"6204-2Z-2RS", {}},  // shields and seals at once
        {"7208 C AC", {}},    // two contact angles
        {"6204 ZZ", {"iso 6204 family 2Z shields ZZ suffixed"}},
        // nothing is guessed
        {"62O4", {}},
        {"6204-XYZ", {}},
        {"", {}},
        {"  ", {}},
        {"-", {}},
        {"6-", {"gost 6", "iso 6"}},  // being typed: "6-180206"
        {"+H308", {}},
        {"208\t", {}},
        {std::string(33, '2'), {}},
        {"\xff\xfe", {}},
        {"\xC1\x8E\xC1\x95 208", {}},  // "NU 208" in overlong forms is no text
        {"\xED\xA0\x80"
         "208",
         {}},  // nor is a surrogate half
    };
    for (const Case& c : cases) EXPECT_EQ(Read(c.marking), c.readings) << "marking \"" << c.marking << "\"";
}

TEST(MarkingReader, ThirtyTwoCharactersAreReadAndCountedAsCharacters) {
    const std::string cyrillic = "208 К1 С9 Ш2 Т2 Ю А Е Л Р Ж Д БЯ";  // 32 characters, more bytes
    ASSERT_GT(cyrillic.size(), 32u);
    EXPECT_EQ(ReadMarking(cyrillic).size(), 1u);
    EXPECT_TRUE(ReadMarking(cyrillic + " ").empty());
}

TEST(MarkingReader, IsoSeriesIsAllButTheBoreCode) {
    EXPECT_EQ(IsoSeriesOf("NU2207"), "NU22");
    EXPECT_EQ(IsoSeriesOf("6204"), "62");
    EXPECT_EQ(IsoSeriesOf("NN30/500"), "NN30");
    EXPECT_EQ(IsoSeriesOf("62"), "");
}

}  // namespace
}  // namespace morx
