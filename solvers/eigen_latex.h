// SPDX-License-Identifier: GPL-2.0-or-later
// The eigenvalues and the diagonalisation of a matrix of numbers as LaTeX source (amsmath), for
// "Copiar como LaTeX" and kova-solve --latex with "Autovalores y diagonalización" on.
#pragma once

#include "solvers/algebra/eigen_analysis.h"
#include "solvers/number_text.h"

#include <string>

namespace kova {

// p(λ) expanded and factored, the eigenvalues with their multiplicities, each real one's
// eigenspace, the verdict as sentences, and P, D, P^{-1} and Q where the analysis has them.
std::string eigenLatex(const algebra::EigenAnalysis& analysis, const NumberFormat& format);

} // namespace kova
