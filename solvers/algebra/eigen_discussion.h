// SPDX-License-Identifier: GPL-2.0-or-later
// The diagonalisation of a square matrix with a parameter, discussed by cases as an exam asks:
// where |A − λ·I| splits into factors of degree 1 in λ, each eigenvalue is a polynomial in the
// parameter, and the cases are the real values where two of them coincide or where the rank of
// some A − λ·I drops. Texts in and out: FLINT's types stay inside solvers/algebra/
#pragma once

#include "solvers/algebra/parametric_analysis.h"

#include <string>
#include <vector>

namespace kova::algebra {

// One distinct eigenvalue at one place (eigenvalues that coincide there merged).
struct PlaceEigenvalue {
    // "1", "a + 1" (a polynomial in the parameter in the general case), "1 + √3"; at a root of a
    // factor of degree 3 or more, a polynomial in the parameter, which stands for that root.
    Expression value;
    Expression shifted; // A − λ·I: "A − I", "A + 3·I", "A − (a + 1)·I"
    int algebraic = 1;
    int rank = 0; // of A − λ·I
    int geometric = 1;
};

// The eigenvalues at one place, in increasing order there (the general case: constants first).
struct EigenPlace {
    std::vector<PlaceEigenvalue> eigenvalues;
    bool diagonalizable = false;
    // Not diagonalisable: the first eigenvalue whose multiplicities differ.
    int defective = -1;
};

struct EigenCriticalValue {
    CriticalValue value; // names the place; its `answer` stays empty, the ranks are in `place`
    EigenPlace place;
};

struct EigenDiscussion {
    int order = 0;
    Expression polynomial; // |A − λ·I| expanded in λ: "−λ³ + (a + 4)·λ² − …" (ASCII in x)
    // False where |A − λ·I| has a factor of degree 2 or more in λ, or one whose λ coefficient
    // depends on the parameter: there is no case to discuss and nothing below is filled.
    bool splits = false;
    Expression factored; // "−(λ − 1)²·(λ − a)"
    EigenPlace general;
    std::vector<EigenCriticalValue> critical; // in increasing order
};

// `rows`: a square matrix of polynomials in the parameter named `letter`; raises
// std::invalid_argument for any other shape.
EigenDiscussion discussEigen(const PolynomialRows& rows, const std::string& letter);

} // namespace kova::algebra
