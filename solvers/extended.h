// SPDX-License-Identifier: GPL-2.0-or-later
// Extended-precision arithmetic of the formulas and the elimination, and the points where a
// value is rounded to a double.
#pragma once

#include "solvers/failure.h"

#include <cmath>
#include <limits>

namespace kova {

// The determinant formulas and the elimination carry their intermediates in a 64-bit
// significand; their last bits depend on it.
static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must have a 64-bit significand (x86-64 extended precision)");
static_assert(std::numeric_limits<double>::is_iec559, "double must be an IEEE 754 double");

using Extended = long double;

// Rounds to the nearest double; a value beyond the double range is a failure rather than an
// infinite result.
inline double roundToDouble(Extended value) {
    const double rounded = static_cast<double>(value);
    if (!std::isfinite(rounded)) {
        throw SolveFailure("value beyond the double range");
    }
    return rounded;
}

// Extended quotient rounded to double. A zero divisor fails whatever the dividend, so 0 / 0
// and x / 0 behave alike.
inline double extendedQuotient(double dividend, double divisor) {
    if (divisor == 0.0) {
        throw SolveFailure("division by zero");
    }
    return roundToDouble(static_cast<Extended>(dividend) / static_cast<Extended>(divisor));
}

} // namespace kova
