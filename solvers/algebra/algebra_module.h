// SPDX-License-Identifier: GPL-2.0-or-later
// The exact algebra room as a module: FLINT and Arb (with NTL under them) take milliseconds to
// load, so a program opens them with the first exact solve or discussion rather than at start.
// The module hands over its entry points in one table.
#pragma once

#include "solvers/algebra/determinant_steps.h"
#include "solvers/algebra/eigen_analysis.h"
#include "solvers/algebra/eigen_discussion.h"
#include "solvers/algebra/parametric_analysis.h"
#include "solvers/algebra/rational_rref.h"

namespace kova::algebra {

struct Entry {
    SystemDiscussion (*discussSystem)(const PolynomialRows& rows, const std::string& letter,
                                      bool withMinors);
    MatrixDiscussion (*discussMatrix)(const PolynomialRows& rows, const std::string& letter);
    ReducedRows (*reducedRowEchelonForm)(const std::vector<std::vector<std::string>>& rows);
    std::vector<std::string> (*determinantSteps)(const PolynomialRows& rows,
                                                 const std::string& letter);
    EigenAnalysis (*analyseEigen)(const std::vector<std::vector<std::string>>& rows,
                                  bool withSteps);
    EigenDiscussion (*discussEigen)(const PolynomialRows& rows, const std::string& letter);
};

using EntryFunction = const Entry* (*)();
inline constexpr char kEntryName[] = "kova_algebra_entry";

} // namespace kova::algebra
