// SPDX-License-Identifier: GPL-2.0-or-later
// A failed check ends the run at once, so that libFuzzer keeps the input that broke it.
#pragma once

#include <cstdlib>

namespace kova::fuzz {

inline void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace kova::fuzz
