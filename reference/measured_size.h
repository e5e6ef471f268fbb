#pragma once
// The boundary dimensions that an engineer measured on a bearing whose marking cannot be read,
// typed as "d×D×B" or "d×D": "40×80×18", "40 x 80 x 18", "40,1х79,9х18", "40*80".

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morx {

struct MeasuredSize {
    // d, D and the width (B, or T of a tapered roller bearing) in micrometres; the width only
    // when `count` is 3.
    std::array<std::int64_t, 3> micrometres{};
    std::size_t count = 0;  // 2 or 3
};

// The sizes of a query (UTF-8): two or three numbers, each with a point or a comma and up to
// three decimals, with "×", "x", "X", the Cyrillic "х" or "Х", or "*" between them and blanks
// allowed around; a separator after the second number is taken as still being typed. Blanks
// alone never separate sizes ("6 205" is a marking), and a query with anything else in it, or
// longer than a marking can be, is no size.
std::optional<MeasuredSize> ReadMeasuredSize(std::string_view query);

// A length in millimetres as the program writes it: the decimals it has, up to three, with the
// separator: 80000 -> "80", 19750 -> "19,75".
std::string MillimetresText(std::int64_t micrometres, std::string_view separator = ",");
// The same text, appended to `text`.
void AppendMillimetres(std::string& text, std::int64_t micrometres, std::string_view separator = ",");

// The micrometres of a catalogue dimension in millimetres.
std::int64_t Micrometres(double millimetres);

}  // namespace morx
