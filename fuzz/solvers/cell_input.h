// SPDX-License-Identifier: GPL-2.0-or-later
// The input of the cell-text fuzz targets: the first byte picks the decimal separator (point,
// comma or the Arabic one, two bytes long); the rest is the cell text.
#pragma once

#include "solvers/number_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kova::fuzz {

struct CellInput {
    NumberFormat format;
    std::string_view text;
};

inline std::optional<CellInput> cellInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return std::nullopt;
    static const char* const kSeparators[] = {".", ",", "\xD9\xAB"};
    CellInput input;
    input.format.decimalSeparator = kSeparators[data[0] % 3];
    input.text = std::string_view(reinterpret_cast<const char*>(data + 1), size - 1);
    return input;
}

} // namespace kova::fuzz
