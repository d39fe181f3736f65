// SPDX-License-Identifier: GPL-2.0-or-later
// Exact values: the digit limit, exact reading of cell texts, and their text.
#include "solvers/fraction.h"

#include "solvers/failure.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace kova {

const mpz_class& fractionDigitLimit() {
    static const mpz_class limit = [] {
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, kMaxFractionDigits);
        return power;
    }();
    return limit;
}

namespace {

// A plain decimal such as "-12.5e-3" (the form plainNumberText() gives) as a fraction, however
// many digits were typed; nullopt where its exponent alone would put it past both the digit limit
// and the typed length, before any large power is formed.
std::optional<Fraction> plainDecimalValue(std::string_view plain) {
    bool negative = false;
    if (!plain.empty() && plain.front() == '-') {
        negative = true;
        plain.remove_prefix(1);
    }
    const std::size_t ePos = plain.find('e');
    const std::string_view mantissa = plain.substr(0, ePos);
    std::string digits;
    std::int64_t exponent = 0;
    const std::size_t point = mantissa.find('.');
    if (point != std::string_view::npos) {
        digits.append(mantissa.substr(0, point));
        digits.append(mantissa.substr(point + 1));
        exponent = -static_cast<std::int64_t>(mantissa.size() - point - 1);
    } else {
        digits.append(mantissa);
    }
    const std::size_t firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos) {
        return Fraction(0); // whatever the exponent
    }
    digits.erase(0, firstSignificant);

    if (ePos != std::string_view::npos) {
        std::string_view exponentText = plain.substr(ePos + 1);
        const bool exponentNegative = !exponentText.empty() && exponentText.front() == '-';
        if (exponentNegative) {
            exponentText.remove_prefix(1);
        }
        // Far beyond any cell text's length, so a larger exponent is past the limit for sure.
        constexpr std::int64_t kExponentCap = 1'000'000;
        std::int64_t written = 0;
        for (const char digit : exponentText) {
            written = written * 10 + (digit - '0');
            if (written > kExponentCap) {
                return std::nullopt;
            }
        }
        exponent += exponentNegative ? -written : written;
    }
    // Trailing zeros move into the exponent, so that "1000e-3" stays small.
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    // d significant digits times 10^e have d + e digits when e >= 0; when e < 0 the reduced
    // denominator keeps at least -e - d digits (2^a 5^b with a or b equal to -e, over a
    // numerator below 10^d). Either past the limit means no large power needs forming.
    const auto significantDigits = static_cast<std::int64_t>(digits.size());
    const std::int64_t allowed =
        std::max<std::int64_t>(kMaxFractionDigits, static_cast<std::int64_t>(plain.size()));
    if (significantDigits + exponent > allowed || -exponent - significantDigits > allowed) {
        return std::nullopt;
    }
    Fraction value{mpz_class(digits, 10)};
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10,
                  static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    if (exponent < 0) {
        value.get_den() = scale;
        value.canonicalize();
    } else {
        value.get_num() *= scale;
    }
    if (negative) {
        value = -value;
    }
    // A short text meets the limit exactly: "1e-60" is past it, "1e59" is not.
    if (allowed == kMaxFractionDigits &&
        (mpz_cmpabs(value.get_num_mpz_t(), fractionDigitLimit().get_mpz_t()) >= 0 ||
         mpz_cmp(value.get_den_mpz_t(), fractionDigitLimit().get_mpz_t()) >= 0)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

const Fraction& checkedFraction(const Fraction& value) {
    if (mpz_cmpabs(value.get_num_mpz_t(), fractionDigitLimit().get_mpz_t()) >= 0 ||
        mpz_cmp(value.get_den_mpz_t(), fractionDigitLimit().get_mpz_t()) >= 0) {
        throw FractionLimitExceeded();
    }
    return value;
}

Fraction exactCellValue(std::string_view text, const NumberFormat& format) {
    const std::optional<PlainNumberText> plain = plainNumberText(text, format);
    if (!plain) {
        throw SolveFailure("not a number");
    }
    std::optional<Fraction> value = plainDecimalValue(plain->numerator);
    if (!value) {
        throw FractionLimitExceeded();
    }
    if (!plain->denominator.empty()) {
        const std::optional<Fraction> denominator = plainDecimalValue(plain->denominator);
        if (!denominator) {
            throw FractionLimitExceeded();
        }
        if (*denominator == 0) {
            throw SolveFailure("division by zero");
        }
        *value /= *denominator;
    }
    // Only results meet the digit limit: a long typed number may still give a short answer.
    return *value;
}

std::string fractionText(const Fraction& value) {
    return value.get_str(10);
}

} // namespace kova
