#pragma once
// The designation line (Label3): the standard designations of the selected series that
// exist for the diameter in the field, with the series' GOST standard as its hint.

#include <cstdint>
#include <string>
#include <string_view>

#include "calc/main_state.h"

namespace morx {

// The designation line when the series has no designation for the diameter, or the node is
// no series; also the line the window starts with.
inline constexpr const char* kDesignationPlaceholder = "--  --  --  --";

// The bore code that follows a designation prefix: d/5 with at least two digits, and from
// d = 500 up the diameter itself, set apart as " / 500".
std::string BoreCode(std::int32_t d);

// The ISO analogues of the designations that the line lists for the node and d, in the same
// order and spaced as the line is: "-" for a designation without one; empty when the line lists
// no designation. Also appended to `line`, whose buffer then serves line after line.
std::string IsoAnalogueLine(std::int32_t nodeIndex, std::int32_t d);
void AppendIsoAnalogueLine(std::string& line, std::int32_t nodeIndex, std::int32_t d);

// The boundary dimensions of the designations that the line lists for the node and d, "d×D×B"
// ("d×D×T" for a tapered roller bearing), in the same order and spaced as the line is: "-" for a
// designation without; empty when the line lists no designation. Also appended to `line`.
std::string DimensionsLine(std::int32_t nodeIndex, std::int32_t d, std::string_view separator = ",");
void AppendDimensionsLine(std::string& line, std::int32_t nodeIndex, std::int32_t d,
                          std::string_view separator);

// The designation line of the node for the diameter d, appended to `line`: the designations
// that exist for d, each followed by two blanks, or the placeholder when there is none.
void AppendDesignationLine(std::string& line, std::int32_t nodeIndex, std::int32_t d);

// The line's hint: the GOST standard of the node's series, also when no designation exists
// for d; empty for a node that is no series.
std::string_view DesignationHint(std::int32_t nodeIndex);

// Rebuilds Label3Caption and Label3Hint from NodeIndex and the diameter field alone.
void RefreshDesignations(MainState& state);

}  // namespace morx
