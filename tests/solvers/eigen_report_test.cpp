// SPDX-License-Identifier: GPL-2.0-or-later
// The eigenvalue report after a determinant, line by line: a symmetric matrix with its
// orthogonal Q, a Jordan block with the reason it does not diagonalise, complex values with the
// quadratic formula, a cubic factor's roots in the user's decimals, and the standard report
// untouched without fractions.
#include "solvers/commands.h"
#include "solvers/report_modes.h"

#include "recording_providers.h"
#include "report_case.h"

#include <gtest/gtest.h>

namespace kova {
namespace {

using test::ReportCase;

// Pins the lines written by the determinant command when the eigenvalue analysis is switched on.
// Each case carries the typed cells, the number format, the expected lines and the report modes,
// and a single parameterised test hands it to expectReport with the determinant grid and
// runDeterminantGrid. In the expected lists the matrix and its determinant come first and the
// analysis follows, so a change of wording, order or sign character has to be made here as well.
const NumberFormat kPoint{".", false};
// Used by the cubic case, where approximate roots appear as decimals such as 1,3247; the exact
// answers in the other cases are integers, fractions and roots, with no decimal separator.
const NumberFormat kComma{",", false};
// The first flag turns on fractions, the second the steps and the fourth the eigenvalue analysis;
// the third stays off in every case here.
constexpr ReportModes kEigen{true, false, false, true};
// With the steps on, the expected reports also contain the row operations, the expansion of |A −
// λ·I|, and Ruffini's division or the quadratic formula.
constexpr ReportModes kEigenAndSteps{true, true, false, true};

// The modes travel inside the case, so reports with and without steps or analysis share one test
// body.
class EigenReport : public testing::TestWithParam<ReportCase> {};

TEST_P(EigenReport, FollowsTheDeterminant) {
    test::expectReport(GetParam(), GridId::Determinant, runDeterminantGrid);
}

// The echoed matrix keeps the typed hyphen, while computed lines use the minus sign U+2212:
// compare "[1 -2" with "[1 −2" in the complex case. In the symmetric case the trace 4 and
// determinant 3 give λ² − 4·λ + 3; P has the columns (1, −1) and (1, 1), and dividing them by
// their length √2 gives Q. In the Jordan case 1 is a double root, but rank 1 leaves only 2 − 1 = 1
// dimension. The last case keeps the analysis flag without fractions, and its report ends at the
// determinant.
INSTANTIATE_TEST_SUITE_P(
    Solvers, EigenReport,
    testing::Values(
        ReportCase{"symmetric_with_orthogonal_q",
                   {{"2", "1"}, {"1", "2"}},
                   kPoint,
                   {"[2 1",
                    "1 2]",
                    "Det A = ",
                    "3",
                    "p(λ) = |A − λ·I| = λ² − 4·λ + 3",
                    "p(λ) = (λ − 1)·(λ − 3)",
                    "λ = 1 (multiplicidad algebraica 1)",
                    "λ = 3 (multiplicidad algebraica 1)",
                    "rango(A − I) = 1",
                    "dim V(1) = 2 − 1 = 1",
                    "V(1) = ⟨(1, −1)⟩",
                    "rango(A − 3·I) = 1",
                    "dim V(3) = 2 − 1 = 1",
                    "V(3) = ⟨(1, 1)⟩",
                    "A es diagonalizable: la suma de las multiplicidades algebraicas es 2 y en "
                    "cada autovalor coinciden algebraica y geométrica",
                    "P =",
                    "[1 1",
                    "−1 1]",
                    "D =",
                    "[1 0",
                    "0 3]",
                    "P⁻¹ =",
                    "[1/2 −1/2",
                    "1/2 1/2]",
                    "P·D·P⁻¹ = A",
                    "A es simétrica: se diagonaliza con la matriz ortogonal Q de autovectores "
                    "ortonormales",
                    "Q =",
                    "[1/√2 1/√2",
                    "−1/√2 1/√2]",
                    "Qᵗ·A·Q = D"},
                   false,
                   kEigen},
        ReportCase{"jordan_block_gives_its_reason",
                   {{"1", "1"}, {"0", "1"}},
                   kPoint,
                   {"[1 1", "0 1]", "Det A = ", "1", "p(λ) = |A − λ·I| = λ² − 2·λ + 1",
                    "p(λ) = (λ − 1)²", "λ = 1 (multiplicidad algebraica 2)", "rango(A − I) = 1",
                    "dim V(1) = 2 − 1 = 1", "V(1) = ⟨(1, 0)⟩",
                    "A no es diagonalizable: para λ = 1 la multiplicidad algebraica es 2 y la "
                    "geométrica 1"},
                   false,
                   kEigen},
        ReportCase{"jordan_block_steps",
                   {{"1", "1"}, {"0", "1"}},
                   kPoint,
                   {"[1 1",
                    "0 1]",
                    "Det A = (−1)^0 · producto de la diagonal = (−1)^0 · 1 · 1 = 1",
                    "",
                    "Det A = ",
                    "1",
                    "|A − λ·I| = (1 − λ)·(1 − λ) − 0·1",
                    "|A − λ·I| = λ² − 2·λ + 1",
                    "p(λ) = |A − λ·I| = λ² − 2·λ + 1",
                    "p(λ) = (λ − 1)²",
                    "Regla de Ruffini con λ = 1: 1, −2, 1 → cociente 1, −1; resto 0",
                    "λ = 1 (multiplicidad algebraica 2)",
                    "Matriz escalonada reducida de A − I:",
                    "[",
                    "0 1 ",
                    "0 0 ",
                    "]",
                    "rango(A − I) = 1",
                    "dim V(1) = 2 − 1 = 1",
                    "V(1) = ⟨(1, 0)⟩",
                    "A no es diagonalizable: para λ = 1 la multiplicidad algebraica es 2 y la "
                    "geométrica 1"},
                   false,
                   kEigenAndSteps},
        ReportCase{"complex_values_by_the_quadratic_formula",
                   {{"1", "-2"}, {"2", "1"}},
                   kPoint,
                   {"[1 -2", "2 1]", "", "F2 → F2 − 2·F1", "[1 −2", "0 5]",
                    "Det A = (−1)^0 · producto de la diagonal = (−1)^0 · 1 · 5 = 5", "",
                    "Det A = ", "5", "|A − λ·I| = (1 − λ)·(1 − λ) − 2·(−2)",
                    "|A − λ·I| = λ² − 2·λ + 5", "p(λ) = |A − λ·I| = λ² − 2·λ + 5",
                    "λ² − 2·λ + 5 = 0: Δ = (−2)² − 4·1·5 = −16, λ = 1 ± 2·i",
                    "λ = 1 + 2·i (multiplicidad algebraica 1)",
                    "λ = 1 − 2·i (multiplicidad algebraica 1)",
                    "A no es diagonalizable en ℝ: tiene autovalores complejos",
                    "A es diagonalizable en ℂ: en cada autovalor coinciden algebraica y "
                    "geométrica"},
                   false,
                   kEigenAndSteps},
        ReportCase{"cubic_factor_in_the_users_decimals",
                   {{"0", "0", "1"}, {"1", "0", "1"}, {"0", "1", "0"}},
                   kComma,
                   {"[0 0 1", "1 0 1", "0 1 0]", "Det A = ", "1", "p(λ) = |A − λ·I| = −λ³ + λ + 1",
                    "p(λ) = −(λ³ − λ − 1)",
                    "λ ≈ 1,3247, raíz de λ³ − λ − 1 (multiplicidad algebraica 1)",
                    "λ ≈ −0,6624 + 0,5623·i, raíz de λ³ − λ − 1 (multiplicidad algebraica 1)",
                    "λ ≈ −0,6624 − 0,5623·i, raíz de λ³ − λ − 1 (multiplicidad algebraica 1)",
                    "Para λ ≈ 1,3247: rango(A − λ·I) = 2, dim V(λ) = 3 − 2 = 1",
                    "A no es diagonalizable en ℝ: tiene autovalores complejos",
                    "A es diagonalizable en ℂ: en cada autovalor coinciden algebraica y "
                    "geométrica"},
                   false,
                   kEigen},
        ReportCase{"without_fractions_the_standard_report",
                   {{"2", "1"}, {"1", "2"}},
                   kPoint,
                   {"[2 1", "1 2]", "Det A = ", "3"},
                   false,
                   ReportModes{false, false, false, true}}),
    test::reportCaseName);

} // namespace
} // namespace kova
