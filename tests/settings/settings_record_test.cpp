#include "settings/settings_record.h"

#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <vector>

#include "tests/settings/scrambled_state.h"

namespace morx {
namespace {

using test_support::Scrambled;

Real6 R(Working v) { return Real6::Nearest(v); }

void PutSlot(SettingsRecord& record, int k, Real6 value) {
    std::copy(value.bytes().begin(), value.bytes().end(), record.begin() + 6 + 6 * (k - 1));
}

// A record holding a user series.
SettingsRecord UserRecord(const std::vector<Working>& capacities) {
    SettingsRecord record{};
    record[1] = 1;
    record[3] = 1;
    record[4] = static_cast<std::uint8_t>(capacities.size());
    for (std::size_t k = 1; k <= capacities.size(); ++k)
        PutSlot(record, static_cast<int>(k), R(capacities[k - 1]));
    return record;
}

void ExpectSeries(const MainState& state, bool standard, const std::vector<Working>& elements) {
    EXPECT_EQ(state.StandardSeries, standard);
    ASSERT_EQ(state.PullerCount, static_cast<int>(elements.size()));
    for (std::size_t k = 0; k < elements.size(); ++k)
        EXPECT_EQ(state.PullerSeries[k].bytes(), R(elements[k]).bytes()) << "element " << k + 1;
}

const std::vector<Working> kStandard = {1, 2, 3, 5, 10, 15, 30};

TEST(SettingsRecord, DefaultRecordIsByteForByteTheFirstStartFile) {
    const SettingsRecord expected = {
        0x00, 0x01, 0x00, 0x01, 0x07, 0x00, 0x81, 0x00, 0x00, 0x00, 0x00, 0x00,  // 1
        0x82, 0x00, 0x00, 0x00, 0x00, 0x00,                                      // 2
        0x82, 0x00, 0x00, 0x00, 0x00, 0x40,                                      // 3
        0x83, 0x00, 0x00, 0x00, 0x00, 0x20,                                      // 5
        0x84, 0x00, 0x00, 0x00, 0x00, 0x20,                                      // 10
        0x84, 0x00, 0x00, 0x00, 0x00, 0x70,                                      // 15
        0x85, 0x00, 0x00, 0x00, 0x00, 0x70,                                      // 30
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00,
    };
    EXPECT_EQ(DefaultSettingsRecord(), expected);
    EXPECT_EQ(RecordFromState(MainState{}), expected);  // the window's design states are the defaults
}

TEST(SettingsRecord, StateSurvivesWriteAndRead) {
    struct Case {
        const char* name;
        bool dynamic, hints, puller, force, standard;
        std::vector<Working> series;
    };
    const Case cases[] = {
        {"defaults", false, true, true, false, true, kStandard},
        {"switches flipped", true, false, false, true, true, kStandard},
        {"neither mode checked", false, true, false, false, true, kStandard},
        {"standard values as a user series", true, true, true, false, false, kStandard},
        {"three with fractions", false, false, false, true, false, {0.5, 2.05, 2.5}},
        {"one element", true, true, true, false, false, {7}},
        {"ten elements", false, true, true, false, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1e30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainState saved;
        saved.DynamicOutput = c.dynamic;
        saved.N7Checked = c.hints;
        saved.N15Checked = c.puller;
        saved.N16Checked = c.force;
        saved.StandardSeries = c.standard;
        saved.PullerCount = static_cast<int>(c.series.size());
        saved.PullerSeries = {};
        for (std::size_t k = 0; k < c.series.size(); ++k) saved.PullerSeries[k] = R(c.series[k]);

        const SettingsRecord record = RecordFromState(saved);
        MainState loaded = Scrambled();
        ApplyRecord(record, loaded);
        EXPECT_EQ(loaded.DynamicOutput, c.dynamic);
        EXPECT_EQ(loaded.N7Checked, c.hints);
        EXPECT_EQ(loaded.N15Checked, c.puller);
        EXPECT_EQ(loaded.N16Checked, c.force);
        ExpectSeries(loaded, c.standard, c.series);
        EXPECT_EQ(RecordFromState(loaded), record);
    }
}

TEST(SettingsRecord, OnlyTheCountedSlotsAreWrittenAndRead) {
    MainState state;
    state.StandardSeries = false;
    state.PullerCount = 3;  // elements 4 to 10 still hold 5, 10, 15, 30 and zeros
    const SettingsRecord record = RecordFromState(state);
    for (std::size_t at = 6 + 3 * 6; at < 66; ++at) EXPECT_EQ(record[at], 0) << "offset " << at;
    EXPECT_EQ(record[5], 0);
    EXPECT_EQ(record[67], 0);

    SettingsRecord stored = UserRecord({4, 8, 12});
    PutSlot(stored, 4, R(1));  // behind the count: must have no effect
    MainState loaded = Scrambled();
    ApplyRecord(stored, loaded);
    ExpectSeries(loaded, false, {4, 8, 12});
    for (int k = 4; k <= kMaxPullers; ++k) EXPECT_EQ(loaded.PullerSeries[k - 1], R(99)) << "element " << k;
}

TEST(SettingsRecord, ModeBytesActAsRadioItemsCheckedInTurn) {
    struct Case {
        std::uint8_t force, puller;
        bool n15, n16;
    };
    const Case cases[] = {
        {0, 0, false, false},  // neither checked: the Result command works in puller mode
        {0, 1, true, false},       {1, 0, false, true},
        {1, 1, false, true},  // N16 is checked last and wins
        {0x80, 0xFF, false, true}, {0, 0x02, true, false},
    };
    for (const Case& c : cases) {
        for (const bool initialN15 : {true, false}) {
            SCOPED_TRACE(testing::Message() << "force " << int(c.force) << " puller " << int(c.puller));
            SettingsRecord record = DefaultSettingsRecord();
            record[2] = c.force;
            record[3] = c.puller;
            MainState state;
            state.N15Checked = initialN15;
            state.N16Checked = !initialN15;
            ApplyRecord(record, state);
            EXPECT_EQ(state.N15Checked, c.n15);
            EXPECT_EQ(state.N16Checked, c.n16);
        }
    }
}

TEST(SettingsRecord, AnyNonZeroFlagByteReadsAsTrue) {
    for (const std::uint8_t byte : {0x01, 0x02, 0x7F, 0x80, 0xFF}) {
        SettingsRecord record = UserRecord({3, 6});
        record[0] = byte;
        record[1] = byte;
        record[66] = byte;
        MainState state = Scrambled();
        state.DynamicOutput = false;
        state.N7Checked = false;
        ApplyRecord(record, state);
        EXPECT_TRUE(state.DynamicOutput) << int(byte);
        EXPECT_TRUE(state.N7Checked) << int(byte);
        EXPECT_TRUE(state.StandardSeries) << int(byte);
        EXPECT_EQ(state.PullerCount, 2);
    }
}

TEST(SettingsRecord, DamagedSeriesFallsBackToTheStandardSeriesButTheSwitchesApply) {
    struct Case {
        const char* name;
        SettingsRecord record;
    };
    SettingsRecord count0 = DefaultSettingsRecord(), count11 = count0, count255 = count0;
    count0[4] = 0;
    count11[4] = 11;
    count255[4] = 255;
    SettingsRecord userCount0 = UserRecord({1, 2});
    userCount0[4] = 0;
    SettingsRecord negative = UserRecord({1, 2, 3});
    PutSlot(negative, 2, R(-2));
    const Case cases[] = {
        {"count 0", count0},
        {"count 11", count11},
        {"count 255", count255},
        {"user series, count 0", userCount0},
        {"descending", UserRecord({30, 15, 10, 5, 3, 2, 1})},
        {"falls at the end", UserRecord({1, 2, 3, 2.5})},
        {"two equal", UserRecord({5, 5})},
        {"zero first", UserRecord({0, 1})},
        {"negative inside", negative},
        {"slot behind a count of 10 is zero", UserRecord({1, 2, 3, 4, 5, 6, 7, 8, 9, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsRecord record = c.record;
        record[0] = 1;  // switches far from the defaults must still apply
        record[1] = 0;
        record[2] = 1;
        record[3] = 0;
        MainState state = Scrambled();
        state.DynamicOutput = false;
        state.N7Checked = true;
        state.N15Checked = true;
        state.N16Checked = false;
        ApplyRecord(record, state);
        EXPECT_TRUE(state.DynamicOutput);
        EXPECT_FALSE(state.N7Checked);
        EXPECT_FALSE(state.N15Checked);
        EXPECT_TRUE(state.N16Checked);
        ExpectSeries(state, true, kStandard);
        for (int k = kStandardPullerCount + 1; k <= kMaxPullers; ++k)
            EXPECT_TRUE(state.PullerSeries[k - 1].IsZero());
    }
}

// The standard flag does not vouch for the slots: the editor lists them as the current
// series, and a later save keeps them. A series the puller selection could not use is
// replaced whatever the flag says; a usable one stays, with the flag.
TEST(SettingsRecord, StandardFlagDoesNotLetADamagedSeriesThrough) {
    SettingsRecord allFF = DefaultSettingsRecord();
    std::fill(allFF.begin() + 6, allFF.begin() + 66, 0xFF);
    struct Case {
        const char* name;
        SettingsRecord record;
        std::vector<Working> expected;
    };
    const Case cases[] = {
        {"slots of FF bytes", allFF, kStandard},        {"5 3 10", UserRecord({5, 3, 10}), kStandard},
        {"30 15", UserRecord({30, 15}), kStandard},     {"zero first", UserRecord({0, 4}), kStandard},
        {"4 40, usable", UserRecord({4, 40}), {4, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsRecord record = c.record;
        record[66] = 1;
        record[0] = 1;  // the switches apply either way
        MainState state = Scrambled();
        state.DynamicOutput = false;
        ApplyRecord(record, state);
        EXPECT_TRUE(state.DynamicOutput);
        ExpectSeries(state, true, c.expected);
    }
}

// After any record, the puller selection finds a count of 1 to 10 and either the standard
// method or a series that rises from above 0.
void ExpectSelectableSeries(const SettingsRecord& record, MainState& state) {
    ApplyRecord(record, state);
    ASSERT_GE(state.PullerCount, 1);
    ASSERT_LE(state.PullerCount, kMaxPullers);
    Real6 previous;  // also under the standard flag: the editor lists the series
    for (int k = 1; k <= state.PullerCount; ++k) {
        ASSERT_GT(state.PullerSeries[k - 1], previous) << "element " << k;
        previous = state.PullerSeries[k - 1];
    }
}

TEST(SettingsRecord, FuzzedRecordsNeverHandADamagedSeriesToThePullerSelection) {
    std::mt19937_64 random(20261220);
    std::uniform_int_distribution<int> byte(0, 255);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const SettingsRecord seeds[] = {
        DefaultSettingsRecord(),
        UserRecord({1, 2, 3}),
        UserRecord({0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5}),
        UserRecord({2.5}),
    };
    // Small edits keep most of a valid record, which reaches the deep checks; random
    // records cover the rest.
    auto mutate = [&](SettingsRecord record) {
        for (int edits = 1 + pick(4); edits > 0; --edits) {
            switch (pick(4)) {
                case 0:
                    record[pick(kSettingsRecordSize)] = static_cast<std::uint8_t>(byte(random));
                    break;
                case 1:
                    record[pick(kSettingsRecordSize)] ^= static_cast<std::uint8_t>(1 << pick(8));
                    break;
                case 2:
                    record[4] = static_cast<std::uint8_t>(pick(13));
                    break;
                case 3:
                    record[66] = static_cast<std::uint8_t>(pick(2));
                    break;
            }
        }
        return record;
    };
    long inputs = 0, userSeriesApplied = 0;
    MainState state;
    for (int round = 0; round < 200000; ++round) {
        SettingsRecord randomRecord;
        for (auto& b : randomRecord) b = static_cast<std::uint8_t>(byte(random));
        for (const SettingsRecord& record : {randomRecord, mutate(seeds[pick(std::size(seeds))])}) {
            ExpectSelectableSeries(record, state);
            ++inputs;
            if (!state.StandardSeries) ++userSeriesApplied;
            if (HasFatalFailure()) return;
        }
    }
    std::cout << "fuzzed records: " << inputs << ", of which applied a user series: " << userSeriesApplied
              << '\n';
    RecordProperty("FuzzedRecords", static_cast<int>(inputs));
    EXPECT_GT(userSeriesApplied, inputs / 20);  // the mutations do reach the series checks
}

}  // namespace
}  // namespace morx
