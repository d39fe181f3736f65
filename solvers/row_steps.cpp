// SPDX-License-Identifier: GPL-2.0-or-later
// The text of the steps mode.
#include "solvers/row_steps.h"

#include <charconv>

namespace kova {

namespace {

constexpr std::string_view kArrow = " \u2192 "; // →
constexpr std::string_view kSwap = " \u2194 ";  // ↔
constexpr std::string_view kTimes = "\u00B7";   // ·
constexpr std::string_view kMinus = " \u2212 "; // −, the operator (values keep "-")

// Sixteen characters hold any 32-bit int, at most 11 with its sign, so the conversion's error code
// is not looked at. std::to_chars writes no terminating null; the length has to come from
// result.ptr.
std::string rowName(int row) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, row);
    return "F" + std::string(digits, result.ptr);
}

} // namespace

std::string swapRowsLine(int first, int second) {
    return rowName(first) + std::string(kSwap) + rowName(second);
}

std::string scaleRowLine(int row, std::string_view coefficient) {
    // The test is on the exact text "-1". Any other negative coefficient keeps its own sign after
    // the arrow, so "-2" on row 3 gives "F3 → -2·F3".
    if (coefficient == "-1") {
        return rowName(row) + std::string(kArrow) + "\u2212" + rowName(row);
    }
    return rowName(row) + std::string(kArrow) + std::string(coefficient) + std::string(kTimes) +
           rowName(row);
}

std::string addMultipleLine(int target, int source, bool subtract, std::string_view magnitude) {
    std::string line = rowName(target) + std::string(kArrow) + rowName(target);
    line += subtract ? kMinus : std::string_view(" + ");
    if (!magnitude.empty()) {
        line += magnitude;
        line += kTimes;
    }
    line += rowName(source);
    return line;
}

std::string generalValueText(std::string_view constant, const std::vector<ParameterTerm>& terms) {
    std::string text;
    // A lone "0" must stay, or a value of zero with no terms would come out as an empty text.
    if (constant != "0" || terms.empty()) {
        text = constant;
    }
    for (const ParameterTerm& term : terms) {
        // An empty text here means that the constant was dropped and this is the first term. With
        // constant "0", a negative 2·t1 and a positive t2, the text grows from "-" to "-2·t1" and
        // then "-2·t1 + t2".
        if (text.empty()) {
            text = term.negative ? "-" : "";
        } else {
            text += term.negative ? kMinus : std::string_view(" + ");
        }
        if (!term.magnitude.empty()) {
            text += term.magnitude;
            text += kTimes;
        }
        text += term.name;
    }
    return text;
}

std::vector<std::string> matrixLines(const std::vector<std::vector<std::string>>& rows,
                                     MatrixLayout layout) {
    std::vector<std::string> lines;
    if (layout == MatrixLayout::System) {
        lines.reserve(rows.size() + 2);
        lines.emplace_back("[");
        for (const auto& row : rows) {
            std::string line;
            for (const std::string& value : row) {
                line += value;
                line += ' ';
            }
            lines.push_back(std::move(line));
        }
        lines.emplace_back("]");
        return lines;
    }
    lines.reserve(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The brackets share lines with the first and last rows, so a single row gets both: "[5]".
        // No rows give no lines at all, whereas the System layout still gives its two bracket
        // lines.
        std::string line = r == 0 ? "[" : "";
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (c > 0) {
                line += ' ';
            }
            line += rows[r][c];
        }
        if (r + 1 == rows.size()) {
            line += ']';
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void StepLog::closeGroup(std::vector<std::string> matrix) {
    // triangulate() calls this for every column that has a pivot, even when nothing had to be done
    // there; returning early keeps an unchanged matrix from being printed again.
    if (pending_.empty()) {
        return;
    }
    lines_.emplace_back();
    for (std::string& operation : pending_) {
        lines_.push_back(std::move(operation));
    }
    // The loop has moved the strings out but left the elements in place; without this the next
    // group would start with emptied lines.
    pending_.clear();
    for (std::string& line : matrix) {
        lines_.push_back(std::move(line));
    }
}

// Works on a copy, so the closing blank line never enters the log and a second call gives the same
// lines. Operations still pending are not included until closeGroup() is called.
std::vector<std::string> StepLog::finishedLines() const {
    std::vector<std::string> lines = lines_;
    if (!lines.empty()) {
        lines.emplace_back();
    }
    return lines;
}

} // namespace kova
