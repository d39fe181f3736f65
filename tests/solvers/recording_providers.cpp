// SPDX-License-Identifier: GPL-2.0-or-later
// A stand-in for the windows that records what a command does.
#include "recording_providers.h"

#include <stdexcept>

namespace kova::test {

// Every grid id other than Determinant reads the system grid. setCell picks its grid by the same
// test, so a text is read back from the grid it was written to.
std::string RecordingProviders::cellText(GridId grid, int column, int row) const {
    return (grid == GridId::Determinant ? determinant_ : system_).text(column, row);
}

void RecordingProviders::appendLine(const std::string& line) {
    // Counting before comparing makes the first call number 1. The throw comes ahead of the push,
    // so a refused line leaves no event: with failingAppend = 2, the first line is logged and the
    // second is not.
    if (++appends_ == failingAppend) {
        throw std::runtime_error("document refused the line");
    }
    events_.push_back("line: " + line);
}

void RecordingProviders::setBusy(bool on) {
    events_.push_back(on ? "busy on" : "busy off");
}

void RecordingProviders::reportError() {
    events_.push_back("error report");
}

void RecordingProviders::setRow(GridId grid, int row, std::initializer_list<std::string> texts) {
    int column = 1;
    for (const std::string& text : texts) {
        setCell(grid, column++, row, text);
    }
}

void RecordingProviders::setCell(GridId grid, int column, int row, std::string text) {
    (grid == GridId::Determinant ? determinant_ : system_).setText(column, row, std::move(text));
}

void RecordingProviders::setRows(GridId grid, const std::vector<std::vector<std::string>>& rows) {
    // Rows may differ in length, since each is walked to its own size; cells past its end are not
    // written.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            setCell(grid, static_cast<int>(c + 1), static_cast<int>(r + 1), rows[r][c]);
}

std::vector<std::string> RecordingProviders::lines() const {
    std::vector<std::string> result;
    for (const std::string& event : events_) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The prefix is six characters long, hence substr(6).
        if (event.rfind("line: ", 0) == 0) {
            result.push_back(event.substr(6));
        }
    }
    return result;
}

std::vector<std::string> successEvents(const std::vector<std::string>& lines) {
    std::vector<std::string> events{"busy on"};
    for (const std::string& line : lines) {
        events.push_back("line: " + line);
    }
    events.push_back("busy off");
    return events;
}

std::vector<std::string> failureEvents(const std::vector<std::string>& lines) {
    std::vector<std::string> events{"busy on"};
    for (const std::string& line : lines) {
        events.push_back("line: " + line);
    }
    // The error report has to precede "busy off", because expectReport compares the whole log in
    // order.
    events.push_back("error report");
    events.push_back("busy off");
    return events;
}

} // namespace kova::test
