#pragma once
// Fixed-point text of a number as the result line and the series list show it.

#include <cstddef>
#include <string>
#include <string_view>

#include "real6.h"

namespace morx {

// A minus sign for a negative value, the integer part without grouping (at least one
// digit), the separator, then exactly `decimals` digits. The value's decimal expansion is
// taken to 18 significant digits (rounded to nearest, a tie to the even digit) and rounded
// half away from zero at the last shown decimal, keeping at most 10 significant digits.
// Integer parts of more than 10 digits cannot be shown that way and come out in exponent
// form ("1,234567890E+12").
std::string FormatFixed(Working value, int decimals, std::string_view separator);

// The same text of a Real6, appended to `out`: worked out exactly in integers from the
// Real6's bits, with no floating-point formatting and no allocation once `out` has room.
void AppendFixed(std::string& out, const Real6& value, int decimals, std::string_view separator);

// The same text for the usual values, a magnitude below 10^9 with a fraction of at most 64
// bits, up to four decimals and a separator of up to kUsualSeparatorBytes, from the Real6's
// bits without the digit-by-digit expansion: written so that it ends just before `end`, with
// kUsualFixedRoom bytes of room before it. Returns where the text begins; nullptr for any other
// value, which AppendFixed then writes. (Taken by reference: a six-byte value passed in a
// register is gathered from memory one byte at a time.)
inline constexpr std::size_t kUsualSeparatorBytes = 8;
inline constexpr std::size_t kUsualFixedRoom = 1 + 9 + kUsualSeparatorBytes;  // sign, digits, separator
char* WriteUsualFixed(char* end, const Real6& value, int decimals, std::string_view separator);

// A capacity with two decimals, zero decimals removed: 10 -> "10", 2.5 -> "2,5", 2.05 -> "2,05".
std::string FormatCapacity(Real6 capacity, std::string_view separator);
// The same text, appended to `out`.
void AppendCapacity(std::string& out, Real6 capacity, std::string_view separator);

}  // namespace morx
