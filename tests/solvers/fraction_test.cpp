// SPDX-License-Identifier: GPL-2.0-or-later
// Cell texts read exactly whatever their length, the 60-digit limit on both sides of its
// boundary, and fractions written as p/q.
#include "solvers/failure.h"
#include "solvers/fraction.h"
#include "solvers/report_modes.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace kova {
namespace {

// Checks how cell texts become exact fractions, where the digit limit falls and how a fraction is
// written back. One table of cases sends texts through exactCellValue and sorts the results into a
// value or one of two exceptions; a second table sends reduced fractions through fractionText. Two
// plain tests between them call checkedFraction on either side of the limit and tie the fallback
// note to the constant. Both tables build their GMP values through fraction(), so comparisons and
// conversions start from lowest terms.
const NumberFormat kPoint{".", false};
const NumberFormat kComma{",", false};

// GMP reads "12/4" as it stands; the engine's values are always in lowest terms.
Fraction fraction(const char* text) {
    Fraction value(text);
    // GMP compares numerators and denominators separately and expects reduced operands, so 12/4
    // would not equal 3 without this step.
    value.canonicalize();
    return value;
}

// The two failures are kept apart because they mean different things: "x" and "1/0" have no value
// at all, while "1e60" has one that is too long to hold.
enum class Outcome { Value, NotANumber, PastTheLimit };

struct CellCase {
    const char* name;
    const char* text;
    NumberFormat format;
    Outcome outcome;
    // Cases that must throw leave the default; only the Value branch of the test hands this text
    // to fraction().
    const char* value = ""; // as GMP reads it, where the outcome is a value
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const CellCase& c, std::ostream* os) {
    *os << c.name;
}

class SolversExactCellValue : public testing::TestWithParam<CellCase> {};

// Each outcome has its own assertion, and the expected exception type is part of the check: a text
// past the limit must raise FractionLimitExceeded, not just any failure.
TEST_P(SolversExactCellValue, ReadsTheTypedNumberExactly) {
    const CellCase& c = GetParam();
    switch (c.outcome) {
    case Outcome::Value:
        EXPECT_EQ(exactCellValue(c.text, c.format), fraction(c.value));
        break;
    case Outcome::NotANumber:
        EXPECT_THROW(exactCellValue(c.text, c.format), SolveFailure);
        break;
    case Outcome::PastTheLimit:
        EXPECT_THROW(exactCellValue(c.text, c.format), FractionLimitExceeded);
        break;
    }
}

// One chosen digit followed by 59 nines, 60 characters in all; '9' gives the largest 60-digit
// integer, 10^60 - 1.
std::string sixtyDigits(char first) {
    return first + std::string(59, '9');
}

// Typed length alone is no reason to refuse: 70 typed digits or decimals are read as they stand.
// An exponent that would stretch a short text is refused: 1e59 is a 1 with 59 zeros, 60 digits,
// and passes, while 1e60 has 61 and throws. The same boundary holds for the denominator with 1e-59
// and 1e-60. Zero stays zero under a huge exponent, and 1000e-3 is simply 1. Decimals reduce as
// well: -25E-3 is -25/1000, thus -1/40.
INSTANTIATE_TEST_SUITE_P(
    Solvers, SolversExactCellValue,
    testing::Values(
        CellCase{"integer", "18", kPoint, Outcome::Value, "18"},
        CellCase{"negative_integer", "-2", kPoint, Outcome::Value, "-2"},
        CellCase{"unicode_minus", "\u22124", kPoint, Outcome::Value, "-4"},
        CellCase{"plus_and_blanks", " +7 ", kPoint, Outcome::Value, "7"},
        CellCase{"tenth_is_exactly_one_tenth", "0.1", kPoint, Outcome::Value, "1/10"},
        CellCase{"trailing_zeros_1_50", "1.50", kPoint, Outcome::Value, "3/2"},
        CellCase{"comma_locale_decimal", "-2,5", kComma, Outcome::Value, "-5/2"},
        CellCase{"point_in_comma_locale", "2.5", kComma, Outcome::NotANumber},
        CellCase{"fraction_1_3", "1/3", kPoint, Outcome::Value, "1/3"},
        CellCase{"fraction_reduced", " 6 / -4 ", kPoint, Outcome::Value, "-3/2"},
        CellCase{"fraction_of_decimals", "0.5/0.25", kPoint, Outcome::Value, "2"},
        CellCase{"exponent", "1.5e2", kPoint, Outcome::Value, "150"},
        CellCase{"negative_exponent", "-25E-3", kPoint, Outcome::Value, "-1/40"},
        CellCase{"zeros_moved_into_exponent", "1000e-3", kPoint, Outcome::Value, "1"},
        CellCase{"zero_with_huge_exponent", "0e999999999999", kPoint, Outcome::Value, "0"},
        CellCase{"empty", "", kPoint, Outcome::NotANumber},
        CellCase{"blanks_only", "  ", kPoint, Outcome::NotANumber},
        CellCase{"letters", "x", kPoint, Outcome::NotANumber},
        CellCase{"zero_denominator", "1/0", kPoint, Outcome::NotANumber},
        // Its exponent alone would form a 401-digit value from a 5-character text.
        CellCase{"exponent_beyond_double_range", "1e400", kPoint, Outcome::PastTheLimit},
        CellCase{"seventy_typed_digits",
                 "1234567890123456789012345678901234567890123456789012345678901234567890", kPoint,
                 Outcome::Value,
                 "1234567890123456789012345678901234567890123456789012345678901234567890"},
        CellCase{"seventy_typed_decimals",
                 "-0.0000000000000000000000000000000000000000000000000000000000000000000001",
                 kPoint, Outcome::Value,
                 "-1/10000000000000000000000000000000000000000000000000000000000000000000000"},
        CellCase{"long_integer_over_long_integer",
                 "2000000000000000000000000000000000000000000000000000000000000000000000/"
                 "1000000000000000000000000000000000000000000000000000000000000000000000",
                 kPoint, Outcome::Value, "2"},
        CellCase{"long_denominator_zero",
                 "1/0000000000000000000000000000000000000000000000000000000000000000000000", kPoint,
                 Outcome::NotANumber},
        CellCase{"sixty_digits", "999999999999999999999999999999999999999999999999999999999999",
                 kPoint, Outcome::Value,
                 "999999999999999999999999999999999999999999999999999999999999"},
        CellCase{"sixty_digits_as_exponent", "1e59", kPoint, Outcome::Value,
                 "100000000000000000000000000000000000000000000000000000000000"},
        CellCase{"sixty_one_digits", "1e60", kPoint, Outcome::PastTheLimit},
        CellCase{"denominator_of_sixty_digits", "1e-59", kPoint, Outcome::Value,
                 "1/100000000000000000000000000000000000000000000000000000000000"},
        CellCase{"denominator_of_sixty_one_digits", "1e-60", kPoint, Outcome::PastTheLimit},
        // A double reads it as 0, but exactly it is a 1 over 401 digits.
        CellCase{"below_the_double_range", "1e-400", kPoint, Outcome::PastTheLimit},
        CellCase{"exponent_too_large_to_form", "5e-99999999999", kPoint, Outcome::PastTheLimit}),
    kova::test::CaseName());

// The boundary is tried on numerator and denominator separately, with both signs on the numerator,
// since a minus sign must not count as a digit.
TEST(SolversFractionLimit, HoldsUpToSixtyDigitsOnEitherSide) {
    const Fraction largest(sixtyDigits('9'));
    EXPECT_NO_THROW(checkedFraction(largest));
    // Arithmetic on GMP's C++ numbers yields unevaluated expression objects; wrapping it in
    // Fraction produces the value that is then checked.
    EXPECT_NO_THROW(checkedFraction(Fraction(-largest)));
    EXPECT_NO_THROW(checkedFraction(Fraction(1 / largest)));
    // 10^60 - 1 plus 1 is 10^60, the smallest integer with 61 digits.
    EXPECT_THROW(checkedFraction(Fraction(largest + 1)), FractionLimitExceeded);
    EXPECT_THROW(checkedFraction(Fraction(-1 - largest)), FractionLimitExceeded);
    // The numerator is only 1 here, so the 61-digit denominator alone has to trigger the
    // exception.
    EXPECT_THROW(checkedFraction(Fraction(1 / (largest + 1))), FractionLimitExceeded);
}

// The number in the note is compared with the constant, so changing kMaxFractionDigits without
// rewording the note makes this fail.
TEST(SolversFractionLimit, FallbackNoteNamesTheLimit) {
    EXPECT_NE(std::string(kFractionsFallbackNote).find(std::to_string(kMaxFractionDigits)),
              std::string::npos);
}

struct TextCase {
    const char* name;
    const char* value;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class SolversFractionText : public testing::TestWithParam<TextCase> {};

// The value is reduced first, so 12/4 arrives as 3/1 and must be written "3", with no "/1" after
// it.
TEST_P(SolversFractionText, IntegerOrReducedFractionWithSignOnNumerator) {
    EXPECT_EQ(fractionText(fraction(GetParam().value)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Solvers, SolversFractionText,
                         testing::Values(TextCase{"zero", "0", "0"},
                                         TextCase{"integer", "18", "18"},
                                         TextCase{"negative_integer", "-2", "-2"},
                                         TextCase{"third", "1/3", "1/3"},
                                         TextCase{"negative_third", "-1/3", "-1/3"},
                                         TextCase{"whole_after_reduction", "12/4", "3"}),
                         kova::test::CaseName());

} // namespace
} // namespace kova
