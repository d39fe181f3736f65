// SPDX-License-Identifier: GPL-2.0-or-later
// The eigenvalues and the diagonalisation of a determinant's matrix, as the report gives them
// after its value when the user asks for them (with fractions): worked out exactly for a matrix
// of numbers, discussed by cases for a matrix with a parameter.
#pragma once

#include "solvers/algebra/eigen_analysis.h"
#include "solvers/exact_analysis.h"
#include "solvers/number_text.h"

#include <functional>
#include <string>
#include <vector>

namespace kova {

// The analysis of a square matrix of number cells. Raises SolveFailure where a cell is no number,
// FractionLimitExceeded past the digit limit, ParameterRefused where the algebra module cannot be
// opened.
algebra::EigenAnalysis analyseEigenExactly(const TextMatrix& cells, const NumberFormat& format,
                                           bool withSteps);

// "p(λ) = |A − λ·I| = …" to the verdict and P, D, P⁻¹ (Q for a symmetric matrix); with steps,
// how p(λ) and its roots were found and each A − λ·I reduced.
std::vector<std::string> eigenReportLines(const algebra::EigenAnalysis& analysis,
                                          const NumberFormat& format);

// How a verdict writes its names: the matrix ("A", "$A$"), the reals and the complex numbers
// ("ℝ", "$\\mathbb{R}$") and an eigenvalue ("λ = 2", "$\\lambda = 2$").
struct VerdictNotation {
    std::string matrix;
    std::string reals;
    std::string complexes;
    std::function<std::string(const algebra::Eigenvalue&)> value;
};

// The verdict's sentences: diagonalisable with its reason, or the first value where the
// multiplicities differ, over ℝ and, with complex values, over ℂ.
std::vector<std::string> verdictSentences(const algebra::EigenAnalysis& analysis,
                                          const VerdictNotation& notation);

// The lines after a determinant's value: those above for number cells, the discussion by cases
// for cells with a parameter. Raises as analyseEigenExactly().
std::vector<std::string> eigenLines(const TextMatrix& cells, const NumberFormat& format,
                                    bool withSteps);

} // namespace kova
