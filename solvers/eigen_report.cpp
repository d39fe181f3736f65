// SPDX-License-Identifier: GPL-2.0-or-later
// The eigenvalue report: the characteristic polynomial, each eigenvalue with its multiplicities
// and eigenspace, the verdict with its reason, and the matrices that diagonalise.
#include "solvers/eigen_report.h"

#include "solvers/exact_algebra.h"
#include "solvers/exam_text.h"
#include "solvers/parametric_eigen.h"
#include "solvers/parametric_system.h"

#include <algorithm>

namespace kova {

namespace {

using algebra::Eigenvalue;

// How a value is named in a sentence: "λ = 2", "λ ≈ 1,3247", "λ ≈ −0,6624 + 0,5623·i".
std::string valueText(const Eigenvalue& value, const NumberFormat& format) {
    // An exact value is named by its own text, whether real or complex; the real flag matters only
    // for choosing how many decimal parts to write.
    if (value.exact) {
        return "λ = " + value.value.report;
    }
    std::string text = "λ ≈ " + approximationText(value.approximation, format);
    if (!value.real) {
        const double imaginary = value.approximationImaginary;
        text +=
            (imaginary < 0 ? " − " : " + ") + approximationText(std::abs(imaginary), format) + "·i";
    }
    return text;
}

std::string eigenvalueLine(const Eigenvalue& value, const NumberFormat& format) {
    std::string line = valueText(value, format);
    // Decimals alone do not identify the eigenvalue, so the polynomial factor it is a root of is
    // named as well.
    if (!value.exact) {
        line += ", raíz de " + value.factor.report;
    }
    return line + " (multiplicidad algebraica " + integerText(value.algebraic) + ")";
}

// An empty text means the first component is still to come, which is why the bracket is added
// there; v needs at least one component.
std::string vectorText(const std::vector<algebra::Expression>& v) {
    std::string text;
    for (const algebra::Expression& x : v) {
        text += (text.empty() ? "(" : ", ") + x.report;
    }
    return text + ")";
}

// rango(A − λ·I), dim V(λ) and a basis of V(λ); with steps, the reduced form they come from.
std::vector<std::string> eigenspaceLines(const Eigenvalue& value, int order, bool withSteps,
                                         const NumberFormat& format) {
    // Order minus rank, written out with its result: order 3 and rank 1 give "3 − 1 = 2". The
    // result is the analysis's geometric multiplicity, not a subtraction done here.
    const std::string dimension =
        integerText(order) + " − " + integerText(value.rank) + " = " + integerText(value.geometric);
    // An approximate value gets this single line even with steps on: it keeps λ as a symbol and
    // shows neither a reduced form nor a basis.
    if (!value.exact) {
        return {"Para " + valueText(value, format) +
                ": rango(A − λ·I) = " + integerText(value.rank) + ", dim V(λ) = " + dimension};
    }
    const std::string& shifted = value.shifted.report;
    std::vector<std::string> lines;
    // The reduced form goes before the rank and the basis, since both are read off it.
    if (withSteps) {
        lines.push_back(std::string(kReducedFormHeading) + " de " + shifted + ":");
        for (std::string& line : expressionMatrixLines(value.reduced, MatrixLayout::System)) {
            lines.push_back(std::move(line));
        }
    }
    const std::string space = "V(" + value.value.report + ")";
    lines.push_back("rango(" + shifted + ") = " + integerText(value.rank));
    lines.push_back("dim " + space + " = " + dimension);
    std::string basis;
    for (const std::vector<algebra::Expression>& v : value.basis) {
        basis += (basis.empty() ? "" : ", ") + vectorText(v);
    }
    lines.push_back(space + " = ⟨" + basis + "⟩");
    return lines;
}

// Adds to the caller's list rather than returning one, so the matrices follow each other in the
// order of the calls: the name on a line, then its rows.
void appendMatrix(std::vector<std::string>& lines, const std::string& name,
                  const algebra::ExpressionRows& rows) {
    lines.push_back(name + " =");
    for (std::string& line : expressionMatrixLines(rows, MatrixLayout::Determinant)) {
        lines.push_back(std::move(line));
    }
}

std::vector<std::string> diagonalisationLines(const algebra::EigenAnalysis& analysis) {
    // An empty list adds nothing to the report; the verdict has already said why there is no P.
    if (!analysis.diagonalizable) {
        return {};
    }
    // D is written together with P, so an empty P stands for both being absent.
    if (analysis.p.empty()) {
        return {"P y D no se escriben: algún autovalor solo se conoce en decimales"};
    }
    std::vector<std::string> lines;
    appendMatrix(lines, "P", analysis.p);
    appendMatrix(lines, "D", analysis.d);
    // A missing inverse costs only its own matrix. The identity below is still printed, and so is
    // Q when the analysis has one.
    if (analysis.inverse.empty()) {
        lines.emplace_back("P⁻¹ no se escribe: sus columnas tienen raíces cuadradas de números "
                           "distintos");
    } else {
        appendMatrix(lines, "P⁻¹", analysis.inverse);
    }
    lines.emplace_back("P·D·P⁻¹ = A");
    if (!analysis.q.empty()) {
        lines.emplace_back("A es simétrica: se diagonaliza con la matriz ortogonal Q de "
                           "autovectores ortonormales");
        appendMatrix(lines, "Q", analysis.q);
        lines.emplace_back("Qᵗ·A·Q = D");
    }
    return lines;
}

} // namespace

// Gives one or two sentences without a final full stop. The notation supplies the matrix name, the
// names of the fields and the text of a value, so the plain and the LaTeX reports share the same
// wording and the same reasoning.
std::vector<std::string> verdictSentences(const algebra::EigenAnalysis& analysis,
                                          const VerdictNotation& notation) {
    const std::string& a = notation.matrix;
    if (analysis.diagonalizable) {
        return {diagonalizableSentence(a, analysis.order)};
    }
    // The first value, real ones only where `realOnly`, whose multiplicities differ.
    const auto mismatch = [&](bool realOnly) {
        // The search stops at the first mismatch in the analysis's order, for instance algebraic 2
        // against geometric 1. One such value is enough to rule out diagonalisation.
        for (const Eigenvalue& value : analysis.eigenvalues) {
            if ((value.real || !realOnly) && value.algebraic != value.geometric) {
                return multiplicitiesDifferClause(notation.value(value), value.algebraic,
                                                  value.geometric);
            }
        }
        return std::string();
    };
    const bool real = std::all_of(analysis.eigenvalues.begin(), analysis.eigenvalues.end(),
                                  [](const Eigenvalue& value) { return value.real; });
    // With only real eigenvalues, a failure must come from multiplicities that differ, so one
    // sentence with that reason is enough.
    if (real) {
        return {a + " no es diagonalizable: " + mismatch(true)};
    }
    // Complex eigenvalues already settle the real case; the second sentence settles the complex
    // one. For the rows (0, −1) and (1, 0) the eigenvalues are i and −i, each with both
    // multiplicities 1, so the matrix is diagonalizable over ℂ but not over ℝ. In the other case
    // the mismatch may lie in a real or a complex value.
    return {a + " no es diagonalizable en " + notation.reals + ": tiene autovalores complejos",
            analysis.diagonalizableComplex ? a + " es diagonalizable en " + notation.complexes +
                                                 ": " + std::string(kMultiplicitiesMatch)
                                           : a + " tampoco es diagonalizable en " +
                                                 notation.complexes + ": " + mismatch(false)};
}

algebra::EigenAnalysis analyseEigenExactly(const TextMatrix& cells, const NumberFormat& format,
                                           bool withSteps) {
    // The cell texts are turned into exact values under the user's number format first, so the
    // algebra module needs no format of its own.
    const TextMatrix values = exactValueTexts(cells, format);
    return algebraModule().analyseEigen(values, withSteps);
}

std::vector<std::string> eigenReportLines(const algebra::EigenAnalysis& analysis,
                                          const NumberFormat& format) {
    const bool withSteps = !analysis.determinantSteps.empty(); // never empty when asked for
    // The lines follow the order of a written solution: determinant steps, polynomial, root steps,
    // eigenvalues, eigenspaces, verdict, matrices.
    std::vector<std::string> lines = analysis.determinantSteps;
    lines.push_back("p(λ) = |A − λ·I| = " + analysis.polynomial.report);
    // The factored line is left out when it would repeat the expanded one word for word.
    if (analysis.factored.report != analysis.polynomial.report) {
        lines.push_back("p(λ) = " + analysis.factored.report);
    }
    lines.insert(lines.end(), analysis.rootSteps.begin(), analysis.rootSteps.end());
    for (const Eigenvalue& value : analysis.eigenvalues) {
        lines.push_back(eigenvalueLine(value, format));
    }
    // A second pass, so that the full list of eigenvalues stands together before the first
    // eigenspace. Complex values are skipped here and taken up again by the verdict.
    for (const Eigenvalue& value : analysis.eigenvalues) {
        if (value.real) {
            for (std::string& line : eigenspaceLines(value, analysis.order, withSteps, format)) {
                lines.push_back(std::move(line));
            }
        }
    }
    // The lambda holds format by reference, so this notation must not outlive the call.
    const VerdictNotation notation{
        "A", "ℝ", "ℂ", [&](const Eigenvalue& value) { return valueText(value, format); }};
    for (std::string& line : verdictSentences(analysis, notation)) {
        lines.push_back(std::move(line));
    }
    for (std::string& line : diagonalisationLines(analysis)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> eigenLines(const TextMatrix& cells, const NumberFormat& format,
                                    bool withSteps) {
    // Tested first because the exact analysis below works on numbers. The parametric report takes
    // no steps flag, so withSteps has no effect on this branch.
    if (hasParameter(cells)) {
        return parametricEigenLines(cells, format);
    }
    return eigenReportLines(analyseEigenExactly(cells, format, withSteps), format);
}

} // namespace kova
