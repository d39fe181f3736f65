// SPDX-License-Identifier: GPL-2.0-or-later
// Text <-> number conversion of cell texts and report values, in the user's decimal notation.
//
// Text to number accepts, with optional blanks (space, tab) around: a sign (+, - or the minus
// sign U+2212), digits with an optional decimal separator of the locale and fraction (".5" and
// "5." too), an optional exponent (e or E, optionally signed), or a fraction a/b of two such
// numbers (each converted, then divided once). Anything else fails: the empty text, blanks
// only, digit grouping, a point where the locale uses a comma (and the reverse), values beyond
// the double range, b = 0. Values below the smallest subnormal become zero.
//
// Number to text writes up to 15 significant digits with trailing zeros dropped, the locale's
// separator, no grouping, "-" for negatives, and d.dddE+XX when the value rounded to 15 digits
// is below 1E-04 or at least 1E+15; a negative zero is written 0.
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

// The numbers of a text in the notation textToNumber() accepts, each rewritten in the plain
// notation of std::from_chars with a point ("-12.5e-3"), for reading it exactly; `denominator`
// is empty unless the text is a fraction a/b. Only the notation is checked: the range, and
// b = 0, are textToNumber()'s matter.
struct PlainNumberText {
    std::string numerator;
    std::string denominator;
};
std::optional<PlainNumberText> plainNumberText(std::string_view text, const NumberFormat& format);
std::string numberToText(double value, const NumberFormat& format);

// An integer as the reports write it, whatever the locale: "-12", "3".
std::string integerText(long long value);

// textToNumber() for the solve commands: a text that is not a number raises SolveFailure.
double convertCellText(std::string_view text, const NumberFormat& format);

} // namespace kova
