// SPDX-License-Identifier: GPL-2.0-or-later
// A system whose cells hold a parameter, discussed by cases for the fractions mode: the cells
// read as polynomials, the discussion worked out exactly, and the report an exam answer gives.
#pragma once

#include "solvers/algebra/parametric_analysis.h"
#include "solvers/number_text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kova {

struct ParametricSystem {
    std::string letter;
    // With steps, for a square system: how Det A is worked out (Sarrus, expansion, …).
    std::vector<std::string> determinantSteps;
    // With steps: every answer holds the minors that show its ranks.
    bool withSteps = false;
    int equations = 0;
    int unknowns = 0;
    algebra::SystemDiscussion discussion;
};

// The cells read as polynomials in their letter, as the algebra module takes them. Raises as
// discussParametricSystem().
struct ReadRows {
    std::string letter;
    algebra::PolynomialRows rows;
};
ReadRows readRows(const std::vector<std::vector<std::string>>& cells, const NumberFormat& format);

// "a ≠ −2", "a no es raíz de a³ − a − 1" (once a factor): the general case's condition.
std::vector<std::string> exclusionsOf(const std::string& a,
                                      const std::vector<algebra::CriticalValue>& critical);

// True where some cell of the rows holds a letter that may be a parameter.
bool hasParameter(const std::vector<std::vector<std::string>>& cells);

// The system of `cells` (coefficients then the right-hand side, every row as long, at least two
// columns) discussed by cases. Raises ParameterRefused with the user's message where the cells
// cannot be discussed, SolveFailure where a cell is no polynomial, FractionLimitExceeded past
// the digit limit.
ParametricSystem discussParametricSystem(const std::vector<std::vector<std::string>>& cells,
                                         const NumberFormat& format, bool withSteps = false);

// The report after the typed matrix: the determinant and where it vanishes (square systems) or
// the general reduced form (others), then one block a case, the general one first. `labels`
// holds one label line per unknown ("x[1] =").
std::vector<std::string> parametricReportLines(const ParametricSystem& system,
                                               const std::vector<std::string>& labels,
                                               const NumberFormat& format);

// A square matrix of the determinants grid with a parameter.
struct ParametricMatrix {
    std::string letter;
    std::vector<std::string> determinantSteps; // with steps

    int order = 0;
    algebra::MatrixDiscussion discussion;
};

// Raises as discussParametricSystem().
ParametricMatrix discussParametricMatrix(const std::vector<std::vector<std::string>>& cells,
                                         const NumberFormat& format, bool withSteps = false);

// After "Det A = " and the expanded determinant: its factors and where it vanishes; with
// `inverse`, the rank by cases and the inverse for almost every value.
std::vector<std::string> parametricMatrixLines(const ParametricMatrix& matrix, bool inverse,
                                               const NumberFormat& format);

// How a critical value is named: "a = −2", "a = 1 + √3", "a ≈ 1,3247, raíz de a³ − a − 1"
// (report, with the user's decimal separator), or "a = -2", "a = 1 + sqrt(3)" and, for a root of
// a factor of degree 3 or more, "a^3 - a - 1 = 0" (ASCII).
std::string criticalValueText(const std::string& letter, const algebra::CriticalValue& value,
                              const NumberFormat& format);
std::string criticalValueAscii(const std::string& letter, const algebra::CriticalValue& value);

} // namespace kova
