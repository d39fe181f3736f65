// One row of a report table: the grid as typed, and the exact lines a command appends.
#pragma once

#include "solvers/commands.h"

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

using Command = CommandOutcome (*)(Providers&, const NumberFormat&);

// Types the rows into `grid`, runs `command`, and checks its outcome and every provider call in
// order: busy on, the lines, busy off; or the lines, the error report, then busy off.
void expectReport(const ReportCase& c, GridId grid, Command command);

} // namespace kova::test
