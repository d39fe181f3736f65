// The determinant formulas.
#include "solvers/determinants.h"

#include "solvers/extended.h"

#include <array>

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

// Deletes row 1 and column k (from 1); the rest stays in row-major order.
template <std::size_t N>
std::array<double, (N - 1) * (N - 1)> minor(std::span<const double, N * N> a, std::size_t k) {
    std::array<double, (N - 1) * (N - 1)> m{};
    std::size_t out = 0;
    for (std::size_t row = 1; row < N; ++row) {
        for (std::size_t column = 0; column < N; ++column) {
            if (column != k - 1) {
                m[out++] = a[row * N + column];
            }
        }
    }
    return m;
}

// The term of column k: the minor's value times a1k, negated for even k, rounded and stored.
double expansionTerm(Extended minorValue, double a1k, std::size_t k) {
    Extended term = minorValue * a1k;
    if (k % 2 == 0) {
        term = term * -1.0L;
    }
    return roundToDouble(term);
}

// Order 5 and 6: each minor by the next lower formula, terms summed left to right.
template <std::size_t N, double (*Lower)(std::span<const double, (N - 1) * (N - 1)>)>
double expandByLowerOrder(std::span<const double, N * N> a) {
    Extended sum = 0.0L;
    for (std::size_t k = 1; k <= N; ++k) {
        const auto m = minor<N>(a, k);
        const double term = expansionTerm(Lower(m), a[k - 1], k);
        sum = k == 1 ? Extended{term} : sum + term;
    }
    return roundToDouble(sum);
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
    std::array<double, 4> terms{};
    for (std::size_t k = 1; k <= 4; ++k) {
        const auto m = minor<4>(a, k);
        terms[k - 1] = expansionTerm(ruleOfThree(m), a[k - 1], k);
    }
    return roundToDouble(((Extended{terms[0]} + terms[1]) + terms[2]) + terms[3]);
}

double D5x5(std::span<const double, 25> a) {
    return expandByLowerOrder<5, D4x4>(a);
}

double D6x6(std::span<const double, 36> a) {
    return expandByLowerOrder<6, D5x5>(a);
}

} // namespace kova
