// SPDX-License-Identifier: GPL-2.0-or-later
// The root-finding steps of a characteristic polynomial, as a student writes them.
#include "solvers/algebra/eigen_steps.h"

#include "solvers/algebra/algebra_text.h"
#include "solvers/algebra/algebraic_values.h"

namespace kova::algebra {

namespace {

// Highest degree first, as Ruffini's table reads them.
std::string coefficientList(const std::vector<mpq_class>& p) {
    std::string text;
    for (std::size_t k = p.size(); k-- > 0;) {
        text += (text.empty() ? "" : ", ") + rationalText(p[k], Notation::Report);
    }
    return text;
}

// A factor of a product: negative values in parentheses.
std::string factorText(const mpz_class& value) {
    const std::string text = rationalText(mpq_class(value), Notation::Report);
    return sgn(value) < 0 ? "(" + text + ")" : text;
}

} // namespace

std::vector<std::string> ruffiniLines(std::vector<mpq_class> p,
                                      const std::vector<mpq_class>& roots) {
    std::vector<std::string> lines;
    for (const mpq_class& root : roots) {
        if (p.size() < 3) {
            break; // a linear quotient's root needs no table
        }
        // Synthetic division by λ − root: each coefficient plus root times the one before.
        std::vector<mpq_class> quotient(p.size() - 1);
        mpq_class carried = 0;
        for (std::size_t k = p.size(); k-- > 1;) {
            carried = p[k] + root * carried;
            quotient[k - 1] = carried;
        }
        const mpq_class remainder = p[0] + root * carried;
        lines.push_back("Regla de Ruffini con λ = " + rationalText(root, Notation::Report) + ": " +
                        coefficientList(p) + " → cociente " + coefficientList(quotient) +
                        "; resto " + rationalText(remainder, Notation::Report));
        p = std::move(quotient);
    }
    return lines;
}

std::string quadraticFormulaLine(const mpz_class& a, const mpz_class& b, const mpz_class& c) {
    const std::vector<mpq_class> coefficients{mpq_class(c), mpq_class(b), mpq_class(a)};
    const mpz_class discriminant = b * b - 4 * a * c;
    mpz_class s, d;
    squareFree(abs(discriminant), s, d);
    mpq_class u(-b, 2 * a), w(s, 2 * a);
    u.canonicalize();
    w = abs(w);
    w.canonicalize();
    const bool imaginary = sgn(discriminant) < 0;
    std::string roots;
    if (!imaginary && d == 1) {
        roots =
            rationalText(u - w, Notation::Report) + " y " + rationalText(u + w, Notation::Report);
    } else if (sgn(u) == 0) {
        roots = "±" + surdText(u, w, d, Notation::Report, imaginary);
    } else {
        roots = surdText(u, w, d, Notation::Report, imaginary);
        roots.replace(roots.find(" + "), 3, " ± ");
    }
    return polynomialText(coefficients, "λ", Notation::Report) + " = 0: Δ = " + factorText(b) +
           "² − 4·" + factorText(a) + "·" + factorText(c) + " = " +
           rationalText(mpq_class(discriminant), Notation::Report) + ", λ = " + roots;
}

} // namespace kova::algebra
