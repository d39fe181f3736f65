// SPDX-License-Identifier: GPL-2.0-or-later
// Systems with a parameter discussed by cases: the worked exercise's report, the classroom traps,
// and random systems checked against the exact solver at each value by substitution.
#include "ascii_value.h"
#include "recording_providers.h"
#include "solvers/commands.h"
#include "solvers/exact_analysis.h"
#include "solvers/failure.h"
#include "solvers/parametric_system.h"

#include "support/case_name.h"
#include <gmpxx.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace kova {
namespace {

using algebra::Kind;
using algebra::PlaceAnswer;
using test::at;

// The cells of a system in the parameter, each as polynomial coefficients from the constant up.
using Cells = std::vector<std::vector<std::vector<int>>>;

std::string cellText(const std::vector<int>& p) {
    std::string text;
    for (std::size_t k = 0; k < p.size(); ++k) {
        if (p[k] == 0) {
            continue;
        }
        text += (p[k] < 0 ? "-" : text.empty() ? "" : "+") + std::to_string(std::abs(p[k]));
        text += k == 0 ? "" : k == 1 ? "a" : "a^" + std::to_string(k);
    }
    return text.empty() ? "0" : text;
}

std::vector<std::vector<std::string>> texts(const Cells& cells) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : cells) {
        auto& line = rows.emplace_back();
        for (const auto& cell : row) {
            line.push_back(cellText(cell));
        }
    }
    return rows;
}

// The system at a rational value, as texts the exact solver reads.
std::vector<std::vector<std::string>> substituted(const Cells& cells, const mpq_class& value) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : cells) {
        auto& line = rows.emplace_back();
        for (const auto& cell : row) {
            mpq_class sum = 0, power = 1;
            for (const int c : cell) {
                sum += c * power;
                power *= value;
            }
            line.push_back(sum.get_str());
        }
    }
    return rows;
}

Kind kindOf(SystemKind kind) {
    return kind == SystemKind::Unique     ? Kind::Unique
           : kind == SystemKind::Infinite ? Kind::Infinite
                                          : Kind::None;
}

// The determinant by elimination over the rationals.
mpq_class determinant(std::vector<std::vector<mpq_class>> m) {
    mpq_class result = 1;
    for (std::size_t c = 0; c < m.size(); ++c) {
        std::size_t pivot = c;
        while (pivot < m.size() && m[pivot][c] == 0) {
            ++pivot;
        }
        if (pivot == m.size()) {
            return 0;
        }
        if (pivot != c) {
            std::swap(m[pivot], m[c]);
            result = -result;
        }
        result *= m[c][c];
        for (std::size_t r = c + 1; r < m.size(); ++r) {
            const mpq_class factor = m[r][c] / m[c][c];
            for (std::size_t k = c; k < m.size(); ++k) {
                m[r][k] -= factor * m[c][k];
            }
        }
    }
    return result;
}

// The minor named by `minor` in the rows of the system at one value.
mpq_class minorAt(const std::vector<std::vector<std::string>>& rows, const algebra::Minor& minor) {
    std::vector<std::vector<mpq_class>> square;
    for (const int r : minor.rows) {
        auto& line = square.emplace_back();
        for (const int c : minor.columns) {
            line.emplace_back(
                rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]);
        }
    }
    return determinant(square);
}

// Each rank's minor has the rank's order and, in the rows at `v`, the value the answer gives,
// which is not 0 (for the general answer, unless it says the minor vanishes elsewhere).
void checkMinors(const std::vector<std::vector<std::string>>& rows, const PlaceAnswer& answer,
                 const mpq_class& v, bool general) {
    const auto check = [&](const algebra::Minor& minor, int order) {
        ASSERT_EQ(minor.rows.size(), static_cast<std::size_t>(order)) << "a = " << v;
        ASSERT_EQ(minor.columns.size(), static_cast<std::size_t>(order)) << "a = " << v;
        const mpq_class value = minorAt(rows, minor);
        EXPECT_EQ(at(minor.value, "a", v), value) << minor.value.ascii << ", a = " << v;
        if (!general || !minor.vanishesElsewhere) {
            EXPECT_NE(value, 0) << minor.value.ascii << ", a = " << v;
        }
    };
    if (answer.rank > 0) {
        check(answer.rankMinor, answer.rank);
    }
    if (answer.rankAugmented > answer.rank) {
        check(answer.augmentedMinor, answer.rankAugmented);
    }
}

// Checks the discussion against the exact solver at every rational critical value and at
// values that are not critical, where the general solution must solve the system; and the
// minors that show each rank, by their determinants there.
void checkBySubstitution(const Cells& cells) {
    SCOPED_TRACE(::testing::PrintToString(texts(cells)));
    const ParametricSystem system =
        discussParametricSystem(texts(cells), NumberFormat{}, /*withSteps=*/true);
    const PlaceAnswer& general = system.discussion.general;
    std::vector<mpq_class> critical;
    for (const algebra::CriticalValue& value : system.discussion.critical) {
        if (value.degree != 1) {
            continue;
        }
        const mpq_class v(value.value.ascii);
        critical.push_back(v);
        const SystemAnswer exact = solveSystemExactly(substituted(cells, v), NumberFormat{});
        EXPECT_EQ(exact.rank, value.answer.rank) << "a = " << v;
        EXPECT_EQ(exact.rankAugmented, value.answer.rankAugmented) << "a = " << v;
        EXPECT_EQ(kindOf(exact.kind), value.answer.kind) << "a = " << v;
        EXPECT_EQ(exact.rank != general.rank || exact.rankAugmented != general.rankAugmented,
                  value.ranksChange)
            << "a = " << v;
        checkMinors(substituted(cells, v), value.answer, v, false);
    }
    for (int k = -3; k <= 3; ++k) {
        mpq_class v(k * 7 + 1, 5);
        v.canonicalize();
        if (std::find(critical.begin(), critical.end(), v) != critical.end()) {
            continue;
        }
        const auto rows = substituted(cells, v);
        const SystemAnswer exact = solveSystemExactly(rows, NumberFormat{});
        bool irrationalNearby = false;
        for (const algebra::CriticalValue& value : system.discussion.critical) {
            irrationalNearby |=
                value.degree > 1 && std::abs(value.approximation - v.get_d()) < 1e-9;
        }
        if (irrationalNearby) {
            continue;
        }
        EXPECT_EQ(exact.rank, general.rank) << "a = " << v;
        EXPECT_EQ(exact.rankAugmented, general.rankAugmented) << "a = " << v;
        checkMinors(rows, general, v, true);
        if (general.kind == Kind::None) {
            continue;
        }
        // A·(x + Σ t·d) = b for t = 0 and for each direction alone.
        const std::size_t unknowns = rows.front().size() - 1;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            mpq_class left = 0;
            std::vector<mpq_class> directed(general.directions.size());
            for (std::size_t j = 0; j < unknowns; ++j) {
                const mpq_class coefficient(rows[r][j]);
                left += coefficient * at(general.values[j], "a", v);
                for (std::size_t t = 0; t < general.directions.size(); ++t) {
                    directed[t] += coefficient * at(general.directions[t][j], "a", v);
                }
            }
            EXPECT_EQ(left, mpq_class(rows[r][unknowns])) << "row " << r + 1 << ", a = " << v;
            for (const mpq_class& d : directed) {
                EXPECT_EQ(d, 0) << "row " << r + 1 << ", a = " << v;
            }
        }
    }
}

std::vector<std::string> reportOf(const std::vector<std::vector<std::string>>& rows,
                                  bool steps = false) {
    test::RecordingProviders providers;
    providers.modes.fractions = true;
    providers.modes.steps = steps;
    providers.setRows(GridId::System, rows);
    EXPECT_EQ(gaussJordanCommand(providers, NumberFormat{}), CommandOutcome::Succeeded);
    return providers.lines();
}

TEST(ParametricSystem, TheWorkedExerciseHasOneCaseOfEachKind) {
    // ax + y + z = 1, x + ay + z = a, x + y + az = a²
    const std::vector<std::string> expected{
        "[",
        "a 1 1 1 ",
        "1 a 1 a ",
        "1 1 a a² ",
        "]",
        "Det A = (a + 2)·(a − 1)²",
        "Det A = 0 para a = −2 y para a = 1",
        "Si a ≠ −2 y a ≠ 1:",
        "rango(A) = rango(A|b) = 3 = número de incógnitas: Sistema compatible determinado",
        "x[1] =",
        "−(a + 1)/(a + 2)",
        "x[2] =",
        "1/(a + 2)",
        "x[3] =",
        "(a² + 2·a + 1)/(a + 2)",
        "Si a = −2:",
        "Matriz escalonada reducida",
        "[",
        "1 0 −1 0 ",
        "0 1 −1 0 ",
        "0 0 0 1 ",
        "]",
        "rango(A) = 2 < rango(A|b) = 3: Sistema incompatible",
        "La fila 3 equivale a 0·x[1] + 0·x[2] + 0·x[3] = 1: ecuación imposible",
        "Si a = 1:",
        "Matriz escalonada reducida",
        "[",
        "1 1 1 1 ",
        "0 0 0 0 ",
        "0 0 0 0 ",
        "]",
        "rango(A) = rango(A|b) = 1 < 3 = número de incógnitas: Sistema compatible indeterminado "
        "con 2 grados de libertad",
        "x[1] =",
        "1 − t1 − t2",
        "x[2] =",
        "t1",
        "x[3] =",
        "t2",
        "(x[1], x[2], x[3]) = (1, 0, 0) + t1·(−1, 1, 0) + t2·(−1, 0, 1)",
        "t1, t2 ∈ ℝ"};
    EXPECT_EQ(reportOf({{"a", "1", "1", "1"}, {"1", "a", "1", "a"}, {"1", "1", "a", "a²"}}),
              expected);
}

// With steps every case shows its ranks by a minor, its value taken on the typed rows (1/2
// below, not the 1 of the rows cleared of fractions) and, at a quadratic value, with its root.
TEST(ParametricSystem, WithStepsAMinorShowsEachRankOfEachCase) {
    const std::vector<std::string> lines = reportOf({{"a/2", "1", "1"}, {"1", "2", "2"}}, true);
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("rango(A) = 2: el menor de las filas 1, 2 y columnas 1, 2 vale a − 1 ≠ 0"));
    EXPECT_TRUE(has("rango(A|b) = 2: el mismo menor (A|b tiene 2 filas)"));
    EXPECT_TRUE(has("rango(A) = 1: el menor de la fila 1 y la columna 1 vale 1/2 ≠ 0"));
    EXPECT_TRUE(has("rango(A|b) = 1: el mismo menor, y los de orden 2 de A|b valen 0"));

    const std::vector<std::string> quadratic =
        reportOf({{"1", "a", "1"}, {"a", "2a+2", "3"}}, true);
    const std::vector<std::string> expected{
        "Si a = 1 − √3:",
        "Matriz escalonada reducida",
        "[",
        "1 1−√3 0 ",
        "0 0 1 ",
        "]",
        "rango(A) = 1: el menor de la fila 1 y la columna 1 vale 1 ≠ 0",
        "rango(A|b) = 2: el menor de las filas 1, 2 y columnas 1, 3 vale 2 + √3 ≠ 0",
        "rango(A) = 1 < rango(A|b) = 2: Sistema incompatible"};
    const auto from = std::find(quadratic.begin(), quadratic.end(), expected.front());
    ASSERT_NE(from, quadratic.end());
    EXPECT_EQ(std::vector<std::string>(from, from + static_cast<long>(expected.size())), expected);
    // Without steps, no minor.
    for (const std::string& line : reportOf({{"a/2", "1", "1"}, {"1", "2", "2"}})) {
        EXPECT_EQ(line.find("el menor"), std::string::npos) << line;
    }
}

struct TrapCase {
    const char* name;
    Cells cells;
    Kind general;
    std::vector<std::string> critical; // ASCII values
    std::vector<Kind> kinds;
};

void PrintTo(const TrapCase& c, std::ostream* os) {
    *os << c.name;
}

class ParametricTraps : public ::testing::TestWithParam<TrapCase> {};

TEST_P(ParametricTraps, FindsExactlyTheValuesWhereARankChanges) {
    const TrapCase& c = GetParam();
    const ParametricSystem system = discussParametricSystem(texts(c.cells), NumberFormat{});
    EXPECT_EQ(system.discussion.general.kind, c.general);
    std::vector<std::string> values;
    std::vector<Kind> kinds;
    for (const algebra::CriticalValue& value : system.discussion.critical) {
        values.push_back(value.degree <= 2 ? value.value.ascii : value.factorText.ascii);
        kinds.push_back(value.answer.kind);
    }
    EXPECT_EQ(values, c.critical);
    EXPECT_EQ(kinds, c.kinds);
    checkBySubstitution(c.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Classroom, ParametricTraps,
    ::testing::Values(
        // x = 1, y = 1 for every a but −2, where the first equation vanishes: no denominator
        // of the general formula shows that case.
        TrapCase{"FormulaSurvivesTheCriticalValue",
                 {{{2, 1}, {0}, {2, 1}}, {{0}, {1}, {1}}},
                 Kind::Unique,
                 {"-2"},
                 {Kind::Infinite}},
        TrapCase{"ParameterOnlyOnTheRight",
                 {{{1}, {1}, {0, 1}}, {{1}, {1}, {1}}},
                 Kind::None,
                 {"1"},
                 {Kind::Infinite}},
        TrapCase{"Homogeneous",
                 {{{1}, {0, 1}, {0}}, {{0, 1}, {1}, {0}}},
                 Kind::Unique,
                 {"-1", "1"},
                 {Kind::Infinite, Kind::Infinite}},
        TrapCase{
            "RanksNeverChange", {{{1}, {0, 1}, {1}}, {{0}, {1}, {0, 1}}}, Kind::Unique, {}, {}},
        // A pivot that vanishes at a = 0 without a rank changing is no case.
        TrapCase{
            "VanishingPivotIsNoCase", {{{0, 1}, {1}, {1}}, {{1}, {0}, {2}}}, Kind::Unique, {}, {}},
        TrapCase{"QuadraticIrrationalValues",
                 {{{1}, {0, 1}, {1}}, {{0, 1}, {2, 2}, {3}}},
                 Kind::Unique,
                 {"1 - sqrt(3)", "1 + sqrt(3)"},
                 {Kind::None, Kind::None}},
        TrapCase{"CubicValue",
                 {{{1}, {0}, {1}}, {{0}, {-1, -1, 0, 1}, {0, 1}}},
                 Kind::Unique,
                 {"a^3 - a - 1"},
                 {Kind::None}},
        // x·a + y = 1: for a = 0 the pivot moves from x to y and the formula x = 1/a − t1/a
        // fails, though no rank changes.
        TrapCase{"PivotMovesToAnotherColumn",
                 {{{0, 1}, {1}, {1}}},
                 Kind::Infinite,
                 {"0"},
                 {Kind::Infinite}},
        TrapCase{"NonSquare",
                 {{{1}, {1}, {1}, {1}}, {{1}, {0, 1}, {1}, {2}}},
                 Kind::Infinite,
                 {"1"},
                 {Kind::None}}),
    kova::test::CaseName());

// A letter whose coefficient is 0 leaves a zero matrix, whose reduced form FLINT gives with a
// zero denominator.
TEST(ParametricSystem, ZeroCoefficientsWithALetterAreDiscussedToo) {
    const ParametricSystem infinite =
        discussParametricSystem({{"0a", "0", "0"}, {"0", "0", "0"}}, NumberFormat{});
    EXPECT_EQ(infinite.discussion.general.kind, Kind::Infinite);
    EXPECT_EQ(infinite.discussion.general.rank, 0);
    EXPECT_TRUE(infinite.discussion.critical.empty());
    const ParametricSystem none = discussParametricSystem({{"0a", "1"}}, NumberFormat{});
    EXPECT_EQ(none.discussion.general.kind, Kind::None);
    const ParametricMatrix matrix =
        discussParametricMatrix({{"0a", "0"}, {"0", "0"}}, NumberFormat{});
    EXPECT_EQ(matrix.discussion.rank, 0);
    EXPECT_TRUE(matrix.discussion.inverse.empty());
}

TEST(ParametricSystem, QuadraticValuesAreWrittenWithTheirSquareRoot) {
    const auto lines = reportOf({{"1", "a", "1"}, {"a", "2a+2", "3"}});
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Det A = 0 para a = 1 − √3 y para a = 1 + √3"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Si a = 1 + √3:"), lines.end());
}

// The square root's radicand comes from trial division: a product of two primes of 30 digits
// stays whole, a square of one leaves the root.
TEST(ParametricSystem, AQuadraticWithLargePrimesInItsDiscriminantIsWrittenWithoutFactoringIt) {
    const std::string p = "100000000000000000000000012349";
    const std::string pq = "30000000000000000000000003787000000000000000000000010163227";
    const auto values = [](const std::string& cell) {
        std::vector<std::string> texts;
        for (const algebra::CriticalValue& value :
             discussParametricSystem({{cell, "1"}}, NumberFormat{}).discussion.critical) {
            texts.push_back(value.value.ascii);
        }
        return texts;
    };
    EXPECT_EQ(values("a^2-" + pq),
              (std::vector<std::string>{"-sqrt(" + pq + ")", "sqrt(" + pq + ")"}));
    const std::string twiceSquare = "20000000000000000000000004939600000000000000000000304995602";
    EXPECT_EQ(values("a^2-" + twiceSquare),
              (std::vector<std::string>{"-" + p + "*sqrt(2)", p + "*sqrt(2)"}));
}

// A root far from the unit is written as the reports write such numbers, not in 60 digits (nor,
// before, past the end of a short buffer).
TEST(ParametricSystem, AVeryLargeOrSmallRootIsWrittenWithAnExponent) {
    algebra::CriticalValue value;
    value.degree = 3;
    value.factorText.report = "a³ − a − 1";
    value.approximation = -2.17214e62;
    EXPECT_EQ(criticalValueText("a", value, NumberFormat{",", false}),
              "a ≈ −2,1721E+62, raíz de a³ − a − 1");
    value.approximation = 3.25e-75;
    EXPECT_EQ(criticalValueText("a", value, NumberFormat{}), "a ≈ 3.2500E-75, raíz de a³ − a − 1");
    value.approximation = 1.32472;
    EXPECT_EQ(criticalValueText("a", value, NumberFormat{}), "a ≈ 1.3247, raíz de a³ − a − 1");
}

// A determinant that does not factor is written once, not again as its own factored form.
TEST(ParametricSystem, ADeterminantThatDoesNotFactorIsWrittenOnce) {
    const std::vector<std::string> lines = reportOf({{"a", "1", "1"}, {"1", "1", "2"}}, true);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Det A = a − 1"), 1);
    const std::vector<std::string> matrix = parametricMatrixLines(
        discussParametricMatrix({{"a", "1"}, {"1", "1"}}, NumberFormat{}), false, NumberFormat{});
    EXPECT_EQ(matrix, (std::vector<std::string>{"Det A = 0 para a = 1"}));
}

TEST(ParametricSystem, ACubicValueIsNamedByItsDecimalsAndItsFactor) {
    const auto lines = reportOf({{"1", "0", "1"}, {"0", "a³ − a − 1", "a"}});
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Si a ≈ 1.3247, raíz de a³ − a − 1:"),
              lines.end());
}

struct StepsCase {
    const char* name;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> steps; // between the typed matrix and "Det A = "
};

void PrintTo(const StepsCase& c, std::ostream* os) {
    *os << c.name;
}

class ParametricDeterminantSteps : public ::testing::TestWithParam<StepsCase> {};

TEST_P(ParametricDeterminantSteps, WorkTheDeterminantOutAsOnPaper) {
    test::RecordingProviders providers;
    providers.modes.fractions = true;
    providers.modes.steps = true;
    providers.setRows(GridId::Determinant, GetParam().rows);
    ASSERT_EQ(runDeterminantGrid(providers, NumberFormat{}), CommandOutcome::Succeeded);
    const std::vector<std::string> lines = providers.lines();
    const auto first = lines.begin() + static_cast<long>(GetParam().rows.size());
    const auto value = std::find(first, lines.end(), "Det A = ");
    EXPECT_EQ(std::vector<std::string>(first, value), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ParametricDeterminantSteps,
    ::testing::Values(StepsCase{"OrderTwoByItsFormula",
                                {{"a", "2"}, {"3", "a"}},
                                {"Det A = a·a − 3·2", "Det A = a² − 6"}},
                      StepsCase{"OrderThreeBySarrus",
                                {{"a", "1", "1"}, {"1", "a", "1"}, {"1", "1", "a"}},
                                {"Regla de Sarrus:",
                                 "Det A = a·a·a + 1·1·1 + 1·1·1 − 1·a·1 − a·1·1 − 1·1·a",
                                 "Det A = a³ − 3·a + 2"}},
                      // Column 2 has three zeros: one minor, with its sign (+ at (2, 2)).
                      StepsCase{"OrderFourAlongTheColumnWithMostZeros",
                                {{"a", "0", "1", "0"},
                                 {"1", "a", "0", "0"},
                                 {"0", "0", "a", "2"},
                                 {"1", "0", "0", "a"}},
                                {"Desarrollo por la columna 2:", "Det A = a·|A2,2|",
                                 "|A2,2| = a³ + 2", "Det A = a⁴ + 2·a"}},
                      // Row 1 has two zeros; the sign of (1, 2) is negative.
                      StepsCase{"OrderFourWithSignedMinors",
                                {{"0", "a", "0", "1"},
                                 {"1", "1", "0", "0"},
                                 {"0", "1", "1", "0"},
                                 {"1", "0", "1", "1"}},
                                {"Desarrollo por la fila 1:", "Det A = −a·|A1,2| − |A1,4|",
                                 "|A1,2| = 1", "|A1,4| = 2", "Det A = −a − 2"}}),
    kova::test::CaseName());

TEST(ParametricSystem, ARefusedGridSaysWhyInTheDocumentWithoutTheErrorDialog) {
    test::RecordingProviders providers;
    providers.modes.fractions = true;
    providers.setRows(GridId::System, {{"a", "1", "2"}, {"1", "b", "3"}});
    EXPECT_EQ(gaussJordanCommand(providers, NumberFormat{}), CommandOutcome::Failed);
    const std::vector<std::string> events = providers.events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "error report"), 0);
    EXPECT_EQ(providers.lines().back(),
              "La celda (2, 2) tiene dos parámetros, a y b: solo se puede discutir uno.");
}

TEST(ParametricSystem, WithoutFractionsALetterKeepsTheErrorDialog) {
    test::RecordingProviders providers;
    providers.setRows(GridId::System, {{"a", "1", "2"}, {"1", "1", "3"}});
    EXPECT_EQ(gaussJordanCommand(providers, NumberFormat{}), CommandOutcome::Failed);
    const std::vector<std::string> events = providers.events();
    EXPECT_EQ(std::count(events.begin(), events.end(), "error report"), 1);
}

// 16 equations with the parameter in every cell: the determinant's factor of degree 16 would
// take a field elimination of minutes; its roots are named and left unclassified, at once.
TEST(ParametricSystem, AFactorTooLargeToEliminateInLeavesItsValuesUnclassified) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> small(1, 9);
    Cells cells(16, std::vector<std::vector<int>>(17));
    for (auto& row : cells) {
        for (auto& cell : row) {
            cell = {small(random) - 5, small(random)};
        }
    }
    const ParametricSystem system = discussParametricSystem(texts(cells), NumberFormat{});
    ASSERT_FALSE(system.discussion.critical.empty());
    for (const algebra::CriticalValue& value : system.discussion.critical) {
        EXPECT_EQ(value.classified, value.degree <= 2 || value.degree * 16 <= 240);
    }
    const auto lines =
        parametricReportLines(system, std::vector<std::string>(16, "x ="), NumberFormat{});
    EXPECT_NE(
        std::find_if(lines.begin(), lines.end(),
                     [](const std::string& line) { return line.starts_with("No se clasifica: "); }),
        lines.end());
}

// Random systems up to 8 × 9 with the parameter in one to three cells of degree up to 2.
TEST(ParametricSystem, RandomSystemsAgreeWithTheExactSolverAtEveryValue) {
    std::mt19937 random(20261218);
    std::uniform_int_distribution<int> small(-3, 3);
    for (int trial = 0; trial < 60; ++trial) {
        const int equations = 1 + static_cast<int>(random() % 8);
        const int unknowns = 1 + static_cast<int>(random() % 8);
        Cells cells(static_cast<std::size_t>(equations),
                    std::vector<std::vector<int>>(static_cast<std::size_t>(unknowns) + 1));
        for (auto& row : cells) {
            for (auto& cell : row) {
                cell = {small(random)};
            }
        }
        // Dependent rows now and then, so that ranks below full and critical values abound.
        if (equations > 2 && trial % 3 == 0) {
            cells[2] = cells[0];
        }
        const int parameters = 1 + static_cast<int>(random() % 3);
        for (int p = 0; p < parameters; ++p) {
            auto& cell = cells[random() % cells.size()][random() % (unknowns + 1)];
            cell = {small(random), 1 + static_cast<int>(random() % 2)};
            if (random() % 2) {
                cell.push_back(small(random));
            }
        }
        checkBySubstitution(cells);
    }
}

} // namespace
} // namespace kova
