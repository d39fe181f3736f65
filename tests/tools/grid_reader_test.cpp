// SPDX-License-Identifier: GPL-2.0-or-later
// The batch solver's grid reader: where each typed text lands, and which inputs are refused.
#include "tools/kova-solve/grid_reader.h"

#include "support/case_name.h"
#include "support/worked_examples.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <string>
#include <vector>

namespace kova {
namespace {

// Checks what readGrid makes of raw bytes: the text of each cell, the extent that was written, and
// the error with its line. Three suites pass byte strings written in their tables, and the last
// passes fixture files and compares them with the shared worked examples. Each suite pairs a case
// struct with a PrintTo, a parameterised fixture and one test body, so a new input needs a new
// table row and no new code. The tests share no state: each one calls readGrid afresh and reads
// the result it returns.
struct CellExpectation {
    // Both count from 1 and the column comes first, as in the grid's text(). In two_rows, {2, 1,
    // "2"} is the second field of the first line.
    int column;
    int row;
    std::string text;
};

struct ReadCase {
    const char* name;
    std::string input;
    GridId grid;
    // Cells left out of this list are not compared, so a case that expects an empty cell has to
    // name it with "".
    std::vector<CellExpectation> cells;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// ReadCase. Without it a failure would dump the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class KovaSolveGridReader : public testing::TestWithParam<ReadCase> {};

TEST_P(KovaSolveGridReader, PlacesTexts) {
    const GridReadResult result = readGrid(GetParam().input, GetParam().grid);
    // Stops here on an error, as comparing cells of a refused input would only add noise to the
    // failure.
    ASSERT_EQ(result.error, GridReadError::None);
    for (const CellExpectation& cell : GetParam().cells) {
        EXPECT_EQ(result.grid.text(cell.column, cell.row), cell.text)
            << "cell (" << cell.column << ", " << cell.row << ")";
    }
}

// An empty line still takes up a row: in missing_cells_empty the 5 lands in row 3. In the case
// beyond the determinant grid, x is the seventh field and y the seventh line; both are dropped
// without an error. The literals are split after \xBF and \x92 because a hex escape takes in every
// hex digit that follows, so the 7 or the 1 would become part of it.
INSTANTIATE_TEST_SUITE_P(
    KovaSolve, KovaSolveGridReader,
    testing::Values(
        ReadCase{"two_rows",
                 "1\t2\n3\t4\n",
                 GridId::Determinant,
                 {{1, 1, "1"}, {2, 1, "2"}, {1, 2, "3"}, {2, 2, "4"}, {3, 1, ""}, {1, 3, ""}}},
        ReadCase{"no_final_newline", "1\t2\n3\t4", GridId::Determinant, {{2, 2, "4"}}},
        ReadCase{"blanks_kept", " 1 \t  \n", GridId::Determinant, {{1, 1, " 1 "}, {2, 1, "  "}}},
        ReadCase{
            "crlf_line_ends", "1\t2\r\n3\t4\r\n", GridId::Determinant, {{2, 1, "2"}, {2, 2, "4"}}},
        ReadCase{"byte_order_mark",
                 "\xEF\xBB\xBF"
                 "7\t8\n",
                 GridId::Determinant,
                 {{1, 1, "7"}, {2, 1, "8"}}},
        ReadCase{"missing_cells_empty",
                 "1\t\t3\n\n5\n",
                 GridId::Determinant,
                 {{2, 1, ""}, {3, 1, "3"}, {1, 2, ""}, {1, 3, "5"}}},
        ReadCase{"headers_stay_empty", "1\n", GridId::Determinant, {{0, 0, ""}, {0, 1, ""}}},
        ReadCase{"beyond_determinant_grid_ignored",
                 "1\t2\t3\t4\t5\t6\tx\n2\n3\n4\n5\n6\ny\n",
                 GridId::Determinant,
                 {{6, 1, "6"}, {7, 1, ""}, {1, 6, "6"}, {1, 7, ""}}},
        ReadCase{"system_grid_keeps_30_columns",
                 [] {
                     std::string line;
                     for (int c = 1; c <= 31; ++c) {
                         // Gives 31 fields, a tab after each but the last. As each text is its own
                         // column number, "30" in column 30 also shows that nothing has shifted.
                         line += std::to_string(c) + (c < 31 ? "\t" : "\n");
                     }
                     return line;
                 }(),
                 GridId::System,
                 {{30, 1, "30"}, {31, 1, ""}}},
        ReadCase{"utf8_texts_kept",
                 "\xE2\x88\x92"
                 "1\t\xF0\x9F\x98\x80\n",
                 GridId::Determinant,
                 {{1, 1,
                   "\xE2\x88\x92"
                   "1"},
                  {2, 1, "\xF0\x9F\x98\x80"}}}),
    kova::test::CaseName());

struct ExtentCase {
    const char* name;
    std::string input;
    // The values stand in the order rows, firstRowCells, longerRow, longerRowCells; the last two
    // are 0 when no row is longer than the first.
    WrittenExtent written;
};

void PrintTo(const ExtentCase& c, std::ostream* os) {
    *os << c.name;
}

class KovaSolveWrittenExtent : public testing::TestWithParam<ExtentCase> {};

// The extent is not cut to the grid's size: past_the_grid expects 8 rows and 8 cells from a grid
// that keeps 6 by 6.
TEST_P(KovaSolveWrittenExtent, CountsWhatWasWrittenPastTheGridToo) {
    const WrittenExtent written = readGrid(GetParam().input, GridId::Determinant).written;
    const WrittenExtent& expected = GetParam().written;
    EXPECT_EQ(written.rows, expected.rows);
    EXPECT_EQ(written.firstRowCells, expected.firstRowCells);
    EXPECT_EQ(written.longerRow, expected.longerRow);
    EXPECT_EQ(written.longerRowCells, expected.longerRowCells);
}

// Empty fields at the end of a row and empty rows at the end of the input do not count, but a cell
// holding one space does. The longer row is the first one that exceeds row 1, not the longest:
// with rows of 2, 3 and 4 cells the answer is row 2 with 3.
INSTANTIATE_TEST_SUITE_P(
    KovaSolve, KovaSolveWrittenExtent,
    testing::Values(
        ExtentCase{"empty", "", {0, 0, 0, 0}},
        ExtentCase{"final_newline_is_no_row", "1\t2\n3\t4\n", {2, 2, 0, 0}},
        ExtentCase{"trailing_tabs_and_empty_lines", "1\t2\t\t\n3\t4\t\n\n\t\r\n", {2, 2, 0, 0}},
        ExtentCase{"blank_cell_is_written", "1\t \n", {1, 2, 0, 0}},
        ExtentCase{"empty_line_inside_counts", "1\t2\n\n3\t4\n", {3, 2, 0, 0}},
        ExtentCase{"shorter_row_is_no_longer_row", "1\t2\t3\n4\n", {2, 3, 0, 0}},
        ExtentCase{"first_longer_row", "1\t2\n3\t4\t5\n6\t7\t8\t9\n", {3, 2, 2, 3}},
        ExtentCase{"past_the_grid", "1\t2\t3\t4\t5\t6\t7\t8\n1\n1\n1\n1\n1\n1\n1\n", {8, 8, 0, 0}}),
    kova::test::CaseName());

struct RefusedCase {
    const char* name;
    std::string input;
    GridReadError error;
    // Counted from 1; the line on which the offending byte stands.
    int line;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class KovaSolveGridReaderRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(KovaSolveGridReaderRefuses, NamesErrorAndLine) {
    const GridReadResult result = readGrid(GetParam().input, GridId::Determinant);
    EXPECT_EQ(result.error, GetParam().error);
    EXPECT_EQ(result.errorLine, GetParam().line);
    // Matters where good text comes before the bad byte: lone_continuation_byte has a valid 1 in
    // cell (1, 1), which must not show up in the grid.
    EXPECT_EQ(result.grid.text(1, 1), "") << "nothing is filled from refused input";
}

// The NUL case passes its length, 4, because a plain literal would end at the NUL. The UTF-8 cases
// cover each way to be malformed: C0 AF and E0 80 AF are long spellings of "/", ED A0 80 is the
// surrogate U+D800, F4 90 80 80 would be U+110000, and E2 88 lacks its third byte.
INSTANTIATE_TEST_SUITE_P(
    KovaSolve, KovaSolveGridReaderRefuses,
    testing::Values(
        RefusedCase{"nul_byte", std::string("1\n2\0", 4), GridReadError::NulByte, 2},
        RefusedCase{"lone_continuation_byte", "1\n\x80\n", GridReadError::InvalidUtf8, 2},
        RefusedCase{"bad_second_byte", "1\t\xC3\x28", GridReadError::InvalidUtf8, 1},
        RefusedCase{"overlong_slash", "\xC0\xAF", GridReadError::InvalidUtf8, 1},
        RefusedCase{"overlong_three_bytes", "\xE0\x80\xAF", GridReadError::InvalidUtf8, 1},
        RefusedCase{"surrogate", "\xED\xA0\x80", GridReadError::InvalidUtf8, 1},
        RefusedCase{"beyond_u10ffff", "\xF4\x90\x80\x80", GridReadError::InvalidUtf8, 1},
        RefusedCase{"byte_f5", "\xF5\x80\x80\x80", GridReadError::InvalidUtf8, 1},
        RefusedCase{"truncated_at_end", "1\n2\n\xE2\x88", GridReadError::InvalidUtf8, 3},
        RefusedCase{"latin1_text",
                    "1,5\t\xF1"
                    "\n",
                    GridReadError::InvalidUtf8, 1}),
    kova::test::CaseName());

// The batch solver's fixtures are the worked examples: each file holds that example's cells, so
// the expected reports come from the one table every layer's tests share.
struct FixtureCase {
    const char* name;
    const char* file; // in tests/data/solve
    // Points at the shared example instead of copying it.
    const test::WorkedExample* example;
};

void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.name;
}

class KovaSolveFixture : public testing::TestWithParam<FixtureCase> {};

TEST_P(KovaSolveFixture, HoldsTheWorkedExamplesCells) {
    // Binary mode hands the line ends to readGrid as stored. A file that cannot be opened yields
    // an empty text, which then fails in the checks below.
    std::ifstream in(std::string(KOVA_TEST_DATA) + "/solve/" + GetParam().file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const test::WorkedExample& example = *GetParam().example;
    const GridReadResult result =
        readGrid(text, example.systemGrid ? GridId::System : GridId::Determinant);
    ASSERT_EQ(result.error, GridReadError::None);
    for (std::size_t r = 0; r < example.cells.size(); ++r) {
        for (std::size_t c = 0; c < example.cells[r].size(); ++c) {
            // The example is indexed from 0 with the row first, the grid from 1 with the column
            // first: cells[1][0], the "3" of kDeterminant2, is text(1, 2).
            EXPECT_EQ(result.grid.text(int(c) + 1, int(r) + 1), example.cells[r][c])
                << "cell (" << c + 1 << ", " << r + 1 << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    KovaSolve, KovaSolveFixture,
    testing::Values(FixtureCase{"det_order2", "det_order2.tsv", &test::kDeterminant2},
                    FixtureCase{"det_order3", "det_order3.tsv", &test::kDeterminant3},
                    FixtureCase{"det_order2_typed_1_50", "det_order2_typed_1_50.tsv",
                                &test::kDeterminant2TypedDecimal},
                    FixtureCase{"cramer2", "cramer2.tsv", &test::kCramer2},
                    FixtureCase{"cramer3", "cramer3.tsv", &test::kCramer3},
                    FixtureCase{"gauss_2x3", "gauss_2x3.tsv", &test::kGaussJordan}),
    kova::test::CaseName());

} // namespace
} // namespace kova
