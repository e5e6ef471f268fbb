#pragma once
#include <string_view>

#include "real6.h"

namespace morx {

// A puller capacity as typed: blanks around it skipped; optional sign; digits with at most
// one decimal separator (the one given); optional exponent (E or e, optional sign, digits);
// nothing else. Rounded to Real6. Text that does not parse, or a value too large for
// Real6, gives 0; a value too small becomes 0.
Real6 ParseEntry(std::string_view text, std::string_view decimalSeparator);

}  // namespace morx
