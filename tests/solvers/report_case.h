// SPDX-License-Identifier: GPL-2.0-or-later
// One row of a report table: the grid as typed, and the exact lines a command appends.
#pragma once

#include "solvers/commands.h"

#include "support/worked_examples.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kova::test {

struct ReportCase {
    const char* name;
    std::vector<std::vector<std::string>> rows; // rows[r][c] is cell (c + 1, r + 1)
    NumberFormat format;
    // No lines at all means the command fails before it appends anything (every successful
    // command appends at least one line).
    std::vector<std::string> expectedLines;
    bool fails = false; // then expectedLines are the lines that stay before the failure
    ReportModes modes = {};
};

inline void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.name;
}

inline std::string reportCaseName(const testing::TestParamInfo<ReportCase>& info) {
    return info.param.name;
}

// A row that types a worked example and expects its report (fractions and the inverse change
// nothing in the worked examples' reports).
ReportCase exampleCase(const char* name, const WorkedExample& example,
                       NumberFormat format = {".", false}, ReportModes modes = {});

// The cells of an order-n matrix with 2 on the diagonal and 1 beside it (determinant n + 1).
std::vector<std::vector<std::string>> tridiagonal(int order);

using Command = CommandOutcome (*)(Providers&, const NumberFormat&);

// Types the rows into `grid`, runs `command`, and checks its outcome and every provider call in
// order: busy on, the lines, busy off; or the lines, the error report, then busy off.
void expectReport(const ReportCase& c, GridId grid, Command command);

} // namespace kova::test
