// SPDX-License-Identifier: GPL-2.0-or-later
// The LaTeX of a discussion by cases: the typed matrix, the determinant, and the cases as one
// "cases" display, each kind with its solution beside its condition.
#include "solvers/parametric_latex.h"

#include "solvers/exam_text.h"

#include <algorithm>

namespace kova {

namespace {

using algebra::CriticalValue;
using algebra::Expression;
using algebra::ExpressionRows;
using algebra::Kind;
using algebra::PlaceAnswer;

// Builds LaTeX source from finished discussions of a system, a matrix or its eigenvalues, without
// computing any algebra. Small helpers write matrix bodies, vectors and the conditions on the
// parameter from the `latex` form of the expressions. The three public functions join them into
// displayed formulas, where the general case comes first and the critical values follow in the
// order of the discussion. The general condition and the condition of a single place follow the
// same rule on the degree of the factor, so the rows of a "cases" display match each other.
std::string display(const std::string& formula) {
    return "\\[\n" + formula + "\n\\]\n";
}

// Writes the inside of a matrix environment: " & " between entries and "\\\\" between rows. The
// last row ends in a plain newline, since a break there would start another row. A 2 × 2 matrix
// gives "a & 1 \\\\", then "1 & a".
std::string body(const ExpressionRows& rows) {
    std::string text;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            text += (c == 0 ? "" : " & ") + rows[r][c].latex;
        }
        text += r + 1 < rows.size() ? " \\\\\n" : "\n";
    }
    return text;
}

// Writes a point or a direction as a row vector, (1, 0, 2), in the order of the unknowns.
std::string tuple(const std::vector<Expression>& values) {
    std::vector<std::string> texts;
    for (const Expression& value : values) {
        texts.push_back(value.latex);
    }
    return "\\left(" + joinedText(texts, ", ") + "\\right)";
}

// "a = -2", "a = 1 + \sqrt{3}", "a^{3} - a - 1 = 0"
std::string placeCondition(const std::string& a, const CriticalValue& value) {
    // Up to degree 2 the root itself is written. From degree 3 on the condition is the equation of
    // the factor, so all the roots of that factor share one text.
    return value.degree <= 2 ? a + " = " + value.value.latex : value.factorText.latex + " = 0";
}

// The general case's condition: "a \neq -2,\ a \neq 1", "a^{3} - a - 1 \neq 0".
std::string generalCondition(const std::string& a, const std::vector<CriticalValue>& critical) {
    std::vector<std::string> parts;
    for (const CriticalValue& value : critical) {
        const std::string part = value.degree <= 2 ? a + " \\neq " + value.value.latex
                                                   : value.factorText.latex + " \\neq 0";
        // Several roots of one cubic give the same "≠ 0" text, which must appear once. Roots of
        // degree 1 or 2 are compared by the same test.
        if (std::find(parts.begin(), parts.end(), part) == parts.end()) {
            parts.push_back(part);
        }
    }
    return parts.empty() ? "\\text{para todo } " + a : joinedText(parts, ",\\ ");
}

// "\text{compatible determinado: } x_{1} = …, x_{2} = …"
std::string kindAndSolution(const CriticalValue* value, const PlaceAnswer& answer,
                            const std::vector<std::string>& names) {
    // A null `value` stands for the general case. For a critical value that was not classified,
    // the answer must not be read, so the test comes before the switch on its kind.
    if (value && !value->classified) {
        return "\\text{sin clasificar}";
    }
    switch (answer.kind) {
    case Kind::None:
        return "\\text{incompatible}";
    case Kind::Unique: {
        std::vector<std::string> values;
        // Stops at the shorter of the two lists, so neither is read past its end if their sizes
        // differ.
        for (std::size_t j = 0; j < answer.values.size() && j < names.size(); ++j) {
            values.push_back(names[j] + " = " + answer.values[j].latex);
        }
        return "\\text{compatible determinado: } " + joinedText(values, ",\\ ");
    }
    case Kind::Infinite:
        break;
    }
    // Point plus directions: the values (1, 0) with one direction (2, 1) give (x, y) = (1, 0) +
    // t_{1}(2, 1). The parameters are numbered from 1 in the order of `directions`.
    std::string text = "\\text{compatible indeterminado: } \\left(" + joinedText(names, ", ") +
                       "\\right) = " + tuple(answer.values);
    for (std::size_t k = 0; k < answer.directions.size(); ++k) {
        text += " + t_{" + std::to_string(k + 1) + "}" + tuple(answer.directions[k]);
    }
    return text;
}

std::string multiplicityLatex(int algebraic) {
    switch (algebraic) {
    case 1:
        return "";
    case 2:
        return "\\ (\\text{doble})";
    case 3:
        return "\\ (\\text{triple})";
    default:
        return "\\ (\\text{multiplicidad } " + std::to_string(algebraic) + ")";
    }
}

// The eigenvalues at one place, a row each, and its verdict as the report words it.
std::string eigenPlaceLatex(const algebra::EigenPlace& place, int order) {
    // The "&" after each colon is the alignment point, so the descriptions line up although the
    // eigenvalues differ in width.
    std::string rows = "\\begin{aligned}\n";
    for (std::size_t i = 0; i < place.eigenvalues.size(); ++i) {
        const algebra::PlaceEigenvalue& eigenvalue = place.eigenvalues[i];
        const std::string& value = eigenvalue.value.latex;
        rows += "\\lambda = " + value + ":\\ &\\text{multiplicidad algebraica } " +
                std::to_string(eigenvalue.algebraic) + ",\\ \\operatorname{rango}(" +
                eigenvalue.shifted.latex + ") = " + std::to_string(eigenvalue.rank) +
                ",\\ \\dim V(" + value + ") = " + std::to_string(order) + " - " +
                std::to_string(eigenvalue.rank) + " = " + std::to_string(eigenvalue.geometric);
        rows += i + 1 < place.eigenvalues.size() ? " \\\\\n" : "\n";
    }
    // The rows form a display of their own and the verdict follows as ordinary text. That is why A
    // and λ carry their own dollar signs there.
    std::string text = display(rows + "\\end{aligned}");
    if (place.diagonalizable) {
        return text + diagonalizableSentence("$A$", order) + ".\n";
    }
    // `defective` is a valid index only when the place is not diagonalizable, and the return above
    // has already dealt with the other case.
    const algebra::PlaceEigenvalue& defective =
        place.eigenvalues[static_cast<std::size_t>(place.defective)];
    return text + "$A$ no es diagonalizable: " +
           multiplicitiesDifferClause("$\\lambda = " + defective.value.latex + "$",
                                      defective.algebraic, defective.geometric) +
           ".\n";
}

std::string diagonalizableText(bool diagonalizable) {
    return diagonalizable ? "\\text{diagonalizable}" : "\\text{no diagonalizable}";
}

} // namespace

std::string parametricSystemLatex(const ParametricSystem& system,
                                  const std::vector<std::string>& names) {
    const algebra::SystemDiscussion& discussion = system.discussion;
    const std::string& a = system.letter;
    // The column specification has one "c" for each unknown and "|c" for the right-hand side: 3
    // unknowns give "ccc|c". Each row of `typed` must therefore have one entry more than there are
    // unknowns.
    std::string text = display("\\left(\\begin{array}{" +
                               std::string(static_cast<std::size_t>(system.unknowns), 'c') +
                               "|c}\n" + body(discussion.typed) + "\\end{array}\\right)");
    // Only a square coefficient matrix has a determinant. For other systems the display is left
    // out.
    if (discussion.square) {
        text += display("\\det A = " + discussion.determinantFactored.latex);
    }
    // The general case is passed as null because no critical value belongs to it. The rows that
    // follow pass their own value, so that an unclassified one is recognised.
    std::string cases = "\\begin{cases}\n" + kindAndSolution(nullptr, discussion.general, names) +
                        " & \\text{si } " + generalCondition(a, discussion.critical);
    for (const CriticalValue& value : discussion.critical) {
        cases += " \\\\\n" + kindAndSolution(&value, value.answer, names) + " & \\text{si } " +
                 placeCondition(a, value);
    }
    return text + display(cases + "\n\\end{cases}");
}

std::string parametricMatrixLatex(const ParametricMatrix& matrix, bool inverse) {
    const algebra::MatrixDiscussion& discussion = matrix.discussion;
    const std::string& a = matrix.letter;
    // Compares the written forms, so that "= factored" is added only when it shows something the
    // expanded form does not.
    const bool factors = discussion.determinantFactored.latex != discussion.determinant.latex;
    std::string text = display("\\det\\begin{pmatrix}\n" + body(discussion.typed) +
                               "\\end{pmatrix} = " + discussion.determinant.latex +
                               (factors ? " = " + discussion.determinantFactored.latex : ""));
    // The ranks and the inverse belong together: without `inverse` the determinant alone is the
    // result.
    if (!inverse) {
        return text;
    }
    std::string ranks = "\\operatorname{rango}(A) = \\begin{cases}\n" +
                        std::to_string(discussion.rank) + " & \\text{si } " +
                        generalCondition(a, discussion.critical);
    for (const CriticalValue& value : discussion.critical) {
        // An unclassified value keeps its row, with words in place of the number, so the reader
        // still sees that the value is special.
        ranks += " \\\\\n" +
                 (value.classified ? std::to_string(value.answer.rank)
                                   : std::string("\\text{sin clasificar}")) +
                 " & \\text{si } " + placeCondition(a, value);
    }
    text += display(ranks + "\n\\end{cases}");
    // The inverse is empty when the matrix has none in general. When present it is valid only away
    // from the critical values, so the general condition is written beside it.
    if (!discussion.inverse.empty()) {
        text += display("A^{-1} = \\begin{pmatrix}\n" + body(discussion.inverse) +
                        "\\end{pmatrix} \\quad \\text{si } " +
                        generalCondition(a, discussion.critical));
    }
    return text;
}

std::string parametricEigenLatex(const algebra::EigenDiscussion& discussion,
                                 const std::string& letter) {
    const std::string& a = letter;
    const std::string polynomial =
        "p(\\lambda) = |A - \\lambda I| = " + discussion.polynomial.latex;
    // The polynomial is still shown when it does not split. The sentence then explains why no
    // eigenvalues or cases follow.
    if (!discussion.splits) {
        return display(polynomial) +
               "La discusión de la diagonalización por casos no está disponible: $p(\\lambda)$ "
               "no se descompone en factores lineales en $\\lambda$ con raíces polinómicas en $" +
               a + "$.\n";
    }
    const bool factors = discussion.factored.latex != discussion.polynomial.latex;
    std::vector<std::string> values;
    for (const algebra::PlaceEigenvalue& eigenvalue : discussion.general.eigenvalues) {
        values.push_back("\\lambda = " + eigenvalue.value.latex +
                         multiplicityLatex(eigenvalue.algebraic));
    }
    std::string text = display(polynomial + (factors ? " = " + discussion.factored.latex : "")) +
                       display(joinedText(values, ",\\quad "));
    // generalCondition() works on plain critical values, so the eigenvalue part of each record is
    // left aside.
    std::vector<CriticalValue> critical;
    for (const algebra::EigenCriticalValue& value : discussion.critical) {
        critical.push_back(value.value);
    }
    text += (critical.empty() ? "Para todo valor de $" + a + "$:\n"
                              : "Si $" + generalCondition(a, critical) + "$:\n") +
            eigenPlaceLatex(discussion.general, discussion.order);
    // With a single case its verdict has just been written, and a "cases" display of one row would
    // only repeat it.
    if (critical.empty()) {
        return text;
    }
    std::string cases = "A \\text{ es } \\begin{cases}\n" +
                        diagonalizableText(discussion.general.diagonalizable) + " & \\text{si } " +
                        generalCondition(a, critical);
    // Every root of a factor of degree 3 or more has the same answer: one case for the factor.
    std::vector<std::string> conditions;
    for (const algebra::EigenCriticalValue& value : discussion.critical) {
        const std::string condition = placeCondition(a, value.value);
        // The conditions are compared as text. Two roots of a^{3} - 3 a + 1 both read "a^{3} - 3 a
        // + 1 = 0", so the second adds neither a block nor a row.
        if (std::find(conditions.begin(), conditions.end(), condition) != conditions.end()) {
            continue;
        }
        conditions.push_back(condition);
        // The detailed block and the row of the final display are added in the same step, which
        // keeps both in the same order and with the same condition.
        text += "Si $" + condition + "$:\n" + eigenPlaceLatex(value.place, discussion.order);
        cases += " \\\\\n" + diagonalizableText(value.place.diagonalizable) + " & \\text{si } " +
                 condition;
    }
    return text + display(cases + "\n\\end{cases}");
}

} // namespace kova
