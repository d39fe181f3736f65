// SPDX-License-Identifier: GPL-2.0-or-later
// The rank-deficient system the exact-answer benchmarks solve: 29 equations in 29 unknowns with
// integer entries from -9 to 9, of rank 25 (its last four equations repeat the first four, sign
// changed), so that the answer is a general solution with four parameters.
#pragma once

#include <random>
#include <vector>

namespace kova::bench {

inline std::vector<std::vector<int>> rank25System() {
    constexpr int kEquations = 29;
    constexpr int kColumns = 30;
    constexpr int kRank = 25;
    std::mt19937 random(25);
    std::uniform_int_distribution<int> entry(-9, 9);
    std::vector<std::vector<int>> rows(kEquations, std::vector<int>(kColumns));
    for (int r = 0; r < kEquations; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            rows[r][c] = r < kRank ? entry(random) : -rows[r - kRank][c];
        }
    }
    return rows;
}

} // namespace kova::bench
