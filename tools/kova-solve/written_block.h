// SPDX-License-Identifier: GPL-2.0-or-later
// The block a command reads, checked against the grid as it was written: a text the command
// would read only in part is refused instead of answering another matrix than the one typed.
#pragma once

#include "tools/kova-solve/batch_solve.h"
#include "tools/kova-solve/grid_reader.h"

#include <string>

namespace kova {

struct WrittenBlock {
    int rows = 0;
    int columns = 0;
    int exitCode = exit_code::kSucceeded; // kMalformedInput or kNothingStarted where refused
    std::string refusal;                  // why, without the program's name; empty when accepted
};

// The rows and columns the command reads; refused (exit 2) where the input is unreadable, a row
// is longer than row 1 or the text reaches past the grid's data cells; refused (exit 3) where
// the shape starts nothing or an empty cell of row 1 or column 1 cuts it short of the text.
WrittenBlock writtenBlock(BatchCommand command, const GridReadResult& read);

} // namespace kova
