// SPDX-License-Identifier: GPL-2.0-or-later
// The fixed texts of the error dialog that reports a failed solve command, for every front end
// that shows it.
#pragma once

#include <string_view>

namespace kova {

inline constexpr std::string_view kErrorTitle = "Error de sintaxis";
// Line breaks are CR LF; the first two lines end with a blank.
inline constexpr std::string_view kErrorMessage =
    "Unicamente se pueden usar valores \r\nnumericos sin dejar ninguna casilla \r\nvacia.\r\n"
    "\r\nPosiblemente\r\ndiv/0\r\n\r\nR = t.";

} // namespace kova
