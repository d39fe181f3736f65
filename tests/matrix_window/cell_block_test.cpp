// SPDX-License-Identifier: GPL-2.0-or-later
// Clipboard texts read into cells as spreadsheets, PDF viewers and plain editors copy them, and
// a block of cells written back as text and HTML.
#include "matrix_window/cell_block.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <vector>

using kova::CellBlock;

namespace {

// Rows keep the lengths they are given, with no padding, so an expected block must spell out its
// empty cells. An empty list gives a block without rows.
CellBlock block(const std::vector<std::vector<const char*>>& rows) {
    CellBlock cells;
    for (const auto& row : rows) {
        QStringList texts;
        for (const char* text : row)
            texts << QString::fromUtf8(text);
        cells << texts;
    }
    return cells;
}

struct PasteCase {
    const char* name;
    const char* clipboard;
    // Both count from 1, so the room left is 6 − column + 1 by 6 − row + 1: a paste at column 4,
    // row 5 has 3 columns and 2 rows.
    int column, row;                             // where the paste starts, in a 6 x 6 data area
    // Left empty when the paste is refused, as a refused plan carries no cells.
    std::vector<std::vector<const char*>> cells; // what lands from there to the right and down
    bool singleValue;
    const char* refusal; // "" when the block fits
};

// gtest finds this overload by argument type and uses it to show the parameter; without it a
// failing case would be printed as raw bytes.
void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << c.name;
}

class ClipboardText : public ::testing::TestWithParam<PasteCase> {};

// The three parts of the plan are checked in one go, so a refused block must also come without
// cells and without the single value flag.
TEST_P(ClipboardText, LeavesTheseCells) {
    const PasteCase& c = GetParam();
    const kova::PastePlan plan =
        kova::planPaste(QString::fromUtf8(c.clipboard), c.column, c.row, 6, 6);
    EXPECT_EQ(plan.refusal, QString::fromUtf8(c.refusal));
    EXPECT_EQ(plan.cells, block(c.cells));
    EXPECT_EQ(plan.singleValue, c.singleValue);
}

// Tabs split a row first, semicolons when there are no tabs, and runs of blanks otherwise; a comma
// stays inside its cell, as in "1,5 2,5", which gives two cells. Empty lines at the end are
// dropped, but one between filled rows stays as an empty row. Refusals name rows before columns,
// yet the cell as (column, row): 2 × 4 at (4, 5) finds room for 2 × 3. The minus sign's literal is
// split before the 7 because a hex escape would take in the digit.
const PasteCase PasteCases[] = {
    {"TabsFromASpreadsheet",
     "2\t0\t1\n1\t3\t2\n1\t1\t4",
     1,
     1,
     {{"2", "0", "1"}, {"1", "3", "2"}, {"1", "1", "4"}},
     false,
     ""},
    {"CrLfLineEnds", "1\t2\r\n3\t4\r\n", 1, 1, {{"1", "2"}, {"3", "4"}}, false, ""},
    {"LoneCrLineEnds", "1\t2\r3\t4", 1, 1, {{"1", "2"}, {"3", "4"}}, false, ""},
    {"SemicolonsWithoutTabs",
     "1;2;3\n4;5;6\n",
     2,
     2,
     {{"1", "2", "3"}, {"4", "5", "6"}},
     false,
     ""},
    {"RunsOfBlanksFromAPdf", "  1   -2\n 3 4  \n", 1, 1, {{"1", "-2"}, {"3", "4"}}, false, ""},
    {"TrailingNewlineAndBlankLines", "5\t6\n\n \n", 1, 1, {{"5", "6"}}, false, ""},
    {"EmptyCellsInsideARow", "1\t\t3\n\t5\t", 1, 1, {{"1", "", "3"}, {"", "5", ""}}, false, ""},
    {"EmptyCellBetweenSemicolons", "1;;3", 1, 1, {{"1", "", "3"}}, false, ""},
    {"BlanksAroundTabbedCellsTrimmed", " 1 \t 2\n", 1, 1, {{"1", "2"}}, false, ""},
    {"EmptyLineInsideTheBlockIsAnEmptyRow",
     "1\t2\n\n3\t4",
     1,
     1,
     {{"1", "2"}, {"", ""}, {"3", "4"}},
     false,
     ""},
    {"ShortRowsPaddedWithEmptyCells",
     "1 2 3\n4",
     1,
     1,
     {{"1", "2", "3"}, {"4", "", ""}},
     false,
     ""},
    {"CommaDecimalsAreNeverSplitWithTabs",
     "1,5\t-2,25\n3\t4",
     1,
     1,
     {{"1,5", "-2,25"}, {"3", "4"}},
     false,
     ""},
    {"CommaDecimalsAreNeverSplitWithBlanks", "1,5 2,5", 1, 1, {{"1,5", "2,5"}}, false, ""},
    {"CommaDecimalsBetweenSemicolons", "1,5;2", 1, 1, {{"1,5", "2"}}, false, ""},
    {"FractionsAndExponentsAsTyped",
     "-3/4\t2.5e3\n1/3\t\xe2\x88\x92"
     "7",
     1,
     1,
     {{"-3/4", "2.5e3"},
      {"1/3", "\xe2\x88\x92"
              "7"}},
     false,
     ""},
    {"SingleValue", "7", 3, 3, {{"7"}}, true, ""},
    {"SingleValueWithCrLf", "-3/4\r\n", 6, 6, {{"-3/4"}}, true, ""},
    {"SingleValueWithBlanks", "  1,5 ", 1, 1, {{"1,5"}}, true, ""},
    {"OneRowOfTwoIsNoSingleValue", "5\t", 1, 1, {{"5", ""}}, false, ""},
    {"BlockFillsTheLastCellsExactly",
     "1\t2\t3\n4\t5\t6",
     4,
     5,
     {{"1", "2", "3"}, {"4", "5", "6"}},
     false,
     ""},
    {"SystemOf8By9TooLarge",
     "1\t1\t1\t1\t1\t1\t1\t1\t1\n1\t1\t1\t1\t1\t1\t1\t1\t1\n1\t1\t1\t1\t1\t1\t1\t1\t1\n"
     "1\t1\t1\t1\t1\t1\t1\t1\t1\n1\t1\t1\t1\t1\t1\t1\t1\t1\n1\t1\t1\t1\t1\t1\t1\t1\t1\n"
     "1\t1\t1\t1\t1\t1\t1\t1\t1\n1\t1\t1\t1\t1\t1\t1\t1\t1\n",
     1,
     1,
     {},
     false,
     "El bloque de 8 × 9 no cabe a partir de la celda (1, 1): caben 6 × 6."},
    {"OneColumnTooManyFromInside",
     "1\t2\t3\t4\n5\t6\t7\t8",
     4,
     5,
     {},
     false,
     "El bloque de 2 × 4 no cabe a partir de la celda (4, 5): caben 2 × 3."},
    {"OneRowTooManyFromInside",
     "1\n2\n3",
     6,
     5,
     {},
     false,
     "El bloque de 3 × 1 no cabe a partir de la celda (6, 5): caben 2 × 1."},
    {"EmptyText", "", 1, 1, {}, false, ""},
    {"OnlyLineBreaksAndBlanks", "\r\n  \n", 1, 1, {}, false, ""},
};

INSTANTIATE_TEST_SUITE_P(Paste, ClipboardText, ::testing::ValuesIn(PasteCases),
                         kova::test::CaseName());

struct CopyCase {
    const char* name;
    std::vector<std::vector<const char*>> selection;
    const char* text;
    // The number of rows left after cropping, which can be fewer than the selection has.
    int htmlRows;
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

class CopiedCells : public ::testing::TestWithParam<CopyCase> {};

// Text and HTML are made from the same selection, and the text is then read back by the parser
// that paste relies on the rules of, so writer and reader cannot drift apart unnoticed.
TEST_P(CopiedCells, GiveTabbedTextAndAnHtmlTableThatPasteBackTheSame) {
    const CopyCase& c = GetParam();
    const CellBlock selection = block(c.selection);
    const QString text = kova::cellBlockText(selection);
    EXPECT_EQ(text, QString::fromUtf8(c.text));
    // The tag is counted without attributes, so rows have to be written as a bare <tr> for this to
    // hold.
    EXPECT_EQ(kova::cellBlockHtml(selection).count(QStringLiteral("<tr>")), c.htmlRows);
    // Pasted back, the text gives the cropped selection, and copied again the same text.
    const CellBlock back = kova::parseCellBlock(text);
    // The comparison is with the cropped block, because the outer empty rows and columns never
    // reach the text and cannot come back from it.
    EXPECT_EQ(back, kova::croppedBlock(selection));
    EXPECT_EQ(kova::cellBlockText(back), text);
}

// Only empty rows and columns at the end are cut; leading and inner ones keep the other cells in
// place. In the second case the width shrinks to 2, so the row with "3" still carries a tab for
// its empty cell. A lone cell is written without tab or line end, and a selection with nothing
// filled gives empty text and no table rows.
const CopyCase CopyCases[] = {
    {"FullBlock",
     {{"2", "0", "1"}, {"1", "3", "2"}, {"1", "1", "4"}},
     "2\t0\t1\n1\t3\t2\n1\t1\t4\n",
     3},
    {"TrailingEmptyRowsAndColumnsLeftOut",
     {{"1", "2", "", ""}, {"3", "", "", ""}, {"", "", "", ""}},
     "1\t2\n3\t\n",
     2},
    {"EmptyCellsInsideKept", {{"", "1,5"}, {"-3/4", ""}, {"", "7"}}, "\t1,5\n-3/4\t\n\t7\n", 3},
    {"SingleCellIsItsBareText", {{"1,5", ""}, {"", ""}}, "1,5", 1},
    {"NothingFilled", {{"", ""}, {"", ""}}, "", 0},
};

INSTANTIATE_TEST_SUITE_P(Copy, CopiedCells, ::testing::ValuesIn(CopyCases), kova::test::CaseName());

// Both columns hold one filled cell, so neither is cropped and the empty cells must appear as
// empty <td> elements. Unescaped, the "<" in "a<b" would be read as the start of a tag.
TEST(CopiedCellsHtml, EscapesMarkupAndKeepsEmptyCells) {
    const QString html = kova::cellBlockHtml(block({{"a<b", ""}, {"", "&"}}));
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><td>a&lt;b</td><td></td></tr>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><td></td><td>&amp;</td></tr>")));
    EXPECT_TRUE(html.contains(QStringLiteral("charset=\"utf-8\"")));
}

} // namespace
