// SPDX-License-Identifier: GPL-2.0-or-later
// The fractions mode against an independent exact computation: random integer matrices and
// systems (dense, sparse, with a zero in the first pivot's place, singular) whose determinants
// and solutions are worked out here by fraction-free (Bareiss) elimination and Cramer's rule.
// Every step the report shows is replayed on a matrix of our own and must give the matrix
// printed after it.
#include "solvers/commands.h"
#include "solvers/fraction.h"
#include "solvers/row_elimination.h"

#include "recording_providers.h"

#include "support/case_name.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace kova {
namespace {

using IntegerMatrix = std::vector<std::vector<mpz_class>>;
using RationalMatrix = std::vector<std::vector<mpq_class>>;

// --- The independent computation ------------------------------------------------------------

// Bareiss: every division is exact, so integers stay integers and the last pivot is the
// determinant.
mpz_class bareissDeterminant(IntegerMatrix a) {
    // The matrix is taken by value because the elimination overwrites it.
    const std::size_t n = a.size();
    // The divisor of each round is the pivot of the round before; the first round has none and
    // divides by 1.
    mpz_class previous = 1;
    int sign = 1;
    for (std::size_t k = 0; k + 1 < n; ++k) {
        // A zero pivot cannot stay, since it would be the divisor of the next round.
        if (a[k][k] == 0) {
            std::size_t swap = k + 1;
            while (swap < n && a[swap][k] == 0) {
                ++swap;
            }
            // No row from k down has a nonzero entry in this column, so the matrix is singular.
            if (swap == n) {
                return 0;
            }
            std::swap(a[k], a[swap]);
            // Exchanging two rows changes the sign of the determinant.
            sign = -sign;
        }
        for (std::size_t i = k + 1; i < n; ++i) {
            // Column k below the pivot is not cleared, because no later round reads it.
            for (std::size_t j = k + 1; j < n; ++j) {
                // For the rows (2, 0, 1), (1, 3, 2), (1, 1, 4) the first round leaves 6, 3 and 2,
                // 7 in the lower right block; the second gives (7·6 - 2·3) / 2 = 18, the
                // determinant.
                a[i][j] = (a[i][j] * a[k][k] - a[i][k] * a[k][j]) / previous;
            }
        }
        // Set only after the whole block is updated, since that block still divides by the earlier
        // pivot.
        previous = a[k][k];
    }
    // An empty matrix has determinant 1. The loop condition k + 1 < n avoids n - 1, which would
    // wrap round for n = 0.
    return n == 0 ? mpz_class(1) : sign * a[n - 1][n - 1];
}

IntegerMatrix withColumn(const IntegerMatrix& a, std::size_t column,
                         const std::vector<mpz_class>& values) {
    // Works on a copy, so the caller can replace one column after another in the same matrix.
    IntegerMatrix replaced = a;
    for (std::size_t r = 0; r < a.size(); ++r) {
        replaced[r][column] = values[r];
    }
    return replaced;
}

// Cramer's rule: nullopt for a singular system.
std::optional<std::vector<mpq_class>> cramerSolution(const IntegerMatrix& a,
                                                     const std::vector<mpz_class>& b) {
    const mpz_class delta = bareissDeterminant(a);
    // Checked before the divisions below, which all have delta as their denominator.
    if (delta == 0) {
        return std::nullopt;
    }
    std::vector<mpq_class> x;
    for (std::size_t i = 0; i < a.size(); ++i) {
        mpq_class value(bareissDeterminant(withColumn(a, i, b)), delta);
        // GMP compares and prints fractions correctly only in canonical form: reduced and with a
        // positive denominator, so 4/-6 becomes -2/3.
        value.canonicalize();
        x.push_back(value);
    }
    return x;
}

// --- Cases ----------------------------------------------------------------------------------

enum class Command { Determinant, Cramer, GaussJordan, Triangulate };
enum class Shape {
    Dense,     // every entry from -9 to 9
    Sparse,    // two entries in three are zero, so pivots are often zero
    ZeroPivot, // dense, with a zero in the first pivot's place: rows must be exchanged
    Singular,  // the last row is the sum of the first two
};

struct RandomCase {
    const char* name;
    Command command;
    // A system of this size has one more column than rows, for the right-hand side.
    int size; // order, or unknowns
    Shape shape;
    unsigned seed;
};

void PrintTo(const RandomCase& c, std::ostream* os) {
    *os << c.name;
}

// size x columns integers from -9 to 9, shaped as the case asks.
IntegerMatrix randomMatrix(const RandomCase& c, int columns) {
    // The seed makes a case repeatable with one standard library. The distributions may map the
    // same generator output differently in another library, so the entries can differ there.
    std::mt19937 random(c.seed);
    std::uniform_int_distribution<int> entry(-9, 9);
    std::uniform_int_distribution<int> third(0, 2);
    IntegerMatrix a(static_cast<std::size_t>(c.size));
    for (auto& row : a) {
        for (int column = 0; column < columns; ++column) {
            // The second distribution is drawn from only for sparse matrices, and an entry that
            // becomes zero draws no value of its own.
            const bool zero = c.shape == Shape::Sparse && third(random) != 0;
            row.emplace_back(zero ? 0 : entry(random));
        }
    }
    if (c.shape == Shape::ZeroPivot) {
        // The tests expect an exchange for this shape, so the seed must leave a nonzero entry
        // lower in the first column.
        a[0][0] = 0;
    }
    // With two rows the last row would itself be one of the two being added, hence the lower limit
    // of 3.
    if (c.shape == Shape::Singular && c.size >= 3) {
        for (int column = 0; column < columns; ++column) {
            // In a system the right-hand side is added up too, so the dependent equation follows
            // from the first two and does not contradict them.
            a.back()[column] = a[0][column] + a[1][column];
        }
    }
    return a;
}

// A system is stored as its coefficients with the right-hand side as the last column; this drops
// that column and rightHandSide() collects it.
IntegerMatrix coefficients(const IntegerMatrix& system) {
    IntegerMatrix a = system;
    for (auto& row : a) {
        row.pop_back();
    }
    return a;
}

std::vector<mpz_class> rightHandSide(const IntegerMatrix& system) {
    std::vector<mpz_class> b;
    for (const auto& row : system) {
        b.push_back(row.back());
    }
    return b;
}

// A value as the reports write it: the minus sign U+2212.
mpq_class rational(std::string_view text) {
    std::string plain(text);
    if (plain.starts_with("−")) {
        // The sign takes several bytes in UTF-8 and GMP reads only the ASCII hyphen, so the whole
        // sequence is replaced.
        plain.replace(0, std::string("−").size(), "-");
    }
    mpq_class value{plain};
    // The constructor does not reduce the fraction, and an unreduced one such as 2/4 would not
    // compare equal to 1/2.
    value.canonicalize();
    return value;
}

// An integer as the reports write it.
std::string reported(const mpz_class& value) {
    // The sign is written separately and the digits come from the negated value; zero takes the
    // second branch and gets no sign.
    return sgn(value) < 0 ? "−" + mpz_class(-value).get_str() : value.get_str();
}
// The same for fractions: a canonical value with denominator 1 prints as a plain integer, without
// a slash.
std::string reported(const mpq_class& value) {
    return sgn(value) < 0 ? "−" + mpq_class(-value).get_str() : value.get_str();
}

// --- Replaying the steps ------------------------------------------------------------------------

// One row operation as the report writes it.
void applyOperation(const std::string& line, RationalMatrix& a) {
    // Four forms are understood: "F1 ↔ F2", "F2 → −F2", "F2 → c·F2" and "F2 → F2 ± c·F1", where c
    // may be left out of the last one. A new form in the report needs its own branch here.
    static const std::string kArrow = " → ";
    static const std::string kSwap = " ↔ ";
    static const std::string kDot = "·";
    const auto rowIndex = [&](std::string_view name) {
        EXPECT_EQ(name.substr(0, 1), "F") << line;
        // The report counts rows from 1, so F2 is index 1.
        return std::stoul(std::string(name.substr(1))) - 1;
    };
    // Exchanges are handled first because they have no arrow, which the code below insists on.
    if (const std::size_t swap = line.find(kSwap); swap != std::string::npos) {
        std::string second = line.substr(swap + kSwap.size());
        second = second.substr(0, second.find(' ')); // " (cambia el signo)" in a determinant
        std::swap(a.at(rowIndex(line.substr(0, swap))), a.at(rowIndex(second)));
        return;
    }
    const std::size_t arrow = line.find(kArrow);
    // The assertion leaves only this function; the caller goes on and compares the matrix it was
    // left with.
    ASSERT_NE(arrow, std::string::npos) << line;
    const std::size_t target = rowIndex(line.substr(0, arrow));
    const std::string right = line.substr(arrow + kArrow.size());
    // The spaces are part of the pattern, so the sign of a factor, as in "−2·F1", is not taken for
    // the operator between two rows.
    const std::string minus = " − ";
    const std::string plus = " + ";
    std::size_t operatorAt = right.find(minus);
    std::size_t operatorSize = minus.size();
    mpq_class sign = -1;
    if (operatorAt == std::string::npos) {
        operatorAt = right.find(plus);
        operatorSize = plus.size();
        sign = 1;
    }
    // This form has no factor and no dot, so it must be caught before the scaling branch, which
    // requires a dot.
    if (right.starts_with("−F")) { // −Fi
        EXPECT_EQ(rowIndex(right.substr(std::string("−").size())), target) << line;
        for (mpq_class& value : a.at(target)) {
            value = -value;
        }
        return;
    }
    if (operatorAt == std::string::npos) { // c·Fi
        const std::size_t dot = right.find(kDot);
        ASSERT_NE(dot, std::string::npos) << line;
        EXPECT_EQ(rowIndex(right.substr(dot + kDot.size())), target) << line;
        // The factor may be negative or a fraction; scaling is the only form with a factor where
        // that sign is allowed.
        const mpq_class factor = rational(right.substr(0, dot));
        for (mpq_class& value : a.at(target)) {
            value *= factor;
        }
        return;
    }
    // The row being changed must also be the first operand, otherwise the line would describe a
    // different operation.
    EXPECT_EQ(rowIndex(right.substr(0, operatorAt)), target) << line;
    std::string term = right.substr(operatorAt + operatorSize);
    // Without a dot the term is just a row, as in "F2 → F2 − F1", and the factor is 1.
    mpq_class factor = 1;
    if (const std::size_t dot = term.find(kDot); dot != std::string::npos) {
        factor = rational(term.substr(0, dot));
        EXPECT_GT(factor, 0) << "the sign belongs to the operator: " << line;
        term = term.substr(dot + kDot.size());
    }
    const std::size_t source = rowIndex(term);
    for (std::size_t c = 0; c < a[target].size(); ++c) {
        // With the rows (1, −2) and (2, 1), "F2 → F2 − 2·F1" gives 2 - 2·1 = 0 and 1 - 2·(−2) = 5.
        a[target][c] += sign * factor * a[source][c];
    }
}

RationalMatrix parseMatrix(const std::vector<std::string>& rows) {
    RationalMatrix a;
    for (const std::string& row : rows) {
        std::vector<mpq_class>& values = a.emplace_back();
        std::size_t start = 0;
        while (start < row.size()) {
            std::size_t end = row.find(' ', start);
            if (end == std::string::npos) {
                end = row.size();
            }
            // Skips the empty pieces left by repeated or trailing spaces, which would not parse as
            // numbers.
            if (end > start) {
                values.push_back(rational(std::string_view(row).substr(start, end - start)));
            }
            start = end + 1;
        }
    }
    return a;
}

// Replays the groups of steps that start at lines[first] on `a`, checking each printed
// matrix; returns the index of the first line after the steps.
std::size_t replaySteps(const std::vector<std::string>& lines, std::size_t first,
                        MatrixLayout layout, RationalMatrix& a, int& exchanges) {
    // On entry `a` must hold the matrix as it was before the first step; it is changed in place
    // and ends as the matrix after the last one.
    std::size_t i = first;
    // A group: a blank line, then operations.
    while (i + 1 < lines.size() && lines[i].empty() && lines[i + 1].rfind("F", 0) == 0) {
        ++i;
        while (i < lines.size() && lines[i].rfind("F", 0) == 0) {
            if (lines[i].find("↔") != std::string::npos) {
                // Adds to the caller's counter, which therefore has to start at 0; the callers use
                // it for the sign of the determinant.
                ++exchanges;
            }
            applyOperation(lines[i], a);
            ++i;
        }
        std::vector<std::string> rows;
        if (layout == MatrixLayout::System) {
            // In a system the brackets stand on lines of their own, with the rows between them.
            EXPECT_EQ(lines.at(i), "[");
            for (++i; i < lines.size() && lines[i] != "]"; ++i) {
                rows.push_back(lines[i]);
            }
            ++i;
        } else {
            // In a determinant the brackets are attached to the first and last rows, as in "[1 −2"
            // and "0 5]", so they are stripped and the closing one ends the matrix.
            for (; i < lines.size(); ++i) {
                std::string row = lines[i];
                const bool last = !row.empty() && row.back() == ']';
                if (row.front() == '[') {
                    row.erase(0, 1);
                }
                if (last) {
                    row.pop_back();
                }
                rows.push_back(row);
                if (last) {
                    ++i;
                    break;
                }
            }
        }
        // The comparison is exact and covers the number of rows and columns too. It is not fatal,
        // so later groups are still replayed.
        EXPECT_EQ(parseMatrix(rows), a) << "the matrix after the steps before line " << i;
    }
    if (i < lines.size() && lines[i].empty()) {
        ++i; // the blank line after the last group
    }
    return i;
}

RationalMatrix rationalMatrix(const IntegerMatrix& a) {
    RationalMatrix q;
    for (const auto& row : a) {
        auto& values = q.emplace_back();
        for (const mpz_class& value : row) {
            values.emplace_back(value);
        }
    }
    return q;
}

// --- The commands -------------------------------------------------------------------------

struct CommandRun {
    CommandOutcome outcome;
    std::vector<std::string> lines;
};

CommandRun runCommand(const RandomCase& c, const IntegerMatrix& typed, ReportModes modes) {
    // Each run gets new providers, so no cells or lines are carried over from an earlier run.
    test::RecordingProviders providers;
    providers.modes = modes;
    // Cramer cases also use the determinant grid: runDeterminantGrid gets n columns for a
    // determinant and n + 1 for a system.
    const GridId grid = c.command == Command::GaussJordan ? GridId::System : GridId::Determinant;
    for (std::size_t r = 0; r < typed.size(); ++r) {
        for (std::size_t col = 0; col < typed[r].size(); ++col) {
            // The column comes before the row, and both count from 1.
            providers.setCell(grid, static_cast<int>(col) + 1, static_cast<int>(r) + 1,
                              typed[r][col].get_str());
        }
    }
    const NumberFormat format;
    const CommandOutcome outcome = c.command == Command::GaussJordan
                                       ? gaussJordanCommand(providers, format)
                                       : runDeterminantGrid(providers, format);
    return {outcome, providers.lines()};
}

// The report with the steps left out: a blank line, then groups, then a blank line.
std::vector<std::string> withoutSteps(const std::vector<std::string>& lines, std::size_t first,
                                      std::size_t end) {
    // Keeps the lines before `first` and from `end` on; the half-open range between them is
    // dropped.
    std::vector<std::string> rest(lines.begin(), lines.begin() + first);
    rest.insert(rest.end(), lines.begin() + end, lines.end());
    return rest;
}

class SolversExactAgainstBareiss : public testing::TestWithParam<RandomCase> {};

TEST_P(SolversExactAgainstBareiss, ValuesAndEveryStepAgree) {
    const RandomCase& c = GetParam();
    // The first flag selects fractions and the second the steps.
    const ReportModes both{true, true};
    const ReportModes fractionsOnly{true, false};

    switch (c.command) {
    case Command::Triangulate: {
        const IntegerMatrix a = randomMatrix(c, c.size);
        // This case calls the elimination directly, with no grid or report, and so reaches orders
        // 7 and 8, above those of the determinant cases.
        NumberMatrix<Fraction> m = rationalMatrix(a);
        StepLog steps;
        // Only the parity of the returned count matters: an odd number of exchanges negates the
        // determinant.
        const bool negated = triangulate(m, FractionArithmetic{}, steps) % 2 != 0;
        Fraction determinant = negated ? -1 : 1;
        for (int k = 0; k < c.size; ++k) {
            // After the elimination the matrix is triangular, so its determinant is the product of
            // the diagonal, with the sign from the exchanges.
            determinant *= m[k][k];
        }
        EXPECT_EQ(determinant, mpq_class(bareissDeterminant(a)));
        RationalMatrix replayed = rationalMatrix(a);
        int exchanges = 0;
        const std::vector<std::string> lines = steps.finishedLines();
        // The replay must use up every line, so an operation it does not recognise cannot be
        // passed over.
        EXPECT_EQ(replaySteps(lines, 0, MatrixLayout::Determinant, replayed, exchanges),
                  lines.size());
        EXPECT_EQ(replayed, m);
        EXPECT_EQ(exchanges % 2 == 1, negated);
        if (c.shape == Shape::ZeroPivot) {
            EXPECT_GT(exchanges, 0);
        }
        break;
    }
    case Command::Determinant: {
        const IntegerMatrix a = randomMatrix(c, c.size);
        const CommandRun run = runCommand(c, a, both);
        ASSERT_EQ(run.outcome, CommandOutcome::Succeeded);
        // The echoed matrix takes one line per row, so the steps start at this index.
        const std::size_t echo = static_cast<std::size_t>(c.size);
        RationalMatrix replayed = rationalMatrix(a);
        int exchanges = 0;
        const std::size_t end =
            replaySteps(run.lines, echo, MatrixLayout::Determinant, replayed, exchanges);
        // The product of the diagonal closes the steps: (−1)^k times the diagonal the steps left.
        ASSERT_EQ(run.lines.size(), end + 4);
        // Four lines remain after the steps: the product, a blank line, the label and the value.
        // For the rows (1, 1) and (0, 1) the product line ends in "(−1)^0 · 1 · 1 = 1".
        std::string product = "Det A = (−1)^" + std::to_string(exchanges) +
                              " · producto de la diagonal = (−1)^" + std::to_string(exchanges);
        for (std::size_t k = 0; k < replayed.size(); ++k) {
            const mpq_class& d = replayed[k][k];
            // Negative factors are put in brackets, so that no sign follows the multiplication dot
            // directly.
            product += " · " + (sgn(d) < 0 ? "(" + reported(d) + ")" : reported(d));
        }
        EXPECT_EQ(run.lines[end], product + " = " + reported(bareissDeterminant(a)));
        EXPECT_EQ(run.lines[end + 1], "");
        EXPECT_EQ(run.lines[end + 2], "Det A = ");
        EXPECT_EQ(run.lines[end + 3], reported(bareissDeterminant(a)));
        if (c.shape == Shape::ZeroPivot) {
            EXPECT_GT(exchanges, 0);
        }
        if (c.shape == Shape::Singular) {
            EXPECT_EQ(run.lines.back(), "0");
        }
        // Leaves out the steps together with the product line and the blank after it; what remains
        // must equal the report made without steps.
        EXPECT_EQ(runCommand(c, a, fractionsOnly).lines, withoutSteps(run.lines, echo, end + 2));
        break;
    }
    case Command::Cramer: {
        // The extra column holds the right-hand side.
        const IntegerMatrix system = randomMatrix(c, c.size + 1);
        const IntegerMatrix a = coefficients(system);
        const auto x = cramerSolution(a, rightHandSide(system));
        const CommandRun run = runCommand(c, system, both);
        if (!x) { // Delta = 0: classified instead, which the exact analysis tests check
            EXPECT_EQ(run.outcome, CommandOutcome::Succeeded);
            EXPECT_NE(std::find(run.lines.begin(), run.lines.end(),
                                "Δ = 0: no se puede aplicar la regla de Cramer"),
                      run.lines.end());
            break;
        }
        ASSERT_EQ(run.outcome, CommandOutcome::Succeeded);
        const std::vector<std::string>& lines = run.lines;
        // Δ, its value, the ranks, then each unknown's label and value.
        const std::size_t resultStart =
            lines.size() - 2 * (static_cast<std::size_t>(c.size) + 1) - 1;
        // Counted from the end: with 2 unknowns there are 7 lines, the label Δ, its value, the
        // ranks and two label and value pairs, so the first unknown's value is 4 lines after the
        // label.
        EXPECT_EQ(lines[resultStart], "Δ =");
        EXPECT_EQ(lines[resultStart + 1], reported(bareissDeterminant(a)));
        EXPECT_EQ(lines[resultStart + 2], "rango(A) = rango(A|b) = " + std::to_string(c.size) +
                                              " = número de incógnitas: Sistema compatible "
                                              "determinado");
        for (std::size_t i = 0; i < x->size(); ++i) {
            EXPECT_EQ(lines[resultStart + 4 + 2 * i], reported((*x)[i])) << "unknown " << i + 1;
            // Each Δ block: blank, label, the matrix, the value.
            const std::size_t block =
                static_cast<std::size_t>(c.size) + (i + 1) * (static_cast<std::size_t>(c.size) + 3);
            // With 2 unknowns a block takes 5 lines. The block of Δ itself starts at line index 2,
            // after the echo, the first unknown's at 7, and its value is at 7 + 2 + 2 = 11.
            EXPECT_EQ(lines[block + static_cast<std::size_t>(c.size) + 2],
                      reported(bareissDeterminant(withColumn(a, i, rightHandSide(system)))));
        }
        break;
    }
    case Command::GaussJordan: {
        const IntegerMatrix system = randomMatrix(c, c.size + 1);
        // The reference solution comes from determinants alone, so it shares no elimination code
        // with the command under test.
        const auto x = cramerSolution(coefficients(system), rightHandSide(system));
        const CommandRun run = runCommand(c, system, both);
        // The echo of a system has two extra lines, for the brackets.
        const std::size_t echo = static_cast<std::size_t>(c.size) + 2;
        RationalMatrix replayed = rationalMatrix(system);
        int exchanges = 0;
        const std::size_t end =
            replaySteps(run.lines, echo, MatrixLayout::System, replayed, exchanges);
        if (c.shape == Shape::ZeroPivot) {
            EXPECT_GT(exchanges, 0);
        }
        ASSERT_EQ(run.outcome, CommandOutcome::Succeeded);
        const std::vector<std::string>& lines = run.lines;
        // The heading, the reduced matrix (the one the steps left), the ranks and the kind.
        const std::size_t n = static_cast<std::size_t>(c.size);
        // The heading is at `end` and the opening bracket at end + 1, so the n rows start at end +
        // 2; after them come the closing bracket and, at end + n + 3, the line with the ranks.
        EXPECT_EQ(parseMatrix({lines.begin() + static_cast<std::ptrdiff_t>(end) + 2,
                               lines.begin() + static_cast<std::ptrdiff_t>(end + n) + 2}),
                  replayed);
        // Here only the steps are left out, since the heading that follows them belongs to both
        // reports.
        EXPECT_EQ(runCommand(c, system, fractionsOnly).lines, withoutSteps(lines, echo, end));
        EXPECT_EQ(lines.at(end), "Matriz escalonada reducida");
        const std::string unique = "rango(A) = rango(A|b) = " + std::to_string(c.size) +
                                   " = número de incógnitas: Sistema compatible determinado";
        if (!x) {
            // A singular system must not be reported as having a unique solution; which other kind
            // it is goes unchecked here.
            EXPECT_NE(lines.at(end + n + 3), unique);
            break;
        }
        EXPECT_EQ(lines.at(end + n + 3), unique);
        // The heading, two brackets, the ranks and n rows make n + 4 lines, and each unknown adds
        // a label and a value: with 2 unknowns, end + 10 lines, the first value at end + 7.
        ASSERT_EQ(lines.size(), end + 4 + n * 3);
        for (std::size_t i = 0; i < x->size(); ++i) {
            EXPECT_EQ(lines[end + n + 5 + 2 * i], reported((*x)[i])) << "x[" << i + 1 << "]";
        }
        // The reduced matrix: the identity and the solution.
        RationalMatrix expected(static_cast<std::size_t>(c.size));
        for (int r = 0; r < c.size; ++r) {
            for (int col = 0; col < c.size; ++col) {
                expected[r].emplace_back(r == col ? 1 : 0);
            }
            // When the solution is unique, the reduced matrix is fully determined, so it can be
            // compared entry by entry: row r is 1 in column r, 0 elsewhere, and then the value of
            // unknown r.
            expected[r].push_back((*x)[static_cast<std::size_t>(r)]);
        }
        EXPECT_EQ(replayed, expected);
        break;
    }
    }
}

// The sizes follow the command: determinants of order 2 to 6, direct triangulation of order 7 and
// 8, Cramer with 2 or 3 unknowns and Gauss-Jordan with 2 to 29. The last number is the seed,
// different in every case; changing one changes the matrix, and a zero-pivot case must still need
// an exchange afterwards.
INSTANTIATE_TEST_SUITE_P(
    Solvers, SolversExactAgainstBareiss,
    testing::Values(
        RandomCase{"det_order2_dense", Command::Determinant, 2, Shape::Dense, 1},
        RandomCase{"det_order3_dense", Command::Determinant, 3, Shape::Dense, 2},
        RandomCase{"det_order4_dense", Command::Determinant, 4, Shape::Dense, 3},
        RandomCase{"det_order5_dense", Command::Determinant, 5, Shape::Dense, 4},
        RandomCase{"det_order6_dense", Command::Determinant, 6, Shape::Dense, 5},
        RandomCase{"det_order6_dense_other_seed", Command::Determinant, 6, Shape::Dense, 6},
        RandomCase{"det_order3_zero_pivot", Command::Determinant, 3, Shape::ZeroPivot, 7},
        RandomCase{"det_order6_zero_pivot", Command::Determinant, 6, Shape::ZeroPivot, 8},
        RandomCase{"det_order4_sparse", Command::Determinant, 4, Shape::Sparse, 9},
        RandomCase{"det_order6_sparse", Command::Determinant, 6, Shape::Sparse, 10},
        RandomCase{"det_order3_singular", Command::Determinant, 3, Shape::Singular, 11},
        RandomCase{"det_order6_singular", Command::Determinant, 6, Shape::Singular, 12},
        RandomCase{"triangular_order7_dense", Command::Triangulate, 7, Shape::Dense, 13},
        RandomCase{"triangular_order8_dense", Command::Triangulate, 8, Shape::Dense, 14},
        RandomCase{"triangular_order8_zero_pivot", Command::Triangulate, 8, Shape::ZeroPivot, 15},
        RandomCase{"triangular_order8_sparse", Command::Triangulate, 8, Shape::Sparse, 16},
        RandomCase{"triangular_order8_singular", Command::Triangulate, 8, Shape::Singular, 17},
        RandomCase{"cramer2_dense", Command::Cramer, 2, Shape::Dense, 18},
        RandomCase{"cramer3_dense", Command::Cramer, 3, Shape::Dense, 19},
        RandomCase{"cramer3_zero_pivot", Command::Cramer, 3, Shape::ZeroPivot, 20},
        RandomCase{"cramer3_singular", Command::Cramer, 3, Shape::Singular, 21},
        RandomCase{"gauss_2_unknowns_dense", Command::GaussJordan, 2, Shape::Dense, 22},
        RandomCase{"gauss_3_unknowns_zero_pivot", Command::GaussJordan, 3, Shape::ZeroPivot, 23},
        RandomCase{"gauss_5_unknowns_sparse", Command::GaussJordan, 5, Shape::Sparse, 24},
        RandomCase{"gauss_8_unknowns_dense", Command::GaussJordan, 8, Shape::Dense, 25},
        RandomCase{"gauss_8_unknowns_zero_pivot", Command::GaussJordan, 8, Shape::ZeroPivot, 26},
        RandomCase{"gauss_8_unknowns_sparse", Command::GaussJordan, 8, Shape::Sparse, 27},
        RandomCase{"gauss_4_unknowns_singular", Command::GaussJordan, 4, Shape::Singular, 28},
        RandomCase{"gauss_8_unknowns_singular", Command::GaussJordan, 8, Shape::Singular, 29},
        RandomCase{"gauss_12_unknowns_sparse", Command::GaussJordan, 12, Shape::Sparse, 30},
        RandomCase{"gauss_20_unknowns_zero_pivot", Command::GaussJordan, 20, Shape::ZeroPivot, 31},
        RandomCase{"gauss_29_unknowns_dense", Command::GaussJordan, 29, Shape::Dense, 32},
        RandomCase{"gauss_29_unknowns_zero_pivot", Command::GaussJordan, 29, Shape::ZeroPivot, 33},
        RandomCase{"gauss_29_unknowns_sparse", Command::GaussJordan, 29, Shape::Sparse, 34},
        RandomCase{"gauss_29_unknowns_singular", Command::GaussJordan, 29, Shape::Singular, 35}),
    kova::test::CaseName());

} // namespace
} // namespace kova
