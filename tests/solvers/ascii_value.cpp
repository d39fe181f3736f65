// SPDX-License-Identifier: GPL-2.0-or-later
// A recursive descent over sums, products, powers and atoms.
#include "ascii_value.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <utility>

namespace kova::test {

namespace {

// Works out the exact rational value of a text while parsing it, going from sum through product
// and power to atom, and back to sum inside brackets. The functions share the cursor pos_, which
// is not reset, so an object serves for one result() call. Unreadable text is reported through
// GoogleTest expectations, so this has to run inside a test.
class Evaluate {
public:
    Evaluate(std::string text, std::string letter, mpq_class value)
        : text_(std::move(text)), letter_(std::move(letter)), value_(std::move(value)) {}

    mpq_class result() {
        mpq_class v = sum();
        // A complete sum followed by more text fails here: "2)" stops at 1 of 2.
        EXPECT_EQ(pos_, text_.size()) << text_;
        return v;
    }

private:
    void blanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ') {
            ++pos_;
        }
    }
    bool take(char c) {
        blanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    mpq_class sum() {
        // The sign covers the whole first product: "-a^2+1" at 3 is -9+1 = -8. The explicit
        // mpq_class gives both branches one type, as gmpxx's minus yields an expression object.
        mpq_class v = take('-') ? mpq_class(-product()) : product();
        for (;;) {
            if (take('+')) {
                v += product();
            } else if (take('-')) {
                v -= product();
            } else {
                return v;
            }
        }
    }
    mpq_class product() {
        mpq_class v = power();
        for (;;) {
            if (take('*')) {
                v *= power();
            } else if (take('/')) {
                v /= power();
            } else {
                return v;
            }
        }
    }
    mpq_class power() {
        mpq_class base = atom();
        if (take('^')) {
            const mpq_class exponent = atom();
            mpq_class v = 1;
            // Starting from 1, "2^3" multiplies three times to 8, and an exponent of 0 gives 1.
            for (int i = 0; i < exponent.get_num().get_si(); ++i) {
                v *= base;
            }
            return v;
        }
        return base;
    }
    mpq_class atom() {
        blanks();
        if (take('(')) {
            mpq_class v = sum();
            EXPECT_TRUE(take(')')) << text_;
            return v;
        }
        // Compared as a whole string, so a letter of several UTF-8 bytes is matched in one step.
        if (text_.compare(pos_, letter_.size(), letter_) == 0) {
            pos_ += letter_.size();
            return value_;
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
        EXPECT_GT(pos_, start) << text_ << " at " << start;
        return mpq_class(mpz_class(text_.substr(start, pos_ - start)));
    }

    std::string text_, letter_;
    mpq_class value_;
    std::size_t pos_ = 0;
};

} // namespace

mpq_class valueOf(const std::string& text, const std::string& letter, const mpq_class& value) {
    return Evaluate(text, letter, value).result();
}

mpq_class at(const algebra::Expression& e, const std::string& letter, const mpq_class& value) {
    return valueOf(e.ascii, letter, value);
}

} // namespace kova::test
