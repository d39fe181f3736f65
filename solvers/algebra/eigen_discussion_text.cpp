// SPDX-License-Identifier: GPL-2.0-or-later
// Polynomials in λ whose coefficients are polynomials in the parameter, which the texts of
// algebra_text.h (one letter, rational coefficients) do not write.
#include "solvers/algebra/eigen_discussion_text.h"

#include "solvers/algebra/algebra_text.h"
#include "solvers/algebra/algebraic_values.h"

#include <algorithm>
#include <cstddef>

namespace kova::algebra {

namespace {

ParameterPolynomial negated(ParameterPolynomial p) {
    for (mpq_class& c : p) {
        c = -c;
    }
    return p;
}

// An empty vector counts as zero too, so the zero polynomial may be stored with no coefficients or
// with zeros only.
bool isZero(const ParameterPolynomial& p) {
    return std::all_of(p.begin(), p.end(), [](const mpq_class& c) { return sgn(c) == 0; });
}

// The sign of the highest coefficient: a coefficient's terms are written from there.
bool leadsNegative(const ParameterPolynomial& p) {
    // The search runs from the back and skips zeros, so the vector needs no trimming. The zero
    // polynomial has no top coefficient and counts as not negative.
    const auto top =
        std::find_if(p.rbegin(), p.rend(), [](const mpq_class& c) { return sgn(c) != 0; });
    return top != p.rend() && sgn(*top) < 0;
}

bool isSingleTerm(const ParameterPolynomial& p) {
    return std::count_if(p.begin(), p.end(), [](const mpq_class& c) { return sgn(c) != 0; }) <= 1;
}

// The term c(a)·λ^k without its leading sign: "2·a·λ²", "(a + 4)·λ²", "λ³"; for k = 0 the
// coefficient's own terms, "a² − 1".
std::string termBody(const ParameterPolynomial& c, std::size_t k, const std::string& letter,
                     Notation notation) {
    // The sign is taken out of the whole coefficient because characteristicIn writes it in front:
    // for −4·a − 3 at k = 1 this function gives "(4·a + 3)·λ".
    const ParameterPolynomial magnitude = leadsNegative(c) ? negated(c) : c;
    const std::string coefficient = polynomialText(magnitude, letter, notation);
    if (k == 0) {
        return coefficient;
    }
    const std::string power = powerText(eigenvalueLetter(notation), static_cast<long>(k), notation);
    // Without the brackets the power would multiply only the last term of the coefficient.
    if (!isSingleTerm(c)) {
        return "(" + coefficient + ")" + signs(notation).times + power;
    }
    // A coefficient of 1 is dropped. The same holds for −1, whose magnitude is 1, so −λ³ is the
    // caller's minus followed by "λ³".
    return coefficient == "1" ? power : coefficient + signs(notation).times + power;
}

std::string characteristicIn(const std::vector<ParameterPolynomial>& coefficients,
                             const std::string& letter, Notation notation) {
    const std::string minus = signs(notation).minus;
    std::string text;
    // The test comes before the decrement, so k goes from size − 1 down to 0 and an empty vector
    // does not wrap round.
    for (std::size_t k = coefficients.size(); k-- > 0;) {
        const ParameterPolynomial& c = coefficients[k];
        if (isZero(c)) {
            continue;
        }
        const bool negative = leadsNegative(c);
        // The text, not k, tells which term is first, since higher coefficients may be zero and
        // skipped. Only the first term has its sign attached without spaces.
        if (text.empty()) {
            text = negative ? minus : "";
        } else {
            text += negative ? " " + minus + " " : " + ";
        }
        text += termBody(c, k, letter, notation);
    }
    return text.empty() ? "0" : text;
}

// "λ − 1", "λ + 3", "λ − a − 1", "λ" for the root 0.
std::string linearFactor(const ParameterPolynomial& root, const std::string& letter,
                         Notation notation) {
    const std::string minus = signs(notation).minus;
    const std::string head = eigenvalueLetter(notation);
    if (isZero(root)) {
        return head;
    }
    // Writing −root gives the terms after λ directly: the root a + 1 becomes "−a − 1", whose
    // leading minus turns into the spaced operator of "λ − a − 1", and the root −3 gives "λ + 3".
    const std::string rest = polynomialText(negated(root), letter, notation);
    if (rest.starts_with(minus)) {
        return head + " " + minus + " " + rest.substr(minus.size());
    }
    return head + " + " + rest;
}

std::string splitIn(const std::vector<LinearRoot>& roots, int order, const std::string& letter,
                    Notation notation) {
    // LaTeX writes a product of brackets without a sign, as factoredText() does.
    const std::string times = notation == Notation::Latex ? "" : signs(notation).times;
    std::string product;
    for (const LinearRoot& root : roots) {
        std::string item = linearFactor(root.value, letter, notation);
        // The brackets make the exponent apply to the whole factor; a bare λ needs none.
        if (!isZero(root.value)) {
            item = "(" + item + ")";
        }
        product += (product.empty() ? "" : times) + powerText(item, root.multiplicity, notation);
    }
    // The product of the factors λ − root has leading coefficient 1, while |A − λ·I| has (−1)ⁿ, so
    // an odd order needs the minus.
    return (order % 2 == 1 ? signs(notation).minus : "") + product;
}

std::string shiftedIn(const std::string& value, Notation notation) {
    const std::string minus = signs(notation).minus;
    const std::string times = signs(notation).times;
    if (value == "0") {
        return "A";
    }
    // Only operators with spaces around them mark a sum, so "−3" is a single term while "1 + √3"
    // and "a + 1" get brackets.
    const bool compound = value.find(" + ") != std::string::npos ||
                          value.find(" " + minus + " ") != std::string::npos;
    if (compound) {
        return "A " + minus + " (" + value + ")" + times + "I";
    }
    // Subtracting a negative value becomes an addition: "−3" gives "A + 3·I" and "−1" gives "A +
    // I". The minus is cut by its length in bytes, as it may be longer than one.
    const bool negative = value.starts_with(minus);
    const std::string magnitude = negative ? value.substr(minus.size()) : value;
    return "A " + (negative ? std::string("+") : minus) + " " +
           (magnitude == "1" ? std::string() : magnitude + times) + "I";
}

} // namespace

Expression characteristicText(const std::vector<ParameterPolynomial>& coefficients,
                              const std::string& letter) {
    return written([&](Notation n) { return characteristicIn(coefficients, letter, n); });
}

Expression splitText(const std::vector<LinearRoot>& roots, int order, const std::string& letter) {
    return written([&](Notation n) { return splitIn(roots, order, letter, n); });
}

// Works on texts already written, so values with roots need no polynomial form; each text must be
// paired with its own notation for its minus to be recognised.
Expression shiftedText(const Expression& value) {
    return {shiftedIn(value.report, Notation::Report), shiftedIn(value.ascii, Notation::Ascii),
            shiftedIn(value.latex, Notation::Latex)};
}

} // namespace kova::algebra
