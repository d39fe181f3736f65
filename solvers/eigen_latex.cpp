// SPDX-License-Identifier: GPL-2.0-or-later
// The eigenvalue report as LaTeX: the same facts and sentences as its lines, the values in the
// analysis's own LaTeX texts.
#include "solvers/eigen_latex.h"

#include "solvers/eigen_report.h"

#include "solvers/exam_text.h"
#include "solvers/latex_report.h"

#include <cmath>

namespace kova {

namespace {

using algebra::Eigenvalue;
using algebra::ExpressionRows;

// The formula sits on lines of its own and the result ends in a newline, so eigenLatex can join
// blocks and sentences by plain concatenation.
std::string display(const std::string& formula) {
    return "\\[\n" + formula + "\n\\]\n";
}

// Each row carries its own & alignment marks. The LaTeX line break goes between rows only, so the
// last row ends in a bare newline and no empty line is set below it.
std::string aligned(const std::vector<std::string>& rows) {
    std::string body = "\\begin{aligned}\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        body += rows[i] + (i + 1 < rows.size() ? " \\\\\n" : "\n");
    }
    return display(body + "\\end{aligned}");
}

// Unlike display and aligned, this returns a bare fragment with no trailing newline, because
// callers place it inside a larger formula such as "P = ... , \quad D = ...".
std::string pmatrix(const ExpressionRows& rows) {
    std::string body = "\\begin{pmatrix}\n";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            body += (c == 0 ? "" : " & ") + rows[r][c].latex;
        }
        body += r + 1 < rows.size() ? " \\\\\n" : "\n";
    }
    return body + "\\end{pmatrix}";
}

// "A - I", "A + 3 I", "A - \left(\frac{5 + \sqrt{33}}{2}\right) I", and "A" for λ = 0.
std::string shiftedLatex(const std::string& value) {
    if (value == "0") {
        return "A";
    }
    // A space in the text marks a sum. Only a value without one may have its minus turned into a
    // plus: "-2" gives "A + 2 I" and "-1" gives "A + I". Dropping the leading minus of a sum would
    // change the sign of its first term alone, so sums go whole into brackets after "A - ".
    const bool single = value.find(' ') == std::string::npos;
    if (single && value.starts_with("-")) {
        const std::string magnitude = value.substr(1);
        return "A + " + (magnitude == "1" ? "I" : magnitude + " I");
    }
    if (value == "1") {
        return "A - I";
    }
    return "A - " + (single ? value : "\\left(" + value + "\\right)") + " I";
}

// "= 2", "\approx 1.3247", "\approx -0.6624 + 0.5623 i": the relation and the value.
std::string valueLatex(const Eigenvalue& value, const NumberFormat& format) {
    if (value.exact) {
        return "= " + value.value.latex;
    }
    std::string text = "\\approx " + latexValue(approximationText(value.approximation, format));
    // The sign is written apart with spaces round it, so the imaginary part is passed as its
    // absolute value: -0.5623 becomes " - 0.5623 i", never "+ -0.5623 i".
    if (!value.real) {
        const double imaginary = value.approximationImaginary;
        text += (imaginary < 0 ? " - " : " + ") +
                latexValue(approximationText(std::abs(imaginary), format)) + " i";
    }
    return text;
}

std::string eigenvalueRow(const Eigenvalue& value, const NumberFormat& format) {
    // The empty column between the two & marks makes the text start a left-aligned column of its
    // own. The \text{ opened here is closed by whichever text follows: "raíz de }" for an
    // approximate value, which then opens another, or "multiplicidad algebraica }".
    std::string row = "\\lambda &" + valueLatex(value, format) + " & &\\text{";
    if (!value.exact) {
        row += "raíz de } " + value.factor.latex + ",\\ \\text{";
    }
    return row + "multiplicidad algebraica } " + integerText(value.algebraic);
}

// The opening bracket comes with the first component, so v needs at least one.
std::string tuple(const std::vector<algebra::Expression>& v) {
    std::string text;
    for (const algebra::Expression& x : v) {
        text += (text.empty() ? "(" : ", ") + x.latex;
    }
    return text + ")";
}

std::string eigenspace(const Eigenvalue& value, int order, const NumberFormat& format) {
    const std::string dimension =
        integerText(order) + " - " + integerText(value.rank) + " = " + integerText(value.geometric);
    // An approximate value has no basis to print, and A minus a rounded number would not have the
    // stated rank. The decimals therefore appear only in the sentence, while the formulas keep the
    // symbol λ.
    if (!value.exact) {
        return "Para $\\lambda " + valueLatex(value, format) + "$:\n" +
               aligned({"\\operatorname{rango}(A - \\lambda I) &= " + integerText(value.rank),
                        "\\dim V(\\lambda) &= " + dimension});
    }
    const std::string space = "V(" + value.value.latex + ")";
    std::string basis;
    for (const std::vector<algebra::Expression>& v : value.basis) {
        basis += (basis.empty() ? "" : ", ") + tuple(v);
    }
    return aligned({"\\operatorname{rango}(" + shiftedLatex(value.value.latex) +
                        ") &= " + integerText(value.rank),
                    "\\dim " + space + " &= " + dimension,
                    space + " &= \\langle " + basis + " \\rangle"});
}

// The wording comes from verdictSentences, shared with the plain report. The notation wraps each
// name and value in $ because the sentences are set as prose, outside display math. The full stops
// are added here, and the blank line between two sentences starts a new LaTeX paragraph.
std::string verdict(const algebra::EigenAnalysis& analysis, const NumberFormat& format) {
    const VerdictNotation notation{
        "$A$", "$\\mathbb{R}$", "$\\mathbb{C}$",
        [&](const Eigenvalue& value) { return "$\\lambda " + valueLatex(value, format) + "$"; }};
    std::string text;
    for (const std::string& sentence : verdictSentences(analysis, notation)) {
        text += (text.empty() ? "" : "\n\n") + sentence + ".";
    }
    return text + "\n";
}

std::string diagonalisation(const algebra::EigenAnalysis& analysis) {
    // The order of the tests matters: p is looked at only for a diagonalizable matrix, and the
    // inverse and Q only once P and D can be written.
    if (!analysis.diagonalizable) {
        return {};
    }
    if (analysis.p.empty()) {
        return "$P$ y $D$ no se escriben: algún autovalor solo se conoce en decimales.\n";
    }
    std::string text =
        display("P = " + pmatrix(analysis.p) + ", \\quad D = " + pmatrix(analysis.d));
    if (analysis.inverse.empty()) {
        text += "$P^{-1}$ no se escribe: sus columnas tienen raíces cuadradas de números "
                "distintos.\n";
    } else {
        text += display("P^{-1} = " + pmatrix(analysis.inverse));
    }
    text += display("P D P^{-1} = A");
    if (!analysis.q.empty()) {
        text += "$A$ es simétrica: se diagonaliza con la matriz ortogonal $Q$ de autovectores "
                "ortonormales.\n" +
                display("Q = " + pmatrix(analysis.q) + ", \\quad Q^{t} A Q = D");
    }
    return text;
}

} // namespace

std::string eigenLatex(const algebra::EigenAnalysis& analysis, const NumberFormat& format) {
    std::string polynomial = "p(\\lambda) = |A - \\lambda I| = " + analysis.polynomial.latex;
    // Compared as text, so a polynomial whose factored form reads the same is not set equal to
    // itself.
    if (analysis.factored.latex != analysis.polynomial.latex) {
        polynomial += " = " + analysis.factored.latex;
    }
    std::vector<std::string> values;
    for (const Eigenvalue& value : analysis.eigenvalues) {
        values.push_back(eigenvalueRow(value, format));
    }
    std::string text = display(polynomial) + aligned(values);
    for (const Eigenvalue& value : analysis.eigenvalues) {
        // Complex values stay in the table above but get no eigenspace block.
        if (value.real) {
            text += eigenspace(value, analysis.order, format);
        }
    }
    return text + verdict(analysis, format) + diagonalisation(analysis);
}

} // namespace kova
