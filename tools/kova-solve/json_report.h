// SPDX-License-Identifier: GPL-2.0-or-later
// The batch solver's --json: the exact answer of what a grid's "OK" starts, as one JSON object
// on one line, for scripts that check or grade results.
#pragma once

#include "tools/kova-solve/batch_solve.h"

#include <string_view>

namespace kova {

// Computed exactly, as with --fractions. A system ("gauss", or "cramer" for the determinant
// grid's system shapes): its status ("unique", "infinite", "none"), size, ranks, the (particular)
// solution, the free unknowns and one direction a free unknown; a square matrix ("det"): its
// determinant, rank and inverse, and with the eigen mode its eigenvalues (eigen_json.h). A failure:
// the status "failed" or "not-started" with a message, and the exit code the lines would have had.
// Every value a string: an integer or a reduced fraction "p/q".
BatchResult solveBatchAsJson(BatchCommand command, std::string_view input,
                             const NumberFormat& format, ReportModes modes = {});

} // namespace kova
