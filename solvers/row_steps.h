// SPDX-License-Identifier: GPL-2.0-or-later
// The text of the steps mode: row operations in the usual notation ("F2 → F2 − 1/2·F1",
// "F1 ↔ F3", "F3 → 1/4·F3"), and the log that groups them with the matrix after them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kova {

// "F1 ↔ F3"
std::string swapRowsLine(int first, int second);
// "F3 → 1/4·F3"; `coefficient` is the text of the factor. A factor of -1 is a sign: "F2 → −F2".
std::string scaleRowLine(int row, std::string_view coefficient);
// "F2 → F2 − 1/2·F1", or "+" where `subtract` is false; `magnitude` is the text of the factor
// without its sign, and is left out when it is empty (a factor of 1: "F2 → F2 − F1").
std::string addMultipleLine(int target, int source, bool subtract, std::string_view magnitude);

// One term c·t of a general solution: the sign apart, `magnitude` the text of |c| (empty for 1).
struct ParameterTerm {
    bool negative = false;
    std::string magnitude;
    std::string name; // "t1"
};
// A general value in the steps' notation: "3 − 2·t1 + t2". The constant is left out where it is
// "0" and terms follow; a first term that is negative takes the sign of a value: "-2·t1".
std::string generalValueText(std::string_view constant, const std::vector<ParameterTerm>& terms);

// The two matrix formats of the reports, rows of value texts.
enum class MatrixLayout {
    // The determinant's echo: "[" before the first value, "]" after the last, one blank
    // between values: "[2 0 1", "1 3 2", "1 1 4]".
    Determinant,
    // Gauss-Jordan's: "[" and "]" on lines of their own, each value followed by one blank.
    System,
};
std::vector<std::string> matrixLines(const std::vector<std::vector<std::string>>& rows,
                                     MatrixLayout layout);

// Steps of one elimination: groups of row operations, each group followed by the matrix after
// them. A whole matrix after every single operation would make a long elimination unreadable
// (and a 29-unknown report megabytes long), so the operations of one pivot share one matrix.
class StepLog {
public:
    void addOperation(std::string line) { pending_.push_back(std::move(line)); }
    bool hasPendingOperations() const { return !pending_.empty(); }
    // Ends the pending group with the matrix after it; nothing when no operation is pending.
    void closeGroup(std::vector<std::string> matrix);
    // For each group a blank line, its operations and its matrix; a blank line after the last
    // group, so that the result stands apart. No lines at all when there were no operations.
    std::vector<std::string> finishedLines() const;

private:
    std::vector<std::string> pending_;
    std::vector<std::string> lines_;
};

} // namespace kova
