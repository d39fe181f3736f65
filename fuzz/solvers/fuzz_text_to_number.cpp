// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzzes text -> number and back. The first byte picks the decimal separator; the rest is the
// cell text. Checks that what is accepted is finite and survives both ways of writing it.
#include "fuzz/fuzz_check.h"
#include "fuzz/solvers/cell_input.h"
#include "solvers/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

using kova::fuzz::check;

namespace {

bool onlyNumberCharacters(std::string_view text, std::string_view separator) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (text.substr(i, separator.size()) == separator) {
            i += separator.size() - 1;
        } else if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == 'E')) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = kova::fuzz::cellInput(data, size);
    if (!input) {
        return 0;
    }
    const auto& [format, text] = *input;

    const auto value = kova::textToNumber(text, format);
    if (!value) {
        return 0;
    }
    check(std::isfinite(*value));

    const std::string written = kova::numberToText(*value, format);
    check(!written.empty() && written.size() <= 32);
    check(onlyNumberCharacters(written, format.decimalSeparator));
    const auto back = kova::textToNumber(written, format);
    check(back.has_value());
    // 15 significant digits: within a few units of the 15th digit.
    check(std::abs(*back - *value) <=
          std::abs(*value) * 1e-14 + std::numeric_limits<double>::denorm_min());

    kova::NumberFormat exact;
    exact.exact = true;
    const auto exactBack = kova::textToNumber(kova::numberToText(*value, exact), exact);
    check(exactBack.has_value());
    check(*exactBack == *value && std::signbit(*exactBack) == std::signbit(*value));
    return 0;
}
