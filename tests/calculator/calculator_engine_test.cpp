// SPDX-License-Identifier: GPL-2.0-or-later
// The calculator's key sequences and what the display shows after them.
#include "calculator/calculator_engine.h"

#include <gtest/gtest.h>

#include <string>

namespace kova {
namespace {

using Key = CalculatorEngine::Key;

// One character a key: digits; + - * / = % as themselves; q square root, i reciprocal, n sign
// change, . the decimal key, C clear, E clear entry, B backspace, L/R/S/P memory clear, recall,
// store and add.
void type(CalculatorEngine& engine, const std::string& keys) {
    for (const char c : keys) {
        // Digits go through typeDigit() and skip the press() at the end of the loop, which serves
        // the other keys.
        if (c >= '0' && c <= '9') {
            engine.typeDigit(c - '0');
            continue;
        }
        Key key = Key::Equals;
        switch (c) {
        case '+':
            key = Key::Add;
            break;
        case '-':
            key = Key::Subtract;
            break;
        case '*':
            key = Key::Multiply;
            break;
        case '/':
            key = Key::Divide;
            break;
        case '=':
            key = Key::Equals;
            break;
        case '%':
            key = Key::Percent;
            break;
        case 'q':
            key = Key::SquareRoot;
            break;
        case 'i':
            key = Key::Reciprocal;
            break;
        case 'n':
            key = Key::ChangeSign;
            break;
        case '.':
            key = Key::Decimal;
            break;
        case 'C':
            key = Key::Clear;
            break;
        case 'E':
            key = Key::ClearEntry;
            break;
        case 'B':
            key = Key::Backspace;
            break;
        case 'L':
            key = Key::MemoryClear;
            break;
        case 'R':
            key = Key::MemoryRecall;
            break;
        case 'S':
            key = Key::MemoryStore;
            break;
        case 'P':
            key = Key::MemoryAdd;
            break;
        default:
            // FAIL() returns from this function only, which is why it must return void. The
            // calling test goes on with the keys pressed so far and is still marked as failed.
            FAIL() << "unknown key " << c;
        }
        engine.press(key);
    }
}

// The name becomes the suffix of the test's name, so it must be unique in the list and made of
// ASCII letters and digits. A case that leaves out the memory still checks it, against 0.
struct KeyCase {
    const char* name;
    const char* keys;
    const char* display; // with "," as the decimal separator
    double memory = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase. Without it a failure would print the bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class CalculatorKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(CalculatorKeys, DisplayAfterTheKeys) {
    // A new engine for each case, so neither an operator nor the memory carries over from one
    // sequence to the next.
    CalculatorEngine engine(",");
    type(engine, GetParam().keys);
    EXPECT_EQ(engine.display(), GetParam().display) << GetParam().keys;
    // Exact comparison is fine here: the memory values expected are small integers, which a double
    // holds without rounding.
    EXPECT_EQ(engine.memory(), GetParam().memory);
}

// Some sequences traced: "2+3*4=" works out 2+3 = 5 when * arrives, then 5*4 = 20. In "200+10%"
// the percent key turns 10 into 10% of 200, shown as 20, and = then adds it to give 220. "5+3E4="
// drops the 3 but keeps the plus, so 5+4 = 9. "1.B2" removes only the separator, leaving 1, and
// the 2 makes 12. "7S3P" adds the displayed 3 to the stored 7: the memory is 10 and the display
// stays at 3.
INSTANTIATE_TEST_SUITE_P(
    Sequences, CalculatorKeys,
    ::testing::Values(
        KeyCase{"StartsAtZero", "", "0"}, KeyCase{"LeadingZerosDropped", "007", "7"},
        KeyCase{"Addition", "12+30=", "42"},
        KeyCase{"LeftToRightWithoutPrecedence", "2+3*4=", "20"},
        KeyCase{"IntermediateResultShownOnNextOperator", "2+3*", "5"},
        KeyCase{"SecondOperatorReplacesTheFirst", "6+*2=", "12"},
        KeyCase{"OperatorWithoutRightSideTakesTheLeft", "5+=", "10"},
        KeyCase{"RepeatedEqualsChangesNothing", "5+1==", "6"}, KeyCase{"Subtraction", "3-5=", "-2"},
        KeyCase{"Division", "1/3=", "0,333333333333333"},
        KeyCase{"FifteenSignificantDigits", "2/3=", "0,666666666666667"},
        KeyCase{"DecimalTyping", "1.5+.25=", "1,75"},
        KeyCase{"DecimalShownWhileTyping", "3.", "3,"},
        KeyCase{"OneDecimalSeparatorOnly", "1.2.3", "1,23"},
        KeyCase{"TypingStopsAtFifteenDigits", "12345678901234567", "123456789012345"},
        KeyCase{"LargeResultInScientificForm", "100000000*100000000=", "1E+16"},
        KeyCase{"SmallResultInScientificForm", "1/100000=", "1E-05"},
        KeyCase{"DivisionByZero", "7/0=", "Error"}, KeyCase{"SquareRootOfNegative", "9nq", "Error"},
        KeyCase{"ReciprocalOfZero", "0i", "Error"},
        KeyCase{"OperatorsIgnoredAfterError", "7/0=+3", "3"},
        KeyCase{"ClearAfterError", "7/0=C", "0"}, KeyCase{"SquareRoot", "81q", "9"},
        KeyCase{"SquareRootAsRightSide", "9+16q=", "13"}, KeyCase{"Reciprocal", "4i", "0,25"},
        KeyCase{"ChangeSignWhileTyping", "12n", "-12"}, KeyCase{"ChangeSignTwice", "12nn", "12"},
        KeyCase{"ChangeSignOfZeroStaysZero", "n", "0"},
        KeyCase{"ChangeSignOfResult", "2+3=n", "-5"},
        KeyCase{"PercentOfTheLeftSideWithPlus", "200+10%", "20"},
        KeyCase{"PercentAddsToTheLeftSide", "200+10%=", "220"},
        KeyCase{"PercentWithMinus", "200-10%=", "180"},
        KeyCase{"PercentWithTimes", "200*10%=", "20"}, KeyCase{"PercentAlone", "50%", "0,5"},
        KeyCase{"Backspace", "123B", "12"}, KeyCase{"BackspaceToZero", "5B", "0"},
        KeyCase{"BackspaceOverSeparator", "1.B2", "12"},
        KeyCase{"BackspaceLeavesAResult", "2+3=B", "5"},
        KeyCase{"ClearEntryKeepsTheOperator", "5+3E4=", "9"},
        KeyCase{"ClearKeepsTheMemory", "7SC", "0", 7},
        KeyCase{"MemoryStoreAndRecall", "7S+1=R", "7", 7}, KeyCase{"MemoryAdd", "7S3P", "3", 10},
        KeyCase{"MemoryRecallAsRightSide", "4S10+R=", "14", 4}, KeyCase{"MemoryClear", "4SL", "4"},
        KeyCase{"NewNumberAfterMemoryStore", "4S5", "5", 4},
        KeyCase{"NegativeZeroShownAsZero", "0n-0=", "0"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CalculatorOverflow, ResultBeyondTheDoubleRangeIsAnError) {
    CalculatorEngine engine(",");
    // The value is set through reset() because typing stops at fifteen digits, far fewer than
    // 1e300 needs.
    engine.reset(1e300, 0);
    engine.press(Key::Multiply);
    // With no right side typed, the left value is used for both, so this computes 1e300 * 1e300 =
    // 1e600, beyond the double limit of about 1.8e308.
    engine.press(Key::Equals);
    EXPECT_EQ(engine.display(), "Error");
    // After an error the value reads as 0, not as infinity or the last operand.
    EXPECT_EQ(engine.value(), 0);
}

TEST(CalculatorReset, StartsFromTheKeptValueAndMemory) {
    CalculatorEngine engine(".");
    engine.reset(42, 3);
    EXPECT_EQ(engine.display(), "42");
    EXPECT_EQ(engine.memory(), 3);
    // The restored 42 acts as the left side without being typed again, so 42+1 = 43.
    type(engine, "+1=");
    EXPECT_EQ(engine.display(), "43");
    EXPECT_EQ(engine.value(), 43);
    // Recalling after the sum shows that the calculation left the restored memory at 3, and that
    // the recalled number replaces the result on the display.
    type(engine, "R");
    EXPECT_EQ(engine.display(), "3");
}

TEST(CalculatorValue, TypedNumberIsTheValue) {
    CalculatorEngine engine(",");
    // No operator or equals key follows, so the value has to come from the entry itself, sign
    // included. 12.5 is exact in binary, which allows the comparison without a tolerance.
    type(engine, "12.5n");
    EXPECT_EQ(engine.display(), "-12,5");
    EXPECT_EQ(engine.value(), -12.5);
}

} // namespace
} // namespace kova
