// SPDX-License-Identifier: GPL-2.0-or-later
// Cramer's rule on the determinant grid: the exact report of both sizes, and failures that
// append nothing.
#include "solvers/commands.h"

#include "recording_providers.h"
#include "report_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kova {
namespace {

using test::RecordingProviders;

// Runs systems of two and three equations through the determinant grid's command and compares the
// appended lines with exact texts. A case holds its rows, a number format and the expected lines,
// where an empty list stands for a failed command. The closing test calls cramerCommand directly,
// without shape detection, to show which cells it reads.
const NumberFormat kPoint{".", false};
const NumberFormat kExact{".", true};
constexpr GridId kGrid = GridId::Determinant;

using CramerCase = test::ReportCase;

class SolversCramerReport : public testing::TestWithParam<CramerCase> {};

// Through the grid's "OK", so that the shape detection is part of what is checked.
TEST_P(SolversCramerReport, AppendsExactLinesInFrame) {
    test::expectReport(GetParam(), kGrid, runDeterminantGrid);
}

// In the negative zero cases Delta = 2·(-1) - 3·1 = -5 and the numerator of x is 3·(-1) - 3·(-1) =
// 0, so x = 0/-5 is -0 in floating point; kPoint writes it as 0 and kExact keeps the sign. The two
// range cases overflow at different steps: 1e300/1e-300 in the quotient, 1e200·1e200 already in
// Delta.
INSTANTIATE_TEST_SUITE_P(
    Solvers, SolversCramerReport,
    testing::Values(
        test::exampleCase("two_unknowns_2_3_8_1_m1_m1", test::kCramer2),
        test::exampleCase("three_unknowns_delta_7", test::kCramer3),
        CramerCase{"negative_zero_written_0",
                   {{"2", "3", "3"}, {"1", "-1", "-1"}},
                   kPoint,
                   {"[2x  3y  = 3", " 1x -1y  = -1]", "Delta =", "-5", "x =", "0", "y =", "1"}},
        CramerCase{"negative_zero_exact",
                   {{"2", "3", "3"}, {"1", "-1", "-1"}},
                   kExact,
                   {"[2x  3y  = 3", " 1x -1y  = -1]", "Delta =", "-5", "x =", "-0", "y =", "1"}},
        CramerCase{"echo_keeps_plus_and_leading_zeros",
                   {{"+2", "03", "8.0"}, {"1", "-1", "-1"}},
                   kPoint,
                   {"[+2x  03y  = 8.0", " 1x -1y  = -1]", "Delta =", "-5", "x =", "1", "y =", "2"}},
        CramerCase{"zero_coefficient",
                   {{"0", "2", "4"}, {"1", "0", "3"}},
                   kPoint,
                   {"[0x  2y  = 4", " 1x 0y  = 3]", "Delta =", "-2", "x =", "3", "y =", "2"}},
        CramerCase{"third_written_in_15_digits",
                   {{"3", "0", "1"}, {"0", "1", "0"}},
                   kPoint,
                   {"[3x  0y  = 1", " 0x 1y  = 0]", "Delta =", "3", "x =", "0.333333333333333",
                    "y =", "0"}},
        // Failures append nothing.
        CramerCase{"two_unknowns_delta_zero", {{"1", "2", "3"}, {"2", "4", "5"}}, kPoint, {}},
        CramerCase{"two_unknowns_zero_over_zero", {{"1", "2", "0"}, {"2", "4", "0"}}, kPoint, {}},
        CramerCase{"three_unknowns_delta_zero",
                   {{"1", "2", "3", "1"}, {"2", "4", "6", "2"}, {"1", "1", "1", "1"}},
                   kPoint,
                   {}},
        CramerCase{"two_unknowns_empty_cell_2_2", {{"2", "3", "8"}, {"1", "", "-1"}}, kPoint, {}},
        CramerCase{"three_unknowns_letter",
                   {{"1", "1", "1", "6"}, {"2", "a", "1", "3"}, {"1", "2", "-1", "2"}},
                   kPoint,
                   {}},
        CramerCase{
            "quotient_beyond_range", {{"1e-300", "0", "1e300"}, {"0", "1", "1"}}, kPoint, {}},
        CramerCase{"product_beyond_range", {{"1e200", "0", "1"}, {"0", "1e200", "1"}}, kPoint, {}}),
    test::reportCaseName);

// "junk" is no number, so a command that read it would fail instead of succeeding.
TEST(SolversCramerCommand, CellsOutsideTheBlockAreNeitherReadNorEchoed) {
    RecordingProviders providers;
    providers.setRow(kGrid, 1, {"2", "3", "8"});
    // Two unknowns use two rows of three columns, which leaves the fourth cell outside.
    providers.setRow(kGrid, 2, {"1", "-1", "-1", "junk"});
    providers.setCell(kGrid, 6, 6, "junk");
    EXPECT_EQ(cramerCommand(2, providers, kPoint), CommandOutcome::Succeeded);
    // The echo closes right after the right-hand side, with no trace of the fourth cell.
    EXPECT_EQ(providers.lines()[1], " 1x -1y  = -1]");

    RecordingProviders three;
    three.setRow(kGrid, 1, {"1", "1", "1", "6"});
    three.setRow(kGrid, 2, {"2", "-1", "1", "3"});
    // With three unknowns the block is three rows by four columns, so here the fifth cell is the
    // stray one. Delta is 7, so the system has a solution: 1, 2, 3.
    three.setRow(kGrid, 3, {"1", "2", "-1", "2", "junk"});
    EXPECT_EQ(cramerCommand(3, three, kPoint), CommandOutcome::Succeeded);
    EXPECT_EQ(three.lines()[2], " 1x 2y -1z  = 2]");
}

} // namespace
} // namespace kova
