#pragma once
// The designation table read the other way round: from the marking stamped on a ring to the
// series node and bore d that the designation line writes it for. The marking is read as GOST
// and as ISO (marking_reader.h); where both readings name a catalogue bearing, both are listed.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reference/boundary_dimensions.h"
#include "reference/marking_reader.h"

namespace morx {

struct DesignationMatch {
    std::string designation;  // as the designation line writes it: "7208", "20979 / 950"
    std::int32_t node;        // NodeIndex of the series
    std::int32_t d;           // bore diameter, mm
    bool inRange;             // d lies in the node's diameter range, so the Result command computes
    // The ISO designation of this catalogue bearing ("6204-2Z"), marked "(аналог)" when it is the
    // nearest by contact angle only; empty when it has none.
    std::string iso = {};
    MarkingSystem readAs = MarkingSystem::Gost;  // how the marking was read to find it
    // What the reading set aside: "класс 6-, суффикс С9"; empty: nothing. Found by size: how far
    // the measured sizes lie from the catalogue's, "D −0,1"; empty when they match exactly.
    std::string setAside = {};
    std::optional<BoundaryDimensions> dimensions = {};  // nullopt where no source settles them
    // The designation only begins with the typed text: a row while typing, no reading of it.
    bool onlyBegins = false;
};

// The bearings a marking names, or why it names none.
struct DesignationSearch {
    std::vector<DesignationMatch> matches;  // the readings, then the rows that only begin with it
    // Why no reading names a bearing: "серия не известна каталогу", «не прочитано с "O" в
    // "62O4"»; empty when one does.
    std::string notFound;
};

// Longer queries find nothing.
inline constexpr std::size_t kMaxDesignationQuery = kMaxMarkingLength;

// Each measured size matches a catalogue dimension within this much (a caliper on a worn ring
// reads a little off), in micrometres.
inline constexpr std::int64_t kSizeTolerance = 500;

// A query that reads as measured sizes (measured_size.h) finds the bearings whose d, D and, when
// given, width (T of a tapered roller bearing) match within kSizeTolerance: the exact ones first,
// then by their largest deviation; at equal deviation the open bearings before the construction
// variants and sleeve forms that share their sizes, each group in catalogue order. Otherwise:
// the designations that the marking names exactly, then, while it is typed and nothing follows
// its basic designation, those that begin with it (onlyBegins): the GOST reading before the ISO
// reading, each group in catalogue order, then by d (twin rules of one node and bore in line
// order). A bearing is listed once, as it was first found. A marking that reads as neither
// system, or longer than kMaxDesignationQuery characters, finds nothing.
DesignationSearch SearchDesignations(std::string_view marking);

// The readings of SearchDesignations alone, without the rows that only begin with the text.
std::vector<DesignationMatch> FindDesignations(std::string_view marking);

}  // namespace morx
