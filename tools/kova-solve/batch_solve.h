// SPDX-License-Identifier: GPL-2.0-or-later
// The batch solver: runs what a grid's "OK" runs on a grid read from text and gives back the
// lines the command appends, the error text, and the exit code.
#pragma once

#include "solvers/cell_grid.h"
#include "solvers/number_text.h"
#include "solvers/report_modes.h"
#include "tools/kova-solve/grid_reader.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kova {

enum class BatchCommand {
    Determinant, // the determinant grid: determinant of order 2 to 6, or Cramer's rule
    GaussJordan, // the system grid
};

namespace exit_code {
inline constexpr int kSucceeded = 0;
inline constexpr int kCommandFailed = 1;  // the error dialog's case
inline constexpr int kMalformedInput = 2; // also a wrong command line or an unreadable file
inline constexpr int kNothingStarted = 3; // a shape of the determinant grid that runs nothing
} // namespace exit_code

struct BatchResult {
    int exitCode = exit_code::kSucceeded;
    std::string output; // the appended lines, each ending in "\n"
    std::string errors; // for standard error
};

BatchResult solveBatch(BatchCommand command, std::string_view input, const NumberFormat& format,
                       ReportModes modes = {});

// As solveBatch(), with the output the input and result as LaTeX source instead of the lines.
BatchResult solveBatchAsLatex(BatchCommand command, std::string_view input,
                              const NumberFormat& format, ReportModes modes = {});

// Why a grid could not be read, without the program's name.
std::string malformedInputMessage(GridReadError error, int line);

// What the shape typed into the determinant grid starts, in the words of the batch solver's
// message; empty where it starts something.
std::string shapeNotStartedMessage(const CellGrid& grid);

struct BatchArguments {
    BatchCommand command = BatchCommand::Determinant;
    NumberFormat format;
    ReportModes modes;
    bool json = false;               // one JSON object instead of the lines
    bool latex = false;              // the input and result as LaTeX instead of the lines
    std::optional<std::string> file; // standard input when absent or "-"
    bool help = false;
};

// nullopt where the command line is not one of the accepted forms.
std::optional<BatchArguments> parseBatchArguments(std::span<const std::string_view> arguments);
// The lines for standard error about options that have no effect as given; empty when none.
std::string argumentWarnings(const BatchArguments& arguments);
std::string batchUsage();

} // namespace kova
