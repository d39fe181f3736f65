// Runs one report-table row against the recording providers.
#include "report_case.h"

#include "recording_providers.h"

namespace kova::test {

void expectReport(const ReportCase& c, GridId grid, Command command) {
    RecordingProviders providers;
    providers.modes = c.modes;
    providers.setRows(grid, c.rows);
    const bool fails = c.fails || c.expectedLines.empty();
    EXPECT_EQ(command(providers, c.format),
              fails ? CommandOutcome::Failed : CommandOutcome::Succeeded);
    EXPECT_EQ(providers.events(),
              fails ? failureEvents(c.expectedLines) : successEvents(c.expectedLines));
}

} // namespace kova::test
