// Fuzzes the exact reading of cell texts for the fractions mode. The first byte picks the
// decimal separator; the rest is the cell text. What the standard conversion rejects must fail
// the same way; what it accepts is either past the digit limit or a fraction within it, close
// to the double, whose text reads back as the same fraction.
#include "fuzz/fuzz_check.h"
#include "fuzz/solvers/cell_input.h"
#include "solvers/failure.h"
#include "solvers/fraction.h"

#include <cmath>
#include <cstdint>
#include <optional>

using kova::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = kova::fuzz::cellInput(data, size);
    if (!input) {
        return 0;
    }
    const auto& [format, text] = *input;

    const std::optional<double> standard = kova::textToNumber(text, format);
    std::optional<kova::Fraction> exact;
    try {
        exact = kova::exactCellValue(text, format);
    } catch (const kova::SolveFailure&) {
        check(!standard);
        return 0;
    } catch (const kova::FractionLimitExceeded&) {
        check(standard.has_value());
        return 0;
    }
    check(standard.has_value());
    check(&kova::checkedFraction(*exact) == &*exact);
    // a/b is two roundings and a division in doubles: within a few units of the last place.
    const double nearest = exact->get_d();
    check(std::abs(nearest - *standard) <= std::abs(*standard) * 1e-15);

    kova::Fraction back(kova::fractionText(*exact));
    back.canonicalize();
    check(back == *exact);
    return 0;
}
