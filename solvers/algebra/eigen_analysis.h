// SPDX-License-Identifier: GPL-2.0-or-later
// The eigenvalues of a rational square matrix, exactly, with what an exam asks of them: the
// characteristic polynomial expanded and factored, each eigenvalue with its multiplicities and
// eigenspace, whether the matrix diagonalises, and P, D and P⁻¹ (with an orthogonal Q for a
// symmetric matrix). Texts in and out: FLINT's and Arb's types stay inside solvers/algebra/
#pragma once

#include "solvers/algebra/parametric_analysis.h"

#include <string>
#include <vector>

namespace kova::algebra {

struct Eigenvalue {
    // False for a root of an irreducible factor of degree 3 or more, which has no value to write
    // with square roots: it is named by its approximation and its factor.
    bool exact = true;
    bool real = true;
    // Exact values: "2", "−1/2", "(5 + √33)/2", "1 + 2·i" (ASCII "1 + 2*I", LaTeX "1 + 2i").
    Expression value;
    // Exact values: A − λ·I as the report names it, "A − 2·I", "A + I", "A − ((5 + √33)/2)·I".
    Expression shifted;
    // Values that are not exact: their factor, "λ³ − λ − 1" (ASCII in x, "x^3 - x - 1").
    Expression factor;
    double approximation = 0;          // the real part
    double approximationImaginary = 0; // 0 for a real value
    int algebraic = 1;
    int geometric = 1;
    int rank = 0; // of A − λ·I
    // Exact values: a basis of the eigenspace (integer entries where the value is rational, the
    // smallest), each vector as long as the order; and the reduced form of A − λ·I.
    ExpressionRows basis;
    ExpressionRows reduced;
};

struct EigenAnalysis {
    int order = 0;
    // |A − x·I|: its coefficients from the highest degree down, each "n" or "p/q".
    std::vector<std::string> coefficients;
    Expression polynomial; // "−λ³ + 6·λ² − 11·λ + 6" (ASCII in x)
    Expression factored;   // "−(λ − 1)·(λ − 2)·(λ − 3)"
    // Real values in increasing order, then the others; a conjugate pair gives two.
    std::vector<Eigenvalue> eigenvalues;
    bool diagonalizable = false; // over the reals
    bool diagonalizableComplex = false;
    // Diagonalisable over the reals with every value exact: A = P·D·P⁻¹, the columns of P the
    // bases in D's order. `inverse` stays empty where the bases lie in two different quadratic
    // fields, whose elimination this room does not do.
    ExpressionRows p, d, inverse;
    bool symmetric = false;
    // Symmetric, as P and D: orthonormal eigenvectors, Qᵗ·A·Q = D.
    ExpressionRows q;
    // With steps (report lines): |A − λ·I| worked out; the rational roots by Ruffini's rule and
    // the quadratic formula of each quadratic factor.
    std::vector<std::string> determinantSteps;
    std::vector<std::string> rootSteps;
};

// `rows`: a square matrix of order 1 or more, each entry "n" or "p/q".
EigenAnalysis analyseEigen(const std::vector<std::vector<std::string>>& rows, bool withSteps);

} // namespace kova::algebra
