#pragma once
// Shaft deviations of the fits n6, m6 and k6 (ISO 286) per nominal size step, shown as the
// hints of the three fit buttons. Each step takes its upper bound and not its lower one;
// a row holds the multiples of 5 from first to last.

#include <array>
#include <cstdint>
#include <optional>

#include "calc/fit_force.h"
#include "calc/main_state.h"

namespace morx {

struct FitDeviationRow {
    std::int32_t first, last;          // diameters d in mm
    std::array<const char*, 3> hints;  // n6, m6, k6: "upper; lower" in mm
};

// clang-format off
inline constexpr std::array<FitDeviationRow, 15> kFitDeviationRows = {{
    //  d, mm       n6                  m6                  k6
    {  5,    5, {"+0,016; +0,008", "+0,012; +0,004", "+0,009; +0,001"}},
    { 10,   10, {"+0,019; +0,010", "+0,015; +0,006", "+0,010; +0,001"}},
    { 15,   15, {"+0,023; +0,012", "+0,018; +0,007", "+0,012; +0,001"}},
    { 20,   30, {"+0,028; +0,015", "+0,021; +0,008", "+0,015; +0,002"}},
    { 35,   50, {"+0,033; +0,017", "+0,025; +0,009", "+0,018; +0,002"}},
    { 55,   80, {"+0,039; +0,020", "+0,030; +0,011", "+0,021; +0,002"}},
    { 85,  120, {"+0,045; +0,023", "+0,035; +0,013", "+0,025; +0,003"}},
    {125,  180, {"+0,052; +0,027", "+0,040; +0,015", "+0,028; +0,003"}},
    {185,  250, {"+0,060; +0,031", "+0,046; +0,017", "+0,033; +0,004"}},
    {255,  315, {"+0,066; +0,034", "+0,052; +0,020", "+0,036; +0,004"}},
    {320,  400, {"+0,073; +0,037", "+0,057; +0,021", "+0,040; +0,004"}},
    {405,  500, {"+0,080; +0,040", "+0,063; +0,023", "+0,045; +0,005"}},
    {505,  630, {"+0,088; +0,044", "+0,070; +0,026", "+0,044; +0,000"}},
    {635,  800, {"+0,100; +0,050", "+0,080; +0,030", "+0,050; +0,000"}},
    {805, 1000, {"+0,112; +0,056", "+0,090; +0,034", "+0,056; +0,000"}},
}};
// clang-format on

// The n6, m6 and k6 texts of the row that holds d; nullptr when d is in no row (not a
// multiple of 5, below 5 or above 1000).
const std::array<const char*, 3>* FitDeviationHints(std::int32_t d);

// The same deviations of one fit as numbers, um (upper, lower); nullopt when d is in no row.
std::optional<fitforce::Deviation> ShaftDeviation(std::int32_t d, Fit fit);

// Sets FitHints from the diameter field; empty texts when the diameter is in no row.
void RefreshFitHints(MainState& state);

}  // namespace morx
