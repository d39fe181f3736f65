// SPDX-License-Identifier: GPL-2.0-or-later
// Our own conversion instead of strtod/printf/streams: the GUI calls setlocale(), which would
// change their decimal separator behind our back; std::from_chars/std::to_chars never look at
// the C locale and are correctly rounded.
#include "solvers/number_text.h"

#include "solvers/failure.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace kova {

namespace {

// Spelled as its three UTF-8 bytes, since Scanner::take() compares bytes.
constexpr std::string_view kMinusSign = "\xE2\x88\x92"; // U+2212

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Collects the parts of one number in the plain notation that std::from_chars reads.
class NumberBuffer {
public:
    // The first 96 characters go into the array. The 97th copies them all into `large_`, and from
    // then on only `large_` grows; `size_` counts in both cases.
    void push(char c) {
        if (size_ < small_.size()) {
            small_[size_] = c;
        } else {
            if (size_ == small_.size()) {
                large_.assign(small_.data(), size_);
            }
            large_.push_back(c);
        }
        ++size_;
    }
    // The characters are not null-terminated, so use size() with them. The pointer is worked out
    // on each call, which lets a copied or moved buffer point at its own storage; a later push()
    // may invalidate it.
    const char* data() const { return size_ <= small_.size() ? small_.data() : large_.data(); }
    std::size_t size() const { return size_; }

private:
    // Cell texts are short; only an absurdly long text pays for a heap buffer.
    std::array<char, 96> small_{};
    std::string large_;
    std::size_t size_ = 0;
};

// A cursor over the text that moves only when a take succeeds, so alternatives can be tried one
// after another from the same position. It holds views, so the text and the separator must outlive
// it.
class Scanner {
public:
    Scanner(std::string_view text, std::string_view separator)
        : text_(text), separator_(separator) {}

    void skipBlanks() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) {
            ++pos_;
        }
    }
    bool atEnd() const { return pos_ == text_.size(); }
    bool take(std::string_view token) {
        // An empty token would match everywhere. With an empty separator, scanNumber() would then
        // put a point into a number that has none.
        if (token.empty() || text_.substr(pos_).substr(0, token.size()) != token) {
            return false;
        }
        pos_ += token.size();
        return true;
    }
    bool takeDigit(char& digit) {
        if (pos_ < text_.size() && isDigit(text_[pos_])) {
            digit = text_[pos_++];
            return true;
        }
        return false;
    }
    // Returns -1 for a minus, +1 for a plus or no sign.
    int takeSign() {
        if (take("-") || take(kMinusSign)) {
            return -1;
        }
        // The result is ignored because a missing plus means the same as a plus.
        take("+");
        return 1;
    }
    std::string_view separator() const { return separator_; }

private:
    std::string_view text_;
    std::string_view separator_;
    std::size_t pos_ = 0;
};

// Clamps to plus or minus 2^60, so a very long text or exponent cannot overflow the count while
// its sign stays right.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t kLimit = std::int64_t{1} << 60;
    const std::int64_t sum = a + b; // both stay far below the int64 range
    return sum > kLimit ? kLimit : (sum < -kLimit ? -kLimit : sum);
}

// One signed decimal number as scanned, in the plain notation std::from_chars reads.
struct ScannedNumber {
    NumberBuffer buffer;
    int sign = 1;
    // Decimal exponent of the first significant digit, to tell an underflow from an overflow.
    std::int64_t magnitude = 0;
    // True once a nonzero digit has been read; until then `magnitude` describes no digit and the
    // number is zero so far.
    bool significant = false;
};

// Scans one signed decimal number; false where the text there is not one.
bool scanNumber(Scanner& in, ScannedNumber& number) {
    NumberBuffer& buffer = number.buffer;
    const int sign = in.takeSign();
    number.sign = sign;
    // Only a minus is stored, because std::from_chars does not accept a leading plus.
    if (sign < 0) {
        buffer.push('-');
    }
    std::int64_t& magnitude = number.magnitude;
    bool& significant = number.significant;
    bool anyDigit = false;
    char digit = 0;
    while (in.takeDigit(digit)) {
        anyDigit = true;
        buffer.push(digit);
        // Each digit after the first significant one raises the exponent: "123" ends at 2, as in
        // 1.23 · 10^2. Leading zeros count for nothing.
        if (significant) {
            magnitude = saturatingAdd(magnitude, 1);
        } else if (digit != '0') {
            significant = true;
        }
    }
    if (in.take(in.separator())) {
        // Whatever the locale's separator is, the buffer gets a point.
        buffer.push('.');
        while (in.takeDigit(digit)) {
            anyDigit = true;
            buffer.push(digit);
            // Each place up to and including the first nonzero digit lowers the exponent: "0.005"
            // ends at -3. After a significant digit, decimals leave it alone.
            if (!significant) {
                magnitude = saturatingAdd(magnitude, -1);
                if (digit != '0') {
                    significant = true;
                }
            }
        }
    }
    // Rejects a lone sign or separator, while "5." and ".5" pass with digits on one side.
    if (!anyDigit) {
        return false;
    }
    if (in.take("e") || in.take("E")) {
        buffer.push('e');
        const int exponentSign = in.takeSign();
        if (exponentSign < 0) {
            buffer.push('-');
        }
        std::int64_t exponent = 0;
        bool exponentDigit = false;
        while (in.takeDigit(digit)) {
            exponentDigit = true;
            buffer.push(digit);
            if (exponent < (std::int64_t{1} << 50)) { // saturates: the value is 0 or out of range
                exponent = exponent * 10 + (digit - '0');
            }
        }
        // An e must be followed by digits, so "2e" is not a number.
        if (!exponentDigit) {
            return false;
        }
        // "0.005e3" gives -3 + 3 = 0, matching its value of 5.
        magnitude = saturatingAdd(magnitude, exponentSign * exponent);
    }
    return true;
}

// The nearest double; nullopt beyond the double range.
std::optional<double> toDouble(const ScannedNumber& number) {
    double value = 0.0;
    const char* first = number.buffer.data();
    const char* last = first + number.buffer.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    // Every scanned character must be consumed, or the text is not taken as a number.
    if (end != last) {
        return std::nullopt;
    }
    if (error == std::errc::result_out_of_range) {
        // std::from_chars reports overflow and underflow with the same error, so the magnitude
        // decides: "1e-400" has -400 and becomes zero, "1e400" has 400 and fails. Testing the sign
        // is enough, as a value near 1 is not out of range.
        if (!number.significant || number.magnitude < 0) {
            return number.sign < 0 ? -0.0 : 0.0; // below the smallest subnormal
        }
        return std::nullopt;
    }
    if (error != std::errc{} || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A whole cell text: a number, or a fraction a/b of two, with blanks around.
struct ScannedText {
    ScannedNumber numerator;
    std::optional<ScannedNumber> denominator;
};

// Blanks are allowed around each number and around the slash but not inside a number. The second
// number takes its own sign, so "1/-2" is accepted, while "1/2/3" fails because text remains after
// the denominator.
std::optional<ScannedText> scanText(std::string_view text, std::string_view separator) {
    Scanner in(text, separator);
    ScannedText scanned;
    in.skipBlanks();
    if (!scanNumber(in, scanned.numerator)) {
        return std::nullopt;
    }
    in.skipBlanks();
    if (in.atEnd()) {
        return scanned;
    }
    if (!in.take("/")) {
        return std::nullopt;
    }
    in.skipBlanks();
    // emplace() builds the denominator in place and scanNumber() fills it; if that fails, the
    // half-filled result is discarded.
    if (!scanNumber(in, scanned.denominator.emplace())) {
        return std::nullopt;
    }
    in.skipBlanks();
    if (!in.atEnd()) {
        return std::nullopt;
    }
    return scanned;
}

// Pads to at least two digits: 5 gives "E+05", -12 gives "E-12" and 120 gives "E+120".
std::string writeExponent(int exponent) {
    std::string text = exponent < 0 ? "E-" : "E+";
    const int absolute = exponent < 0 ? -exponent : exponent;
    if (absolute < 10) {
        text.push_back('0');
    }
    std::array<char, 8> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), absolute);
    text.append(digits.data(), result.ptr);
    return text;
}

} // namespace

std::optional<double> textToNumber(std::string_view text, const NumberFormat& format) {
    const std::optional<ScannedText> scanned = scanText(text, format.decimalSeparator);
    if (!scanned) {
        return std::nullopt;
    }
    const std::optional<double> numerator = toDouble(scanned->numerator);
    // Covers two cases: a numerator out of range returns its nullopt, and a text without a slash
    // returns its value.
    if (!numerator || !scanned->denominator) {
        return numerator;
    }
    const std::optional<double> denominator = toDouble(*scanned->denominator);
    // The test applies to the converted value, so a denominator that underflows to zero is refused
    // too, as is negative zero.
    if (!denominator || *denominator == 0.0) {
        return std::nullopt;
    }
    const double quotient = *numerator / *denominator; // one correctly rounded division
    // Two finite numbers can still overflow when divided, as in 1e300/1e-300.
    if (!std::isfinite(quotient)) {
        return std::nullopt;
    }
    return quotient;
}

// Stops after scanning, so "1e999" is returned although textToNumber() refuses it. With a comma as
// separator, "1,5/2" gives "1.5" and "2".
std::optional<PlainNumberText> plainNumberText(std::string_view text, const NumberFormat& format) {
    const std::optional<ScannedText> scanned = scanText(text, format.decimalSeparator);
    if (!scanned) {
        return std::nullopt;
    }
    const auto plain = [](const ScannedNumber& number) {
        return std::string(number.buffer.data(), number.buffer.size());
    };
    PlainNumberText result{plain(scanned->numerator), {}};
    if (scanned->denominator) {
        result.denominator = plain(*scanned->denominator);
    }
    return result;
}

double convertCellText(std::string_view text, const NumberFormat& format) {
    const std::optional<double> value = textToNumber(text, format);
    if (!value) {
        throw SolveFailure("not a number");
    }
    return *value;
}

std::string numberToText(double value, const NumberFormat& format) {
    std::array<char, 64> buffer{};
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    // This form comes directly from std::to_chars and ignores the decimal separator. Infinities
    // and NaN go this way too, since the digit handling below needs a mantissa and an exponent.
    if (format.exact || !std::isfinite(value)) {
        const auto result = std::to_chars(first, last, value);
        return std::string(first, result.ptr);
    }
    if (value == 0.0) {
        return "0"; // negative zero too
    }
    // 15 significant digits, correctly rounded: "-d.ddddddddddddde+XX".
    constexpr int kDigits = 15;
    // The precision counts digits after the point, hence one less than kDigits: 1234.5 becomes
    // "1.23450000000000e+03".
    const auto result =
        std::to_chars(first, last, value, std::chars_format::scientific, kDigits - 1);
    std::string_view scientific(first, static_cast<std::size_t>(result.ptr - first));
    const bool negative = scientific.front() == '-';
    if (negative) {
        scientific.remove_prefix(1);
    }
    const std::size_t ePos = scientific.find('e');
    int exponent = 0;
    // Steps over a '+', which std::from_chars would reject; a '-' is left for it to read.
    std::from_chars(scientific.data() + ePos + 1 + (scientific[ePos + 1] == '+'),
                    scientific.data() + scientific.size(), exponent);
    std::string digits;
    // Joins the digits without the point, at index 1, so 1234.5 leaves "12345" once the trailing
    // zeros are dropped. At least one digit stays.
    digits.push_back(scientific[0]);
    digits.append(scientific.substr(2, ePos - 2));
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    std::string text = negative ? "-" : "";
    // The exponent is read after rounding, so 999999999999999.9 counts as 1E+15 and takes the
    // exponent form, while 0.0001, at -4, is still written out.
    if (exponent < -4 || exponent >= kDigits) {
        text.push_back(digits[0]);
        if (digits.size() > 1) {
            text += format.decimalSeparator;
            text.append(digits, 1);
        }
        text += writeExponent(exponent);
    } else if (exponent >= 0) {
        // An exponent of 3 means four integer digits: "12345" splits into "1234" and "5", and "12"
        // is padded with two zeros to "1200".
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            text += digits;
            text.append(integerDigits - digits.size(), '0');
        } else {
            text.append(digits, 0, integerDigits);
            text += format.decimalSeparator;
            text.append(digits, integerDigits);
        }
    } else {
        text.push_back('0');
        text += format.decimalSeparator;
        // The zeros between the separator and the first significant digit: 0.00123 has exponent -3
        // and needs two.
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    }
    return text;
}

// 24 characters hold any 64-bit value with its sign, which takes at most 20.
std::string integerText(long long value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

} // namespace kova
