// SPDX-License-Identifier: GPL-2.0-or-later
// The determinant formulas: exact values where every step is exact, the last bits where the
// rounding points decide them, and failures only where a stored value leaves the double range.
#include "solvers/determinants.h"

#include "solvers/failure.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace kova {
namespace {

// Checks the determinant formulas for orders 3 to 6 and the 2x2 one that reads its cells as text.
// A vector of elements goes through determinant(), which picks the formula from the element count,
// and the parameterised suite compares the returned double with no tolerance. Separate tests
// expect SolveFailure when a value leaves the double range or a cell is not a number, and pin
// where D2x2 rounds. Elements are stored row by row: row r, column c of an order n matrix, both
// from 0, is at r * n + c.
const NumberFormat kPoint{".", false};

double determinant(const std::vector<double>& a) {
    switch (a.size()) {
    case 9:
        return D3x3(std::span<const double, 9>(a.data(), 9));
    case 16:
        return D4x4(std::span<const double, 16>(a.data(), 16));
    case 25:
        return D5x5(std::span<const double, 25>(a.data(), 25));
    case 36:
        return D6x6(std::span<const double, 36>(a.data(), 36));
    default:
        // ADD_FAILURE records the failure but does not leave the function, so a value must still
        // be returned.
        ADD_FAILURE() << "no formula for " << a.size() << " elements";
        return 0.0;
    }
}

// With 2 on the diagonal and 1 beside it, d(n) = 2·d(n-1) - d(n-2) from d(1) = 2 and d(2) = 3, so
// order n gives n + 1: 6 for order 5, 7 for order 6.
std::vector<double> tridiagonal(int order) {
    std::vector<double> a(static_cast<std::size_t>(order * order), 0.0);
    for (int i = 0; i < order; ++i) {
        a[static_cast<std::size_t>(i * order + i)] = 2.0;
        // The last row has no right neighbour; without this test its index would be order * order,
        // one past the end.
        if (i + 1 < order) {
            a[static_cast<std::size_t>(i * order + i + 1)] = 1.0;
            a[static_cast<std::size_t>((i + 1) * order + i)] = 1.0;
        }
    }
    return a;
}

std::vector<double> identity(int order) {
    std::vector<double> a(static_cast<std::size_t>(order * order), 0.0);
    for (int i = 0; i < order; ++i) {
        a[static_cast<std::size_t>(i * order + i)] = 1.0;
    }
    return a;
}

struct DeterminantCase {
    const char* name;
    std::vector<double> elements;
    double expected;
};

void PrintTo(const DeterminantCase& c, std::ostream* os) {
    *os << c.name;
}

class SolversDeterminantValue : public testing::TestWithParam<DeterminantCase> {};

TEST_P(SolversDeterminantValue, GivesTheBits) {
    const double value = determinant(GetParam().elements);
    EXPECT_EQ(value, GetParam().expected);
    // 0.0 == -0.0 holds, so the sign bit is compared separately; the cases expecting 0.0 must not
    // give -0.0.
    EXPECT_EQ(std::signbit(value), std::signbit(GetParam().expected));
}

// As exact decimals these rows are in arithmetic progression and the determinant is 0. The doubles
// nearest to them leave a tiny residue, which depends on the precision of the intermediate steps.
const std::vector<double> kTenths = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};

// The first row (1, 0, 0, 0) leaves one term: the minor of the tenths, kept extended.
std::vector<double> tenthsInOrder4() {
    std::vector<double> a(16, 0.0);
    a[0] = 1.0;
    for (std::size_t i = 0; i < 9; ++i) {
        // Element i moves one row down and one column right: i = 5 (row 1, column 2) goes to (1 +
        // 1) * 4 + 2 + 1 = 11, row 2, column 3.
        a[(i / 3 + 1) * 4 + i % 3 + 1] = kTenths[i];
    }
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Solvers, SolversDeterminantValue,
    testing::Values(
        DeterminantCase{"order3_integers", {2, 0, 1, 1, 3, 2, 1, 1, 4}, 18.0},
        DeterminantCase{"order3_first_rows_exchanged", {1, 3, 2, 2, 0, 1, 1, 1, 4}, -18.0},
        // Plain double arithmetic would give -2.7755575615628914e-17.
        DeterminantCase{"order3_tenths_extended", kTenths, 4.1470733097570545e-18},
        DeterminantCase{"order4_minor_of_tenths_extended", tenthsInOrder4(),
                        4.1470733097570545e-18},
        DeterminantCase{"order4_integers", {1, 2, 3, 4, 5, 6, 7, 8, 2, 6, 4, 8, 3, 1, 1, 2}, 72.0},
        DeterminantCase{"order5_tridiagonal", tridiagonal(5), 6.0},
        DeterminantCase{"order6_tridiagonal", tridiagonal(6), 7.0},
        DeterminantCase{"order6_identity", identity(6), 1.0},
        DeterminantCase{"order3_zero_row", {1, 2, 3, 0, 0, 0, 4, 5, 6}, 0.0},
        DeterminantCase{"order6_zero_row",
                        [] {
                            auto a = tridiagonal(6);
                            // Elements 12 to 17 are the third row of an order 6 matrix.
                            std::fill(a.begin() + 12, a.begin() + 18, 0.0);
                            return a;
                        }(),
                        0.0},
        // The partial products 1E+400 cancel at extended precision.
        DeterminantCase{
            "order3_cancelling_huge_products", {1e200, 1e200, 0, 1e200, 1e200, 0, 0, 0, 1}, 0.0}),
    kova::test::CaseName());

TEST(SolversDeterminantFailure, Order3ResultBeyondDoubleRangeFails) {
    // The determinant is 1E+400. Extended precision can hold it, a double (up to about 1.8E+308)
    // cannot.
    const std::vector<double> a = {1e200, 0, 0, 0, 1e200, 0, 0, 0, 1};
    EXPECT_THROW(determinant(a), SolveFailure);
}

TEST(SolversDeterminantFailure, Order4StoredTermBeyondDoubleRangeFails) {
    // Minor 1 is 1E+300, times a11 = 1E+10; the other terms are 0.
    std::vector<double> a(16, 0.0);
    a[0] = 1e10;
    a[5] = 1e100;
    a[10] = 1e100;
    a[15] = 1e100;
    EXPECT_THROW(determinant(a), SolveFailure);
}

TEST(SolversD2x2, ProductOfTextValues) {
    // Starts at a value other than the answer, so a call that leaves the result untouched does not
    // pass.
    double result = -1.0;
    D2x2(TextValue::text("2"), TextValue::text("0"), TextValue::text("0"), TextValue::text("3"),
         result, kPoint);
    EXPECT_EQ(result, 6.0);
}

// a11 a22 = 1 + 2^-29 + 2^-60 needs 61 bits; rounded to double it loses 2^-60, so the
// difference is exactly 2^-29 (an extended difference would keep 2^-60).
TEST(SolversD2x2, RoundsEachProductToDouble) {
    const std::string a = "1.000000000931322574615478515625"; // 1 + 2^-30, exact
    double result = 0.0;
    D2x2(TextValue::text(a), TextValue::text("1"), TextValue::text("1"), TextValue::text(a), result,
         kPoint);
    EXPECT_EQ(result, std::ldexp(1.0, -29));
}

TEST(SolversD2x2, HugeProductFailsAlthoughDeterminantIsZero) {
    double result = 0.0;
    // Both products are 1E+400, so each one already fails when it is rounded to double, before the
    // subtraction could cancel them.
    const TextValue huge = TextValue::text("1e200");
    EXPECT_THROW(D2x2(huge, huge, huge, huge, result, kPoint), SolveFailure);
}

TEST(SolversD2x2, TextThatIsNotANumberFails) {
    double result = 0.0;
    EXPECT_THROW(D2x2(TextValue::text("1"), TextValue::text("x"), TextValue::text("3"),
                      TextValue::text("4"), result, kPoint),
                 SolveFailure);
}

} // namespace
} // namespace kova
