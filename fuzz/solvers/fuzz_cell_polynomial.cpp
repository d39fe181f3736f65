// SPDX-License-Identifier: GPL-2.0-or-later
// Fuzzes the reading of a cell with a parameter. The first byte picks the decimal separator; the
// rest is the cell text. Any text gives a polynomial of degree at most 6 in one letter, with
// every coefficient within the digit limit, or a refusal that names the cell; a plain number
// reads as the constant the exact reading gives.
#include "fuzz/fuzz_check.h"
#include "fuzz/solvers/cell_input.h"
#include "solvers/cell_polynomial.h"
#include "solvers/failure.h"
#include "solvers/fraction.h"

#include <cstdint>
#include <optional>

using kova::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = kova::fuzz::cellInput(data, size);
    if (!input) {
        return 0;
    }
    const auto& [format, text] = *input;
    std::optional<kova::CellPolynomial> cell;
    try {
        cell = kova::readCellPolynomial(text, format, 1, 1);
    } catch (const kova::ParameterRefused& refusal) {
        check(std::string_view(refusal.what()).starts_with("La celda (1, 1) "));
        return 0;
    } catch (const kova::FractionLimitExceeded&) {
        return 0;
    }
    check(cell->degree() <= kova::kMaxCellDegree);
    check(cell->coefficients.empty() || cell->coefficients.back() != 0);
    for (const kova::Fraction& c : cell->coefficients) {
        check(&kova::checkedFraction(c) == &c);
    }
    check(cell->letter.empty() == (cell->degree() <= 0 && !kova::mentionsParameter(text)));
    if (!kova::mentionsParameter(text) && kova::textToNumber(text, format)) {
        try {
            const kova::Fraction exact = kova::exactCellValue(text, format);
            check(exact == 0 ? cell->coefficients.empty()
                             : cell->coefficients.size() == 1 && cell->coefficients[0] == exact);
        } catch (const kova::FractionLimitExceeded&) {
        }
    }
    return 0;
}
