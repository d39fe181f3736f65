// SPDX-License-Identifier: GPL-2.0-or-later
// Speed of the numeric core: the largest determinant, Cramer's rule, the largest Gauss-Jordan
// system with its report text, and the text conversions.
#include "solvers/cell_grid.h"
#include "solvers/commands.h"
#include "solvers/determinants.h"
#include "solvers/exact_analysis.h"
#include "solvers/gauss_jordan.h"
#include "solvers/number_text.h"

#include "support/rank_deficient_system.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace kova;

// Grids in memory; lines are counted, not kept, so that only the command is measured.
class BenchProviders : public Providers {
public:
    explicit BenchProviders(GridId grid) : grid_(grid), cells_(grid) {}
    // A grid other than the one given to the constructor reads as empty text, so a command finds
    // input in the chosen grid alone.
    std::string cellText(GridId grid, int column, int row) const override {
        return grid == grid_ ? cells_.text(column, row) : std::string();
    }
    // The total runs on through all iterations of a run and is not reset, so a figure for one
    // report needs a division by the iteration count.
    void appendLine(const std::string& line) override { bytes_ += line.size(); }
    void setBusy(bool) override {}
    // Nothing clears the flag, so a failure in any iteration is still there for the check after
    // the timed loop.
    void reportError() override { failed_ = true; }
    ReportModes reportModes() const override { return modes; }

    // Public so that a benchmark can set it before its loop; reportModes() hands out a copy of
    // whatever it holds at the call.
    ReportModes modes;

    CellGrid& cells() { return cells_; }
    std::size_t bytes() const { return bytes_; }
    bool failed() const { return failed_; }

private:
    GridId grid_;
    CellGrid cells_;
    std::size_t bytes_ = 0;
    bool failed_ = false;
};

// Diagonally dominant, with non-terminating decimals so that every value line has 15 digits.
double element(int column, int row) {
    // Both arguments count from 1. Row 1 has 41 on the diagonal and 1/(column + 3) elsewhere,
    // which adds up to about 2 over columns 2 to 30. Later rows have larger denominators still, so
    // elimination meets no zero pivot.
    return column == row ? 40.0 + row : 1.0 / (column + 2.0 * row + 1.0);
}

void BM_D6x6(benchmark::State& state) {
    std::array<double, 36> a{};
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            // Row by row, with the indices from 0 raised to the 1-based ones of element(): r = 2,
            // c = 3 fills a[15] with element(4, 3), which is 1/11.
            a[static_cast<std::size_t>(r * 6 + c)] = element(c + 1, r + 1);
        }
    }
    for (auto _ : state) {
        // Makes the compiler assume that the array is read and may change here; otherwise it could
        // work out the determinant once and take it out of the loop.
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(D6x6(a));
    }
}
BENCHMARK(BM_D6x6);

void BM_Cramer3x3Command(benchmark::State& state) {
    BenchProviders providers(GridId::Determinant);
    // The fourth column is the right-hand side. Whole numbers, decimals and a fraction are mixed
    // so that their conversion is part of the time. The determinant of the coefficients is 47/6,
    // not zero, as Cramer's rule needs.
    const char* rows[3][4] = {
        {"1.5", "1", "1", "6"}, {"2", "-1", "1/3", "3"}, {"1", "2", "-1", "2.25"}};
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c) {
            // setText() takes the column first and counts from 1, while the array is indexed by
            // row first and from 0.
            providers.cells().setText(c, r, rows[r - 1][c - 1]);
        }
    }
    const NumberFormat format;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cramerCommand(3, providers, format));
    }
    // Checked once, outside the timed loop. Without it the time of a command that stops early at
    // an error would pass for the time of a solution.
    if (providers.failed()) {
        state.SkipWithError("the system failed");
    }
}
BENCHMARK(BM_Cramer3x3Command);

// Fills n rows of n + 1 columns. The last column, the right-hand side, is never on the diagonal,
// so it gets the small fractions: for n = 29, row 1 ends in 1/33.
void fillSystem(BenchProviders& providers, int n) {
    const NumberFormat format;
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n + 1; ++c) {
            providers.cells().setText(c, r, numberToText(element(c, r), format));
        }
    }
}

// n = 29 unknowns, m = 30 columns: the largest system, with echo, conversion and report text.
void BM_GaussJordan29Command(benchmark::State& state) {
    BenchProviders providers(GridId::System);
    fillSystem(providers, 29);
    const NumberFormat format;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gaussJordanCommand(providers, format));
    }
    if (providers.failed()) {
        state.SkipWithError("the system failed");
    }
}
BENCHMARK(BM_GaussJordan29Command);

// 29 unknowns with integer entries from -9 to 9 (a fixed seed), fractions and steps as asked.
void BM_GaussJordan29Command_Modes(benchmark::State& state) {
    BenchProviders providers(GridId::System);
    // Filled by position, fractions first and steps second, in the order of the ArgNames below:
    // {1, 0} asks for fractions without steps.
    providers.modes = {state.range(0) != 0, state.range(1) != 0};
    // Seeded anew for each run, so the four combinations of modes solve the same system and their
    // times can be compared.
    std::mt19937 random(29);
    std::uniform_int_distribution<int> entry(-9, 9);
    for (int r = 1; r <= 29; ++r) {
        for (int c = 1; c <= 30; ++c) {
            providers.cells().setText(c, r, std::to_string(entry(random)));
        }
    }
    const NumberFormat format;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gaussJordanCommand(providers, format));
    }
    if (providers.failed()) {
        state.SkipWithError("the system failed");
    }
    // Size of one report: the sum over all iterations divided by their number. Each run makes its
    // own BenchProviders, so the sum starts from zero.
    state.counters["bytes"] =
        static_cast<double>(providers.bytes()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GaussJordan29Command_Modes)
    ->ArgNames({"fractions", "steps"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

void BM_GaussJordan29EliminationOnly(benchmark::State& state) {
    WorkingMatrix start;
    for (int r = 1; r <= 29; ++r) {
        for (int c = 1; c <= 30; ++c) {
            start.at(c, r) = element(c, r);
        }
    }
    for (auto _ : state) {
        // The elimination works in place, so each iteration needs an unreduced copy; without it
        // the second would start from a matrix already solved. The copying is part of the measured
        // time.
        WorkingMatrix a = start;
        eliminateGaussJordan(a, 29, 30);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_GaussJordan29EliminationOnly);

// The exact answer alone (reduced form, ranks, general solution) of 29 equations of rank 25.
void BM_ExactSolve29Rank25(benchmark::State& state) {
    TextMatrix cells;
    for (const std::vector<int>& row : bench::rank25System()) {
        // The reference to the new row holds only until the next emplace_back() on cells, which
        // comes after this row is complete.
        std::vector<std::string>& texts = cells.emplace_back();
        for (int value : row) {
            texts.push_back(std::to_string(value));
        }
    }
    const NumberFormat format;
    // Declared outside the loop so that the check below can look at the last answer without adding
    // to the time.
    SystemAnswer answer;
    for (auto _ : state) {
        answer = solveSystemExactly(cells, format);
        benchmark::DoNotOptimize(answer);
    }
    if (answer.kind != SystemKind::Infinite || answer.rank != 25) {
        state.SkipWithError("not the general solution of a system of rank 25");
    }
}
BENCHMARK(BM_ExactSolve29Rank25)->Unit(benchmark::kMillisecond);

// A system with a parameter, discussed by cases from "OK" to the last line. Targets: a 3 × 3
// discussion within 20 ms, 10 unknowns with the parameter in three cells within 200 ms, 29
// unknowns with the parameter in one row within 2 s.
void fillParametricSystem(CellGrid& cells, int n, const std::vector<std::pair<int, int>>& at) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> small(-4, 4);
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n + 1; ++c) {
            // The diagonal lies between 6 and 14 and the other entries between -4 and 4.
            const int value = c == r ? 10 + small(random) : small(random);
            cells.setText(c, r, std::to_string(value));
        }
    }
    // The parameter cells overwrite numbers already drawn, so for a given n the rest of the system
    // is the same wherever the parameter goes. The pairs are (column, row).
    for (const auto& [column, row] : at) {
        const int constant = small(random);
        // The mask keeps the two low bits, for negative numbers too, so the coefficient is 1 to 4
        // and the parameter never drops out. A draw of -1 gives 3 and then 4; with the constant -2
        // the cell reads "4a-2", with 3 it reads "4a+3".
        cells.setText(column, row,
                      std::to_string(1 + (small(random) & 3)) + "a" + (constant < 0 ? "" : "+") +
                          std::to_string(constant));
    }
}

void BM_ParametricDiscussion(benchmark::State& state, int n, std::vector<std::pair<int, int>> at) {
    BenchProviders providers(GridId::System);
    providers.modes.fractions = true;
    fillParametricSystem(providers.cells(), n, at);
    for (auto _ : state) {
        if (gaussJordanCommand(providers, NumberFormat{}) != CommandOutcome::Succeeded) {
            // SkipWithError() does not leave the loop by itself, hence the break.
            state.SkipWithError("the discussion failed");
            break;
        }
    }
}

// The right-hand side is included: for n = 29 these are the 30 cells from (1, 1) to (30, 1).
std::vector<std::pair<int, int>> wholeRow(int n) {
    std::vector<std::pair<int, int>> at;
    for (int c = 1; c <= n + 1; ++c) {
        at.emplace_back(c, 1);
    }
    return at;
}

BENCHMARK_CAPTURE(BM_ParametricDiscussion, Worked3x3, 3,
                  std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 3}})
    ->Unit(benchmark::kMillisecond);
// Column 11 is the right-hand side here, so the parameter stands in two coefficients and one
// constant term.
BENCHMARK_CAPTURE(BM_ParametricDiscussion, TenUnknownsThreeCells, 10,
                  std::vector<std::pair<int, int>>{{1, 1}, {5, 4}, {11, 10}})
    ->Unit(benchmark::kMillisecond);
// One iteration is fixed because a single discussion may take seconds; the time shown is that of
// one run, not an average.
BENCHMARK_CAPTURE(BM_ParametricDiscussion, TwentyNineUnknownsOneRow, 29, wholeRow(29))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// "Autovalores y diagonalización" on an order-6 matrix, from "OK" to the last line (with the
// inverse and the steps): a symmetric one whose values are rational, repeated and quadratic
// (Q with nested roots), and a full random one whose polynomial is irreducible of degree 6.
void BM_Eigen6Command(benchmark::State& state, std::vector<std::vector<std::string>> rows) {
    BenchProviders providers(GridId::Determinant);
    // By position again: the benchmark's argument switches only the steps, and the other three
    // modes stay on in both runs.
    providers.modes = {true, state.range(0) != 0, true, true};
    for (int r = 1; r <= 6; ++r) {
        for (int c = 1; c <= 6; ++c) {
            // The indexing is unchecked, so rows must hold at least six rows of six texts.
            providers.cells().setText(c, r, rows[r - 1][c - 1]);
        }
    }
    const NumberFormat format;
    for (auto _ : state) {
        benchmark::DoNotOptimize(determinantCommand(6, providers, format));
    }
    if (providers.failed()) {
        state.SkipWithError("the command failed");
    }
}

// The fixed seed returns the same matrix at each call, so the runs with and without steps work on
// equal input.
std::vector<std::vector<std::string>> randomSix() {
    std::mt19937 random(6);
    std::uniform_int_distribution<int> entry(-9, 9);
    std::vector<std::vector<std::string>> rows(6);
    for (auto& row : rows) {
        for (int c = 0; c < 6; ++c) {
            row.push_back(std::to_string(entry(random)));
        }
    }
    return rows;
}

// The first block gives x² - x - 1, with roots (1 ± √5)/2; the second gives 1 and 3; the last two
// diagonal entries make 3 a triple value.
BENCHMARK_CAPTURE(BM_Eigen6Command, SymmetricBlocks,
                  {{"1", "1", "0", "0", "0", "0"},
                   {"1", "0", "0", "0", "0", "0"},
                   {"0", "0", "2", "1", "0", "0"},
                   {"0", "0", "1", "2", "0", "0"},
                   {"0", "0", "0", "0", "3", "0"},
                   {"0", "0", "0", "0", "0", "3"}})
    ->ArgName("steps")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Eigen6Command, RandomIrreducible, randomSix())
    ->ArgName("steps")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_TextToNumber(benchmark::State& state) {
    const std::vector<std::string> texts = {"18",      "-2.5",  "0.333333333333333",
                                            "1.5E-07", " 1/3 ", "6.02214076e23"};
    const NumberFormat format;
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(textToNumber(text, format));
        }
    }
    // Counts conversions, not passes over the list: 1000 iterations are 6000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_TextToNumber);

void BM_NumberToText(benchmark::State& state) {
    // 1/3 and the last value have more digits than the text keeps, so rounding is measured along
    // with the short values.
    const std::vector<double> values = {18.0, -2.5, 1.0 / 3.0, 1.5e-7, 4.1470733097570545e-18};
    const NumberFormat format;
    for (auto _ : state) {
        for (const double value : values) {
            benchmark::DoNotOptimize(numberToText(value, format));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_NumberToText);

} // namespace
