// SPDX-License-Identifier: GPL-2.0-or-later
// A linear system whose cells are polynomials in one parameter, discussed as an exam asks: its
// ranks and solution for almost every value of the parameter (over the rational functions of
// it), and each value where a rank changes, classified exactly. Coefficient texts in, report and
// ASCII texts out: FLINT's and Arb's types stay inside solvers/algebra/
#pragma once

#include <string>
#include <vector>

namespace kova::algebra {

// A polynomial in the parameter: its coefficients from the constant term up, each an integer or
// a reduced fraction "p/q" ("-3/2").
using PolynomialText = std::vector<std::string>;
using PolynomialRows = std::vector<std::vector<PolynomialText>>;

// One exact value in the report's notation ("(a + 1)/(2·a − 5)", "1 − √3", U+2212 for minus),
// in ASCII ("(a + 1)/(2*a - 5)", "1 - sqrt(3)") and in LaTeX ("\frac{a + 1}{2 a - 5}").
struct Expression {
    std::string report;
    std::string ascii;
    std::string latex;
};
using ExpressionRows = std::vector<std::vector<Expression>>;

enum class Kind { Unique, Infinite, None };

// A minor that is not zero at its place, which shows a rank: its rows and columns (from 1) and
// its value there. Empty (no rows) where there is none to show.
struct Minor {
    std::vector<int> rows;
    std::vector<int> columns;
    Expression value;
    // For almost every value: true where the minor is also 0 at some real value at which no
    // rank changes (another minor of its order is not 0 there).
    bool vanishesElsewhere = false;
};

// A system's answer at one place: the ranks, the kind, and where it has solutions, the values
// with every free unknown 0 and for each free unknown (from 1) the vector it adds.
struct PlaceAnswer {
    int rank = 0;
    int rankAugmented = 0;
    Kind kind = Kind::None;
    ExpressionRows reduced;
    std::vector<Expression> values;
    std::vector<int> freeUnknowns;
    ExpressionRows directions;
    // Where minors were asked for: one of the order of rank(A), and one of rank(A|b) where
    // that is larger.
    Minor rankMinor;
    Minor augmentedMinor;
};

// A value of the parameter at which a rank differs from its general value. Its place is one
// root of an irreducible factor over the rationals of the pivots' product; the answer holds at
// every root of that factor, so it is worked out once in the field the factor defines.
struct CriticalValue {
    // False where the factor's degree and the system's size would make the exact elimination in
    // its field take minutes: the value is named, its answer left empty.
    bool classified = true;
    // False for a value where no rank changes but the general formula has no value (it divides
    // by zero there): a case of its own with the general case's kind.
    bool ranksChange = true;
    int degree = 1;                  // of the factor
    std::vector<std::string> factor; // integer coefficients from the constant term up
    Expression factorText;           // "a³ − a − 1"
    // Degree 1: the rational value ("5/2"), degree 2: with its square root ("1 + √3"); higher
    // degrees: empty, the value is named by `approximation` and the factor.
    Expression value;
    double approximation = 0;
    // Degree 1: rational values; degree 2: in terms of the square root; higher degrees:
    // polynomials in the parameter, which stands for this root.
    PlaceAnswer answer;
};

struct SystemDiscussion {
    ExpressionRows typed; // the rows as read, coefficients then the right-hand side
    PlaceAnswer general;
    // Square coefficient matrices only.
    bool square = false;
    Expression determinant;         // expanded: "−2·a² + a + 10"
    Expression determinantFactored; // "−(a + 2)·(2·a − 5)"
    // The real values where a rank changes or the general formula fails, in increasing order.
    std::vector<CriticalValue> critical;
};

// `rows` are the equations, coefficients then the right-hand side (every row as long, at least
// two columns); `letter` names the parameter in the texts. `withMinors` adds to every answer the
// minors that show its ranks.
SystemDiscussion discussSystem(const PolynomialRows& rows, const std::string& letter,
                               bool withMinors);

// A square matrix with a parameter: its determinant, its rank for almost every value with the
// inverse there (empty where the determinant is 0 for every value), and each value where the
// rank drops (the answers of `critical` hold the rank alone).
struct MatrixDiscussion {
    ExpressionRows typed;
    Expression determinant;
    Expression determinantFactored;
    int rank = 0;
    ExpressionRows inverse;
    std::vector<CriticalValue> critical;
};

MatrixDiscussion discussMatrix(const PolynomialRows& rows, const std::string& letter);

} // namespace kova::algebra
