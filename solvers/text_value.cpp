// SPDX-License-Identifier: GPL-2.0-or-later
// The four operations on text values and numbers.
#include "solvers/text_value.h"

#include "solvers/extended.h"

namespace kova {

double TextValue::toNumber(const NumberFormat& format) const {
    // The text is converted again on every call, since the result is not kept; a plain number
    // ignores the format.
    return isText_ ? convertCellText(text_, format) : number_;
}

void multiplyBy(TextValue& left, const TextValue& right, const NumberFormat& format) {
    // Separate statements fix the order of the conversions, which C++ leaves unspecified for the
    // operands of one expression. With two unreadable texts, the right one therefore raises first.
    const Extended r = right.toNumber(format);
    const Extended l = left.toNumber(format);
    left = TextValue::number(roundToDouble(l * r));
}

void subtract(TextValue& left, const TextValue& right, const NumberFormat& format) {
    const Extended r = right.toNumber(format);
    const Extended l = left.toNumber(format);
    left = TextValue::number(roundToDouble(l - r));
}

void divideBy(TextValue& left, const TextValue& right, const NumberFormat& format) {
    const double r = right.toNumber(format);
    const double l = left.toNumber(format);
    // Assigned only after both conversions and the quotient have succeeded, so an exception leaves
    // the left operand as it was.
    left = TextValue::number(extendedQuotient(l, r));
}

void add(TextValue& left, const TextValue& right, const NumberFormat& format) {
    const Extended r = right.toNumber(format);
    const Extended l = left.toNumber(format);
    left = TextValue::number(roundToDouble(l + r));
}

} // namespace kova
