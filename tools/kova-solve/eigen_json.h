// SPDX-License-Identifier: GPL-2.0-or-later
// The eigenvalues in the batch solver's JSON: what "Autovalores y diagonalización" writes, as
// keys a grading script reads, every exact value in ASCII ("(5 + sqrt(33))/2", "1 + 2*I").
#pragma once

#include "solvers/algebra/eigen_analysis.h"
#include "solvers/algebra/eigen_discussion.h"

#include <nlohmann/json.hpp>

#include <string>

namespace kova {

// The characteristic polynomial, the eigenvalues with their multiplicities and eigenspaces, the
// verdicts over ℝ and ℂ, and P, D, P⁻¹ and Q where the analysis has them, added to a square
// matrix's object.
void addEigenAnalysis(nlohmann::ordered_json& object, const algebra::EigenAnalysis& analysis);

// The discussion by cases of a matrix with the parameter `letter`: the polynomial, whether it
// splits, and where it does, its factors and each case's eigenvalues and verdict.
nlohmann::ordered_json eigenDiscussionObject(const algebra::EigenDiscussion& discussion,
                                             const std::string& letter);

} // namespace kova
