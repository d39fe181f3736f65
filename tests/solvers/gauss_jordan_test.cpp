// SPDX-License-Identifier: GPL-2.0-or-later
// Gauss-Jordan on the system grid: the exact report, the size detection, and failures that
// keep the echo lines.
#include "solvers/commands.h"
#include "solvers/failure.h"
#include "solvers/gauss_jordan.h"

#include "recording_providers.h"
#include "report_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kova {
namespace {

using test::RecordingProviders;

// Drives the Gauss-Jordan command from typed cells to report lines, and the elimination beneath it
// on a bare matrix. The table cases hand rows to a shared checker that runs the command and
// compares its lines; the two large systems fill the provider by hand and pick out lines by
// position. The last tests call eliminateGaussJordan directly, which shows the numeric result
// apart from text formatting. Cells and matrix elements are addressed column first, counting from
// 1.
const NumberFormat kPoint{".", false};
// Same separator as kPoint but with the exact form on, which keeps the sign of a negative zero
// that the ordinary form drops.
const NumberFormat kExact{".", true};
constexpr GridId kGrid = GridId::System;
const std::string& kHeading = test::kGaussJordanHeading;

using GaussCase = test::ReportCase;

class SolversGaussJordanReport : public testing::TestWithParam<GaussCase> {};

TEST_P(SolversGaussJordanReport, AppendsExactLinesInFrame) {
    test::expectReport(GetParam(), kGrid, gaussJordanCommand);
}

// The block is bounded by the first gap in row 1 and in column 1, and the last column holds the
// values even when it belongs to a square block. In the second-pivot case, row 2 becomes 0 -1 -2
// after subtraction; dividing by -1 gives -0 1 2, and row 1 becomes 1 0 -1 because 3 - 2·2 = -1. A
// trailing true marks a command that must fail: 4 - 2·2 leaves a zero pivot in the singular case,
// and 1e300/1e-300 overflows a double.
INSTANTIATE_TEST_SUITE_P(
    Solvers, SolversGaussJordanReport,
    testing::Values(
        test::exampleCase("two_unknowns_2_1_5_1_3_10", test::kGaussJordan),
        GaussCase{"empty_grid", {}, kPoint, {"[", "]", kHeading, "[", "]"}},
        GaussCase{"single_cell_4",
                  {{"4"}},
                  kPoint,
                  {"[", "4 ", "]", kHeading, "[", "1 ", "]", "x[1] =", "1"}},
        GaussCase{"second_pivot_minus_one_gives_negative_zero",
                  {{"1", "2", "3"}, {"1", "1", "1"}},
                  kPoint,
                  {"[", "1 2 3 ", "1 1 1 ", "]", kHeading, "[", "1 0 -1 ", "0 1 2 ", "]",
                   "x[1] =", "-1", "x[2] =", "2"}},
        GaussCase{"negative_zero_exact",
                  {{"1", "2", "3"}, {"1", "1", "1"}},
                  kExact,
                  {"[", "1 2 3 ", "1 1 1 ", "]", kHeading, "[", "1 0 -1 ", "-0 1 2 ", "]",
                   "x[1] =", "-1", "x[2] =", "2"}},
        GaussCase{"square_block_gives_identity",
                  {{"2", "1"}, {"1", "3"}},
                  kPoint,
                  {"[", "2 1 ", "1 3 ", "]", kHeading, "[", "1 0 ", "0 1 ", "]", "x[1] =", "0",
                   "x[2] =", "1"}},
        GaussCase{"more_columns_than_n_plus_1",
                  {{"1", "0", "2", "3"}, {"0", "1", "4", "5"}},
                  kPoint,
                  {"[", "1 0 2 3 ", "0 1 4 5 ", "]", kHeading, "[", "1 0 2 3 ", "0 1 4 5 ", "]",
                   "x[1] =", "3", "x[2] =", "5"}},
        GaussCase{"text_below_gap_and_right_of_gap_ignored",
                  {{"2", "1", "5", "", "junk"}, {"1", "3", "10"}, {}, {"junk"}},
                  kPoint,
                  {"[", "2 1 5 ", "1 3 10 ", "]", kHeading, "[", "1 0 1 ", "0 1 3 ", "]",
                   "x[1] =", "1", "x[2] =", "3"}},
        GaussCase{"echo_keeps_typed_text",
                  {{" 2", "1.0", "+5"}, {"1", "3", "10"}},
                  kPoint,
                  {"[", " 2 1.0 +5 ", "1 3 10 ", "]", kHeading, "[", "1 0 1 ", "0 1 3 ", "]",
                   "x[1] =", "1", "x[2] =", "3"}},
        // Failures keep the echo lines.
        GaussCase{"first_coefficient_zero",
                  {{"0", "1", "2"}, {"1", "1", "3"}},
                  kPoint,
                  {"[", "0 1 2 ", "1 1 3 ", "]"},
                  true},
        GaussCase{"singular_exact_zero_pivot",
                  {{"1", "2", "3"}, {"2", "4", "6"}},
                  kPoint,
                  {"[", "1 2 3 ", "2 4 6 ", "]"},
                  true},
        GaussCase{"short_second_row",
                  {{"2", "1", "5"}, {"1", "3"}},
                  kPoint,
                  {"[", "2 1 5 ", "1 3  ", "]"},
                  true},
        GaussCase{"letter_in_block",
                  {{"2", "1", "5"}, {"1", "x", "10"}},
                  kPoint,
                  {"[", "2 1 5 ", "1 x 10 ", "]"},
                  true},
        GaussCase{"fewer_columns_than_rows", {{"1"}, {"2"}}, kPoint, {"[", "1 ", "2 ", "]"}, true},
        GaussCase{"division_beyond_range",
                  {{"1e-300", "1e300"}},
                  kPoint,
                  {"[", "1e-300 1e300 ", "]"},
                  true}),
    test::reportCaseName);

// A diagonal system of n unknowns with x[i] = i, and every label counted without padding.
TEST(SolversGaussJordanCommand, TwentyNineUnknownsReportLikeASmallSystem) {
    RecordingProviders providers;
    // With the value column this makes 30 columns, as many as the square block in the next test.
    constexpr int n = 29;
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c) {
            // The zeros have to be typed: an empty cell in row 1 or column 1 would end the block
            // early.
            providers.setCell(kGrid, c, r, c == r ? "2" : "0");
        }
        // The right side is 2r against a diagonal of 2, so the solution is x[r] = r and each value
        // identifies its own label.
        providers.setCell(kGrid, n + 1, r, std::to_string(2 * r));
    }
    EXPECT_EQ(gaussJordanCommand(providers, kPoint), CommandOutcome::Succeeded);
    const std::vector<std::string> lines = providers.lines();
    // Both matrices are framed by brackets with the heading between them, then come two lines per
    // unknown: 1 + 29 + 1 + 1 + 1 + 29 + 1 + 58 = 121.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(1 + n + 1 + 1 + 1 + n + 1 + 2 * n));
    // Index 0 is the opening bracket, 1 to n are the rows and n + 1 is the closing bracket, so the
    // heading sits at n + 2.
    EXPECT_EQ(lines[static_cast<std::size_t>(n + 2)], kHeading);
    // Counting from the end, x[k] starts 2·(29 - k + 1) lines back, which is 20 for k = 20.
    EXPECT_EQ(lines[lines.size() - 20], "x[20] =");
    EXPECT_EQ(lines[lines.size() - 19], "20");
    EXPECT_EQ(lines[lines.size() - 2], "x[29] =");
    EXPECT_EQ(lines.back(), "29");
    // The last reduced row: 28 zeros, the pivot 1 and the value.
    std::string lastRow;
    for (int c = 1; c < n; ++c) {
        lastRow += "0 ";
    }
    // Stepping back over the 2n solution lines and the closing bracket reaches the last matrix
    // row, index 121 - 58 - 2 = 61.
    EXPECT_EQ(lines[lines.size() - 2 * n - 2], lastRow + "1 29 ");
}

TEST(SolversGaussJordanCommand, ThirtyRowsInColumnOneMakeASquareBlock) {
    RecordingProviders providers;
    for (int r = 1; r <= 30; ++r) {
        for (int c = 1; c <= 30; ++c) {
            providers.setCell(kGrid, c, r, c == r ? "1" : "0");
        }
    }
    // Row 31 continues column 1 without a gap, yet it must neither enlarge the block nor be
    // echoed; its text is no number and would make a larger block fail.
    providers.setCell(kGrid, 1, 31, "beyond the grid");
    EXPECT_EQ(gaussJordanCommand(providers, kPoint), CommandOutcome::Succeeded);
    const std::vector<std::string> lines = providers.lines();
    // The same layout as for 29 unknowns with n = 30, 125 lines altogether.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(1 + 30 + 1 + 1 + 1 + 30 + 1 + 60));
    // No column is left for separate values, so the identity's last column serves as one: 0 for
    // the first 29 unknowns and 1 for x[30].
    EXPECT_EQ(lines[lines.size() - 4], "x[29] =");
    EXPECT_EQ(lines[lines.size() - 3], "0");
    EXPECT_EQ(lines.back(), "1");
}

// Elimination in doubles with extended updates: the pivot rows become exact ones and zeros.
TEST(SolversGaussJordanElimination, ReducesToIdentityAndSolution) {
    WorkingMatrix a;
    const double rows[3][4] = {{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 2, -3}};
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c) {
            // The array is indexed by row first and from 0, the matrix by column first and from 1;
            // swapping the arguments would transpose the system.
            a.at(c, r) = rows[r - 1][c - 1];
        }
    }
    // Three rows and four columns, the fourth holding the right side; the solution is (2, 3, -1),
    // as 2·2 + 3 + 1 = 8 confirms for row 1.
    eliminateGaussJordan(a, 3, 4);
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            // Compared exactly, with no tolerance, because the reduced columns must hold true ones
            // and zeros; only the solution values below may differ by a few last bits.
            EXPECT_EQ(a.at(c, r), c == r ? 1.0 : 0.0) << "element (" << c << ", " << r << ")";
        }
    }
    EXPECT_DOUBLE_EQ(a.at(4, 1), 2.0);
    EXPECT_DOUBLE_EQ(a.at(4, 2), 3.0);
    EXPECT_DOUBLE_EQ(a.at(4, 3), -1.0);
}

// 0/0 gives NaN where a nonzero dividend would give infinity, so a check for infinity alone would
// let this matrix through.
TEST(SolversGaussJordanElimination, ZeroPivotFailsWhateverTheDividend) {
    WorkingMatrix a; // all zero: 0 / 0 in the first division
    EXPECT_THROW(eliminateGaussJordan(a, 1, 2), SolveFailure);
}

} // namespace
} // namespace kova
