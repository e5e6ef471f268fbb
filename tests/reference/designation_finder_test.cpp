#include "reference/designation_finder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "line_designations.h"

namespace morx {
namespace {

using test_support::EveryLineDesignation;
using test_support::LineDesignation;
using test_support::WithoutBlanks;
using Found = LineDesignation;

// What the GOST reading of the query finds, the rows that only begin with it included; the ISO
// reading has tests of its own.
std::vector<Found> Find(std::string_view query) {
    std::vector<Found> found;
    for (const DesignationMatch& m : SearchDesignations(query).matches)
        if (m.readAs == MarkingSystem::Gost) found.push_back({m.designation, m.node, m.d, m.inRange});
    return found;
}

struct FinderCase {
    std::string query;
    std::vector<Found> found;
};

TEST(DesignationFinder, Cases) {
    const FinderCase cases[] = {
        // exact
        {"208", {{"208", 10, 40, true}}},
        {"7208", {{"7208", 56, 40, true}}},
        {"3182120", {{"3182120", 44, 100, true}}},
        // two designations of one node and bore are separate entries
        {"60204", {{"60204", 3, 20, true}}},
        {"80204", {{"80204", 3, 20, true}}},
        // blanks are ignored on both sides
        {"20979 / 950", {{"20979 / 950", 62, 950, true}}},
        {"20979/950", {{"20979 / 950", 62, 950, true}}},
        {" 2 0 9 7 9 /9 5 0 ", {{"20979 / 950", 62, 950, true}}},
        {"7 208", {{"7208", 56, 40, true}}},
        // prefixes, in catalogue order, then by d
        {"602",
         {{"60204", 3, 20, true},
          {"60205", 3, 25, true},
          {"60206", 3, 30, true},
          {"60207", 3, 35, true},
          {"60208", 3, 40, true},
          {"60209", 3, 45, true},
          {"60210", 3, 50, true},
          {"60212", 3, 60, true},
          {"60214", 3, 70, true},
          {"60220", 3, 100, true}}},
        {"4074", {{"4074824", 50, 120, true}, {"4074836", 50, 180, true}, {"4074868", 50, 340, true},
                  {"4074904", 51, 20, true},  {"4074907", 51, 35, true},  {"4074912", 51, 60, true},
                  {"4074913", 51, 65, true},  {"4074915", 51, 75, true},  {"4074916", 51, 80, true},
                  {"4074917", 51, 85, true},  {"4074918", 51, 90, true},  {"4074919", 51, 95, true},
                  {"4074920", 51, 100, true}, {"4074922", 51, 110, true}, {"4074924", 51, 120, true},
                  {"4074926", 51, 130, true}, {"4074928", 51, 140, true}, {"4074930", 51, 150, true},
                  {"4074104", 52, 20, true},  {"4074105", 52, 25, true},  {"4074106", 52, 30, true},
                  {"4074107", 52, 35, true},  {"4074108", 52, 40, true},  {"4074109", 52, 45, true},
                  {"4074110", 52, 50, true},  {"4074111", 52, 55, true},  {"4074112", 52, 60, true},
                  {"4074113", 52, 65, true},  {"4074114", 52, 70, true},  {"4074115", 52, 75, true},
                  {"4074116", 52, 80, true},  {"4074117", 52, 85, true}}},
        // the exact match comes before the longer designations that begin with the query
        {"120",
         {{"120", 9, 100, true},
          {"1204", 14, 20, true},
          {"1205", 14, 25, true},
          {"1206", 14, 30, true},
          {"1207", 14, 35, true},
          {"1208", 14, 40, true},
          {"1209", 14, 45, true}}},
        // "/" forms: the bores from 500 up
        {"20979/",
         {{"20979 / 500", 62, 500, true},
          {"20979 / 530", 62, 530, true},
          {"20979 / 560", 62, 560, true},
          {"20979 / 600", 62, 600, true},
          {"20979 / 630", 62, 630, true},
          {"20979 / 710", 62, 710, true},
          {"20979 / 800", 62, 800, true},
          {"20979 / 850", 62, 850, true},
          {"20979 / 950", 62, 950, true}}},
        {"20979 / 8", {{"20979 / 800", 62, 800, true}, {"20979 / 850", 62, 850, true}}},
        {"10777/",
         {{"10777 / 500", 68, 500, true},
          {"10777 / 560", 68, 560, true},
          {"10777 / 670", 68, 670, true},
          {"10777 / 750", 68, 750, true}}},
        // bores that the designation table holds beyond the series' diameter range
        {"3182105", {{"3182105", 44, 25, false}}},
        {"31821/500", {{"31821 / 500", 44, 500, false}}},
        {"31821/", {{"31821 / 500", 44, 500, false}}},
        // a separator at the end is read, not refused
        {"208.", {{"208", 10, 40, true}}},
        // nothing found, and no error either
        {"", {}},
        {"   ", {}},
        {"/", {}},
        {"/950", {}},
        {"9999", {}},
        {"20979 / 951", {}},
        {"208a", {}},  // a Latin letter is no GOST suffix, and "A" alone no ISO one
        {"2-08", {}},
        {"208\t", {}},
        {"208 мм", {}},
        {std::string(33, '2'), {}},
        {"208" + std::string(30, ' '), {}},  // 33 characters, blanks included
    };
    for (const FinderCase& c : cases) EXPECT_EQ(Find(c.query), c.found) << "query \"" << c.query << "\"";
}

TEST(DesignationFinder, QueryOfExactlyThirtyTwoCharactersIsRead) {
    EXPECT_EQ(Find("208" + std::string(29, ' ')), (std::vector<Found>{{"208", 10, 40, true}}));
}

// Every designation of the table, typed as written and with its blanks removed, finds its
// own node and bore first, and no other designation equals it.
TEST(DesignationFinder, EveryDesignationFindsItsOwnSeriesAndBoreFirst) {
    const std::vector<Found> all = EveryLineDesignation();
    ASSERT_GT(all.size(), 1000u);
    std::size_t outOfRange = 0;
    for (const Found& entry : all) {
        const std::string& designation = entry.designation;
        for (const std::string& typed : {designation, WithoutBlanks(designation)}) {
            const std::vector<Found> found = Find(typed);
            ASSERT_FALSE(found.empty()) << typed;
            EXPECT_EQ(found.front(), entry) << "typed \"" << typed << "\"";
            if (found.size() > 1) {
                EXPECT_NE(WithoutBlanks(found[1].designation), WithoutBlanks(designation))
                    << "two exact: " << typed;
            }
        }
        if (!entry.inRange) ++outOfRange;
    }
    EXPECT_GT(outOfRange, 0u);  // the table reaches beyond the ranges, and those rows are marked
}

// For every query of one to three characters the finder gives exactly the line's designations
// that equal it, then those that begin with it, each in the line's catalogue order.
TEST(DesignationFinder, ShortQueriesFindWhatTheLinesHold) {
    const std::vector<Found> all = EveryLineDesignation();
    std::vector<std::string> queries;
    const std::string alphabet = "0123456789/";
    for (char a : alphabet) {
        queries.emplace_back(1, a);
        for (char b : alphabet) {
            queries.push_back({a, b});
            for (char c : alphabet) queries.push_back({a, b, c});
        }
    }
    for (const std::string& query : queries) {
        std::vector<Found> exact, begins;
        for (const Found& entry : all) {
            const std::string compact = WithoutBlanks(entry.designation);
            if (compact == query) {
                exact.push_back(entry);
            } else if (compact.starts_with(query)) {
                begins.push_back(entry);
            }
        }
        exact.insert(exact.end(), begins.begin(), begins.end());
        ASSERT_EQ(Find(query), exact) << "query \"" << query << "\"";
    }
}

}  // namespace
}  // namespace morx
