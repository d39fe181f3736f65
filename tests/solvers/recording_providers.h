// SPDX-License-Identifier: GPL-2.0-or-later
// A stand-in for the windows: two grids filled by the test, and a log of every call the
// command makes on its providers, in order.
#pragma once

#include "solvers/cell_grid.h"
#include "solvers/providers.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace kova::test {

class RecordingProviders : public Providers {
public:
    std::string cellText(GridId grid, int column, int row) const override;
    void appendLine(const std::string& line) override;
    void setBusy(bool on) override;
    void reportError() override;
    ReportModes reportModes() const override { return modes; }

    // Row `row` from column 1, one text per cell.
    void setRow(GridId grid, int row, std::initializer_list<std::string> texts);
    void setCell(GridId grid, int column, int row, std::string text);
    // rows[r][c] goes to cell (c + 1, r + 1).
    void setRows(GridId grid, const std::vector<std::vector<std::string>>& rows);

    // Every call: "busy on", "busy off", "error report", or "line: " + the line.
    const std::vector<std::string>& events() const { return events_; }
    std::vector<std::string> lines() const;

    // The line sink fails (throws) on this call, counted from 1; 0 never.
    int failingAppend = 0;
    ReportModes modes;

private:
    CellGrid determinant_{GridId::Determinant};
    CellGrid system_{GridId::System};
    std::vector<std::string> events_;
    int appends_ = 0;
};

// The events of a successful run that appends `lines`.
std::vector<std::string> successEvents(const std::vector<std::string>& lines);
// The events of a run that appends `lines` and then fails.
std::vector<std::string> failureEvents(const std::vector<std::string>& lines);

} // namespace kova::test
