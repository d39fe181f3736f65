// SPDX-License-Identifier: GPL-2.0-or-later
// Cells with a parameter: a small recursive-descent reader of sums, products, powers and
// parentheses over numbers and one letter. Our own, as no library reads a student's notation
// ("2a", "a²", "3a/2", the decimal comma); the numbers inside go through the cell rules.
#include "solvers/cell_polynomial.h"

#include <algorithm>
#include <array>

namespace kova {

namespace {

using Coefficients = std::vector<Fraction>;

// Each of these takes two bytes in UTF-8, so a match is made by prefix and the cursor moves by the
// letter's size, not by one.
constexpr std::array<std::string_view, 4> kGreekLetters{"λ", "μ", "α", "β"};

// Superscript digits as their value, in UTF-8; -1 for anything else.
int superscriptDigit(std::string_view text, std::size_t& length) {
    // ¹, ² and ³ take two bytes in UTF-8 and the other digits three, hence the `length` handed
    // back; it stays untouched when nothing matches.
    static constexpr std::array<std::string_view, 10> digits{"⁰", "¹", "²", "³", "⁴",
                                                             "⁵", "⁶", "⁷", "⁸", "⁹"};
    for (int d = 0; d < 10; ++d) {
        if (text.starts_with(digits[static_cast<std::size_t>(d)])) {
            length = digits[static_cast<std::size_t>(d)].size();
            return d;
        }
    }
    return -1;
}

// e and E are left out because they introduce the exponent of a number, as in "2e3".
bool isAsciiLetter(char c) {
    return ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && c != 'e' && c != 'E';
}

// The parameter letter at the start of `text`, or empty.
std::string_view letterAt(std::string_view text) {
    if (!text.empty() && isAsciiLetter(text.front())) {
        return text.substr(0, 1);
    }
    for (const std::string_view greek : kGreekLetters) {
        if (text.starts_with(greek)) {
            return greek;
        }
    }
    return {};
}

// "tiene dos parámetros, a y b: …", with "e" before a letter read as the vowel i ("x e y").
std::string twoParameters(std::string_view first, std::string_view second) {
    const bool vowelI = second == "i" || second == "I" || second == "y" || second == "Y";
    return "tiene dos parámetros, " + std::string(first) + (vowelI ? " e " : " y ") +
           std::string(second) + ": solo se puede discutir uno.";
}

// Keeps the rule the other functions rely on: the last coefficient is not 0, and the zero
// polynomial is the empty vector. So "a − a" goes from {0, 0} to {}, and size() − 1 is the true
// degree of anything else.
void trim(Coefficients& p) {
    while (!p.empty() && p.back() == 0) {
        p.pop_back();
    }
}

Coefficients sum(Coefficients a, const Coefficients& b, int sign) {
    a.resize(std::max(a.size(), b.size()));
    for (std::size_t i = 0; i < b.size(); ++i) {
        a[i] += sign * b[i];
    }
    trim(a);
    return a;
}

// Coefficients of equal total power are gathered: (a+1)(a−2) is {1, 1} by {−2, 1}, giving {−2, −1,
// 1}, that is a² − a − 2. The empty case is handled first because the size formula would wrap
// around for two zero polynomials.
Coefficients product(const Coefficients& a, const Coefficients& b) {
    if (a.empty() || b.empty()) {
        return {};
    }
    Coefficients c(a.size() + b.size() - 1);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            c[i + j] += a[i] * b[j];
        }
    }
    trim(c);
    return c;
}

// Reads one cell in a single pass. expression() splits at signs, term() at products and quotients,
// power() takes an exponent and primary() a parenthesis, the letter or a number; each moves `pos_`
// past what it used and returns trimmed coefficients from the constant up. `letter_` is fixed by
// the first letter met. The text and the format are not copied, so both must outlive the reader,
// and an object serves for one read() only, as the cursor is never reset.
class Reader {
public:
    Reader(std::string_view text, const NumberFormat& format, int row, int column)
        : text_(text), format_(format),
          cell_("La celda (" + integerText(row) + ", " + integerText(column) + ")") {}

    CellPolynomial read() {
        Coefficients value = expression();
        skipBlanks();
        // expression() simply stops at what it cannot use, so leftovers such as the ")" of "a)" or
        // the 2 of "a2" are caught here.
        if (pos_ != text_.size()) {
            syntaxError();
        }
        for (Fraction& c : value) {
            checkedFraction(c);
        }
        return {letter_, std::move(value)};
    }

private:
    std::string_view rest() const { return text_.substr(pos_); }

    void skipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) {
            ++pos_;
        }
    }

    // Blanks are skipped even when the token is not there, so a false result may still have moved
    // the cursor, though never past anything but blanks.
    bool accept(std::string_view token) {
        skipBlanks();
        if (rest().starts_with(token)) {
            pos_ += token.size();
            return true;
        }
        return false;
    }

    // +1 or -1 for a sign at the cursor (taken), 0 for none.
    int sign() {
        if (accept("+")) {
            return 1;
        }
        if (accept("-") || accept("−")) {
            return -1;
        }
        return 0;
    }

    [[noreturn]] void syntaxError() const {
        throw ParameterRefused(cell_ + " no es un número ni un polinomio en un parámetro.");
    }

    [[noreturn]] void refuse(const std::string& reason) const {
        throw ParameterRefused(cell_ + " " + reason);
    }

    std::string parameterName() const { return letter_.empty() ? "el parámetro" : letter_; }

    // A leading sign applies to the whole first term, after its powers: "-a²" is −(a²). Only one
    // sign is taken between terms, so "2+-a" ends as a syntax error in number().
    Coefficients expression() {
        int s = sign();
        Coefficients value = term();
        if (s < 0) {
            value = sum({}, value, -1);
        }
        while ((s = sign()) != 0) {
            value = sum(std::move(value), term(), s);
        }
        return value;
    }

    // Tells whether a product without a sign follows, as in "2a" or "2(a+1)". A digit does not
    // count.
    bool startsFactor() {
        skipBlanks();
        const std::string_view r = rest();
        return !r.empty() && (r.front() == '(' || !letterAt(r).empty());
    }

    // Works from left to right with equal rank for every operator, the unwritten product included:
    // "3a/2" is (3a)/2, and "1/2a" is (1/2)·a, with coefficients {0, 1/2}.
    Coefficients term() {
        Coefficients value = power();
        for (;;) {
            if (accept("*") || accept("·") || accept("×")) {
                value = product(value, power());
            } else if (accept("/")) {
                // The divisor is judged after trimming, so "(a−a+2)" passes as the constant 2. An
                // empty divisor is zero and must be refused before front() is used below.
                const Coefficients divisor = power();
                if (divisor.size() > 1) {
                    refuse("tiene " + parameterName() +
                           " en un denominador: solo se pueden discutir polinomios.");
                }
                if (divisor.empty()) {
                    throw ParameterRefused(cell_ + " divide por cero.");
                }
                for (Fraction& c : value) {
                    c /= divisor.front();
                }
            } else if (startsFactor()) {
                value = product(value, power());
            } else {
                break;
            }
            // Checked after each factor, so "a^7 − a^7" is refused although the terms would
            // cancel.
            checkDegree(value);
        }
        return value;
    }

    void checkDegree(const Coefficients& value) const {
        if (static_cast<int>(value.size()) - 1 > kMaxCellDegree) {
            refuse("tiene grado " + integerText(static_cast<int>(value.size()) - 1) + " en " +
                   parameterName() + ": cada celda puede llegar como mucho al grado " +
                   integerText(kMaxCellDegree) + ".");
        }
    }

    // The exponent after '^' or in superscript digits; nullopt-like -1 where there is none.
    int exponent() {
        skipBlanks();
        std::size_t length = 0;
        if (superscriptDigit(rest(), length) >= 0) {
            int value = 0;
            int digit = 0;
            while ((digit = superscriptDigit(rest(), length)) >= 0) {
                value = std::min(value * 10 + digit, 1000);
                pos_ += length;
            }
            return value;
        }
        if (!accept("^")) {
            // Distinct from a written exponent 0, which makes the power 1.
            return -1;
        }
        const bool parenthesised = accept("(");
        const int s = sign();
        skipBlanks();
        const std::size_t start = pos_;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            ++pos_;
        }
        const std::string_view digits = text_.substr(start, pos_ - start);
        if (digits.empty()) {
            syntaxError();
        }
        skipBlanks();
        const std::string_view r = rest();
        // Looked at before the sign and the closing parenthesis, so that "a^(1/2)" gets this
        // message and not the syntax error; "a^(-1/2)" gets it too.
        if (r.starts_with(".") || r.starts_with(",") || r.starts_with("/")) {
            refuse("tiene una potencia fraccionaria de " + parameterName() +
                   ": solo se pueden discutir polinomios.");
        }
        if (s < 0) {
            refuse("tiene una potencia negativa de " + parameterName() +
                   ": solo se pueden discutir polinomios.");
        }
        if (parenthesised && !accept(")")) {
            syntaxError();
        }
        int value = 0;
        for (const char d : digits) {
            value = std::min(value * 10 + (d - '0'), 1000);
        }
        return value;
    }

    // The exponent belongs to the one primary before it: "2a²" is 2·(a²), since term() multiplies
    // the 2 in separately. A second "^" is left unread and ends as a syntax error.
    Coefficients power() {
        Coefficients base = primary();
        const int n = exponent();
        if (n < 0) {
            return base;
        }
        // A base with the letter has at least degree n after this power, so the refusal is certain
        // and comes before any multiplying. The placeholder of n + 1 coefficients makes the
        // message say degree n: 50 for "(a+1)^50".
        if (base.size() > 1 && n > kMaxCellDegree) {
            checkDegree(Coefficients(static_cast<std::size_t>(n) + 1, 1));
        }
        // Starting from 1 gives the answer for n = 0, whatever the base. A zero base empties the
        // value at the first product and ends the loop.
        Coefficients value{Fraction(1)};
        for (int i = 0; i < n && !value.empty(); ++i) {
            value = product(value, base);
            checkDegree(value);
            // checkDegree() cannot stop a constant, whose size stays 1 while its digits grow.
            if (base.size() == 1) {
                checkedFraction(value.front()); // a constant power past the limit stops here
            }
        }
        return value;
    }

    Coefficients primary() {
        skipBlanks();
        if (accept("(")) {
            // Far beyond what a cell needs; deeper nesting would only wear down the stack.
            constexpr int kMaxNesting = 64;
            // Counts parentheses open at once, not in total: 64 levels pass and the 65th is
            // refused. It is not restored on a throw, which ends the whole read.
            if (++depth_ > kMaxNesting) {
                syntaxError();
            }
            Coefficients inner = expression();
            if (!accept(")")) {
                syntaxError();
            }
            --depth_;
            return inner;
        }
        const std::string_view letter = letterAt(rest());
        if (!letter.empty()) {
            // Letters are compared exactly, so "a" and "A" in one cell are two parameters.
            if (letter_.empty()) {
                letter_ = std::string(letter);
            } else if (letter_ != letter) {
                refuse(twoParameters(letter_, letter));
            }
            pos_ += letter.size();
            // The letter itself as a polynomial: 0 + 1·a.
            return {Fraction(0), Fraction(1)};
        }
        return number();
    }

    // Digits with the separator and an exponent, read by the cell rules.
    Coefficients number() {
        const std::size_t start = pos_;
        const auto digitAt = [&](std::size_t i) {
            return i < text_.size() && text_[i] >= '0' && text_[i] <= '9';
        };
        // Both separators are taken here: the cell rules then refuse the one the user's notation
        // does not use, as they do in a plain number.
        for (;;) {
            if (digitAt(pos_) || rest().starts_with(".") || rest().starts_with(",")) {
                ++pos_;
            } else if (!format_.decimalSeparator.empty() &&
                       rest().starts_with(format_.decimalSeparator)) {
                // The test for an empty separator above is needed: every text starts with the
                // empty one, and advancing by its size 0 would loop forever.
                pos_ += format_.decimalSeparator.size();
            } else {
                break;
            }
        }
        if (pos_ == start) {
            syntaxError();
        }
        // An exponent only where digits follow the e: "2e3", "2e-3"; never the letter e.
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            // Looks ahead without moving the cursor. In "2e" the e stays unread, and as letterAt()
            // does not accept it either, the cell ends as a syntax error.
            std::size_t at = pos_ + 1;
            if (at < text_.size() && (text_[at] == '+' || text_[at] == '-')) {
                ++at;
            }
            if (digitAt(at)) {
                pos_ = at;
                while (digitAt(pos_)) {
                    ++pos_;
                }
            }
        }
        Coefficients p;
        try {
            // The slice is passed on whole, so a text like "1.2.3" is left to exactCellValue() to
            // judge. A SolveFailure from it is replaced by the message that names the cell.
            p.push_back(exactCellValue(text_.substr(start, pos_ - start), format_));
        } catch (const SolveFailure&) {
            syntaxError();
        }
        // A typed 0 becomes the empty vector, the form in which term() recognises a division by
        // zero.
        trim(p);
        return p;
    }

    std::string_view text_;
    const NumberFormat& format_;
    std::string cell_;
    std::size_t pos_ = 0;
    int depth_ = 0;
    std::string letter_;
};

} // namespace

// Trying every byte is sound in UTF-8, where no Greek letter can match from the middle of another
// character. A true result does not mean that the cell can be read: "ab" gives true and is refused
// later.
bool mentionsParameter(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!letterAt(text.substr(i)).empty()) {
            return true;
        }
    }
    return false;
}

CellPolynomial readCellPolynomial(std::string_view text, const NumberFormat& format, int row,
                                  int column) {
    return Reader(text, format, row, column).read();
}

PolynomialGrid readPolynomialGrid(const std::vector<std::vector<std::string>>& cells,
                                  const NumberFormat& format) {
    PolynomialGrid grid;
    for (std::size_t r = 0; r < cells.size(); ++r) {
        // The reference stays valid because `grid.cells` grows only at the start of the next row.
        std::vector<CellPolynomial>& row = grid.cells.emplace_back();
        for (std::size_t c = 0; c < cells[r].size(); ++c) {
            const int rowNumber = static_cast<int>(r) + 1;
            const int columnNumber = static_cast<int>(c) + 1;
            CellPolynomial cell = readCellPolynomial(cells[r][c], format, rowNumber, columnNumber);
            // Cells without a letter fit any grid. The first letter in row order sets the grid's,
            // so the message names the later cell that disagrees.
            if (!cell.letter.empty() && !grid.letter.empty() && cell.letter != grid.letter) {
                throw ParameterRefused("La celda (" + integerText(rowNumber) + ", " +
                                       integerText(columnNumber) + ") " +
                                       twoParameters(grid.letter, cell.letter));
            }
            if (grid.letter.empty()) {
                grid.letter = cell.letter;
            }
            row.push_back(std::move(cell));
        }
    }
    return grid;
}

} // namespace kova
