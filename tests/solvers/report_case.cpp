// SPDX-License-Identifier: GPL-2.0-or-later
// Runs one report-table row against the recording providers.
#include "report_case.h"

#include "recording_providers.h"

#include <utility>

namespace kova::test {

void expectReport(const ReportCase& c, GridId grid, Command command) {
    RecordingProviders providers;
    providers.modes = c.modes;
    providers.setRows(grid, c.rows);
    // A row without expected lines counts as failing even when its own flag is false; the expected
    // log is then busy on, error report, busy off.
    const bool fails = c.fails || c.expectedLines.empty();
    // The command runs inside this check, so the log is read only afterwards. A wrong outcome does
    // not end the test, and the events are still compared.
    EXPECT_EQ(command(providers, c.format),
              fails ? CommandOutcome::Failed : CommandOutcome::Succeeded);
    EXPECT_EQ(providers.events(),
              fails ? failureEvents(c.expectedLines) : successEvents(c.expectedLines));
}

ReportCase exampleCase(const char* name, const WorkedExample& example, NumberFormat format,
                       ReportModes modes) {
    return ReportCase{name, example.cells, std::move(format), example.lines, false, modes};
}

std::vector<std::vector<std::string>> tridiagonal(int order) {
    // The order must not be negative, as the cast would turn it into a huge size. Zero gives no
    // rows.
    const auto n = static_cast<std::size_t>(order);
    std::vector<std::vector<std::string>> rows(n, std::vector<std::string>(n, "0"));
    for (std::size_t i = 0; i < n; ++i) {
        rows[i][i] = "2";
        // The last row has no neighbour below or to the right, so the guard keeps both writes in
        // bounds. Order 3 gives 2 1 0, 1 2 1, 0 1 2.
        if (i + 1 < n) {
            rows[i][i + 1] = "1";
            rows[i + 1][i] = "1";
        }
    }
    return rows;
}

} // namespace kova::test
