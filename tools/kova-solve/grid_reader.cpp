// SPDX-License-Identifier: GPL-2.0-or-later
// The grid reader of the batch solver.
#include "tools/kova-solve/grid_reader.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace kova {

namespace {

// The standard library has no UTF-8 validator; this is the strict one of RFC 3629 (no
// overlong forms, no surrogates, nothing beyond U+10FFFF). Returns the length of the valid
// sequence at `pos`, or 0.
std::size_t validSequenceLength(std::string_view s, std::size_t pos) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
    // comparisons below.
    const auto byte = [&s](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
    const std::uint8_t lead = byte(pos);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    // These bounds hold for the second byte only. After the lead 0xE0 it must be at least 0xA0, so
    // E0 80 80 is refused as overlong; after 0xED it may not pass 0x9F, so ED A0 80, the surrogate
    // U+D800, is refused too.
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input is refused here, before the reads of the
    // following bytes could run past it.
    if (pos + length > s.size()) {
        return 0;
    }
    if (byte(pos + 1) < low || byte(pos + 1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(pos + i) < 0x80 || byte(pos + i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

GridReadResult readGrid(std::string_view input, GridId grid) {
    GridReadResult result{CellGrid(grid), GridReadError::None, 0, {}};
    int line = 1;
    // The whole input is checked before the first cell is stored, so an error on the last line
    // still returns an empty grid. NUL needs its own test because it is a valid one-byte sequence
    // in UTF-8.
    for (std::size_t pos = 0; pos < input.size();) {
        if (input[pos] == '\0') {
            result.error = GridReadError::NulByte;
            result.errorLine = line;
            return result;
        }
        const std::size_t length = validSequenceLength(input, pos);
        if (length == 0) {
            result.error = GridReadError::InvalidUtf8;
            result.errorLine = line;
            return result;
        }
        if (input[pos] == '\n') {
            ++line;
        }
        pos += length;
    }

    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (input.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        input.remove_prefix(kByteOrderMark.size());
    }
    // Typed cells occupy indexes from 1 up to the count minus one; index 0 is not filled here.
    const int lastRow = result.grid.rowCount() - 1;
    const int lastColumn = result.grid.columnCount() - 1;
    WrittenExtent& written = result.written;
    // Counted on past any grid's size; saturating keeps absurd inputs from overflowing.
    constexpr int kCountCap = 1 << 30;
    // The loop stops once no text remains, so "1\n" is one row: the final newline leaves nothing
    // behind it to count as a second.
    for (int row = 1; !input.empty(); row = std::min(row + 1, kCountCap)) {
        const std::size_t end = input.find('\n');
        std::string_view text = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);
        }
        // Holds the column of the last filled cell, not the number of filled ones: "1\t\t3\t"
        // gives 3, with the gap counted and the trailing tab ignored.
        int cells = 0;
        for (int column = 1;; column = std::min(column + 1, kCountCap)) {
            const std::size_t tab = text.find('\t');
            const std::string_view cell = text.substr(0, tab);
            if (!cell.empty()) {
                cells = column;
            }
            // Cells past the grid are dropped but still counted, which lets writtenBlock refuse
            // the input instead of solving a part of it.
            if (row <= lastRow && column <= lastColumn) {
                result.grid.setText(column, row, std::string(cell));
            }
            if (tab == std::string_view::npos) {
                break;
            }
            text.remove_prefix(tab + 1);
        }
        // A blank line leaves the count alone until a filled one follows: with rows 1 and 3
        // filled, the result is 3.
        if (cells > 0) {
            written.rows = row;
        }
        if (row == 1) {
            written.firstRowCells = cells;
        } else if (cells > written.firstRowCells && written.longerRow == 0) {
            written.longerRow = row;
            written.longerRowCells = cells;
        }
    }
    return result;
}

} // namespace kova
