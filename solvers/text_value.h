// SPDX-License-Identifier: GPL-2.0-or-later
// Operands that are either a cell text not yet converted or a number, and the arithmetic on
// them that the 2 x 2 rule and Cramer's rule use.
#pragma once

#include "solvers/number_text.h"

#include <string_view>

namespace kova {

// A cell text passed into an operation unconverted; the operation converts it when it uses it.
// Holds a view: the text must outlive the value.
class TextValue {
public:
    static TextValue text(std::string_view cellText) { return TextValue(cellText, 0.0, true); }
    static TextValue number(double value) { return TextValue({}, value, false); }

    bool isText() const { return isText_; }
    // The number itself, or the text converted; a text that is not a number raises SolveFailure.
    double toNumber(const NumberFormat& format) const;

private:
    TextValue(std::string_view text, double number, bool isText)
        : text_(text), number_(number), isText_(isText) {}

    std::string_view text_;
    double number_;
    bool isText_;
};

// Each operation converts the right operand, then the left one, computes at extended precision
// and stores the result, rounded to a double, in place of the left operand. A result beyond
// the double range or a zero divisor raises SolveFailure.
void multiplyBy(TextValue& left, const TextValue& right, const NumberFormat& format);
void subtract(TextValue& left, const TextValue& right, const NumberFormat& format);
void divideBy(TextValue& left, const TextValue& right, const NumberFormat& format);
// Only ever called with numbers (products): a sum of two texts is never formed.
void add(TextValue& left, const TextValue& right, const NumberFormat& format);

} // namespace kova
