// SPDX-License-Identifier: GPL-2.0-or-later
// A discussion by cases as LaTeX source (amsmath), for "Copiar como LaTeX" and kova-solve --latex.
#pragma once

#include "solvers/algebra/eigen_discussion.h"
#include "solvers/parametric_system.h"

#include <string>
#include <vector>

namespace kova {

// The augmented matrix, Det A factored (square systems), and the cases in one "cases" display.
// `names` are the unknowns in LaTeX ("x_{1}").
std::string parametricSystemLatex(const ParametricSystem& system,
                                  const std::vector<std::string>& names);

// The determinant, expanded and factored; with `inverse`, the rank by cases and A⁻¹.
std::string parametricMatrixLatex(const ParametricMatrix& matrix, bool inverse);

// p(λ) expanded and factored, the eigenvalues, each case's multiplicities, ranks and verdict,
// and where A diagonalises in one "cases" display; one sentence where p(λ) does not split.
std::string parametricEigenLatex(const algebra::EigenDiscussion& discussion,
                                 const std::string& letter);

} // namespace kova
