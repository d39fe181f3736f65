// SPDX-License-Identifier: GPL-2.0-or-later
// The eigenvalue analysis checked by substitution: matrices made as P·D·P⁻¹ (and with a Jordan
// or a rotation block) whose eigenvalues are known, every answer's value, multiplicities and
// basis vectors put back into (A − λ·I)·v = 0, and P·D·P⁻¹ = A, Qᵗ·Q = I decided exactly by
// Calcium's algebraic numbers.
#include "solvers/eigen_report.h"

#include "support/case_name.h"
#include "tests/solvers/algebraic_zero.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

namespace kova {
namespace {

using algebra::EigenAnalysis;
using algebra::Eigenvalue;
using algebra::ExpressionRows;
using IntegerMatrix = std::vector<std::vector<long>>;

// Tests analyseEigenExactly by putting its answers back into the equations that define them.
// Integer matrices with known eigenvalues are written as text cells and analysed; the ASCII form
// of the returned expressions is then joined into sums, and expectZero asks kova_test_is_zero
// whether each is exactly 0. Since vectors and matrices are checked by substitution, a differently
// scaled basis also passes, while the eigenvalues must come in the listed order. Roots of the
// cubic factor are checked numerically instead.
IntegerMatrix product(const IntegerMatrix& x, const IntegerMatrix& y) {
    IntegerMatrix z(x.size(), std::vector<long>(y.front().size(), 0));
    for (std::size_t i = 0; i < x.size(); ++i) {
        for (std::size_t k = 0; k < y.size(); ++k) {
            for (std::size_t j = 0; j < y.front().size(); ++j) {
                z[i][j] += x[i][k] * y[k][j];
            }
        }
    }
    return z;
}

IntegerMatrix transposed(const IntegerMatrix& x) {
    // The column count comes from the first row, so the matrix must have at least one row.
    IntegerMatrix t(x.front().size(), std::vector<long>(x.size()));
    for (std::size_t i = 0; i < x.size(); ++i) {
        for (std::size_t j = 0; j < x.front().size(); ++j) {
            t[j][i] = x[i][j];
        }
    }
    return t;
}

// The inverse of an upper unitriangular matrix, by back substitution: integers again.
IntegerMatrix unitriangularInverse(const IntegerMatrix& u) {
    const std::size_t n = u.size();
    IntegerMatrix v(n, std::vector<long>(n, 0));
    for (std::size_t j = 0; j < n; ++j) {
        v[j][j] = 1;
        // The index is unsigned, so it is tested before it is decremented: the body runs for j - 1
        // down to 0 and the loop ends without comparing against a negative number.
        for (std::size_t i = j; i-- > 0;) {
            long sum = 0;
            // Column j of the rows below i is already known, which is why i runs upwards from the
            // diagonal.
            for (std::size_t k = i + 1; k <= j; ++k) {
                sum += u[i][k] * v[k][j];
            }
            v[i][j] = -sum;
        }
    }
    return v;
}

// A = P·M·P⁻¹ with P = U·Vᵗ, U and V upper unitriangular: P is full, of determinant 1, and its
// inverse (V⁻¹)ᵗ·U⁻¹ has integer entries.
IntegerMatrix conjugated(const IntegerMatrix& m, const IntegerMatrix& u, const IntegerMatrix& v) {
    const IntegerMatrix p = product(u, transposed(v));
    const IntegerMatrix inverse =
        product(transposed(unitriangularInverse(v)), unitriangularInverse(u));
    // Conjugation keeps the eigenvalues and both multiplicities of M, so a case's expected answer
    // can be read off its simple block matrix while the analysis sees a less obvious one.
    return product(product(p, m), inverse);
}

std::vector<std::vector<std::string>> texts(const IntegerMatrix& a) {
    std::vector<std::vector<std::string>> cells;
    for (const std::vector<long>& row : a) {
        // The reference stays valid because cells grows again only in the next round, after this
        // row is filled.
        std::vector<std::string>& line = cells.emplace_back();
        for (const long x : row) {
            line.push_back(std::to_string(x));
        }
    }
    return cells;
}

std::string paren(const std::string& text) {
    return "(" + text + ")";
}

void expectZero(const std::string& expression) {
    // Only 1 means exactly zero. Both 0 (not zero) and -1 (no answer) fail, so text the oracle
    // cannot read never counts as a pass.
    EXPECT_EQ(kova_test_is_zero(expression.c_str()), 1) << expression;
}

// Σ_k x[i][k]·y[k][j] as an ASCII sum.
std::string entryOfProduct(const ExpressionRows& x, const ExpressionRows& y, std::size_t i,
                           std::size_t j) {
    // Starting from 0 lets every term be appended with the same plus sign.
    std::string sum = "0";
    for (std::size_t k = 0; k < y.size(); ++k) {
        sum += " + " + paren(x[i][k].ascii) + "*" + paren(y[k][j].ascii);
    }
    return sum;
}

// Entries are moved without conjugation. That is enough for Q, which is used only for a symmetric
// integer matrix, where the eigenvalues are real.
ExpressionRows transposed(const ExpressionRows& x) {
    ExpressionRows t(x.front().size(), std::vector<algebra::Expression>(x.size()));
    for (std::size_t i = 0; i < x.size(); ++i) {
        for (std::size_t j = 0; j < x.front().size(); ++j) {
            t[j][i] = x[i][j];
        }
    }
    return t;
}

ExpressionRows expressions(const IntegerMatrix& a) {
    ExpressionRows rows;
    for (const std::vector<long>& row : a) {
        std::vector<algebra::Expression>& line = rows.emplace_back();
        for (const long x : row) {
            // The checks here read only the ascii form; for an integer the same text serves in all
            // the initialised forms.
            line.push_back({std::to_string(x), std::to_string(x), std::to_string(x)});
        }
    }
    return rows;
}

// Every product entry of x·y less the entry of z is exactly 0.
void expectProduct(const ExpressionRows& x, const ExpressionRows& y, const ExpressionRows& z) {
    for (std::size_t i = 0; i < z.size(); ++i) {
        // Both loops use the row count of z, so z must be square.
        for (std::size_t j = 0; j < z.size(); ++j) {
            expectZero(entryOfProduct(x, y, i, j) + " - " + paren(z[i][j].ascii));
        }
    }
}

ExpressionRows identity(std::size_t n) {
    IntegerMatrix i(n, std::vector<long>(n, 0));
    for (std::size_t k = 0; k < n; ++k) {
        i[k][k] = 1;
    }
    return expressions(i);
}

struct EigenCase {
    const char* name;
    IntegerMatrix a;
    // The eigenvalues with their multiplicities, in the analysis' order: ASCII value (empty for a
    // root of a higher factor), algebraic, geometric.
    struct Expected {
        std::string value;
        int algebraic;
        int geometric;
    };
    std::vector<Expected> eigenvalues;
    // Diagonalisable over the reals: a complex eigenvalue makes this false even when all
    // multiplicities agree.
    bool diagonalizable;
    // Over the complex numbers only the multiplicities count, so the rotation block is false above
    // and true here.
    bool diagonalizableComplex;
};

void PrintTo(const EigenCase& c, std::ostream* os) {
    *os << c.name;
}

// The four helper matrices must keep 1 on the diagonal and 0 below it. unitriangularInverse relies
// on this without checking, and another shape would give an A that lacks the listed eigenvalues.
const IntegerMatrix kU3{{1, 2, -1}, {0, 1, 3}, {0, 0, 1}};
const IntegerMatrix kV3{{1, -1, 2}, {0, 1, 1}, {0, 0, 1}};
const IntegerMatrix kU4{{1, 1, 0, 2}, {0, 1, -2, 1}, {0, 0, 1, 1}, {0, 0, 0, 1}};
const IntegerMatrix kV4{{1, 0, 1, -1}, {0, 1, 1, 2}, {0, 0, 1, -1}, {0, 0, 0, 1}};

// Within a case, real eigenvalues are listed in ascending order, then a complex pair with the
// positive imaginary part first. The test compares by position, so a new case must follow the same
// order.
const EigenCase kCases[] = {
    {"RepeatedValueDiagonalises",
     conjugated({{2, 0, 0}, {0, 2, 0}, {0, 0, 3}}, kU3, kV3),
     {{"2", 2, 2}, {"3", 1, 1}},
     true,
     true},
    {"JordanBlockDoesNot",
     conjugated({{2, 1, 0}, {0, 2, 0}, {0, 0, -1}}, kU3, kV3),
     {{"-1", 1, 1}, {"2", 2, 1}},
     false,
     false},
    {"RotationBlockIsComplex",
     conjugated({{0, -1, 0}, {1, 0, 0}, {0, 0, 3}}, kU3, kV3),
     {{"3", 1, 1}, {"I", 1, 1}, {"-I", 1, 1}},
     false,
     true},
    {"ComplexPairWithARealPart",
     {{1, -2}, {2, 1}},
     {{"1 + 2*I", 1, 1}, {"1 - 2*I", 1, 1}},
     false,
     true},
    {"OrderFourWithATripleValue",
     conjugated({{5, 0, 0, 0}, {0, 5, 0, 0}, {0, 0, 5, 0}, {0, 0, 0, -2}}, kU4, kV4),
     {{"-2", 1, 1}, {"5", 3, 3}},
     true,
     true},
    {"OrderFourWithAJordanPair",
     conjugated({{1, 1, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 4}}, kU4, kV4),
     {{"1", 3, 2}, {"4", 1, 1}},
     false,
     false},
    {"SymmetricGolden",
     {{1, 1}, {1, 0}},
     {{"(1 - sqrt(5))/2", 1, 1}, {"(1 + sqrt(5))/2", 1, 1}},
     true,
     true},
    {"SymmetricTridiagonal",
     {{2, 1, 0}, {1, 2, 1}, {0, 1, 2}},
     {{"2 - sqrt(2)", 1, 1}, {"2", 1, 1}, {"2 + sqrt(2)", 1, 1}},
     true,
     true},
    {"SymmetricWithARepeatedValue",
     {{2, 1, 1}, {1, 2, 1}, {1, 1, 2}},
     {{"1", 2, 2}, {"4", 1, 1}},
     true,
     true},
    {"TwoQuadraticFields",
     {{0, 2, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 3}, {0, 0, 1, 0}},
     {{"-sqrt(3)", 1, 1}, {"-sqrt(2)", 1, 1}, {"sqrt(2)", 1, 1}, {"sqrt(3)", 1, 1}},
     true,
     true},
    {"Identity", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{"1", 3, 3}}, true, true},
    {"Zero", {{0, 0}, {0, 0}}, {{"0", 2, 2}}, true, true},
    {"CubicFactor",
     {{0, 0, 1}, {1, 0, 1}, {0, 1, 0}},
     {{"", 1, 1}, {"", 1, 1}, {"", 1, 1}},
     false,
     true},
};

class EigenAnalysisCases : public testing::TestWithParam<EigenCase> {};

TEST_P(EigenAnalysisCases, AnswersHoldWhenSubstituted) {
    const EigenCase& c = GetParam();
    const EigenAnalysis analysis = analyseEigenExactly(texts(c.a), {".", false}, false);
    const std::size_t n = c.a.size();
    // Fatal, because the loop below reads the analysis at the positions of the expected list.
    ASSERT_EQ(analysis.eigenvalues.size(), c.eigenvalues.size());
    int algebraicSum = 0;
    for (std::size_t k = 0; k < c.eigenvalues.size(); ++k) {
        const Eigenvalue& value = analysis.eigenvalues[k];
        const EigenCase::Expected& expected = c.eigenvalues[k];
        SCOPED_TRACE(value.value.ascii);
        algebraicSum += value.algebraic;
        EXPECT_EQ(value.algebraic, expected.algebraic);
        EXPECT_EQ(value.geometric, expected.geometric);
        EXPECT_EQ(value.rank, static_cast<int>(n) - value.geometric);
        if (expected.value.empty()) {
            // A root of a factor of degree 3: its approximation makes p(λ) vanish.
            EXPECT_FALSE(value.exact);
            const std::complex<double> x(value.approximation, value.approximationImaginary);
            // This polynomial belongs to the CubicFactor matrix alone, so another case with a
            // higher factor would need its own check here.
            EXPECT_LT(std::abs(x * x * x - x - 1.0), 1e-9);
            continue;
        }
        expectZero(paren(value.value.ascii) + " - " + paren(expected.value));
        // For complex eigenvalues the value and the multiplicities are checked, but no basis is
        // substituted.
        if (!value.real) {
            continue;
        }
        // The size is checked first, since the loop below would accept a basis with vectors left
        // out.
        ASSERT_EQ(value.basis.size(), static_cast<std::size_t>(value.geometric));
        for (const std::vector<algebra::Expression>& v : value.basis) {
            for (std::size_t r = 0; r < n; ++r) {
                // Builds row r of A·v, from which λ·v[r] is then subtracted. For the row (2, 1,
                // 1), λ = 4 and v = (1, 1, 1) this is 2 + 1 + 1 - 4·1 = 0.
                std::string row = "0";
                for (std::size_t j = 0; j < n; ++j) {
                    row += " + " + std::to_string(c.a[r][j]) + "*" + paren(v[j].ascii);
                }
                expectZero(row + " - " + paren(value.value.ascii) + "*" + paren(v[r].ascii));
            }
        }
    }
    // Complex eigenvalues are listed too, so the algebraic multiplicities must add up to the
    // degree of p(λ), which is n.
    EXPECT_EQ(algebraicSum, static_cast<int>(n));
    EXPECT_EQ(analysis.diagonalizable, c.diagonalizable);
    EXPECT_EQ(analysis.diagonalizableComplex, c.diagonalizableComplex);
    const bool exact = std::none_of(c.eigenvalues.begin(), c.eigenvalues.end(),
                                    [](const EigenCase::Expected& e) { return e.value.empty(); });
    // P is expected only for a matrix that diagonalises over the reals and whose eigenvalues are
    // all given exactly.
    EXPECT_EQ(!analysis.p.empty(), c.diagonalizable && exact);
    if (analysis.p.empty()) {
        return;
    }
    // P can come without its inverse, as the test of mixed quadratic fields below requires; the
    // products that need the inverse are then skipped.
    if (!analysis.inverse.empty()) {
        expectProduct(analysis.p, analysis.inverse, identity(n));
        ExpressionRows pd(n, std::vector<algebra::Expression>(n));
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < n; ++j) {
                const std::string entry = entryOfProduct(analysis.p, analysis.d, i, j);
                // P·D stays an unevaluated sum and is put in brackets inside the next product, so
                // P·D·P⁻¹ = A is decided as one expression per entry, with no rounding between the
                // two products.
                pd[i][j] = {entry, entry, entry};
            }
        }
        expectProduct(pd, analysis.inverse, expressions(c.a));
    }
    const bool symmetric = c.a == transposed(c.a);
    // Reached only when P exists: a symmetric matrix must then also bring Q, and one that is not
    // symmetric must leave it empty.
    EXPECT_EQ(!analysis.q.empty(), symmetric);
    if (symmetric) {
        expectProduct(transposed(analysis.q), analysis.q, identity(n));
        ExpressionRows aq(n, std::vector<algebra::Expression>(n));
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < n; ++j) {
                const std::string entry = entryOfProduct(expressions(c.a), analysis.q, i, j);
                aq[i][j] = {entry, entry, entry};
            }
        }
        // Qᵗ·A·Q = D also ties the order of the columns of Q to the order of the eigenvalues in D.
        expectProduct(transposed(analysis.q), aq, analysis.d);
    }
}

INSTANTIATE_TEST_SUITE_P(Matrices, EigenAnalysisCases, testing::ValuesIn(kCases), test::CaseName());

// The oracle itself tells 0 from what is not, and refuses what it cannot read.
TEST(AlgebraicZero, DecidesExactly) {
    EXPECT_EQ(kova_test_is_zero("sqrt(2)*sqrt(2) - 2"), 1);
    EXPECT_EQ(kova_test_is_zero("1/sqrt(2) - sqrt(2)/2"), 1);
    EXPECT_EQ(kova_test_is_zero("(1 + 2*I)*(1 - 2*I) - 5"), 1);
    // The quotient is about 0.85, so the difference is a true nonzero and the answer is 0.
    EXPECT_EQ(kova_test_is_zero("(1 + sqrt(5))/sqrt(10 + 2*sqrt(5)) - 1"), 0);
    // A decimal literal gives -1, not the 0 that a nonzero difference would get, so expressions
    // handed to the oracle must use fractions.
    EXPECT_EQ(kova_test_is_zero("sqrt(2) - 1.414"), -1);
    EXPECT_EQ(kova_test_is_zero("1/0"), -1);
}

TEST(EigenAnalysis, MixedQuadraticFieldsLeaveTheInverseOut) {
    const EigenAnalysis analysis = analyseEigenExactly(
        {{"0", "2", "0", "0"}, {"1", "0", "0", "0"}, {"0", "0", "0", "3"}, {"0", "0", "1", "0"}},
        {".", false}, false);
    // The eigenvalues are ±√2 and ±√3. The parameterised case with the same matrix merely skips an
    // inverse that is absent; here its absence is required.
    EXPECT_FALSE(analysis.p.empty());
    EXPECT_TRUE(analysis.inverse.empty());
}

TEST(EigenAnalysis, FractionsAreReadAsTheUserTypedThem) {
    // 1/2 and 0,25 as typed with a comma locale; p(λ) = (λ − 1/2)·(λ − 1/4).
    const EigenAnalysis analysis =
        analyseEigenExactly({{"1/2", "0"}, {"3", "0,25"}}, {",", false}, false);
    ASSERT_EQ(analysis.eigenvalues.size(), 2U);
    // The matrix is triangular, so its eigenvalues are the diagonal entries whatever the 3 is; 1/4
    // comes first because the order is ascending, not the order typed.
    EXPECT_EQ(analysis.eigenvalues[0].value.ascii, "1/4");
    EXPECT_EQ(analysis.eigenvalues[1].value.ascii, "1/2");
    // Highest power first: 1/2 + 1/4 gives -3/4 and 1/2 · 1/4 gives 1/8.
    EXPECT_EQ(analysis.coefficients, (std::vector<std::string>{"1", "-3/4", "1/8"}));
}

} // namespace
} // namespace kova
