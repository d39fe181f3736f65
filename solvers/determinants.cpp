// SPDX-License-Identifier: GPL-2.0-or-later
// The determinant formulas.
#include "solvers/determinants.h"

#include "solvers/extended.h"

#include <array>
#include <bit>

namespace kova {

namespace {

// The six products take one element of column 1, then of column 2, then of column 3, left to
// right; nothing is rounded.
Extended ruleOfThree(std::span<const double, 9> a) {
    const double a11 = a[0], a12 = a[1], a13 = a[2];
    const double a21 = a[3], a22 = a[4], a23 = a[5];
    const double a31 = a[6], a32 = a[7], a33 = a[8];
    const Extended p1 = (Extended{a11} * a22) * a33;
    const Extended p2 = (Extended{a21} * a32) * a13;
    const Extended p3 = (Extended{a31} * a12) * a23;
    const Extended q1 = (Extended{a21} * a12) * a33;
    const Extended q2 = (Extended{a11} * a32) * a23;
    const Extended q3 = (Extended{a31} * a22) * a13;
    return ((p1 + p2) + p3) - ((q1 + q2) + q3);
}

// The term of column k: the minor's value times a1k, negated for even k, rounded and stored.
double expansionTerm(Extended minorValue, double a1k, std::size_t k) {
    Extended term = minorValue * a1k;
    if (k % 2 == 0) {
        term = term * -1.0L;
    }
    return roundToDouble(term);
}

// First-row expansion of order N, each minor by the next lower order down to the rule of three.
// The expansion meets the same minor many times (order 6 computes each 3 x 3 minor of the last
// three rows six times), so every minor is worked out once, in the same operations, and looked
// up: value[s] is the determinant of the last |s| rows restricted to the column set s. A set's
// subsets are smaller numbers, so increasing order has them ready.
template <std::size_t N>
double firstRowExpansion(std::span<const double, N * N> a) {
    std::array<Extended, std::size_t{1} << N> value{};
    for (unsigned s = 0; s < value.size(); ++s) {
        const auto size = static_cast<std::size_t>(std::popcount(s));
        if (size < 3) {
            continue;
        }
        std::array<std::size_t, N> columns{};
        for (unsigned rest = s, i = 0; rest != 0; rest &= rest - 1) {
            columns[i++] = static_cast<std::size_t>(std::countr_zero(rest));
        }
        const std::size_t row = N - size;
        if (size == 3) {
            std::array<double, 9> m{};
            for (std::size_t r = 0; r < 3; ++r) {
                for (std::size_t c = 0; c < 3; ++c) {
                    m[r * 3 + c] = a[(row + r) * N + columns[c]];
                }
            }
            value[s] = ruleOfThree(m);
            continue;
        }
        // Minors of order 4 and up are stored rounded, their terms summed left to right.
        Extended sum = 0.0L;
        for (std::size_t k = 1; k <= size; ++k) {
            const std::size_t column = columns[k - 1];
            const double term = expansionTerm(value[s & ~(1U << column)], a[row * N + column], k);
            sum = k == 1 ? Extended{term} : sum + term;
        }
        value[s] = roundToDouble(sum);
    }
    return static_cast<double>(value.back());
}

} // namespace

void D2x2(const TextValue& a11, const TextValue& a12, const TextValue& a21, const TextValue& a22,
          double& determinant, const NumberFormat& format) {
    TextValue t = a11;
    multiplyBy(t, a22, format);
    TextValue u = a21;
    multiplyBy(u, a12, format);
    subtract(t, u, format);
    determinant = t.toNumber(format);
}

double D3x3(std::span<const double, 9> a) {
    return roundToDouble(ruleOfThree(a));
}

double D4x4(std::span<const double, 16> a) {
    return firstRowExpansion<4>(a);
}

double D5x5(std::span<const double, 25> a) {
    return firstRowExpansion<5>(a);
}

double D6x6(std::span<const double, 36> a) {
    return firstRowExpansion<6>(a);
}

} // namespace kova
