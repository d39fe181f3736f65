// SPDX-License-Identifier: GPL-2.0-or-later
// The determinant grid's "OK": which shape starts what, and the exact report of each order.
#include "solvers/commands.h"

#include "recording_providers.h"
#include "report_case.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kova {
namespace {

using test::RecordingProviders;

// Checks the determinant grid in two stages: which command a pattern of filled cells selects, and
// which lines the command then appends. The shape table calls detectDeterminantGridCommand alone,
// while the report table goes through runDeterminantGrid, so its cells must also form the right
// shape. The closing tests cover a shape that starts nothing, stray cells outside the block, and
// determinantCommand called without detection.
const NumberFormat kPoint{".", false};
const NumberFormat kComma{",", false};
constexpr GridId kGrid = GridId::Determinant;

struct ShapeCase {
    const char* name;
    std::vector<std::pair<int, int>> filled; // (column, row)
    DeterminantGridCommand expected;
};

// Prints a failing case by its name instead of by its list of cells.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class SolversDeterminantGridShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(SolversDeterminantGridShape, SelectsCommand) {
    RecordingProviders providers;
    for (const auto& [column, row] : GetParam().filled) {
        // The shape depends on which cells are filled, so one text serves for all of them.
        providers.setCell(kGrid, column, row, "1");
    }
    EXPECT_EQ(detectDeterminantGridCommand(providers), GetParam().expected);
}

// Fills a block from the top left corner, not necessarily a square one: square(2, 3) gives six
// cells from (1, 1) to (3, 2). The arguments are rows first, but the pairs are column first.
std::vector<std::pair<int, int>> square(int rows, int columns) {
    std::vector<std::pair<int, int>> cells;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            cells.emplace_back(column, row);
        }
    }
    return cells;
}

// Takes the list by value, so it extends a copy. Its position is column first, unlike the
// arguments of square.
std::vector<std::pair<int, int>> plus(std::vector<std::pair<int, int>> cells, int column, int row) {
    cells.emplace_back(column, row);
    return cells;
}

using C = DeterminantGridCommand;
// Each expected command follows from two counts, the filled cells down column 1 and along row 1,
// each stopping at the first gap. Equal counts from 2 to 6 give a determinant, and 2 by 3 or 3 by
// 4 gives Cramer. So a stray cell at (3, 1) turns order 2 into Cramer2, one at (5, 5) changes
// nothing, and a cell at (1, 4) below a gap is not counted. The last case selects Determinant2
// even with (2, 2) empty.
INSTANTIATE_TEST_SUITE_P(
    Solvers, SolversDeterminantGridShape,
    testing::Values(
        ShapeCase{"empty_grid", {}, C::None}, ShapeCase{"only_first_cell", {{1, 1}}, C::None},
        ShapeCase{"order2", square(2, 2), C::Determinant2},
        ShapeCase{"order3", square(3, 3), C::Determinant3},
        ShapeCase{"order4", square(4, 4), C::Determinant4},
        ShapeCase{"order5", square(5, 5), C::Determinant5},
        ShapeCase{"order6", square(6, 6), C::Determinant6},
        ShapeCase{"two_by_three_is_cramer2", square(2, 3), C::Cramer2},
        ShapeCase{"three_by_four_is_cramer3", square(3, 4), C::Cramer3},
        ShapeCase{"order2_with_stray_text_right_of_row1", plus(square(2, 2), 3, 1), C::Cramer2},
        ShapeCase{"order2_with_stray_text_at_5_5", plus(square(2, 2), 5, 5), C::Determinant2},
        ShapeCase{"three_rows_two_columns", square(3, 2), C::None},
        ShapeCase{"three_by_five", square(3, 5), C::None},
        ShapeCase{"gap_in_column1_cuts_count", plus(square(2, 3), 1, 4), C::Cramer2},
        ShapeCase{"only_column1_and_row1_matter", {{1, 1}, {2, 1}, {1, 2}}, C::Determinant2}),
    kova::test::CaseName());

using test::ReportCase;

class SolversDeterminantReport : public testing::TestWithParam<ReportCase> {};

TEST_P(SolversDeterminantReport, AppendsExactLinesInFrame) {
    test::expectReport(GetParam(), kGrid, runDeterminantGrid);
}

// The matrix of tenths has determinant 0 in exact arithmetic; the expected 4.147...E-18 is
// rounding error, so reordering the products or sums can change it. It is written with 15
// significant digits, or 17 in the exact format. A tridiagonal determinant follows D(n) = 2·D(n-1)
// - D(n-2), which is n + 1: 6 for order 5 and 7 for order 6. The failing cases keep row 1 and
// column 1 filled, so the command starts and then fails on a cell or an overflow.
INSTANTIATE_TEST_SUITE_P(
    Solvers, SolversDeterminantReport,
    testing::Values(
        test::exampleCase("order2_1_2_3_4", test::kDeterminant2),
        test::exampleCase("order3_2_0_1_1_3_2_1_1_4", test::kDeterminant3),
        test::exampleCase("order2_echo_keeps_typed_1_50", test::kDeterminant2TypedDecimal),
        ReportCase{"order2_leading_blank_echoed",
                   {{" 1", "2"}, {"3", "4"}},
                   kPoint,
                   {"[ 1 2", "3 4]", "Det A = ", "-2"}},
        ReportCase{
            "order3_tenths",
            {{"0.1", "0.2", "0.3"}, {"0.4", "0.5", "0.6"}, {"0.7", "0.8", "0.9"}},
            kPoint,
            {"[0.1 0.2 0.3", "0.4 0.5 0.6", "0.7 0.8 0.9]", "Det A = ", "4.14707330975705E-18"}},
        ReportCase{
            "order3_tenths_exact",
            {{"0.1", "0.2", "0.3"}, {"0.4", "0.5", "0.6"}, {"0.7", "0.8", "0.9"}},
            NumberFormat{".", true},
            {"[0.1 0.2 0.3", "0.4 0.5 0.6", "0.7 0.8 0.9]", "Det A = ", "4.1470733097570545e-18"}},
        ReportCase{"order4_integers",
                   {{"1", "2", "3", "4"},
                    {"5", "6", "7", "8"},
                    {"2", "6", "4", "8"},
                    {"3", "1", "1", "2"}},
                   kPoint,
                   {"[1 2 3 4", "5 6 7 8", "2 6 4 8", "3 1 1 2]", "Det A = ", "72"}},
        ReportCase{
            "order5_tridiagonal",
            test::tridiagonal(5),
            kPoint,
            {"[2 1 0 0 0", "1 2 1 0 0", "0 1 2 1 0", "0 0 1 2 1", "0 0 0 1 2]", "Det A = ", "6"}},
        ReportCase{"order6_tridiagonal",
                   test::tridiagonal(6),
                   kPoint,
                   {"[2 1 0 0 0 0", "1 2 1 0 0 0", "0 1 2 1 0 0", "0 0 1 2 1 0", "0 0 0 1 2 1",
                    "0 0 0 0 1 2]", "Det A = ", "7"}},
        test::exampleCase("comma_locale_order2",
                          test::withDecimalComma(test::kDeterminant2FractionalValue), kComma),
        // Failures append nothing.
        ReportCase{"order3_empty_centre_cell",
                   {{"2", "0", "1"}, {"1", "", "2"}, {"1", "1", "4"}},
                   kPoint,
                   {}},
        ReportCase{"order3_blank_only_centre_cell",
                   {{"2", "0", "1"}, {"1", "  ", "2"}, {"1", "1", "4"}},
                   kPoint,
                   {}},
        ReportCase{"order2_letter", {{"1", "2"}, {"3", "x"}}, kPoint, {}},
        ReportCase{"point_locale_1_comma_5", {{"1,5", "2"}, {"3", "4"}}, kPoint, {}},
        ReportCase{"order2_huge_products", {{"1e200", "1e200"}, {"1e200", "1e200"}}, kPoint, {}},
        ReportCase{"order3_result_beyond_range",
                   {{"1e200", "0", "0"}, {"0", "1e200", "0"}, {"0", "0", "1"}},
                   kPoint,
                   {}},
        ReportCase{"order6_empty_last_cell",
                   [] {
                       auto rows = test::tridiagonal(6);
                       // Indices start at 0, so this is the cell at column 6, row 6. Row 1 and
                       // column 1 stay full, so order 6 is still selected and the failure comes
                       // from reading the block.
                       rows[5][5] = "";
                       return rows;
                   }(),
                   kPoint,
                   {}}),
    test::reportCaseName);

TEST(SolversDeterminantCommand, ShapeThatStartsNothingTouchesNothing) {
    RecordingProviders providers;
    providers.setRow(kGrid, 1, {"1", "2"});
    providers.setRow(kGrid, 2, {"3"});
    providers.setRow(kGrid, 3, {"4"});
    // Three cells down and two across match no command. The empty event list also rules out the
    // busy signals, which a command that starts and fails does record.
    EXPECT_EQ(runDeterminantGrid(providers, kPoint), CommandOutcome::NotStarted);
    EXPECT_TRUE(providers.events().empty());
}

TEST(SolversDeterminantCommand, CellsOutsideTheBlockAreIgnored) {
    RecordingProviders providers;
    providers.setRow(kGrid, 1, {"1", "2"});
    providers.setRow(kGrid, 2, {"3", "4"});
    // This cell lies off row 1 and column 1, so it alters neither the shape nor the result, 1·4 -
    // 2·3 = -2.
    providers.setCell(kGrid, 5, 5, "not a number");
    EXPECT_EQ(runDeterminantGrid(providers, kPoint), CommandOutcome::Succeeded);
    EXPECT_EQ(providers.lines(), (std::vector<std::string>{"[1 2", "3 4]", "Det A = ", "-2"}));
}

TEST(SolversDeterminantCommand, CalledDirectlyReadsOnlyItsBlock) {
    RecordingProviders providers;
    // With a third cell in row 1 the shape detection would choose Cramer2; the direct call takes
    // its order from the argument and leaves the 9s unread.
    providers.setRow(kGrid, 1, {"1", "2", "9"});
    providers.setRow(kGrid, 2, {"3", "4", "9"});
    EXPECT_EQ(determinantCommand(2, providers, kPoint), CommandOutcome::Succeeded);
    EXPECT_EQ(providers.lines(), (std::vector<std::string>{"[1 2", "3 4]", "Det A = ", "-2"}));
    // An unsupported order is reported as not started, not as a failure.
    EXPECT_EQ(determinantCommand(7, providers, kPoint), CommandOutcome::NotStarted);
}

} // namespace
} // namespace kova
