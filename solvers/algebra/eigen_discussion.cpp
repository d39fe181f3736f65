// SPDX-License-Identifier: GPL-2.0-or-later
// The cases of a diagonalisation with a parameter. The eigenvalues λᵢ(a) come from the split of
// |A − λ·I|; the ranks of each A − λᵢ(a)·I, and the values where they drop, from discussMatrix().
// A case is a real root of an irreducible factor of some λᵢ − λⱼ or of such a drop; the ranks
// there are worked out once in the factor's field, as discussMatrix() does its own.
#include "solvers/algebra/eigen_discussion.h"

#include "solvers/algebra/algebraic_values.h"
#include "solvers/algebra/characteristic_split.h"
#include "solvers/algebra/eigen_discussion_text.h"
#include "solvers/algebra/field_elimination.h"

#include <flint/fmpz_poly_factor.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace kova::algebra {

namespace {

// An eigenvalue for almost every value of the parameter.
struct GeneralEigenvalue {
    // Coefficients in the parameter from the constant up, so a + 1 is {1, 1}.
    ParameterPolynomial value;
    int algebraic = 1;
    int rank = 0;
};

// The eigenvalues merged at the roots of one factor: each an element of its field.
struct FieldEigenvalue {
    // The remainder modulo the factor, so two eigenvalues coincide at its roots exactly when these
    // coefficients are equal.
    ParameterPolynomial element;
    // Starts at 0 because mergedAt() adds up the multiplicities of all the eigenvalues that fall
    // together.
    int algebraic = 0;
    int rank = 0;
};

// A real root of a factor, and how the elements of the factor's field are written there.
struct RootText {
    // Serves to put eigenvalues and cases in order; the ranks and multiplicities do not depend on
    // it.
    double approximation = 0;
    // Holds copies of what it needs, since it is called after rootTexts() has returned.
    std::function<Expression(const ParameterPolynomial&)> write;
};

// Does not check the shape, which discussEigen() has done before. A cell without coefficients
// becomes an empty polynomial, that is zero.
ParameterMatrix parsedMatrix(const PolynomialRows& rows) {
    ParameterMatrix a;
    for (const std::vector<PolynomialText>& row : rows) {
        std::vector<ParameterPolynomial>& parsed = a.emplace_back();
        for (const PolynomialText& cell : row) {
            ParameterPolynomial& p = parsed.emplace_back();
            for (const std::string& text : cell) {
                p.push_back(parsedRational(text));
            }
        }
    }
    return a;
}

// Takes the matrix by value, so the subtraction changes a copy and the caller's matrix can be
// shifted again by the next eigenvalue.
ParameterMatrix shifted(ParameterMatrix a, const ParameterPolynomial& lambda) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        ParameterPolynomial& d = a[i][i];
        // λ may have a higher degree than the diagonal entry. With the entry a and λ = a², {0, 1}
        // is padded to {0, 1, 0} and becomes {0, 1, −1}.
        d.resize(std::max(d.size(), lambda.size()));
        for (std::size_t k = 0; k < lambda.size(); ++k) {
            d[k] -= lambda[k];
        }
    }
    return a;
}

PolynomialRows textRows(const ParameterMatrix& a) {
    PolynomialRows rows;
    for (const std::vector<ParameterPolynomial>& row : a) {
        std::vector<PolynomialText>& texts = rows.emplace_back();
        for (const ParameterPolynomial& p : row) {
            // Starts with "0" so that a polynomial without coefficients is still written as a
            // number.
            PolynomialText& cell = texts.emplace_back(1, "0");
            for (std::size_t k = 0; k < p.size(); ++k) {
                cell.resize(std::max(cell.size(), k + 1));
                cell[k] = p[k].get_str(10);
            }
        }
    }
    return rows;
}

// Each row times the least common multiple of its denominators, which changes no rank.
void setIntegerRows(const ParameterMatrix& a, PolynomialMatrix& m) {
    for (std::size_t r = 0; r < a.size(); ++r) {
        // One scale a row is enough, as a rank allows rows to be multiplied separately: (a/2, 1/3)
        // becomes (3·a, 2).
        mpz_class scale = 1;
        for (const ParameterPolynomial& p : a[r]) {
            for (const mpq_class& c : p) {
                scale = lcm(scale, c.get_den());
            }
        }
        for (std::size_t c = 0; c < a[r].size(); ++c) {
            setPolynomial(m.at(static_cast<long>(r), static_cast<long>(c)), a[r][c], scale);
        }
    }
}

int fieldRank(const ParameterMatrix& a, const ParameterPolynomial& lambda,
              const fmpz_poly_struct* f) {
    const auto n = static_cast<long>(a.size());
    PolynomialMatrix m(n, n);
    setIntegerRows(shifted(a, lambda), m);
    FieldMatrix field(m, f);
    return static_cast<int>(field.reduce().size());
}

// p modulo f: the element of f's field that p stands for at f's roots.
ParameterPolynomial element(const ParameterPolynomial& p, const fmpz_poly_struct* f) {
    RationalPolynomial value, modulus;
    for (std::size_t k = 0; k < p.size(); ++k) {
        fmpq_poly_set_coeff_mpq(value, static_cast<long>(k), p[k].get_mpq_t());
    }
    fmpq_poly_set_fmpz_poly(modulus, f);
    // For f = a² − 2, the polynomial a² + 1 leaves 3. For a linear f the remainder is the value at
    // its root.
    fmpq_poly_rem(value, value, modulus);
    return coefficientsOf(value);
}

// Horner's scheme from the highest coefficient down; a polynomial without coefficients gives 0.
double approximateAt(const ParameterPolynomial& p, double x) {
    double value = 0;
    for (std::size_t k = p.size(); k-- > 0;) {
        value = value * x + p[k].get_d();
    }
    return value;
}

// Constants first in increasing order, then by degree and leading coefficients.
bool generalOrder(const LinearRoot& x, const LinearRoot& y) {
    const auto degree = [](const ParameterPolynomial& p) {
        std::size_t d = p.size();
        // Zeros at the top are passed over, so padding in the coefficient list does not affect the
        // order.
        while (d > 0 && sgn(p[d - 1]) == 0) {
            --d;
        }
        return d;
    };
    const std::size_t dx = degree(x.value), dy = degree(y.value);
    if (dx != dy) {
        return dx < dy;
    }
    // Both have the same length here, so the leading coefficients decide first: 2·a + 1 comes
    // before 3·a.
    for (std::size_t k = dx; k-- > 0;) {
        if (x.value[k] != y.value[k]) {
            return x.value[k] < y.value[k];
        }
    }
    // Equal values are not before one another, as std::sort requires of its comparison.
    return false;
}

// Expects the eigenvalues in their final order, because `defective` is an index into them. The
// loop stops at the first one with fewer independent eigenvectors than its multiplicity asks for.
void setVerdict(EigenPlace& place) {
    place.diagonalizable = true;
    for (std::size_t i = 0; i < place.eigenvalues.size() && place.diagonalizable; ++i) {
        if (place.eigenvalues[i].geometric != place.eigenvalues[i].algebraic) {
            place.diagonalizable = false;
            place.defective = static_cast<int>(i);
        }
    }
}

// The geometric multiplicity comes from the rank: order 3 and rank 1 leave an eigenspace of
// dimension 2.
PlaceEigenvalue placeEigenvalue(const Expression& value, int algebraic, int rank, int order) {
    return {value, shiftedText(value), algebraic, rank, order - rank};
}

// Adds the irreducible factors of p with a real root to `factors`, each once.
void addFactors(const fmpz_poly_struct* p, std::vector<std::vector<std::string>>& factors) {
    // A constant has no root to offer, and FLINT gives the zero polynomial degree −1, so it is
    // passed over too.
    if (fmpz_poly_degree(p) < 1) {
        return;
    }
    fmpz_poly_factor_t found;
    fmpz_poly_factor_init(found);
    fmpz_poly_factor(found, p);
    for (long i = 0; i < found->num; ++i) {
        // The coefficient texts serve as the key, compared with the factors already collected from
        // the rank drops. Exponents are ignored, as a repeated root is still one value of the
        // parameter.
        std::vector<std::string> key = integerCoefficients(found->p + i);
        // A factor such as a² + 1 is dropped, since no real parameter reaches its roots.
        if (hasRealRoot(found->p + i) &&
            std::find(factors.begin(), factors.end(), key) == factors.end()) {
            factors.push_back(std::move(key));
        }
    }
    fmpz_poly_factor_clear(found);
}

// Turns the coefficient texts back into a polynomial; they are integers, so the scale is 1.
void setFactor(fmpz_poly_struct* f, const std::vector<std::string>& coefficients) {
    setPolynomial(f, std::vector<mpq_class>(coefficients.begin(), coefficients.end()), 1);
}

// The values where two eigenvalues coincide: the roots of λᵢ − λⱼ.
void addCoincidences(const std::vector<GeneralEigenvalue>& eigenvalues,
                     std::vector<std::vector<std::string>>& factors) {
    for (std::size_t i = 0; i < eigenvalues.size(); ++i) {
        // Each pair is taken once, because λᵢ − λⱼ and λⱼ − λᵢ have the same roots.
        for (std::size_t j = i + 1; j < eigenvalues.size(); ++j) {
            RationalPolynomial difference;
            const ParameterPolynomial& x = eigenvalues[i].value;
            const ParameterPolynomial& y = eigenvalues[j].value;
            for (std::size_t k = 0; k < std::max(x.size(), y.size()); ++k) {
                const mpq_class d = (k < x.size() ? x[k] : 0) - (k < y.size() ? y[k] : 0);
                fmpq_poly_set_coeff_mpq(difference, static_cast<long>(k), d.get_mpq_t());
            }
            // Dropping the common denominator leaves the roots where they are: a/2 − 1 becomes a −
            // 2.
            IntegerPolynomial numerator;
            fmpq_poly_get_numerator(numerator, difference);
            addFactors(numerator, factors);
        }
    }
}

std::vector<RootText> rootTexts(const fmpz_poly_struct* f, const std::string& letter) {
    const long degree = fmpz_poly_degree(f);
    // Elements modulo a linear factor are constants, so the first coefficient is the whole value,
    // and an empty list is zero.
    if (degree == 1) {
        const mpq_class root = -coefficient(f, 0) / coefficient(f, 1);
        return {{root.get_d(), [](const ParameterPolynomial& e) {
                     const mpq_class value = e.empty() ? mpq_class(0) : e.front();
                     return written([&](Notation n) { return rationalText(value, n); });
                 }}};
    }
    std::vector<RootText> roots;
    if (degree == 2) {
        for (const QuadraticRoot& quadratic : quadraticRoots(f)) {
            roots.push_back({quadratic.approximation, [quadratic](const ParameterPolynomial& e) {
                                 return quadratic.element(e);
                             }});
        }
        return roots;
    }
    // From degree 3 on the text is the same polynomial in the parameter at each real root; the
    // approximation is what tells the roots apart.
    for (const double approximation : realRoots(f)) {
        roots.push_back({approximation, [letter](const ParameterPolynomial& e) {
                             return written(
                                 [&](Notation n) { return polynomialText(e, letter, n); });
                         }});
    }
    return roots;
}

// The eigenvalues of the general case, merged where they coincide at f's roots.
std::vector<FieldEigenvalue> mergedAt(const ParameterMatrix& a,
                                      const std::vector<GeneralEigenvalue>& eigenvalues,
                                      const fmpz_poly_struct* f) {
    std::vector<FieldEigenvalue> merged;
    for (const GeneralEigenvalue& eigenvalue : eigenvalues) {
        // The values a and a² both leave 1 modulo a − 1, so they end in one entry with their
        // multiplicities added.
        ParameterPolynomial e = element(eigenvalue.value, f);
        auto same = std::find_if(merged.begin(), merged.end(),
                                 [&](const FieldEigenvalue& m) { return m.element == e; });
        if (same == merged.end()) {
            const int rank = fieldRank(a, eigenvalue.value, f);
            merged.push_back({std::move(e), 0, rank});
            // The insertion may move the vector's storage, so the iterator is taken afresh before
            // it is used.
            same = merged.end() - 1;
        }
        same->algebraic += eigenvalue.algebraic;
    }
    return merged;
}

EigenPlace placeAt(const std::vector<FieldEigenvalue>& merged, const RootText& root, int order) {
    std::vector<std::pair<double, PlaceEigenvalue>> sorted;
    for (const FieldEigenvalue& m : merged) {
        // The order depends on the root: for a² − 2 the eigenvalues a and −a change places between
        // −√2 and √2, so each root sorts its own list.
        sorted.emplace_back(approximateAt(m.element, root.approximation),
                            placeEigenvalue(root.write(m.element), m.algebraic, m.rank, order));
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    EigenPlace place;
    for (auto& [approximation, eigenvalue] : sorted) {
        place.eigenvalues.push_back(std::move(eigenvalue));
    }
    // Has to follow the sorting, as the verdict records the position of the defective eigenvalue.
    setVerdict(place);
    return place;
}

void appendCases(const ParameterMatrix& a, const std::vector<GeneralEigenvalue>& eigenvalues,
                 const std::vector<std::string>& factor, const std::string& letter,
                 std::vector<EigenCriticalValue>& critical) {
    IntegerPolynomial f;
    setFactor(f, factor);
    // Done once outside the loop over the roots, because the merging, multiplicities and ranks are
    // the same at each root of an irreducible factor.
    const std::vector<FieldEigenvalue> merged = mergedAt(a, eigenvalues, f);
    // What the roots of the factor have in common; each case starts from a copy and adds its own
    // approximation.
    CriticalValue named;
    named.degree = static_cast<int>(fmpz_poly_degree(f));
    named.factor = factor;
    const ParameterPolynomial coefficients = coefficientsOf(f);
    named.factorText = written([&](Notation n) { return polynomialText(coefficients, letter, n); });
    for (const RootText& root : rootTexts(f, letter)) {
        EigenCriticalValue& value = critical.emplace_back();
        value.value = named;
        value.value.approximation = root.approximation;
        if (named.degree <= 2) {
            // The list {0, 1} is the parameter itself, so writing its element names the root: for
            // a − 3 the remainder is 3. Higher degrees leave this text unset and are known by
            // factor and approximation.
            value.value.value = root.write(element({mpq_class(0), mpq_class(1)}, f));
        }
        value.place = placeAt(merged, root, static_cast<int>(a.size()));
    }
}

// The eigenvalues with their generic ranks; `factors` receives those of the values where a
// rank drops.
std::vector<GeneralEigenvalue> generalEigenvalues(const ParameterMatrix& a,
                                                  const std::vector<LinearRoot>& roots,
                                                  const std::string& letter,
                                                  std::vector<std::vector<std::string>>& factors) {
    std::vector<GeneralEigenvalue> eigenvalues;
    for (const LinearRoot& root : roots) {
        const MatrixDiscussion shiftedMatrix =
            discussMatrix(textRows(shifted(a, root.value)), letter);
        eigenvalues.push_back({root.value, root.multiplicity, shiftedMatrix.rank});
        for (const CriticalValue& value : shiftedMatrix.critical) {
            // Critical values that leave the rank as it was are no cases here, and a factor shared
            // by several eigenvalues is kept once.
            if (value.ranksChange &&
                std::find(factors.begin(), factors.end(), value.factor) == factors.end()) {
                factors.push_back(value.factor);
            }
        }
    }
    return eigenvalues;
}

// Keeps the order of the eigenvalues it is given, since expressions in a parameter have no fixed
// order by size.
EigenPlace generalPlace(const std::vector<GeneralEigenvalue>& eigenvalues,
                        const std::string& letter, int order) {
    EigenPlace place;
    for (const GeneralEigenvalue& eigenvalue : eigenvalues) {
        const Expression value =
            written([&](Notation n) { return polynomialText(eigenvalue.value, letter, n); });
        place.eigenvalues.push_back(
            placeEigenvalue(value, eigenvalue.algebraic, eigenvalue.rank, order));
    }
    setVerdict(place);
    return place;
}

} // namespace

EigenDiscussion discussEigen(const PolynomialRows& rows, const std::string& letter) {
    if (rows.empty() || std::any_of(rows.begin(), rows.end(),
                                    [&](const auto& row) { return row.size() != rows.size(); })) {
        throw std::invalid_argument("eigenvalues need a square matrix");
    }
    const ParameterMatrix a = parsedMatrix(rows);
    CharacteristicSplit split = characteristicSplit(a);
    EigenDiscussion discussion;
    discussion.order = static_cast<int>(a.size());
    discussion.polynomial = characteristicText(split.coefficients, letter);
    discussion.splits = split.splits;
    // Without a full split just the order, the polynomial and this flag are filled in; the
    // factored form, the general case and the critical values stay at their defaults.
    if (!split.splits) {
        return discussion;
    }
    // Comes first so that the factored text and the general case list the eigenvalues in the same
    // order.
    std::sort(split.roots.begin(), split.roots.end(), generalOrder);
    discussion.factored = splitText(split.roots, discussion.order, letter);
    std::vector<std::vector<std::string>> factors;
    const std::vector<GeneralEigenvalue> eigenvalues =
        generalEigenvalues(a, split.roots, letter, factors);
    // Needed besides the rank drops: with the rows (1, 1) and (0, a), both shifted matrices have
    // rank 1 for all a, yet at a = 1 the two eigenvalues merge. The multiplicity is then 2 with
    // one independent eigenvector, so the matrix stops being diagonalisable.
    addCoincidences(eigenvalues, factors);
    discussion.general = generalPlace(eigenvalues, letter, discussion.order);
    for (const std::vector<std::string>& factor : factors) {
        appendCases(a, eigenvalues, factor, letter, discussion.critical);
    }
    // The cases were added factor by factor, and roots of different factors can interleave, so
    // they are put in increasing order at the end.
    std::stable_sort(discussion.critical.begin(), discussion.critical.end(),
                     [](const EigenCriticalValue& x, const EigenCriticalValue& y) {
                         return x.value.approximation < y.value.approximation;
                     });
    return discussion;
}

} // namespace kova::algebra
