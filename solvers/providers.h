// SPDX-License-Identifier: GPL-2.0-or-later
// The four operations through which the solve commands reach the rest of the program, and the
// report modes the user chose.
#pragma once

#include "solvers/report_modes.h"

#include <string>

namespace kova {

// Which of the matrix window's two grids a cell is read from.
enum class GridId {
    Determinant, // 7 x 7: data in columns 1-6, rows 1-6
    System,      // 31 x 31: data in columns 1-30, rows 1-30
};

// Implemented by the windows (and by the batch solver and the tests).
class Providers {
public:
    virtual ~Providers() = default;

    // Column and row from 0 at the cell's visual position; anything never written or out of
    // range reads as the empty text. UTF-8.
    virtual std::string cellText(GridId grid, int column, int row) const = 0;
    // Appends one line to the document. May throw; the command frame treats that as a failure.
    virtual void appendLine(const std::string& line) = 0;
    virtual void setBusy(bool on) = 0;
    // Shows the error dialog and returns when the user has closed it.
    virtual void reportError() = 0;
    // Read once when a command starts; the standard report unless the front end offers the
    // modes.
    virtual ReportModes reportModes() const { return {}; }
};

} // namespace kova
