// SPDX-License-Identifier: GPL-2.0-or-later
// The cell diagnosis of the batch solver.
#include "tools/kova-solve/cell_problem.h"

#include "solvers/parametric_system.h"

#include <string_view>

namespace kova {

namespace {

// A 400-digit number would swamp the line: long texts are cut, with their length.
std::string quoted(std::string_view text) {
    constexpr std::size_t kShown = 10;
    constexpr std::size_t kLongest = 24;
    std::size_t characters = 0;
    std::size_t cut = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (characters == kShown) {
                cut = i;
            }
            ++characters;
        }
    }
    if (text.size() <= kLongest || cut == 0) {
        return "«" + std::string(text) + "»";
    }
    return "«" + std::string(text.substr(0, cut)) + "…» (" +
           integerText(static_cast<long long>(characters)) + " caracteres)";
}

// Only zeros among the digits of a plain number ("-0.00e7").
bool isZero(std::string_view plain) {
    for (const char c : plain.substr(0, plain.find('e'))) {
        if (c >= '1' && c <= '9') {
            return false;
        }
    }
    return true;
}

bool mentionsParameter(const std::string& text) {
    return hasParameter({{text}});
}

// The reason a cell is no value in any reading; empty where it is a number.
std::string readingProblem(const std::string& text, const NumberFormat& format) {
    if (text.empty()) {
        return " está vacía.";
    }
    const std::optional<PlainNumberText> plain = plainNumberText(text, format);
    if (!plain) {
        return ", " + quoted(text) + ", no es un número.";
    }
    if (!plain->denominator.empty() && isZero(plain->denominator)) {
        return ", " + quoted(text) + ", divide por cero.";
    }
    return {};
}

} // namespace

std::optional<std::string> cellProblem(const CellGrid& grid, int rows, int columns,
                                       const NumberFormat& format, CellReading reading) {
    const auto cellName = [](int row, int column) {
        return "La celda (" + integerText(row) + ", " + integerText(column) + ")";
    };
    // A parameter the exact modes could not discuss has its own message.
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            const std::string& text = grid.text(column, row);
            if (reading.parameters && mentionsParameter(text)) {
                continue;
            }
            if (const std::string why = readingProblem(text, format); !why.empty()) {
                return cellName(row, column) + why;
            }
        }
    }
    // A parameter left to this point was no polynomial, or stood in a fallback to doubles.
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            const std::string& text = grid.text(column, row);
            if (textToNumber(text, format)) {
                continue;
            }
            if (!readingProblem(text, format).empty()) {
                return cellName(row, column) + ", " + quoted(text) + ", no es un número.";
            }
            if (reading.doubles) {
                return cellName(row, column) +
                       " tiene un número demasiado grande: " + quoted(text) + ".";
            }
        }
    }
    return std::nullopt;
}

} // namespace kova
