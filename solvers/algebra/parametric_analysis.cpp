// SPDX-License-Identifier: GPL-2.0-or-later
// The discussion by cases. The general answer comes from FLINT's reduced form over the rational
// functions of the parameter. A rank can only drop where the last pivot of a fraction-free
// reduction vanishes (that pivot is a minor of the rank's order), so the values to examine are
// the real roots of the irreducible factors of the last pivots of A and of A|b; each factor is
// examined once, exactly, in the field it defines, and kept only where a rank differs.
#include "solvers/algebra/parametric_analysis.h"

#include "solvers/algebra/algebra_text.h"
#include "solvers/algebra/algebraic_values.h"
#include "solvers/algebra/field_elimination.h"
#include "solvers/algebra/rank_minor.h"

#include <flint/fmpz_poly_factor.h>

#include <gmpxx.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace kova::algebra {

namespace {

using EntryText = std::function<Expression(long row, long column, bool negated)>;
// An element of a place's field, as the coefficients of a polynomial in a root of its factor.
using ElementText = std::function<Expression(const std::vector<mpq_class>& element)>;

// The system every place is read from.
struct Rows {
    const PolynomialMatrix& m;            // integer rows, right-hand side last
    const std::vector<mpz_class>& scales; // what each typed row was multiplied by
    const std::string& letter;
    bool withMinors;
};

// The rows with each one multiplied by the least common multiple of its denominators, which
// changes no rank and no solution; `scales` receives those multipliers.
void integerRows(const PolynomialRows& rows, PolynomialMatrix& m, std::vector<mpz_class>& scales) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::vector<mpq_class>> cells;
        mpz_class scale = 1;
        for (const PolynomialText& cell : rows[r]) {
            std::vector<mpq_class>& coefficients = cells.emplace_back();
            for (const std::string& text : cell) {
                coefficients.push_back(parsedRational(text));
                scale = lcm(scale, coefficients.back().get_den());
            }
        }
        for (std::size_t c = 0; c < cells.size(); ++c) {
            setPolynomial(m.at(static_cast<long>(r), static_cast<long>(c)), cells[c], scale);
        }
        scales.push_back(scale);
    }
}

// The answer read off a reduced form with `pivots`, its last column the right-hand side.
PlaceAnswer readAnswer(long rows, long columns, const std::vector<long>& pivots,
                       const EntryText& entry) {
    PlaceAnswer answer;
    const long unknowns = columns - 1;
    answer.rankAugmented = static_cast<int>(pivots.size());
    answer.rank = static_cast<int>(
        std::count_if(pivots.begin(), pivots.end(), [&](long c) { return c < unknowns; }));
    for (long r = 0; r < rows; ++r) {
        std::vector<Expression>& row = answer.reduced.emplace_back();
        for (long c = 0; c < columns; ++c) {
            row.push_back(entry(r, c, false));
        }
    }
    if (answer.rankAugmented > answer.rank) {
        answer.kind = Kind::None;
        return answer;
    }
    answer.kind = answer.rank == unknowns ? Kind::Unique : Kind::Infinite;
    std::vector<long> pivotRowOf(static_cast<std::size_t>(unknowns), -1);
    for (std::size_t i = 0; i < pivots.size(); ++i) {
        pivotRowOf[static_cast<std::size_t>(pivots[i])] = static_cast<long>(i);
    }
    std::vector<long> freeColumns;
    for (long j = 0; j < unknowns; ++j) {
        if (pivotRowOf[static_cast<std::size_t>(j)] < 0) {
            freeColumns.push_back(j);
            answer.freeUnknowns.push_back(static_cast<int>(j) + 1);
        }
    }
    const Expression zero{"0", "0", "0"};
    const Expression one{"1", "1", "1"};
    answer.directions.assign(freeColumns.size(),
                             std::vector<Expression>(static_cast<std::size_t>(unknowns), zero));
    for (long j = 0; j < unknowns; ++j) {
        const long row = pivotRowOf[static_cast<std::size_t>(j)];
        if (row < 0) {
            const auto k =
                std::find(freeColumns.begin(), freeColumns.end(), j) - freeColumns.begin();
            answer.values.push_back(zero);
            answer.directions[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)] = one;
            continue;
        }
        answer.values.push_back(entry(row, unknowns, false));
        for (std::size_t k = 0; k < freeColumns.size(); ++k) {
            answer.directions[k][static_cast<std::size_t>(j)] = entry(row, freeColumns[k], true);
        }
    }
    return answer;
}

// `denominators` receives the least common multiple of the denominators of the reduced form's
// entries: where it vanishes, the general formula has no value.
PlaceAnswer generalAnswer(const Rows& rows, fmpz_poly_struct* denominators,
                          std::vector<long>& pivots) {
    const PolynomialMatrix& m = rows.m;
    const std::string& letter = rows.letter;
    PolynomialMatrix reduced(m.rows(), m.columns());
    IntegerPolynomial den;
    const long rank = fmpz_poly_mat_rref(reduced, den, m);
    if (rank == 0) {
        fmpz_poly_one(den); // FLINT leaves 0 there for a zero matrix
    }
    pivots = pivotColumns(reduced, rank);
    fmpz_poly_one(denominators);
    return readAnswer(m.rows(), m.columns(), pivots, [&](long r, long c, bool negated) {
        RationalFunction f;
        fmpz_poly_set(fmpz_poly_q_numref(f.get()), reduced.at(r, c));
        fmpz_poly_set(fmpz_poly_q_denref(f.get()), den);
        fmpz_poly_q_canonicalise(f);
        if (negated) {
            fmpz_poly_q_neg(f, f);
        }
        fmpz_poly_lcm(denominators, denominators, fmpz_poly_q_denref(f.get()));
        return written([&](Notation n) { return rationalFunctionText(f, letter, n); });
    });
}

// The last pivot of a fraction-free reduction of `a`: a non-zero minor of the order of its rank
// (1 for a zero matrix).
void lastPivot(const PolynomialMatrix& a, fmpz_poly_struct* pivot) {
    PolynomialMatrix reduced(a.rows(), a.columns());
    std::vector<long> permutation(static_cast<std::size_t>(std::max(a.rows(), 1L)));
    const long rank = fmpz_poly_mat_fflu(reduced, pivot, permutation.data(), a, 0);
    if (rank == 0) {
        fmpz_poly_one(pivot);
    }
}

// The largest product of a factor's degree and the number of equations whose field the
// discussion eliminates in: 240 takes about a second here.
constexpr long kMaxFieldWork = 240;

// The critical values that are roots of the irreducible factor f, if its field changes a rank
// or, with `formulaFails`, where the general formula has no value.
void examineFactor(const Rows& rows, const fmpz_poly_struct* f, const PlaceAnswer& general,
                   bool formulaFails, std::vector<CriticalValue>& critical) {
    const PolynomialMatrix& m = rows.m;
    const std::string& letter = rows.letter;
    const long degree = fmpz_poly_degree(f);
    std::vector<double> roots;
    if (degree >= 3) {
        roots = realRoots(f);
        if (roots.empty()) {
            return; // complex roots only: no value of a real parameter
        }
    }
    if (degree >= 3 && degree * m.rows() > kMaxFieldWork) {
        // Elimination in a field of that degree would take minutes for a matrix this size
        // (29 equations and a factor of degree 29: 17 s); the values are named, not classified.
        for (const double root : roots) {
            CriticalValue place;
            place.classified = false;
            place.degree = static_cast<int>(degree);
            place.factor = integerCoefficients(f);
            const std::vector<mpq_class> coefficients = coefficientsOf(f);
            place.factorText =
                written([&](Notation n) { return polynomialText(coefficients, letter, n); });
            place.approximation = root;
            critical.push_back(std::move(place));
        }
        return;
    }
    FieldMatrix field(m, f);
    const std::vector<long> pivots = field.reduce();
    const long unknowns = m.columns() - 1;
    const auto rankAugmented = static_cast<int>(pivots.size());
    const auto rank = static_cast<int>(
        std::count_if(pivots.begin(), pivots.end(), [&](long c) { return c < unknowns; }));
    const bool ranksChange = rank != general.rank || rankAugmented != general.rankAugmented;
    if (!ranksChange && !formulaFails) {
        return;
    }
    CriticalValue place;
    place.ranksChange = ranksChange;
    place.degree = static_cast<int>(fmpz_poly_degree(f));
    place.factor = integerCoefficients(f);
    const std::vector<mpq_class> factorCoefficients = coefficientsOf(f);
    place.factorText =
        written([&](Notation n) { return polynomialText(factorCoefficients, letter, n); });

    const auto element = [&](long r, long c, bool negated) -> std::vector<mpq_class> {
        std::vector<mpq_class> e = coefficientsOf(field.entry(r, c));
        if (negated) {
            for (mpq_class& x : e) {
                x = -x;
            }
        }
        return e;
    };
    // The answer with every element written by `write`.
    const auto at = [&](const ElementText& write) {
        PlaceAnswer answer =
            readAnswer(m.rows(), m.columns(), pivots,
                       [&](long r, long c, bool negated) { return write(element(r, c, negated)); });
        if (rows.withMinors) {
            setRankMinors(answer, m, rows.scales, pivots, f,
                          [&](const fmpz_poly_struct* minor, const mpq_class& scale, Minor& out) {
                              RationalPolynomial value, modulus;
                              fmpq_poly_set_fmpz_poly(value, minor);
                              fmpq_poly_set_fmpz_poly(modulus, f);
                              fmpq_poly_rem(value, value, modulus);
                              std::vector<mpq_class> e = coefficientsOf(value);
                              for (mpq_class& x : e) {
                                  x *= scale;
                              }
                              out.value = write(e);
                          });
        }
        return answer;
    };

    if (place.degree == 1) {
        const mpq_class root = -coefficient(f, 0) / coefficient(f, 1);
        place.value = written([&](Notation n) { return rationalText(root, n); });
        place.approximation = root.get_d();
        place.answer = at([&](const std::vector<mpq_class>& e) {
            const mpq_class value = e.empty() ? mpq_class(0) : e.front();
            return written([&](Notation n) { return rationalText(value, n); });
        });
        critical.push_back(std::move(place));
        return;
    }
    if (place.degree == 2) {
        for (const QuadraticRoot& quadratic : quadraticRoots(f)) {
            CriticalValue root = place;
            const auto surd = [&](const std::vector<mpq_class>& e) { return quadratic.element(e); };
            root.value = surd({mpq_class(0), mpq_class(1)});
            root.approximation = quadratic.approximation;
            root.answer = at(surd);
            critical.push_back(std::move(root));
        }
        return; // none for complex roots: no value of a real parameter
    }
    const PlaceAnswer answer = at([&](const std::vector<mpq_class>& e) {
        return written([&](Notation n) { return polynomialText(e, letter, n); });
    });
    for (const double approximation : roots) {
        CriticalValue root = place;
        root.approximation = approximation;
        root.answer = answer;
        critical.push_back(std::move(root));
    }
}

// The general case's minors, once the critical values are known: a minor of the general rank
// may vanish at a value where no rank changes, which the answer notes.
void setGeneralMinors(const Rows& rows, const std::vector<long>& pivots,
                      SystemDiscussion& discussion) {
    setRankMinors(
        discussion.general, rows.m, rows.scales, pivots, nullptr,
        [&](const fmpz_poly_struct* minor, const mpq_class& scale, Minor& out) {
            out.value =
                written([&](Notation n) { return factoredText(minor, scale, rows.letter, n); });
            if (fmpz_poly_degree(minor) < 1) {
                return;
            }
            fmpz_poly_factor_t factors;
            fmpz_poly_factor_init(factors);
            fmpz_poly_factor(factors, minor);
            for (long i = 0; i < factors->num && !out.vanishesElsewhere; ++i) {
                const std::vector<std::string> factor = integerCoefficients(factors->p + i);
                const bool critical =
                    std::any_of(discussion.critical.begin(), discussion.critical.end(),
                                [&](const CriticalValue& value) { return value.factor == factor; });
                out.vanishesElsewhere = !critical && hasRealRoot(factors->p + i);
            }
            fmpz_poly_factor_clear(factors);
        });
}

} // namespace

SystemDiscussion discussSystem(const PolynomialRows& rows, const std::string& letter,
                               bool withMinors) {
    if (rows.empty() || rows.front().size() < 2) {
        throw std::invalid_argument("a system needs at least one equation and two columns");
    }
    const auto n = static_cast<long>(rows.size());
    const auto columns = static_cast<long>(rows.front().size());
    PolynomialMatrix m(n, columns);
    std::vector<mpz_class> scales;
    integerRows(rows, m, scales);
    PolynomialMatrix a(n, columns - 1);
    for (long r = 0; r < n; ++r) {
        for (long c = 0; c + 1 < columns; ++c) {
            fmpz_poly_set(a.at(r, c), m.at(r, c));
        }
    }

    SystemDiscussion discussion;
    for (const std::vector<PolynomialText>& row : rows) {
        std::vector<Expression>& typed = discussion.typed.emplace_back();
        for (const PolynomialText& cell : row) {
            std::vector<mpq_class> coefficients;
            for (const std::string& text : cell) {
                coefficients.push_back(parsedRational(text));
            }
            typed.push_back(
                written([&](Notation nt) { return polynomialText(coefficients, letter, nt); }));
        }
    }
    IntegerPolynomial denominators;
    const Rows system{m, scales, letter, withMinors};
    std::vector<long> generalPivots;
    discussion.general = generalAnswer(system, denominators, generalPivots);
    if (discussion.general.kind != Kind::Infinite) {
        fmpz_poly_one(denominators); // a unique solution's poles are where Det A vanishes
    }
    discussion.square = n == columns - 1;
    if (discussion.square) {
        IntegerPolynomial determinant;
        fmpz_poly_mat_det(determinant, a);
        mpq_class scale = 1;
        for (const mpz_class& s : scales) {
            scale /= s;
        }
        std::vector<mpq_class> expanded = coefficientsOf(determinant);
        for (mpq_class& c : expanded) {
            c *= scale;
        }
        discussion.determinant =
            written([&](Notation notation) { return polynomialText(expanded, letter, notation); });
        discussion.determinantFactored = written(
            [&](Notation notation) { return factoredText(determinant, scale, letter, notation); });
    }

    // The general formula of a system with free unknowns can fail where no rank changes (the
    // pivot moves to another column there): such a value is a case of its own too.
    IntegerPolynomial pivotA, pivotM, product;
    lastPivot(a, pivotA);
    lastPivot(m, pivotM);
    fmpz_poly_mul(product, pivotA, pivotM);
    fmpz_poly_mul(product, product, denominators);
    if (fmpz_poly_degree(product) >= 1) {
        fmpz_poly_factor_t factors;
        fmpz_poly_factor_init(factors);
        fmpz_poly_factor(factors, product);
        try {
            IntegerPolynomial quotient;
            for (long i = 0; i < factors->num; ++i) {
                const bool pole = fmpz_poly_divides(quotient, denominators, factors->p + i) != 0;
                examineFactor(system, factors->p + i, discussion.general, pole,
                              discussion.critical);
            }
        } catch (...) {
            fmpz_poly_factor_clear(factors);
            throw;
        }
        fmpz_poly_factor_clear(factors);
    }
    std::stable_sort(discussion.critical.begin(), discussion.critical.end(),
                     [](const CriticalValue& x, const CriticalValue& y) {
                         return x.approximation < y.approximation;
                     });
    if (withMinors) {
        setGeneralMinors(system, generalPivots, discussion);
    }
    return discussion;
}

MatrixDiscussion discussMatrix(const PolynomialRows& rows, const std::string& letter) {
    // As the system A·x = 0: the same ranks, and the values where they drop.
    PolynomialRows homogeneous = rows;
    for (std::vector<PolynomialText>& row : homogeneous) {
        row.push_back({"0"});
    }
    SystemDiscussion system = discussSystem(homogeneous, letter, false);
    MatrixDiscussion matrix;
    matrix.typed = std::move(system.typed);
    for (std::vector<Expression>& row : matrix.typed) {
        row.pop_back(); // the zero column
    }
    matrix.determinant = system.determinant;
    matrix.determinantFactored = system.determinantFactored;
    matrix.rank = system.general.rank;
    matrix.critical = std::move(system.critical);
    const auto n = static_cast<long>(rows.size());
    if (matrix.rank < n) {
        return matrix;
    }
    // The rows were scaled to integers, M = D·A, so A⁻¹ = M⁻¹·D.
    PolynomialMatrix m(n, n);
    std::vector<mpz_class> scales;
    integerRows(rows, m, scales);
    PolynomialMatrix inverse(n, n);
    IntegerPolynomial den;
    fmpz_poly_mat_inv(inverse, den, m);
    for (long r = 0; r < n; ++r) {
        std::vector<Expression>& row = matrix.inverse.emplace_back();
        for (long c = 0; c < n; ++c) {
            RationalFunction f;
            Integer scale;
            fmpz_set_mpz(scale, scales[static_cast<std::size_t>(c)].get_mpz_t());
            fmpz_poly_scalar_mul_fmpz(fmpz_poly_q_numref(f.get()), inverse.at(r, c), scale);
            fmpz_poly_set(fmpz_poly_q_denref(f.get()), den);
            fmpz_poly_q_canonicalise(f);
            row.push_back(
                written([&](Notation nt) { return rationalFunctionText(f, letter, nt); }));
        }
    }
    return matrix;
}

} // namespace kova::algebra
