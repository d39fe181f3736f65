// SPDX-License-Identifier: GPL-2.0-or-later
// Ranks, the kind of system, the general solution and the inverse against an independent exact
// computation: random integer systems of every kind and shape up to 12 equations in 12
// unknowns (full rank, rank-deficient, inconsistent, wide, tall, with a zero where the first
// pivot would be) and square matrices of order 2 to 6. The answer must satisfy the system by
// substitution, its directions must span the solutions, and A·A⁻¹ must be I.
#include "solvers/exact_analysis.h"
#include "solvers/failure.h"

#include "support/case_name.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace kova {
namespace {

using Rational = mpq_class;
using RationalMatrix = std::vector<std::vector<Rational>>;

// GMP's string constructor for `mpq_class` does not reduce the fraction, while its comparison
// assumes reduced operands. Canonicalizing here makes "2/4" equal to 1/2 in every EXPECT_EQ. Text
// that is not a valid number makes the constructor throw `std::invalid_argument`, which fails the
// running test.
Rational rational(const std::string& text) {
    Rational value(text);
    value.canonicalize();
    return value;
}

// --- The independent computation ----------------------------------------------------------

// Fraction-free elimination: the number of non-zero pivots found column by column.
int integerRank(std::vector<std::vector<mpz_class>> a) {
    // The matrix is taken by value because elimination overwrites it. An empty matrix has rank 0,
    // and the guard on `rows` keeps `a[0]` from being read in that case.
    const std::size_t rows = a.size();
    const std::size_t columns = rows == 0 ? 0 : a[0].size();
    std::size_t rank = 0;
    for (std::size_t c = 0; c < columns && rank < rows; ++c) {
        std::size_t pivot = rank;
        // Any non-zero entry serves as a pivot: the arithmetic is exact, so there is no rounding
        // to limit by choosing a large one.
        while (pivot < rows && a[pivot][c] == 0) {
            ++pivot;
        }
        if (pivot == rows) {
            // A column with no pivot leaves `rank` alone, so the same row is offered to the next
            // column.
            continue;
        }
        std::swap(a[pivot], a[rank]);
        for (std::size_t r = rank + 1; r < rows; ++r) {
            // The factor is copied because the loop below overwrites `a[r][c]` at j == c while
            // later columns still need the old value. Each row is scaled by the non-zero pivot,
            // which cannot change the rank and avoids division. With rows {2, 3} and {4, 5} the
            // second becomes {4·2 − 4·2, 5·2 − 4·3} = {0, −2}, so the rank is 2. Entries grow with
            // each step, which is why they are `mpz_class`.
            const mpz_class factor = a[r][c];
            for (std::size_t j = 0; j < columns; ++j) {
                a[r][j] = a[r][j] * a[rank][c] - factor * a[rank][j];
            }
        }
        ++rank;
    }
    return static_cast<int>(rank);
}

using IntegerMatrix = std::vector<std::vector<mpz_class>>;

// Turns [A|b] into A. Each row must hold at least one entry, since `pop_back` on an empty vector
// is undefined; `buildSystem` gives every row one cell more than there are unknowns.
IntegerMatrix withoutLastColumn(IntegerMatrix a) {
    for (auto& row : a) {
        row.pop_back();
    }
    return a;
}

TextMatrix texts(const IntegerMatrix& a) {
    TextMatrix cells;
    for (const auto& row : a) {
        auto& textRow = cells.emplace_back();
        for (const mpz_class& value : row) {
            textRow.push_back(value.get_str());
        }
    }
    return cells;
}

std::vector<Rational> values(const std::vector<std::string>& row) {
    std::vector<Rational> result;
    for (const std::string& text : row) {
        result.push_back(rational(text));
    }
    return result;
}

// A·x for the coefficient part of `system`.
std::vector<Rational> product(const IntegerMatrix& system, const std::vector<Rational>& x) {
    std::vector<Rational> result;
    for (const auto& row : system) {
        Rational sum = 0;
        // The bound is the length of `x`, not of the row, so a full augmented row can be passed
        // and its right-hand side is left out of the sum.
        for (std::size_t j = 0; j < x.size(); ++j) {
            sum += row[j] * x[j];
        }
        result.push_back(sum);
    }
    return result;
}

// Reads "3 − 2·t1 + t2" back into its constant and one coefficient a parameter.
std::vector<Rational> parseGeneralValue(const std::string& text, std::size_t parameters) {
    // For "3 − 2·t1 + t2" with two parameters the result is {3, −2, 1}. Terms are added into their
    // slot, so a parameter that is not mentioned keeps 0.
    std::vector<Rational> coefficients(parameters + 1, 0); // [0] is the constant
    std::string rest = text;
    Rational sign = 1;
    while (!rest.empty()) {
        // Tokens are separated by single spaces. When no space is left, `end` is npos, `substr`
        // takes the whole remainder and `rest` becomes empty, which ends the loop.
        std::size_t end = rest.find(' ');
        const std::string term = rest.substr(0, end);
        rest = end == std::string::npos ? "" : rest.substr(end + 1);
        // The sign between terms is the separate token U+2212, whereas a leading minus is an ASCII
        // '-' attached to its term, as in "-2·t1". The two are therefore read in different places.
        if (term == "+" || term == "\u2212") {
            sign = term == "+" ? 1 : -1;
            continue;
        }
        const std::size_t at = term.find('t');
        if (at == std::string::npos) {
            coefficients[0] += sign * rational(term);
        } else {
            std::string magnitude = term.substr(0, at);
            // The middle dot takes two bytes in UTF-8, so two are compared and cut: "2·" becomes
            // "2". A bare "t2" leaves nothing before the 't' and skips this.
            if (magnitude.size() >= 2 &&
                magnitude.compare(magnitude.size() - 2, 2, "\u00B7") == 0) {
                magnitude.resize(magnitude.size() - 2);
            }
            // An omitted coefficient means one: "t2" gives 1 and "-t2" gives −1. Anything else
            // must parse as a number.
            Rational factor = magnitude.empty() ? 1 : magnitude == "-" ? -1 : rational(magnitude);
            const std::size_t k = std::stoul(term.substr(at + 1));
            // These expectations report a bad index without stopping. Index 0 would otherwise be
            // added silently to the constant; an index above `parameters` goes on to throw from
            // `at`.
            EXPECT_GE(k, 1U) << text;
            EXPECT_LE(k, parameters) << text;
            coefficients.at(k) += sign * factor;
        }
        // A sign applies to one term only, so it is reset once that term is consumed.
        sign = 1;
    }
    return coefficients;
}

// --- The cases --------------------------------------------------------------------------------

enum class Build {
    Random,       // entries from -9 to 9
    LowRank,      // A = L·R with an inner size below both sides
    Inconsistent, // the last equation is the sum of the first two, with b one more
    ZeroPivot,    // random, with a zero where the first pivot would be
};

// The standard fixes the output of `std::mt19937` but not the algorithm of
// `uniform_int_distribution`, so one seed may give different entries with another standard
// library. `kind` is therefore compared with the computed ranks instead of being taken for
// granted.
struct SystemCase {
    const char* name;
    int equations;
    int unknowns;
    Build build;
    SystemKind kind; // what the construction gives: checked against the independent ranks too
    unsigned seed;
};

void PrintTo(const SystemCase& c, std::ostream* os) {
    *os << c.name;
}

// Returns the augmented matrix [A|b], one row per equation, with b in column `u`. `kind` and
// `name` are not read here.
IntegerMatrix buildSystem(const SystemCase& c) {
    std::mt19937 random(c.seed);
    std::uniform_int_distribution<int> entry(-9, 9);
    const auto n = static_cast<std::size_t>(c.equations);
    const auto u = static_cast<std::size_t>(c.unknowns);
    // The entries start at zero, which the `+=` accumulation in the low-rank branch relies on.
    IntegerMatrix a(n, std::vector<mpz_class>(u + 1));
    if (c.build == Build::LowRank) {
        // The product of an n×inner and an inner×u matrix has rank at most `inner`. A 4×4 case
        // gets 2, a 9×3 case gets 1. With a side of 1 the minimum of 1 would no longer be below
        // both sides, so such a case could not be rank-deficient.
        const std::size_t inner = std::max<std::size_t>(1, std::min(n, u) / 2);
        IntegerMatrix left(n, std::vector<mpz_class>(inner));
        IntegerMatrix right(inner, std::vector<mpz_class>(u));
        for (auto& row : left) {
            for (auto& value : row) {
                // `%` keeps the sign of the dividend, so these factors lie between −3 and 3.
                value = entry(random) % 4;
            }
        }
        for (auto& row : right) {
            for (auto& value : row) {
                value = entry(random);
            }
        }
        // Taking b as A·x0 guarantees a solution, so a rank below the number of unknowns means
        // infinitely many.
        std::vector<mpz_class> x0(u);
        for (auto& value : x0) {
            value = entry(random);
        }
        for (std::size_t r = 0; r < n; ++r) {
            for (std::size_t j = 0; j < u; ++j) {
                for (std::size_t k = 0; k < inner; ++k) {
                    a[r][j] += left[r][k] * right[k][j];
                }
                // This must follow the loop over `k`, because `a[r][j]` is only complete then.
                a[r][u] += a[r][j] * x0[j];
            }
        }
        return a;
    }
    for (auto& row : a) {
        for (auto& value : row) {
            value = entry(random);
        }
    }
    if (c.build == Build::ZeroPivot) {
        // Forces the solver to exchange rows or otherwise look past the first entry, as dividing
        // by it is impossible.
        a[0][0] = 0;
    }
    if (c.build == Build::Inconsistent) {
        for (std::size_t j = 0; j <= u; ++j) {
            // With two equations the last row is `a[1]` itself, so it is built from the first row
            // alone: x + y = 2 leads to 2x + 2y = 5 once one is added below. At least two
            // equations are needed, since a single row would merely be rescaled. The `mpz_class`
            // casts give both branches one type, as GMP's operators return differing expression
            // types.
            a[n - 1][j] = n >= 3 ? mpz_class(a[0][j] + a[1][j]) : mpz_class(2 * a[0][j]);
        }
        a[n - 1][u] += 1;
    }
    return a;
}

class SolversExactSystems : public testing::TestWithParam<SystemCase> {};

TEST_P(SolversExactSystems, RanksKindAndSolutionsHoldBySubstitution) {
    const SystemCase& c = GetParam();
    const IntegerMatrix system = buildSystem(c);
    const IntegerMatrix a = withoutLastColumn(system);
    const int rank = integerRank(a);
    const int rankAugmented = integerRank(system);

    const SystemAnswer answer = solveSystemExactly(texts(system), NumberFormat{});
    EXPECT_EQ(answer.equations, c.equations);
    EXPECT_EQ(answer.unknowns, c.unknowns);
    EXPECT_EQ(answer.rank, rank);
    EXPECT_EQ(answer.rankAugmented, rankAugmented);
    // A system is solvable exactly when appending b does not raise the rank, and the solution is
    // then unique if the rank equals the number of unknowns. Both ranks come from `integerRank`,
    // not from the answer under test.
    const SystemKind expected = rank < rankAugmented ? SystemKind::None
                                : rank == c.unknowns ? SystemKind::Unique
                                                     : SystemKind::Infinite;
    EXPECT_EQ(answer.kind, expected);
    EXPECT_EQ(answer.kind, c.kind) << "the case no longer builds the kind it is named for";

    if (answer.kind == SystemKind::None) {
        EXPECT_TRUE(answer.solution.empty());
        // Row numbers in the answer count from 1. This is an ASSERT because a 0 would wrap around
        // in the unsigned subtraction below.
        ASSERT_GE(answer.contradictionRow, 1);
        const auto& said = answer.reduced.at(static_cast<std::size_t>(answer.contradictionRow) - 1);
        // The named row must read 0 = 1: every coefficient "0" and the last cell "1". Writing `j +
        // 1 < size` avoids unsigned underflow if the row were empty.
        for (std::size_t j = 0; j + 1 < said.size(); ++j) {
            EXPECT_EQ(said[j], "0");
        }
        EXPECT_EQ(said.back(), "1");
        return;
    }
    std::vector<Rational> b;
    for (const auto& row : system) {
        b.emplace_back(row.back());
    }
    const std::vector<Rational> x = values(answer.solution);
    ASSERT_EQ(x.size(), static_cast<std::size_t>(c.unknowns));
    EXPECT_EQ(product(system, x), b) << "the particular solution solves the system";

    // As many directions as the solutions have dimensions, each solving A·d = 0, independent
    // (each is 1 in its own free unknown and 0 in the others): together they span the solutions.
    const std::size_t parameters = static_cast<std::size_t>(c.unknowns - rank);
    // The sizes are asserted before the loops index by `k`. A unique solution has zero parameters,
    // so both lists must be empty and the loops do not run.
    ASSERT_EQ(answer.directions.size(), parameters);
    ASSERT_EQ(answer.freeUnknowns.size(), parameters);
    for (std::size_t k = 0; k < parameters; ++k) {
        const std::vector<Rational> d = values(answer.directions[k]);
        EXPECT_EQ(product(system, d), std::vector<Rational>(b.size(), 0)) << "direction " << k;
        for (std::size_t l = 0; l < parameters; ++l) {
            // `freeUnknowns` holds unknowns counted from 1, hence the subtraction.
            EXPECT_EQ(d.at(static_cast<std::size_t>(answer.freeUnknowns[l]) - 1),
                      Rational(k == l ? 1 : 0));
        }
        if (k > 0) {
            EXPECT_LT(answer.freeUnknowns[k - 1], answer.freeUnknowns[k]) << "parameters in order";
        }
    }
    // The report's general values say the same.
    ASSERT_EQ(answer.generalValues.size(), x.size());
    // Parameter t(k+1) must carry the entry of direction k, and the constant must be the
    // particular solution's entry, so the printed form and the vectors cannot drift apart.
    for (std::size_t j = 0; j < x.size(); ++j) {
        const std::vector<Rational> read = parseGeneralValue(answer.generalValues[j], parameters);
        EXPECT_EQ(read[0], x[j]) << answer.generalValues[j];
        for (std::size_t k = 0; k < parameters; ++k) {
            EXPECT_EQ(read[k + 1], rational(answer.directions[k][j])) << answer.generalValues[j];
        }
    }
}

using K = SystemKind;
// Wide cases cannot be unique, as the rank never exceeds the number of equations.
// `tall_12_by_4_inconsistent` uses plain random entries: twelve unrelated equations in four
// unknowns are enough to contradict each other.
INSTANTIATE_TEST_SUITE_P(
    Solvers, SolversExactSystems,
    testing::Values(SystemCase{"one_equation_one_unknown", 1, 1, Build::Random, K::Unique, 1},
                    SystemCase{"square_3_unique", 3, 3, Build::Random, K::Unique, 2},
                    SystemCase{"square_6_zero_pivot", 6, 6, Build::ZeroPivot, K::Unique, 3},
                    SystemCase{"square_12_unique", 12, 12, Build::Random, K::Unique, 4},
                    SystemCase{"square_12_zero_pivot", 12, 12, Build::ZeroPivot, K::Unique, 5},
                    SystemCase{"square_4_low_rank", 4, 4, Build::LowRank, K::Infinite, 6},
                    SystemCase{"square_12_low_rank", 12, 12, Build::LowRank, K::Infinite, 7},
                    SystemCase{"square_2_inconsistent", 2, 2, Build::Inconsistent, K::None, 8},
                    SystemCase{"square_7_inconsistent", 7, 7, Build::Inconsistent, K::None, 9},
                    SystemCase{"wide_1_by_3", 1, 3, Build::Random, K::Infinite, 10},
                    SystemCase{"wide_5_by_9", 5, 9, Build::Random, K::Infinite, 11},
                    SystemCase{"wide_6_by_12_low_rank", 6, 12, Build::LowRank, K::Infinite, 12},
                    SystemCase{"wide_4_by_8_inconsistent", 4, 8, Build::Inconsistent, K::None, 13},
                    SystemCase{"tall_12_by_4_inconsistent", 12, 4, Build::Random, K::None, 14},
                    SystemCase{"tall_9_by_3_low_rank", 9, 3, Build::LowRank, K::Infinite, 15},
                    SystemCase{"tall_12_by_5_consistent", 12, 5, Build::LowRank, K::Infinite, 16},
                    SystemCase{"tall_3_by_1_inconsistent", 3, 1, Build::Inconsistent, K::None, 17}),
    kova::test::CaseName());

// A system built as A·x0 with A of full column rank: tall, determinate.
TEST(SolversExactSystems, TallConsistentSystemIsDeterminate) {
    // Here x0 is (1, 2): 1 + 4 = 5, 3 + 8 = 11, 1 + 2 = 3 and 0 + 2 = 2. Two of the four equations
    // are redundant, so the rank must be 2.
    const SystemAnswer answer = solveSystemExactly(
        {{"1", "2", "5"}, {"3", "4", "11"}, {"1", "1", "3"}, {"0", "1", "2"}}, NumberFormat{});
    EXPECT_EQ(answer.kind, SystemKind::Unique);
    EXPECT_EQ(answer.rank, 2);
    EXPECT_EQ(answer.solution, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(answer.directions.empty());
}

TEST(SolversExactSystems, CellsThatAreNotNumbersFail) {
    EXPECT_THROW(solveSystemExactly({{"1", "x"}}, NumberFormat{}), SolveFailure);
    // Unlike "x", "1e70" is well-formed numeric text, so a different exception type is expected
    // for it.
    EXPECT_THROW(solveSystemExactly({{"1", "1e70"}}, NumberFormat{}), FractionLimitExceeded);
}

// --- Square matrices -------------------------------------------------------------------------

struct MatrixCase {
    const char* name;
    int order;
    Build build;
    bool invertible;
    unsigned seed;
};

void PrintTo(const MatrixCase& c, std::ostream* os) {
    *os << c.name;
}

class SolversExactInverse : public testing::TestWithParam<MatrixCase> {};

TEST_P(SolversExactInverse, InverseTimesMatrixIsIdentity) {
    const MatrixCase& c = GetParam();
    // The generator for systems is reused and its right-hand side dropped. `SystemKind::Unique`
    // only fills the field, since `buildSystem` does not look at it, even for the singular cases.
    IntegerMatrix a = withoutLastColumn(
        buildSystem({c.name, c.order, c.order, c.build, SystemKind::Unique, c.seed}));
    const int rank = integerRank(a);
    const MatrixAnswer answer = analyseMatrixExactly(texts(a), NumberFormat{});
    EXPECT_EQ(answer.order, c.order);
    EXPECT_EQ(answer.rank, rank);
    EXPECT_EQ(rank == c.order, c.invertible) << "the case no longer builds what it is named for";
    if (!c.invertible) {
        EXPECT_TRUE(answer.inverse.empty());
        EXPECT_EQ(answer.determinant, "0");
        return;
    }
    EXPECT_NE(answer.determinant, "0");
    ASSERT_EQ(answer.inverse.size(), static_cast<std::size_t>(c.order));
    const auto n = static_cast<std::size_t>(c.order);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            Rational sum = 0;
            for (std::size_t k = 0; k < n; ++k) {
                // Only the number of rows was asserted, so `at` guards the column. Checking A·A⁻¹
                // alone is enough, because for square matrices a right inverse is also a left
                // inverse.
                sum += a[i][k] * rational(answer.inverse[k].at(j));
            }
            EXPECT_EQ(sum, Rational(i == j ? 1 : 0)) << "(A·A⁻¹)[" << i << "][" << j << "]";
        }
    }
}

// The singular cases use the low-rank build, whose inner size is half the order: 1, 2 and 3 for
// orders 2, 4 and 6.
INSTANTIATE_TEST_SUITE_P(
    Solvers, SolversExactInverse,
    testing::Values(MatrixCase{"order2", 2, Build::Random, true, 21},
                    MatrixCase{"order3_zero_pivot", 3, Build::ZeroPivot, true, 22},
                    MatrixCase{"order4", 4, Build::Random, true, 23},
                    MatrixCase{"order5_zero_pivot", 5, Build::ZeroPivot, true, 24},
                    MatrixCase{"order6", 6, Build::Random, true, 25},
                    MatrixCase{"order2_singular", 2, Build::LowRank, false, 26},
                    MatrixCase{"order4_singular", 4, Build::LowRank, false, 27},
                    MatrixCase{"order6_singular", 6, Build::LowRank, false, 28}),
    kova::test::CaseName());

} // namespace
} // namespace kova
