// SPDX-License-Identifier: GPL-2.0-or-later
// The steps of a determinant with a parameter, as report lines (inside the algebra module).
#pragma once

#include "solvers/algebra/parametric_analysis.h"

#include <string>
#include <vector>

namespace kova::algebra {

// "Regla de Sarrus:", "Det A = a·a·a + …", "Det A = a³ − 3·a + 2"; order 2 by its formula,
// orders from 4 by the expansion along the row or column with the most zeros, with each minor.
std::vector<std::string> determinantSteps(const PolynomialRows& rows, const std::string& letter);
// The same for another determinant: `name` where those say "Det A" ("|A − λ·I|"), its minors
// named after `minorName` ("|M1,2|").
std::vector<std::string> determinantSteps(const PolynomialRows& rows, const std::string& letter,
                                          const std::string& name, const std::string& minorName);

} // namespace kova::algebra
