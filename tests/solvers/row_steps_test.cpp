// SPDX-License-Identifier: GPL-2.0-or-later
// The text of the steps: row operations in the usual notation, both matrix layouts, and the
// grouping of operations with the matrix after them.
#include "solvers/row_steps.h"

#include "support/worked_examples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kova {
namespace {

TEST(SolversRowSteps, OperationLinesUseArrowsMiddleDotAndMinusSign) {
    EXPECT_EQ(swapRowsLine(1, 3), "F1 \u2194 F3");
    EXPECT_EQ(scaleRowLine(3, "1/4"), "F3 \u2192 1/4\u00B7F3");
    EXPECT_EQ(scaleRowLine(12, "-3/2"), "F12 \u2192 -3/2\u00B7F12");
    // The first number is the row being changed, the second the row it is combined with. The flag
    // alone chooses the sign: true gives minus, false gives plus.
    EXPECT_EQ(addMultipleLine(2, 1, true, "1/2"), "F2 \u2192 F2 \u2212 1/2\u00B7F1");
    EXPECT_EQ(addMultipleLine(2, 1, false, "1/2"), "F2 \u2192 F2 + 1/2\u00B7F1");
    // An empty factor drops the middle dot along with the factor.
    EXPECT_EQ(addMultipleLine(10, 29, true, ""), "F10 \u2192 F10 \u2212 F29");
    // The same bytes as the UTF-8 a reader sees: → ↔ · −.
    EXPECT_EQ(addMultipleLine(2, 1, true, "3"), "F2 → F2 − 3·F1");
    EXPECT_EQ(swapRowsLine(2, 4), "F2 ↔ F4");
}

TEST(SolversRowSteps, DeterminantLayoutBracketsTheWholeMatrix) {
    EXPECT_EQ(matrixLines(test::kDeterminant3.cells, MatrixLayout::Determinant),
              (std::vector<std::string>{"[2 0 1", "1 3 2", "1 1 4]"}));
    // A single row is both first and last, so it carries both brackets.
    EXPECT_EQ(matrixLines({{"-1/3"}}, MatrixLayout::Determinant),
              (std::vector<std::string>{"[-1/3]"}));
}

TEST(SolversRowSteps, SystemLayoutPutsBracketsOnLinesOfTheirOwn) {
    // Every cell in this layout is followed by a space, the last one too, so the trailing spaces
    // are part of the expected text.
    EXPECT_EQ(matrixLines({{"1", "1/2", "5/2"}, {"0", "5/2", "15/2"}}, MatrixLayout::System),
              (std::vector<std::string>{"[", "1 1/2 5/2 ", "0 5/2 15/2 ", "]"}));
    // Without rows the two bracket lines still appear.
    EXPECT_EQ(matrixLines({}, MatrixLayout::System), (std::vector<std::string>{"[", "]"}));
}

TEST(SolversRowSteps, GroupsStandApartWithBlankLines) {
    StepLog steps;
    // Closing a group with no operation pending discards the matrix lines, and the log stays
    // empty.
    steps.closeGroup({"ignored: no operation pending"});
    EXPECT_TRUE(steps.finishedLines().empty());
    steps.addOperation("op 1");
    steps.addOperation("op 2");
    EXPECT_TRUE(steps.hasPendingOperations());
    // Both pending operations share this one matrix, and closing the group clears them.
    steps.closeGroup({"[1 0", "0 1]"});
    EXPECT_FALSE(steps.hasPendingOperations());
    steps.addOperation("op 3");
    steps.closeGroup({"[1]"});
    // A blank line precedes each group and one more ends the list, so neighbouring groups are
    // parted by a single blank, not two.
    EXPECT_EQ(steps.finishedLines(), (std::vector<std::string>{"", "op 1", "op 2", "[1 0", "0 1]",
                                                               "", "op 3", "[1]", ""}));
}

} // namespace
} // namespace kova
