#include "reference/boundary_dimensions.h"

#include <algorithm>
#include <array>
#include <span>
#include <unordered_map>

#include "reference/dimension_tables.h"
#include "reference/measured_size.h"

namespace morx {
namespace {

// GOST 3189 writes a construction variant as its construction digits before the open bearing's
// type and diameter-series digits: 80204 is the 204 with two shields, 111205 the 1205 with a
// tapered bore. These variants keep the open bearing's rings, so they keep its sizes.
struct SameSizeVariant {
    std::string_view code;   // the construction digits
    std::string_view types;  // the type digits of the open bearings that have this variant
};

// clang-format off
constexpr SameSizeVariant kSameSizeVariants[] = {
    {"6",  "0"},   // one shield
    {"8",  "0"},   // two shields
    {"16", "0"},   // one seal
    {"18", "0"},   // two seals
    {"5",  "0"},   // snap-ring groove in the outer ring
    {"15", "0"},   // snap-ring groove and shields
    {"11", "13"},  // tapered bore 1:12 (self-aligning ball, spherical roller)
};
// clang-format on

// A bearing with a tapered bore on an adapter sleeve: its designation carries the construction
// digit 1 before the open bearing's type and series, and the bore code of the shaft, not of the
// bearing (11210 is a 1211K on a sleeve for a 50 mm shaft). The sleeve of each shaft takes the
// bearing of the adapter sleeve series H2, H3 (ISO 2982-1), checked against the kits that the
// dealer's list names (repository Olegche1977/vinpidshypnik011023: 11204 = 1205K+H205,
// 11210 = 1211K+H211, 11212 = 1213K+H213, 11213 = 1215K+H215, 11220 = 1222K+H222,
// 11306 = 1307K+H307, 11506 = 2207K+H307, 11609 = 2310K+H2310, 13520 = 22222K+H322) and
// against repository ArtemFilin1990/BearingsInfo, data/reference (11213 = 1215K+H215,
// 11215 = 1217K+H217 on a 75 mm shaft). The larger shafts carry the spherical roller bearings
// of the series 222 and 223 on the sleeves H31 and H23, as the Minsk plant's catalogue pairs them
// (repository ArtemFilin1990/Baza, Каталог подшипников MPZ.md: 13522 = 22224K+H3124,
// 13622 = 22324K+H2324, 13528 = 22232K+H3132, 13530 = 22234K+H3134, 13532 = 22236K+H3136,
// 13632 = 22336K+H2336, 13534 = 22238K+H3138, 13536 = 22240K+H3140, 13636 = 22340K+H2340,
// 13540 = 22244K+H3144X) and EPK's general catalogue (the same repository,
// Генеральный_каталог_EPK.md.txt: 13628 = 22332K+H2332 on a 140 mm shaft,
// 13632 = 22336K+H2336 on a 160 mm shaft; and of the self-aligning ball bearings 11217 =
// 1219K+H219, 11218 = 1220K+H220, 11314 = 1316K+H316, 11316 = 1318K+H318, 11318 = 1320K+H320,
// 11319 = 1321K+H321 on a 95 mm shaft, 11320 = 1322K+H322). Shafts that no checked kit settles
// have no row.
constexpr std::string_view kSleeveCode = "1";
constexpr std::string_view kSleeveTypes = "13";  // self-aligning ball, spherical roller

struct SleeveRow {
    std::int32_t shaft, bore;  // mm
};

// clang-format off
constexpr SleeveRow kAdapterSleeves[] = {
    { 20,  25}, { 25,  30}, { 30,  35}, { 35,  40}, { 40,  45}, { 45,  50}, { 50,  55},
    { 55,  60}, { 60,  65}, { 65,  75}, { 70,  80}, { 75,  85}, { 80,  90}, { 85,  95},
    { 90, 100}, { 95, 105}, {100, 110}, {110, 120}, {140, 160}, {150, 170}, {160, 180}, {170, 190},
    {180, 200}, {200, 220},
};
// clang-format on

// A pair of angular contact ball bearings of ГОСТ 832: the arrangement digit 2 (back to back),
// 3 (face to face) or 4 (tandem) before the single bearing's prefix; the pair is two of those
// bearings side by side, so it has their d and D and twice their width, as EPK's general
// catalogue prints the pairs (repository ArtemFilin1990/Baza, Генеральный_каталог_EPK.md.txt:
// 436104 20×42×24, 436205 25×52×30, 236206 30×62×32, 346310 50×110×54, 246120 100×150×48,
// 466330 150×320×130, 266152 260×400×130).
constexpr std::string_view kPairArrangements = "234";
constexpr char kAngularContactType = '6';

// The first series of each table that lists a prefix. A designation line asks for several
// prefixes at every diameter; reading every table's prefix lists each time was most of the
// work of a whole-catalogue table with its dimensions.
struct ListingSeries {
    const DimensionSeries* shared = nullptr;
    const DimensionSeries* roller = nullptr;
};

const ListingSeries* SeriesListing(std::string_view prefix) {
    static const std::unordered_map<std::string_view, ListingSeries> index = [] {
        std::unordered_map<std::string_view, ListingSeries> byPrefix;
        const auto add = [&byPrefix](std::span<const DimensionSeries> table,
                                     const DimensionSeries* ListingSeries::*first) {
            for (const DimensionSeries& series : table) {
                for (std::string_view list = series.prefixes; !list.empty();) {
                    const std::size_t blank = std::min(list.find(' '), list.size());
                    const DimensionSeries*& entry = byPrefix[list.substr(0, blank)].*first;
                    if (!entry) entry = &series;
                    list.remove_prefix(std::min(blank + 1, list.size()));
                }
            }
        };
        add(IsoDimensionSeries(), &ListingSeries::shared);
        add(RollerBearingDimensions(), &ListingSeries::roller);
        return byPrefix;
    }();
    const auto found = index.find(prefix);
    return found == index.end() ? nullptr : &found->second;
}

std::optional<BoundaryDimensions> RowOf(const DimensionSeries* series, std::int32_t d) {
    if (series) {
        for (const BoundaryDimensions& row : series->rows)
            if (row.d == d) return row;
    }
    return std::nullopt;
}

// The open bearing's sizes, from the first series that lists its prefix, the shared ISO
// dimension series before the roller bearings' own.
std::optional<BoundaryDimensions> ListedRow(const ListingSeries& listing, std::int32_t d) {
    if (auto shared = RowOf(listing.shared, d)) return shared;
    return RowOf(listing.roller, d);
}

std::optional<BoundaryDimensions> FindListed(std::string_view prefix, std::int32_t d) {
    const ListingSeries* listing = SeriesListing(prefix);
    return listing ? ListedRow(*listing, d) : std::nullopt;
}

bool IsListed(std::string_view prefix) { return SeriesListing(prefix) != nullptr; }

// The open bearing's prefix when `prefix` is `code` before a two-digit type and series of one
// of `types`; empty otherwise. A type 0 is not written when it leads: 602 is the 2 shielded.
std::string_view OpenPrefix(std::string_view prefix, std::string_view code, std::string_view types) {
    if (!prefix.starts_with(code)) return {};
    std::string_view open = prefix.substr(code.size());
    if (open.size() != 2 || types.find(open.front()) == std::string_view::npos) return {};
    if (open.front() == '0') open.remove_prefix(1);
    return open;
}

std::optional<BoundaryDimensions> FindOnSleeve(std::string_view open, std::int32_t shaft) {
    for (const SleeveRow& sleeve : kAdapterSleeves) {
        if (sleeve.shaft != shaft) continue;
        auto bearing = FindListed(open, sleeve.bore);
        if (bearing) bearing->d = shaft;
        return bearing;
    }
    return std::nullopt;
}

// The open bearing whose rows a variant takes, or empty.
std::string_view SameSizeOpenPrefix(std::string_view prefix) {
    for (const SameSizeVariant& variant : kSameSizeVariants) {
        const std::string_view open = OpenPrefix(prefix, variant.code, variant.types);
        if (!open.empty()) return open;
    }
    return {};
}

// The single bearing of a pair, or empty.
std::string_view SinglePrefix(std::string_view prefix) {
    if (prefix.size() != 4 || kPairArrangements.find(prefix.front()) == std::string_view::npos) return {};
    const std::string_view single = prefix.substr(1);
    return single[1] == kAngularContactType && IsListed(single) ? single : std::string_view();
}

}  // namespace

std::optional<BoundaryDimensions> FindBoundaryDimensions(std::string_view prefix, std::int32_t d) {
    if (const ListingSeries* listing = SeriesListing(prefix)) return ListedRow(*listing, d);
    if (const std::string_view open = SameSizeOpenPrefix(prefix); !open.empty()) return FindListed(open, d);
    if (const std::string_view single = SinglePrefix(prefix); !single.empty()) {
        auto pair = FindListed(single, d);
        if (pair) pair->B *= 2;
        return pair;
    }
    if (const std::string_view open = OpenPrefix(prefix, kSleeveCode, kSleeveTypes); !open.empty())
        return FindOnSleeve(open, d);
    return std::nullopt;
}

bool IsDerivedForm(std::string_view prefix) {
    return !IsListed(prefix) && (!SameSizeOpenPrefix(prefix).empty() || !SinglePrefix(prefix).empty() ||
                                 !OpenPrefix(prefix, kSleeveCode, kSleeveTypes).empty());
}

double MeasuredWidth(const BoundaryDimensions& dimensions) {
    return dimensions.T > 0 ? dimensions.T : dimensions.B;
}

void AppendDimensionsText(std::string& text, const BoundaryDimensions& dimensions,
                          std::string_view separator) {
    AppendMillimetres(text, Micrometres(dimensions.d), separator);
    AppendMillimetres(text.append("×"), Micrometres(dimensions.D), separator);
    AppendMillimetres(text.append("×"), Micrometres(MeasuredWidth(dimensions)), separator);
}

std::string DimensionsText(const BoundaryDimensions& dimensions, std::string_view separator) {
    std::string text;
    AppendDimensionsText(text, dimensions, separator);
    return text;
}

}  // namespace morx
