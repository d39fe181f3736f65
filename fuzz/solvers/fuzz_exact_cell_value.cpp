// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzzes the exact reading of cell texts for the fractions mode. The first byte picks the
// decimal separator; the rest is the cell text. A text in no number notation, or over a zero,
// fails as the standard conversion does; any other is a fraction, or past the digit limit through
// its exponent. Where the standard conversion gives a double from normal parts, the fraction is
// close to it; its text reads back as the same fraction.
#include "fuzz/fuzz_check.h"
#include "fuzz/solvers/cell_input.h"
#include "solvers/failure.h"
#include "solvers/fraction.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

using kova::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = kova::fuzz::cellInput(data, size);
    if (!input) {
        return 0;
    }
    // Named copies: clang 14 does not let a lambda capture a structured binding.
    const kova::NumberFormat format = input->format;
    const std::string_view text = input->text;

    const std::optional<double> standard = kova::textToNumber(text, format);
    const std::optional<kova::PlainNumberText> plain = kova::plainNumberText(text, format);
    std::optional<kova::Fraction> exact;
    try {
        exact = kova::exactCellValue(text, format);
    } catch (const kova::SolveFailure&) {
        check(!standard);
        return 0;
    } catch (const kova::FractionLimitExceeded&) {
        check(plain.has_value());
        return 0;
    }
    check(plain.has_value());
    // A subnormal part, or one past the double range, is the double's loss, not the fraction's.
    const auto normal = [&format](const std::string& part) {
        const std::optional<double> value = kova::textToNumber(part, {".", format.exact});
        return value && (*value == 0.0 || std::isnormal(*value));
    };
    if (standard && std::isnormal(*standard) && normal(plain->numerator) &&
        (plain->denominator.empty() || normal(plain->denominator))) {
        // a/b is two roundings and a division in doubles: within a few units of the last place.
        const double nearest = exact->get_d();
        check(std::abs(nearest - *standard) <= std::abs(*standard) * 1e-15);
    }

    kova::Fraction back(kova::fractionText(*exact));
    back.canonicalize();
    check(back == *exact);
    return 0;
}
