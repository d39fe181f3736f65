// SPDX-License-Identifier: GPL-2.0-or-later
// The conversions between cell texts and numbers, on both sides of each boundary.
#include "solvers/number_text.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace kova {
namespace {

// Checks textToNumber and numberToText apart and then against each other. The first table lists
// texts with the double they must give, or none where they must be refused; the second lists
// doubles with the text they must produce in the ordinary 15-digit form or the exact form. The
// closing tests write a value and read it back, bit for bit in the exact form and within a
// tolerance in the ordinary one. The format passed in decides which decimal separator is accepted
// and written.
const NumberFormat kPoint{".", false};
const NumberFormat kComma{",", false};

struct ParseCase {
    const char* name;
    // A std::string and not a character pointer, because one case has a NUL in the middle; its
    // length of 3 is given explicitly so that the text does not end at the NUL.
    std::string text;
    NumberFormat format;
    std::optional<double> expected; // nullopt: must be rejected
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class SolversTextToNumber : public testing::TestWithParam<ParseCase> {};

TEST_P(SolversTextToNumber, ConvertsOrRejects) {
    const ParseCase& c = GetParam();
    const std::optional<double> value = textToNumber(c.text, c.format);
    if (!c.expected) {
        // The message is built only when the assertion fails, which is when value holds a number,
        // so reading it there is valid.
        EXPECT_FALSE(value.has_value()) << "accepted \"" << c.text << "\" as " << *value;
        return;
    }
    // Ends the test on a rejected text, before the comparisons below read the optional.
    ASSERT_TRUE(value.has_value()) << "rejected \"" << c.text << "\"";
    EXPECT_EQ(*value, *c.expected);
    // -0.0 and 0.0 compare equal, so the sign needs its own check; "-1e-400" must give negative
    // zero.
    EXPECT_EQ(std::signbit(*value), std::signbit(*c.expected));
}

constexpr double kMaxDouble = std::numeric_limits<double>::max();
// About 4.94e-324; texts below half of it, such as 2.4e-324, round to zero.
constexpr double kMinSubnormal = std::numeric_limits<double>::denorm_min();

// The two ends of the range are treated differently: too small becomes zero with its sign kept,
// too large is rejected. Size is judged on the whole number and not on its parts: 400 zeros after
// the point and then 1e400 make 0.1, and 300 ones with e-299 make 10/9. A fraction is refused when
// its denominator is zero or its quotient overflows, as in 1e300/1e-300. Blanks may surround a
// number or the slash but not follow a sign. Hexadecimal, inf and nan, which strtod would take,
// are rejected.
INSTANTIATE_TEST_SUITE_P(
    Solvers, SolversTextToNumber,
    testing::Values(
        ParseCase{"integer", "18", kPoint, 18.0}, ParseCase{"minus", "-2", kPoint, -2.0},
        ParseCase{"plus", "+3", kPoint, 3.0},
        ParseCase{"unicode_minus",
                  "\xE2\x88\x92"
                  "4",
                  kPoint, -4.0},
        ParseCase{"leading_zeros", "007", kPoint, 7.0},
        ParseCase{"blanks_around", "  7 ", kPoint, 7.0},
        ParseCase{"tab_before", "\t7", kPoint, 7.0},
        ParseCase{"point_fraction", "1.5", kPoint, 1.5},
        ParseCase{"trailing_zero_fraction", "1.50", kPoint, 1.5},
        ParseCase{"nearest_double_of_0_1", "0.1", kPoint, 0.1},
        ParseCase{"no_integer_part", ".5", kPoint, 0.5},
        ParseCase{"no_fraction_digits", "5.", kPoint, 5.0},
        ParseCase{"exponent", "1.5e3", kPoint, 1500.0},
        ParseCase{"capital_exponent_negative", "1E-2", kPoint, 0.01},
        ParseCase{"exponent_with_plus", "1e+2", kPoint, 100.0},
        ParseCase{"fraction_third", "1/3", kPoint, 1.0 / 3.0},
        ParseCase{"negative_fraction", "-1/4", kPoint, -0.25},
        ParseCase{"fraction_negative_denominator", "1/-4", kPoint, -0.25},
        ParseCase{"fraction_with_blanks", " 1 / 4 ", kPoint, 0.25},
        ParseCase{"fraction_of_decimals", "0.5/0.25", kPoint, 2.0},
        ParseCase{"largest_double", "1.7976931348623157e308", kPoint, kMaxDouble},
        ParseCase{"smallest_subnormal", "4.9406564584124654e-324", kPoint, kMinSubnormal},
        ParseCase{"below_smallest_subnormal", "2.4e-324", kPoint, 0.0},
        ParseCase{"far_below_range", "1e-400", kPoint, 0.0},
        ParseCase{"far_below_range_negative", "-1e-400", kPoint, -0.0},
        ParseCase{"huge_negative_exponent", "1e-99999999999999999999", kPoint, 0.0},
        ParseCase{"zero_with_huge_exponent", "0e99999999999999999999", kPoint, 0.0},
        ParseCase{"many_leading_fraction_zeros", "0." + std::string(400, '0') + "1e400", kPoint,
                  0.1},
        ParseCase{"long_digit_string", std::string(300, '1') + "e-299", kPoint, 10.0 / 9.0},
        ParseCase{"comma_locale_comma", "1,5", kComma, 1.5},
        ParseCase{"comma_locale_no_integer_part", ",5", kComma, 0.5},
        ParseCase{"comma_locale_exponent", "1,5e2", kComma, 150.0},
        ParseCase{"comma_locale_fraction", "1,5/3", kComma, 0.5},
        // Rejected texts.
        ParseCase{"empty", "", kPoint, std::nullopt},
        ParseCase{"blanks_only", "   ", kPoint, std::nullopt},
        ParseCase{"letters", "abc", kPoint, std::nullopt},
        ParseCase{"point_locale_comma", "1,5", kPoint, std::nullopt},
        ParseCase{"comma_locale_point", "1.5", kComma, std::nullopt},
        ParseCase{"grouping_blank", "1 000", kPoint, std::nullopt},
        ParseCase{"grouping_comma", "1,000.5", kPoint, std::nullopt},
        ParseCase{"exponent_without_digits", "1e", kPoint, std::nullopt},
        ParseCase{"exponent_only", "e5", kPoint, std::nullopt},
        ParseCase{"separator_only", ".", kPoint, std::nullopt},
        ParseCase{"sign_only", "-", kPoint, std::nullopt},
        ParseCase{"two_signs", "+-1", kPoint, std::nullopt},
        ParseCase{"blank_after_sign", "- 5", kPoint, std::nullopt},
        ParseCase{"two_separators", "1.5.2", kPoint, std::nullopt},
        ParseCase{"fractional_exponent", "1e5.5", kPoint, std::nullopt},
        ParseCase{"hexadecimal", "0x10", kPoint, std::nullopt},
        ParseCase{"infinity_word", "inf", kPoint, std::nullopt},
        ParseCase{"nan_word", "nan", kPoint, std::nullopt},
        ParseCase{"trailing_letter", "5 x", kPoint, std::nullopt},
        ParseCase{"beyond_double_range", "1e400", kPoint, std::nullopt},
        ParseCase{"just_beyond_largest", "1.7976931348623159e308", kPoint, std::nullopt},
        ParseCase{"fraction_by_zero", "1/0", kPoint, std::nullopt},
        ParseCase{"fraction_zero_by_zero", "0/0", kPoint, std::nullopt},
        ParseCase{"fraction_beyond_range", "1e300/1e-300", kPoint, std::nullopt},
        ParseCase{"two_slashes", "1/2/3", kPoint, std::nullopt},
        ParseCase{"missing_denominator", "1/", kPoint, std::nullopt},
        ParseCase{"missing_numerator", "/2", kPoint, std::nullopt},
        ParseCase{"nul_inside",
                  std::string("1\0"
                              "2",
                              3),
                  kPoint, std::nullopt}),
    kova::test::CaseName());

// One value with the format it is written in and the full text expected; the comparison is
// literal, down to the digits of the exponent.
struct FormatCase {
    const char* name;
    double value;
    NumberFormat format;
    std::string expected;
};

// Puts the case name into failure output, where GoogleTest would otherwise show the bytes of the
// struct.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

class SolversNumberToText : public testing::TestWithParam<FormatCase> {};

// Pure output check: nothing is parsed back here, so a mistake shared by writer and reader cannot
// hide.
TEST_P(SolversNumberToText, WritesText) {
    EXPECT_EQ(numberToText(GetParam().value, GetParam().format), GetParam().expected);
}

const NumberFormat kExact{".", true};
const NumberFormat kExactComma{",", true};

INSTANTIATE_TEST_SUITE_P(
    Solvers, SolversNumberToText,
    testing::Values(
        FormatCase{"integer", 18.0, kPoint, "18"},
        FormatCase{"negative_integer", -2.0, kPoint, "-2"}, FormatCase{"zero", 0.0, kPoint, "0"},
        FormatCase{"negative_zero", -0.0, kPoint, "0"}, FormatCase{"hundred", 100.0, kPoint, "100"},
        FormatCase{"one_and_a_half", 1.5, kPoint, "1.5"}, FormatCase{"tenth", 0.1, kPoint, "0.1"},
        FormatCase{"sum_with_error_below_15_digits", 0.1 + 0.2, kPoint, "0.3"},
        FormatCase{"third", 1.0 / 3.0, kPoint, "0.333333333333333"},
        FormatCase{"two_thirds_rounds_up", 2.0 / 3.0, kPoint, "0.666666666666667"},
        FormatCase{"decimal_fraction", 12345.678, kPoint, "12345.678"},
        FormatCase{"fifteen_digit_integer", 123456789012345.0, kPoint, "123456789012345"},
        FormatCase{"largest_below_1E15", 999999999999999.0, kPoint, "999999999999999"},
        FormatCase{"ten_to_14_written_out", 1e14, kPoint, "100000000000000"},
        FormatCase{"ten_to_15_scientific", 1e15, kPoint, "1E+15"},
        FormatCase{"rounds_up_to_ten_to_15", 999999999999999.9, kPoint, "1E+15"},
        FormatCase{"sixteen_digits", 1234567890123456.0, kPoint, "1.23456789012346E+15"},
        FormatCase{"ten_to_20", 1e20, kPoint, "1E+20"},
        FormatCase{"largest_double", std::numeric_limits<double>::max(), kPoint,
                   "1.79769313486232E+308"},
        FormatCase{"ten_to_minus4_written_out", 0.0001, kPoint, "0.0001"},
        FormatCase{"small_written_out", 0.00012345, kPoint, "0.00012345"},
        FormatCase{"rounds_up_to_ten_to_minus4", 0.000099999999999999999, kPoint, "0.0001"},
        FormatCase{"just_below_ten_to_minus4", 9.99999999999999e-5, kPoint, "9.99999999999999E-05"},
        FormatCase{"ten_to_minus5", 1e-5, kPoint, "1E-05"},
        FormatCase{"negative_small", -1.5e-7, kPoint, "-1.5E-07"},
        FormatCase{"three_digit_exponent", 1e-300, kPoint, "1E-300"},
        FormatCase{"smallest_subnormal", std::numeric_limits<double>::denorm_min(), kPoint,
                   "4.94065645841247E-324"},
        FormatCase{"determinant_of_tenths", 4.1470733097570545e-18, kPoint, "4.14707330975705E-18"},
        FormatCase{"comma_one_and_a_half", 1.5, kComma, "1,5"},
        FormatCase{"comma_negative_quarter", -0.25, kComma, "-0,25"},
        FormatCase{"comma_scientific", 1.5e-7, kComma, "1,5E-07"},
        FormatCase{"comma_integral_scientific", 1e20, kComma, "1E+20"},
        FormatCase{"exact_shortest_round_trip", 0.1 + 0.2, kExact, "0.30000000000000004"},
        FormatCase{"exact_negative_zero", -0.0, kExact, "-0"},
        FormatCase{"exact_ignores_comma", 1.5, kExactComma, "1.5"},
        FormatCase{"exact_determinant_of_tenths", 4.1470733097570545e-18, kExact,
                   "4.1470733097570545e-18"}),
    kova::test::CaseName());

// Every value written in the exact form reads back as the same double.
TEST(SolversNumberText, ExactTextReadsBackBitForBit) {
    // Besides plain fractions, the values include a subnormal, 1e-310, and both ends of the
    // positive range, where a writer with too few digits or a narrower exponent would lose the
    // value.
    for (const double value :
         {0.1, 1.0 / 3.0, -2.0 / 7.0, 1e-310, 6.02214076e23, std::numeric_limits<double>::max(),
          std::numeric_limits<double>::denorm_min(), -123.456}) {
        const std::string text = numberToText(value, kExact);
        // Reading with the point format fits, since the exact form writes a point.
        const std::optional<double> back = textToNumber(text, kPoint);
        // A rejected text ends the test here, before the optional is read.
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(*back, value) << text;
    }
}

// The 15-digit text of a value reads back within the 15 digits, in both locales.
TEST(SolversNumberText, FifteenDigitTextReadsBackInItsLocale) {
    // Each format writes and reads its own text: 1/7 becomes "0,142857142857143" with a comma,
    // which the point format would refuse.
    for (const NumberFormat& format : {kPoint, kComma}) {
        for (const double value : {1.0 / 7.0, -1234.5678, 6.02214076e23, 1.5e-9}) {
            const std::optional<double> back = textToNumber(numberToText(value, format), format);
            ASSERT_TRUE(back.has_value()) << numberToText(value, format);
            // Rounding to 15 significant digits shifts a value by at most 5e-15 of its size, so a
            // relative 1e-14 leaves room for that and for the conversion back. The absolute value
            // keeps the tolerance positive for -1234.5678.
            EXPECT_NEAR(*back, value, std::abs(value) * 1e-14);
        }
    }
}

} // namespace
} // namespace kova
