// SPDX-License-Identifier: GPL-2.0-or-later
// The sentences with which an exact report answers as an exam does: the Rouché–Frobenius
// conclusion, the impossible equation of an incompatible system, the general solution as a
// vector with its parameters' set, and one minus sign (U+2212) throughout; approximate values and
// matrices of exact expressions as the reports write them.
#pragma once

#include "solvers/algebra/parametric_analysis.h"
#include "solvers/number_text.h"
#include "solvers/row_steps.h"

#include <string>
#include <string_view>
#include <vector>

namespace kova {

// The items one after another with `separator` between them.
std::string joinedText(const std::vector<std::string>& items, std::string_view separator);
// "a, b y c" for `last` " y ": commas between the items, `last` before the last one.
std::string listText(const std::vector<std::string>& items, std::string_view last);

// Four decimals with the user's separator: "1,3247", "−0,7321"; below 1E-04 and from 1E+15 on,
// as the reports write such numbers: "1,2296E+39".
std::string approximationText(double value, const NumberFormat& format);

// A matrix of exact expressions in one of the report's layouts: each entry without its inner
// blanks, as the layout separates the entries by blanks ("(a+1)/(a−1) −1/(a−1)").
std::vector<std::string> expressionMatrixLines(const algebra::ExpressionRows& rows,
                                               MatrixLayout layout);

// The heading of the reduced matrix in an exact report.
inline constexpr std::string_view kReducedFormHeading = "Matriz escalonada reducida";

// "rango(A) = rango(A|b) = 2 < 3 = número de incógnitas: Sistema compatible indeterminado con
// 1 grado de libertad", "rango(A) = 2 < rango(A|b) = 3: Sistema incompatible".
std::string roucheFrobeniusLine(int rank, int rankAugmented, int unknowns);

// "A es diagonalizable: la suma de las multiplicidades algebraicas es 3 y en cada autovalor
// coinciden algebraica y geométrica"; `matrix` as the text writes A ("A", "$A$" in LaTeX).
std::string diagonalizableSentence(const std::string& matrix, int order);
// "para λ = 2 la multiplicidad algebraica es 2 y la geométrica 1"; `value` as the text names the
// eigenvalue ("λ = 2", "$\\lambda = 2$").
std::string multiplicitiesDifferClause(const std::string& value, int algebraic, int geometric);
// What every diagonalisable case has: "en cada autovalor coinciden algebraica y geométrica".
inline constexpr std::string_view kMultiplicitiesMatch =
    "en cada autovalor coinciden algebraica y geométrica";

// "La fila 3 equivale a 0·x[1] + 0·x[2] = 1: ecuación imposible"; `unknowns` are their names.
std::string impossibleEquationLine(int row, const std::vector<std::string>& unknowns);

// "(x[1], x[2], x[3]) = (11/2, 1/2, 0) + t1·(−3/2, 1/2, 1)" and "t1 ∈ ℝ", from the values with
// every parameter 0 and the vector each parameter t1, t2, … multiplies (value texts).
std::vector<std::string>
vectorSolutionLines(const std::vector<std::string>& unknowns,
                    const std::vector<std::string>& particular,
                    const std::vector<std::vector<std::string>>& directions);

// The unknown a label line names: "x[1] =" → "x[1]", "y =" → "y".
std::string unknownOfLabel(std::string_view label);

// A report line with every "-" written as the minus sign U+2212.
std::string withMinusSign(std::string_view line);
std::vector<std::string> withMinusSign(std::vector<std::string> lines);

} // namespace kova
