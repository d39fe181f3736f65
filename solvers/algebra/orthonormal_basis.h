// SPDX-License-Identifier: GPL-2.0-or-later
// An orthonormal basis of an eigenspace of a symmetric matrix, exactly: Gram-Schmidt in the
// eigenvalue's field, then each vector divided by its length, written with square roots
// ("1/√2", "(1 + √5)/√(10 + 2·√5)"). Inside solvers/algebra/ only.
#pragma once

#include "solvers/algebra/parametric_analysis.h"
#include "solvers/algebra/quadratic_field.h"

#include <vector>

namespace kova::algebra {

// `basis`: real vectors of Q(√d) (d > 0 or the rationals), linearly independent.
std::vector<std::vector<Expression>> orthonormalBasis(const QuadraticField& field,
                                                      const std::vector<SurdVector>& basis);

} // namespace kova::algebra
