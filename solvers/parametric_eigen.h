// SPDX-License-Identifier: GPL-2.0-or-later
// The diagonalisation of a determinants grid's matrix with a parameter, discussed by cases: the
// lines the report adds after the determinant when the eigenvalues are asked for.
#pragma once

#include "solvers/algebra/eigen_discussion.h"
#include "solvers/number_text.h"

#include <string>
#include <vector>

namespace kova {

// The square matrix of `cells` discussed. Raises as discussParametricMatrix().
algebra::EigenDiscussion discussParametricEigen(const std::vector<std::vector<std::string>>& cells,
                                                const NumberFormat& format);

// "p(λ) = |A − λ·I| = …", the eigenvalues, and each case with its verdict, the general one
// first, then the values of `letter` where A diagonalises; one sentence where p(λ) does not
// split into factors of degree 1 in λ.
std::vector<std::string> parametricEigenReportLines(const algebra::EigenDiscussion& discussion,
                                                    const std::string& letter,
                                                    const NumberFormat& format);

// Both of the above. Raises as discussParametricMatrix().
std::vector<std::string> parametricEigenLines(const std::vector<std::vector<std::string>>& cells,
                                              const NumberFormat& format);

} // namespace kova
