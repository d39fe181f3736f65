// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzzes the batch solver from its input bytes on: the grid reader, then the command the grid
// starts, or the refusal of a text the grid cannot hold whole. The first byte picks det or gauss,
// the decimal separator and the report modes (the rank and inverse, and the eigenvalues, from bits
// 5 and 6).
#include "fuzz/fuzz_check.h"
#include "tools/kova-solve/batch_solve.h"
#include "tools/kova-solve/grid_reader.h"

#include <cstdint>
#include <string_view>

using kova::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool gauss = (data[0] & 1) != 0;
    kova::NumberFormat format;
    format.decimalSeparator = (data[0] & 2) != 0 ? "," : ".";
    format.exact = (data[0] & 4) != 0;
    const kova::ReportModes modes{(data[0] & 8) != 0, (data[0] & 16) != 0, (data[0] & 32) != 0,
                                  (data[0] & 64) != 0};
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

    const kova::GridId grid = gauss ? kova::GridId::System : kova::GridId::Determinant;
    const kova::GridReadResult read = kova::readGrid(input, grid);
    const kova::BatchResult result =
        kova::solveBatch(gauss ? kova::BatchCommand::GaussJordan : kova::BatchCommand::Determinant,
                         input, format, modes);

    if (read.error != kova::GridReadError::None) {
        check(result.exitCode == kova::exit_code::kMalformedInput && result.output.empty());
        return 0;
    }
    const auto refusal = [&result] {
        return result.output.empty() && result.errors.rfind("kova-solve: ", 0) == 0 &&
               result.errors.find('\n') == result.errors.size() - 1;
    };
    // A command only runs on a text that fits its grid, with no row longer than row 1.
    const kova::WrittenExtent& written = read.written;
    const bool fits = written.longerRow == 0 && written.rows < read.grid.rowCount() &&
                      written.firstRowCells < read.grid.columnCount();
    switch (result.exitCode) {
    case kova::exit_code::kSucceeded:
        check(fits && result.errors.empty() && !result.output.empty());
        break;
    case kova::exit_code::kCommandFailed:
        check(fits);
        if (result.errors.empty()) {
            // A parameter the exact mode cannot discuss: its reason is the last line, no dialog.
            check(modes.fractions && !result.output.empty() && result.output.back() == '\n');
            break;
        }
        // A cell to blame is named; otherwise the dialog's text.
        check(result.errors.rfind("kova-solve: La celda (", 0) == 0 ||
              result.errors.rfind("Error de sintaxis\n", 0) == 0);
        // Only Gauss-Jordan appends before it can fail: its echo lines.
        check(gauss ? result.output.rfind("[\n", 0) == 0 : result.output.empty());
        break;
    case kova::exit_code::kMalformedInput:
        check(!fits && refusal());
        break;
    case kova::exit_code::kNothingStarted:
        check(fits && refusal());
        break;
    default:
        check(false);
    }
    check(result.output.find('\0') == std::string_view::npos);
    return 0;
}
