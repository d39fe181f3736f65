// Text <-> number conversion of cell texts and report values, in the user's decimal notation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kova {

struct NumberFormat {
    std::string decimalSeparator = "."; // UTF-8; the locale's, e.g. "," for Spanish (Spain)
    // Value lines as the shortest text that round-trips to the same double (point separator,
    // "-0" for a negative zero) instead of the 15-digit form; for checking bits.
    bool exact = false;
};

// nullopt where the text is not a number (empty, blanks only, letters, out of double range,
// a fraction a/b with b = 0).
std::optional<double> textToNumber(std::string_view text, const NumberFormat& format);
std::string numberToText(double value, const NumberFormat& format);

} // namespace kova
