// SPDX-License-Identifier: GPL-2.0-or-later
// The texts of a characteristic polynomial with a parameter and of A − λ·I, in the report's
// notation (λ), in ASCII (x) and in LaTeX (\lambda). Inside solvers/algebra/ only.
#pragma once

#include "solvers/algebra/characteristic_split.h"
#include "solvers/algebra/parametric_analysis.h"

#include <string>
#include <vector>

namespace kova::algebra {

// |A − λ·I| expanded from its coefficients (λ⁰ up): "−λ³ + (a + 4)·λ² − (4·a + 3)·λ + 3·a".
Expression characteristicText(const std::vector<ParameterPolynomial>& coefficients,
                              const std::string& letter);
// (−1)ⁿ times the product of the roots' factors: "−(λ − 1)²·(λ − a)", "λ·(λ − a − 1)".
Expression splitText(const std::vector<LinearRoot>& roots, int order, const std::string& letter);
// A − λ·I for λ as written: "A − I", "A − 2·I", "A + 3·I", "A − (a + 1)·I", "A" for 0.
Expression shiftedText(const Expression& value);

} // namespace kova::algebra
