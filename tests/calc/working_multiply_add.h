#pragma once
// The force as the working precision computes it in floating point: the reference that the
// integer Real6::MultiplyAdd is checked against.

#include <cstdint>

#include "calc/real6.h"

namespace morx::test_support {

inline Real6 WorkingMultiplyAdd(Real6 a, std::int32_t d, Real6 b) {
    // volatile keeps each rounding a separate x87 operation, as in the program.
    volatile Working product = a.value() * static_cast<Working>(d);
    volatile Working sum = product + b.value();
    return Real6::Nearest(sum);
}

}  // namespace morx::test_support
