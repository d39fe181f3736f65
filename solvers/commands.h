// SPDX-License-Identifier: GPL-2.0-or-later
// The solve commands: each reads cells, computes, and appends its report through Providers.
// Every command runs in the command frame: busy on; read, compute, append; busy off; on a
// failure the error report first, then busy off. Failures never leave a command.
#pragma once

#include "solvers/number_text.h"
#include "solvers/providers.h"

namespace kova {

// What the determinant grid's "OK" starts for the shape typed into it.
enum class DeterminantGridCommand {
    None,
    Determinant2,
    Determinant3,
    Determinant4,
    Determinant5,
    Determinant6,
    Cramer2,
    Cramer3,
};

// Counts the filled cells of column 1 and row 1 of the determinant grid.
DeterminantGridCommand detectDeterminantGridCommand(const Providers& providers);

// Outcome of one command, for callers that care (the batch solver's exit code).
enum class CommandOutcome { Succeeded, Failed, NotStarted };

// order 2..6 (NotStarted for any other order)
CommandOutcome determinantCommand(int order, Providers& providers, const NumberFormat& format);
// unknowns 2 or 3 (NotStarted otherwise)
CommandOutcome cramerCommand(int unknowns, Providers& providers, const NumberFormat& format);
// Runs what detectDeterminantGridCommand() selects; NotStarted for any other shape.
CommandOutcome runDeterminantGrid(Providers& providers, const NumberFormat& format);
// Gauss-Jordan on the system grid. With fewer columns than rows it fails after the echo lines,
// like a zero pivot: the later pivots would lie outside the block.
CommandOutcome gaussJordanCommand(Providers& providers, const NumberFormat& format);

} // namespace kova
