// SPDX-License-Identifier: GPL-2.0-or-later
// The diagonalisation of a matrix with a parameter: the report of the exam's usual shapes, the
// sentence where p(λ) does not split, and every case checked at rational values of the parameter
// against the matrix itself, with ranks worked out here by plain elimination.
#include "ascii_value.h"
#include "solvers/parametric_eigen.h"

#include "support/case_name.h"

#include <gmpxx.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kova {
namespace {

using algebra::EigenDiscussion;
using algebra::EigenPlace;
using Cells = std::vector<std::vector<std::string>>;
using Matrix = std::vector<std::vector<mpq_class>>;

// Runs parametricEigenLines and discussParametricEigen on matrices given as cell texts in which a
// may appear. Two tables compare the printed lines, whole or just the last one, with the Spanish
// sentences fixed here, and two single tests compare the texts inside a discussion in report,
// ASCII and LaTeX form. The last table states no expected answers: substituted puts a number in
// for a, and checkPlace recomputes ranks, multiplicities and verdict from the numeric matrix with
// rankOf and product. Critical values are checked against their own place and the other sampled
// values against the general one, so the critical values are collected before the sampling starts.
const std::string kNotAvailable =
    "La discusión de la diagonalización por casos no está disponible: p(λ) no se descompone en "
    "factores lineales en λ con raíces polinómicas en a";
// The sum in this sentence equals the order of the matrix, because the multiplicities of a
// polynomial that splits add up to its degree. Each of these constants therefore fits matrices of
// one order only.
const std::string kDiagonal2 = "A es diagonalizable: la suma de las multiplicidades algebraicas "
                               "es 2 y en cada autovalor coinciden algebraica y geométrica";
const std::string kDiagonal3 = "A es diagonalizable: la suma de las multiplicidades algebraicas "
                               "es 3 y en cada autovalor coinciden algebraica y geométrica";
const std::string kDiagonal4 = "A es diagonalizable: la suma de las multiplicidades algebraicas "
                               "es 4 y en cada autovalor coinciden algebraica y geométrica";

struct LinesCase {
    const char* name;
    Cells cells;
    // The complete report in order, since the vectors are compared whole: polynomial, factored
    // form, eigenvalues, the general case, the critical cases in ascending order and the closing
    // verdict. A matrix whose polynomial does not split has a single line instead.
    std::vector<std::string> lines;
};

class ParametricEigenReport : public ::testing::TestWithParam<LinesCase> {};

TEST_P(ParametricEigenReport, WritesEachCaseAsAnExamAnswer) {
    // Comparing whole vectors makes an extra, missing or reordered line fail as well as a wrong
    // one.
    EXPECT_EQ(parametricEigenLines(GetParam().cells, NumberFormat{}), GetParam().lines);
}

// Critical values come from two sources: an entry whose vanishing lowers a rank, and two
// eigenvalues that meet. BlocksOfOrderFour has both: a = 0 clears the corner and drops rango(A −
// I) from 3 to 2, while λ = a meets 1 at a = 1 and 2 at a = 2. The last three shapes do not split:
// λ² − a has no polynomial roots, λ² − (a + 1)·λ + a − 1 has the discriminant a² − 2·a + 5, which
// is no square, and λ² + 1 has no real roots.
INSTANTIATE_TEST_SUITE_P(
    ExamShapes, ParametricEigenReport,
    ::testing::Values(
        LinesCase{"DiagonalisableOnlyWhereTheCornerVanishes",
                  {{"1", "a", "0"}, {"0", "1", "0"}, {"0", "0", "2"}},
                  {"p(λ) = |A − λ·I| = −λ³ + 4·λ² − 5·λ + 2", "p(λ) = −(λ − 1)²·(λ − 2)",
                   "Autovalores: λ = 1 (doble), λ = 2", "Si a ≠ 0:",
                   "λ = 1: multiplicidad algebraica 2, rango(A − I) = 2, dim V(1) = 3 − 2 = 1",
                   "λ = 2: multiplicidad algebraica 1, rango(A − 2·I) = 2, dim V(2) = 3 − 2 = 1",
                   "A no es diagonalizable: para λ = 1 la multiplicidad algebraica es 2 y la "
                   "geométrica 1",
                   "Si a = 0:",
                   "λ = 1: multiplicidad algebraica 2, rango(A − I) = 1, dim V(1) = 3 − 1 = 2",
                   "λ = 2: multiplicidad algebraica 1, rango(A − 2·I) = 2, dim V(2) = 3 − 2 = 1",
                   kDiagonal3, "A es diagonalizable si y solo si a = 0"}},
        LinesCase{"EigenvaluesMeetInAJordanBlock",
                  {{"a", "1"}, {"0", "1"}},
                  {"p(λ) = |A − λ·I| = λ² − (a + 1)·λ + a", "p(λ) = (λ − 1)·(λ − a)",
                   "Autovalores: λ = 1, λ = a", "Si a ≠ 1:",
                   "λ = 1: multiplicidad algebraica 1, rango(A − I) = 1, dim V(1) = 2 − 1 = 1",
                   "λ = a: multiplicidad algebraica 1, rango(A − a·I) = 1, dim V(a) = 2 − 1 = 1",
                   kDiagonal2, "Si a = 1:",
                   "λ = 1: multiplicidad algebraica 2, rango(A − I) = 1, dim V(1) = 2 − 1 = 1",
                   "A no es diagonalizable: para λ = 1 la multiplicidad algebraica es 2 y la "
                   "geométrica 1",
                   "A es diagonalizable si y solo si a ≠ 1"}},
        LinesCase{"EigenvaluesMeetAndStayDiagonal",
                  {{"a", "0"}, {"0", "1"}},
                  {"p(λ) = |A − λ·I| = λ² − (a + 1)·λ + a", "p(λ) = (λ − 1)·(λ − a)",
                   "Autovalores: λ = 1, λ = a", "Si a ≠ 1:",
                   "λ = 1: multiplicidad algebraica 1, rango(A − I) = 1, dim V(1) = 2 − 1 = 1",
                   "λ = a: multiplicidad algebraica 1, rango(A − a·I) = 1, dim V(a) = 2 − 1 = 1",
                   kDiagonal2, "Si a = 1:",
                   "λ = 1: multiplicidad algebraica 2, rango(A − I) = 0, dim V(1) = 2 − 0 = 2",
                   kDiagonal2, "A es diagonalizable para todo valor de a"}},
        LinesCase{"BlocksOfOrderFour",
                  {{"1", "a", "0", "0"},
                   {"0", "1", "0", "0"},
                   {"0", "0", "a", "0"},
                   {"0", "0", "1", "2"}},
                  {"p(λ) = |A − λ·I| = λ⁴ − (a + 4)·λ³ + (4·a + 5)·λ² − (5·a + 2)·λ + 2·a",
                   "p(λ) = (λ − 1)²·(λ − 2)·(λ − a)",
                   "Autovalores: λ = 1 (doble), λ = 2, λ = a",
                   "Si a ≠ 0, a ≠ 1 y a ≠ 2:",
                   "λ = 1: multiplicidad algebraica 2, rango(A − I) = 3, dim V(1) = 4 − 3 = 1",
                   "λ = 2: multiplicidad algebraica 1, rango(A − 2·I) = 3, dim V(2) = 4 − 3 = 1",
                   "λ = a: multiplicidad algebraica 1, rango(A − a·I) = 3, dim V(a) = 4 − 3 = 1",
                   "A no es diagonalizable: para λ = 1 la multiplicidad algebraica es 2 y la "
                   "geométrica 1",
                   "Si a = 0:",
                   "λ = 0: multiplicidad algebraica 1, rango(A) = 3, dim V(0) = 4 − 3 = 1",
                   "λ = 1: multiplicidad algebraica 2, rango(A − I) = 2, dim V(1) = 4 − 2 = 2",
                   "λ = 2: multiplicidad algebraica 1, rango(A − 2·I) = 3, dim V(2) = 4 − 3 = 1",
                   kDiagonal4,
                   "Si a = 1:",
                   "λ = 1: multiplicidad algebraica 3, rango(A − I) = 2, dim V(1) = 4 − 2 = 2",
                   "λ = 2: multiplicidad algebraica 1, rango(A − 2·I) = 3, dim V(2) = 4 − 3 = 1",
                   "A no es diagonalizable: para λ = 1 la multiplicidad algebraica es 3 y la "
                   "geométrica 2",
                   "Si a = 2:",
                   "λ = 1: multiplicidad algebraica 2, rango(A − I) = 3, dim V(1) = 4 − 3 = 1",
                   "λ = 2: multiplicidad algebraica 2, rango(A − 2·I) = 3, dim V(2) = 4 − 3 = 1",
                   "A no es diagonalizable: para λ = 1 la multiplicidad algebraica es 2 y la "
                   "geométrica 1",
                   "A es diagonalizable si y solo si a = 0"}},
        LinesCase{"EigenvaluesMeetAtSquareRoots",
                  {{"a^2", "1"}, {"0", "2"}},
                  {"p(λ) = |A − λ·I| = λ² − (a² + 2)·λ + 2·a²", "p(λ) = (λ − 2)·(λ − a²)",
                   "Autovalores: λ = 2, λ = a²", "Si a ≠ −√2 y a ≠ √2:",
                   "λ = 2: multiplicidad algebraica 1, rango(A − 2·I) = 1, dim V(2) = 2 − 1 = 1",
                   "λ = a²: multiplicidad algebraica 1, rango(A − a²·I) = 1, dim V(a²) = 2 − 1 = 1",
                   kDiagonal2, "Si a = −√2:",
                   "λ = 2: multiplicidad algebraica 2, rango(A − 2·I) = 1, dim V(2) = 2 − 1 = 1",
                   "A no es diagonalizable: para λ = 2 la multiplicidad algebraica es 2 y la "
                   "geométrica 1",
                   "Si a = √2:",
                   "λ = 2: multiplicidad algebraica 2, rango(A − 2·I) = 1, dim V(2) = 2 − 1 = 1",
                   "A no es diagonalizable: para λ = 2 la multiplicidad algebraica es 2 y la "
                   "geométrica 1",
                   "A es diagonalizable si y solo si a ≠ −√2 y a ≠ √2"}},
        LinesCase{"NoSplitWhereTheRootsAreSquareRootsOfTheParameter",
                  {{"0", "a"}, {"1", "0"}},
                  {kNotAvailable}},
        LinesCase{"NoSplitForASymmetricMatrix", {{"1", "1"}, {"1", "a"}}, {kNotAvailable}},
        LinesCase{"NoSplitWhereAFactorHasNoRealRoots",
                  {{"0", "-1", "0"}, {"1", "0", "0"}, {"0", "0", "a"}},
                  {kNotAvailable}}),
    kova::test::CaseName());

struct SummaryCase {
    const char* name;
    Cells cells;
    // The expected closing verdict alone, so these cases do not depend on the wording of the lines
    // before it.
    std::string summary;
};

class ParametricEigenSummary : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(ParametricEigenSummary, SaysWhereADiagonalises) {
    // The verdict over all values of a is the last line of the report. back() needs at least one
    // line, so an empty report would be undefined behaviour here and not a plain test failure.
    EXPECT_EQ(parametricEigenLines(GetParam().cells, NumberFormat{}).back(), GetParam().summary);
}

// The four forms of the verdict. "Never" has p(λ) = (λ − a)² and A − a·I = {{1, 1}, {−1, −1}}, of
// rank 1 for every a. "AtTwoValues" needs a² − 1 = 0. "ButAtOneValue" fails where a/2 = 1/3, so at
// a = 2/3. In "Always" the eigenvalues a and a³ meet at −1, 0 and 1, but a diagonal matrix stays
// diagonalisable there.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, ParametricEigenSummary,
    ::testing::Values(SummaryCase{"Never",
                                  {{"a+1", "1"}, {"-1", "a-1"}},
                                  "A no es diagonalizable para ningún valor de a"},
                      SummaryCase{"AtTwoValues",
                                  {{"1", "a^2-1"}, {"0", "1"}},
                                  "A es diagonalizable si y solo si a = −1 o a = 1"},
                      SummaryCase{"ButAtOneValue",
                                  {{"a/2", "1"}, {"0", "1/3"}},
                                  "A es diagonalizable si y solo si a ≠ 2/3"},
                      SummaryCase{"Always",
                                  {{"a", "0"}, {"0", "a^3"}},
                                  "A es diagonalizable para todo valor de a"}),
    kova::test::CaseName());

// A − λ·I and V(λ) for each kind of value, in the three notations.
TEST(ParametricEigenTexts, NameEachShiftedMatrix) {
    // The diagonal holds one eigenvalue for each way of writing the shift: a negative integer, a
    // fraction, a sum with the parameter and −1. They are deliberately out of order in the matrix,
    // since the expected lists below have the constants ascending and then a + 1.
    const EigenDiscussion discussion = discussParametricEigen({{"-3", "0", "0", "0"},
                                                               {"0", "1/2", "0", "0"},
                                                               {"0", "0", "a+1", "0"},
                                                               {"0", "0", "0", "-1"}},
                                                              NumberFormat{});
    // Parallel lists, filled in the order of the general eigenvalues, so index i refers to the
    // same eigenvalue in all four.
    std::vector<std::string> values, report, ascii, latex;
    for (const algebra::PlaceEigenvalue& eigenvalue : discussion.general.eigenvalues) {
        values.push_back(eigenvalue.value.report);
        report.push_back(eigenvalue.shifted.report);
        ascii.push_back(eigenvalue.shifted.ascii);
        latex.push_back(eigenvalue.shifted.latex);
    }
    EXPECT_EQ(values, (std::vector<std::string>{"−3", "−1", "1/2", "a + 1"}));
    EXPECT_EQ(report, (std::vector<std::string>{"A + 3·I", "A + I", "A − 1/2·I", "A − (a + 1)·I"}));
    EXPECT_EQ(ascii, (std::vector<std::string>{"A + 3*I", "A + I", "A - 1/2*I", "A - (a + 1)*I"}));
    EXPECT_EQ(latex, (std::vector<std::string>{"A + 3 I", "A + I", "A - \\frac{1}{2} I",
                                               "A - (a + 1) I"}));
    // In ASCII the variable λ is written x. The order is even, so the product has no leading
    // minus, and the root a + 1 is subtracted term by term as x - a - 1.
    EXPECT_EQ(discussion.factored.ascii, "(x + 3)*(x + 1)*(x - 1/2)*(x - a - 1)");
    EXPECT_EQ(discussion.factored.latex,
              "(\\lambda + 3)(\\lambda + 1)(\\lambda - \\frac{1}{2})(\\lambda - a - 1)");
}

TEST(ParametricEigenTexts, WriteThePolynomialInEachNotation) {
    // The matrix is triangular with diagonal 1, 1, 2·a, so |A − λ·I| = −(λ − 1)²·(λ − 2·a).
    // Expanding gives −λ³ + (2·a + 2)·λ² − (4·a + 1)·λ + 2·a; the leading minus comes from the odd
    // order.
    const EigenDiscussion discussion = discussParametricEigen(
        {{"1", "a", "0"}, {"0", "1", "0"}, {"0", "0", "2*a"}}, NumberFormat{});
    EXPECT_EQ(discussion.polynomial.report, "−λ³ + (2·a + 2)·λ² − (4·a + 1)·λ + 2·a");
    EXPECT_EQ(discussion.polynomial.ascii, "-x^3 + (2*a + 2)*x^2 - (4*a + 1)*x + 2*a");
    EXPECT_EQ(discussion.polynomial.latex,
              "-\\lambda^{3} + (2 a + 2) \\lambda^{2} - (4 a + 1) \\lambda + 2 a");
    EXPECT_EQ(discussion.factored.report, "−(λ − 1)²·(λ − 2·a)");
}

// The matrix at a rational value of the parameter.
Matrix substituted(const Cells& cells, const mpq_class& value) {
    Matrix m;
    for (const std::vector<std::string>& row : cells) {
        // The reference stays valid while the row is filled, because m grows again only in the
        // next pass of the outer loop.
        std::vector<mpq_class>& line = m.emplace_back();
        for (const std::string& cell : row) {
            line.push_back(test::valueOf(cell, "a", value));
        }
    }
    return m;
}

// Takes its matrix by value, as the elimination overwrites it. The row count also serves as the
// column count, so the matrix must be square. For {{2, 1}, {4, 2}} the factor is 2, the second row
// becomes 0 and the rank is 1.
int rankOf(Matrix m) {
    int rank = 0;
    const std::size_t n = m.size();
    for (std::size_t c = 0; c < n; ++c) {
        // The rank found so far is also the index of the next pivot row. It grows by at most one
        // per column, so r ≤ c < n and the row always exists.
        const auto r = static_cast<std::size_t>(rank);
        std::size_t pivot = r;
        while (pivot < n && m[pivot][c] == 0) {
            ++pivot;
        }
        // A column with no pivot leaves the rank alone, so the same row is tried again with the
        // next column.
        if (pivot == n) {
            continue;
        }
        std::swap(m[pivot], m[r]);
        for (std::size_t below = r + 1; below < n; ++below) {
            // The type must be mpq_class and not auto: gmpxx arithmetic yields an expression that
            // refers to its operands, and m[below][c] is changed by the first step of the loop
            // below. Rationals are exact, so the comparison with 0 above needs no tolerance.
            const mpq_class factor = m[below][c] / m[r][c];
            // Starting at c is enough, since the columns to the left are already 0 in row r and
            // below.
            for (std::size_t k = c; k < n; ++k) {
                m[below][k] -= factor * m[r][k];
            }
        }
        ++rank;
    }
    return rank;
}

Matrix product(const Matrix& x, const Matrix& y) {
    // A default mpq_class is 0, so the sums can start without further set-up. Both factors must be
    // square and of the same order.
    Matrix p(x.size(), std::vector<mpq_class>(x.size()));
    for (std::size_t r = 0; r < x.size(); ++r) {
        for (std::size_t c = 0; c < x.size(); ++c) {
            for (std::size_t k = 0; k < x.size(); ++k) {
                p[r][c] += x[r][k] * y[k][c];
            }
        }
    }
    return p;
}

// The place's eigenvalues at a = value: each one's rank there, its algebraic multiplicity as the
// dimension of the kernel of (A − λ·I)ⁿ, no eigenvalue left out (the multiplicities add up to
// n), and the verdict from those.
void checkPlace(const Matrix& a, const EigenPlace& place, const mpq_class& value) {
    const std::size_t n = a.size();
    int total = 0;
    bool diagonalizable = true;
    std::vector<mpq_class> seen;
    for (const algebra::PlaceEigenvalue& eigenvalue : place.eigenvalues) {
        // An eigenvalue may be an expression in a, such as a + 1, so it becomes a number only at
        // this value.
        const mpq_class lambda = test::at(eigenvalue.value, "a", value);
        // If two listed eigenvalues coincide at this value, they should have been one eigenvalue
        // of a separate case. A repeated one would also be counted twice in the total.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), lambda), 0) << "λ = " << lambda;
        seen.push_back(lambda);
        Matrix shifted = a;
        for (std::size_t i = 0; i < n; ++i) {
            shifted[i][i] -= lambda;
        }
        // Starts at the first power, so the n − 1 products below reach the n-th. That exponent
        // suffices because the kernels of the powers stop growing by then. For {{1, 1}, {0, 1}}
        // and λ = 1 the shifted matrix has rank 1 and its square rank 0, which gives geometric 1
        // and algebraic 2.
        Matrix power = shifted;
        for (std::size_t k = 1; k < n; ++k) {
            power = product(power, shifted);
        }
        const int rank = rankOf(shifted);
        const int algebraic = static_cast<int>(n) - rankOf(power);
        EXPECT_EQ(eigenvalue.rank, rank) << "λ = " << lambda;
        EXPECT_EQ(eigenvalue.geometric, static_cast<int>(n) - rank) << "λ = " << lambda;
        EXPECT_EQ(eigenvalue.algebraic, algebraic) << "λ = " << lambda;
        // The comparison binds tighter than &=, so one eigenvalue with unequal multiplicities
        // makes the verdict false for good.
        diagonalizable &= static_cast<int>(n) - rank == algebraic;
        total += algebraic;
    }
    // Each check above covers only an eigenvalue that is listed; one left out shows here, as a
    // total below n.
    EXPECT_EQ(total, static_cast<int>(n));
    EXPECT_EQ(place.diagonalizable, diagonalizable);
}

// Holds no expected values: the numeric matrix itself decides what is right, so a new case needs
// only a name and cells in a whose polynomial splits.
struct MatrixCase {
    const char* name;
    Cells cells;
};

class ParametricEigenCases : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(ParametricEigenCases, AgreeWithTheMatrixAtEachRationalValue) {
    const Cells& cells = GetParam().cells;
    const EigenDiscussion discussion = discussParametricEigen(cells, NumberFormat{});
    // Stops the test here, since the places can be checked only for a polynomial that splits.
    ASSERT_TRUE(discussion.splits);
    std::vector<mpq_class> critical;
    for (const algebra::EigenCriticalValue& value : discussion.critical) {
        // Only critical values of degree 1 are read as rationals; one such as √2 has no mpq_class
        // to substitute.
        if (value.value.degree != 1) {
            continue;
        }
        const mpq_class v(value.value.value.ascii);
        // checkPlace reports only λ, so the trace adds the value of a to its failures.
        SCOPED_TRACE("a = " + v.get_str());
        // Remembered so that the sampling below does not hold this value against the general case.
        critical.push_back(v);
        checkPlace(substituted(cells, v), value.place, v);
    }
    // Small integers and halves meet every rational critical value of the table, so a missing
    // one shows as a general case that fails there.
    for (int k = -8; k <= 8; ++k) {
        // Samples a from −4 to 4 in steps of 1/2.
        mpq_class v(k, 2);
        // The constructor does not reduce the fraction, and GMP expects lowest terms for
        // comparison and arithmetic: k = 2 gives 2/2, which must become 1 to be found among the
        // critical values.
        v.canonicalize();
        if (std::find(critical.begin(), critical.end(), v) != critical.end()) {
            continue;
        }
        SCOPED_TRACE("a = " + v.get_str());
        checkPlace(substituted(cells, v), discussion.general, v);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SplitMatrices, ParametricEigenCases,
    ::testing::Values(
        MatrixCase{"CornerOfOrderThree", {{"1", "a", "0"}, {"0", "1", "0"}, {"0", "0", "2"}}},
        MatrixCase{"JordanBlockWhereEigenvaluesMeet", {{"a", "1"}, {"0", "1"}}},
        MatrixCase{"DiagonalWhereEigenvaluesMeet", {{"a", "0"}, {"0", "1"}}},
        MatrixCase{"BlocksOfOrderFour",
                   {{"1", "a", "0", "0"},
                    {"0", "1", "0", "0"},
                    {"0", "0", "a", "0"},
                    {"0", "0", "1", "2"}}},
        MatrixCase{"MeetingAtAHalf", {{"2*a", "a-1/2"}, {"0", "1"}}},
        MatrixCase{"LowerTriangularWithSquares",
                   {{"a^2", "0", "0"}, {"a", "1", "0"}, {"1", "a-1", "a"}}},
        MatrixCase{"NotTriangularButSplit", {{"a+1", "1"}, {"-1", "a-1"}}},
        MatrixCase{"FullBlocksOfOrderSix",
                   {{"1", "a", "0", "0", "0", "0"},
                    {"0", "1", "0", "0", "0", "0"},
                    {"0", "0", "a", "1", "0", "0"},
                    {"0", "0", "0", "a", "0", "0"},
                    {"0", "0", "0", "0", "2", "a-2"},
                    {"0", "0", "0", "0", "0", "a"}}},
        MatrixCase{"IrrationalEigenvaluesAtTheCases", {{"a", "1"}, {"0", "a^2+a-2"}}},
        MatrixCase{"SimilarToTheCorner", {{"1-a", "a", "0"}, {"-a", "1+a", "0"}, {"1", "-1", "2"}}},
        MatrixCase{"DiagonalisableAtTwoValues", {{"1", "a^2-1"}, {"0", "1"}}},
        MatrixCase{"HalfTheParameter", {{"a/2", "1"}, {"0", "1/3"}}},
        MatrixCase{"CubeMeetsTheParameter", {{"a", "0"}, {"0", "a^3"}}}),
    kova::test::CaseName());

} // namespace
} // namespace kova
