// SPDX-License-Identifier: GPL-2.0-or-later
// Eigenvalues from the characteristic polynomial's irreducible factors over the rationals: a
// linear factor gives a rational value, a quadratic one two values with square roots (real or
// complex), a higher one values that Arb approximates. One exact elimination of A − x·I in the
// field a factor defines serves every root of that factor: its rank, its reduced form and its
// eigenspace. Nothing here finds roots numerically beyond naming those of higher factors.
#include "solvers/algebra/eigen_analysis.h"

#include "solvers/algebra/algebraic_values.h"
#include "solvers/algebra/determinant_steps.h"
#include "solvers/algebra/eigen_discussion_text.h"
#include "solvers/algebra/eigen_steps.h"
#include "solvers/algebra/field_elimination.h"
#include "solvers/algebra/orthonormal_basis.h"
#include "solvers/algebra/quadratic_field.h"

#include <flint/fmpz_poly_factor.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>

namespace kova::algebra {

namespace {

using Matrix = std::vector<std::vector<mpq_class>>;

// Each notation may use its own letter for the eigenvalue, so the letter is looked up inside the
// callback for the notation at hand, not once outside it.
Expression inLambda(const std::function<std::string(const std::string&, Notation)>& write) {
    return written([&](Notation n) { return write(eigenvalueLetter(n), n); });
}

// An eigenvalue as found, with what the diagonalisation needs of it.
struct Found {
    // The part that goes into the result; the two fields below serve only the computation of P,
    // P⁻¹ and Q.
    Eigenvalue shown;
    // Stays the rationals (d = 1) for a linear factor, and for a root of a factor of degree 3 or
    // more, which gets no field here.
    QuadraticField field{1};
    // Kept as surds beside the texts in `shown`, because the inverse and the orthonormal basis
    // need exact arithmetic on them. Empty for roots of degree 3 or more.
    std::vector<SurdVector> basis;
};

// A row whose length differs from the number of rows is refused. No rows at all passes and gives
// an empty matrix, so the caller has to check for that.
Matrix parsedMatrix(const std::vector<std::vector<std::string>>& rows) {
    Matrix a;
    for (const std::vector<std::string>& row : rows) {
        if (row.size() != rows.size()) {
            throw std::invalid_argument("the matrix is not square");
        }
        std::vector<mpq_class>& line = a.emplace_back();
        for (const std::string& text : row) {
            line.push_back(parsedRational(text));
        }
    }
    return a;
}

// D·(A − x·I), D the least common multiple of A's denominators: the same eigenspaces, with
// integer polynomials.
void shiftedMatrix(const Matrix& a, PolynomialMatrix& m) {
    // With entries 1/2 and 2/3 the scale becomes 6, and a diagonal entry 1/2 turns into 3 − 6·x.
    // The same factor multiplies both the entry and the −x, otherwise the roots would move.
    mpz_class scale = 1;
    for (const std::vector<mpq_class>& row : a) {
        for (const mpq_class& value : row) {
            scale = lcm(scale, value.get_den());
        }
    }
    for (std::size_t r = 0; r < a.size(); ++r) {
        for (std::size_t c = 0; c < a.size(); ++c) {
            // Coefficients from the constant up: the entry itself, and on the diagonal −1 for x.
            std::vector<mpq_class> entry{a[r][c]};
            if (r == c) {
                entry.emplace_back(-1);
            }
            setPolynomial(m.at(static_cast<long>(r), static_cast<long>(c)), entry, scale);
        }
    }
}

// |A − x·I| = (−1)ⁿ·det(x·I − A), from the constant term up.
std::vector<mpq_class> characteristicPolynomial(const Matrix& a) {
    const auto n = static_cast<long>(a.size());
    RationalMatrix m(n, n);
    for (long r = 0; r < n; ++r) {
        for (long c = 0; c < n; ++c) {
            fmpq_set_mpq(m.at(r, c),
                         a[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].get_mpq_t());
        }
    }
    RationalPolynomial p;
    fmpq_mat_charpoly(p, m);
    // FLINT's polynomial is monic, and the sign differs from |A − x·I| for odd orders only. For
    // the matrix (2) it gives x − 2, and the negation makes it 2 − x.
    if (n % 2 != 0) {
        fmpq_poly_neg(p, p);
    }
    return coefficientsOf(p);
}

// A vector's first non-zero entry made positive, as a textbook writes a basis.
SurdVector withPositiveLead(SurdVector v) {
    for (const Surd& x : v) {
        if (isZero(x)) {
            continue;
        }
        // The sign is read from the rational part, and from the root's coefficient only when that
        // part is zero, so the rule also works for complex entries, which have no sign of their
        // own. A leading −√2 flips the whole vector.
        if (sgn(x.u) < 0 || (sgn(x.u) == 0 && sgn(x.w) < 0)) {
            for (Surd& y : v) {
                y = {-y.u, -y.w};
            }
        }
        // Only the first non-zero entry decides; the later ones keep whatever sign they get.
        break;
    }
    return v;
}

using ToSurd = std::function<Surd(const fmpq_poly_struct*)>;

// The kernel of the reduced form: one vector a free column, that column 1.
std::vector<SurdVector> kernelBasis(const FieldMatrix& reduced, const std::vector<long>& pivots,
                                    const ToSurd& value) {
    const long n = reduced.columns();
    // Maps a column to the row of its pivot, with −1 marking a free column.
    std::vector<long> pivotRow(static_cast<std::size_t>(n), -1);
    for (std::size_t i = 0; i < pivots.size(); ++i) {
        pivotRow[static_cast<std::size_t>(pivots[i])] = static_cast<long>(i);
    }
    std::vector<SurdVector> basis;
    for (long j = 0; j < n; ++j) {
        if (pivotRow[static_cast<std::size_t>(j)] >= 0) {
            continue;
        }
        // The entries start at zero and those of the other free columns stay so, which makes the
        // vectors independent of one another.
        SurdVector v(static_cast<std::size_t>(n));
        v[static_cast<std::size_t>(j)] = {1, 0};
        for (long k = 0; k < n; ++k) {
            const long row = pivotRow[static_cast<std::size_t>(k)];
            if (row >= 0) {
                // A pivot row reads x_k + e·x_j = 0 once the other free unknowns are zero, so x_k
                // = −e. With the rows (1, 0, −3) and (0, 1, 2), the free third column gives (3,
                // −2, 1).
                const Surd e = value(reduced.entry(row, j));
                v[static_cast<std::size_t>(k)] = {-e.u, -e.w};
            }
        }
        // Any multiple spans the same line, so the denominators are cleared first and the sign is
        // settled last: (−1/2, 1) becomes (−1, 2), then (1, −2).
        basis.push_back(withPositiveLead(smallestIntegers(std::move(v))));
    }
    return basis;
}

// A surd holds just its two rational parts, so the field must come along to say which √d the
// second one multiplies.
ExpressionRows textsOf(const QuadraticField& field, const std::vector<SurdVector>& rows) {
    ExpressionRows texts;
    for (const SurdVector& row : rows) {
        std::vector<Expression>& line = texts.emplace_back();
        for (const Surd& x : row) {
            line.push_back(written([&](Notation n) { return field.text(x, n); }));
        }
    }
    return texts;
}

// The eigenvalues that are roots of the irreducible factor f of multiplicity `multiplicity`.
void rootsOfFactor(const PolynomialMatrix& shifted, const fmpz_poly_struct* f, int multiplicity,
                   std::vector<Found>& found) {
    const long n = shifted.rows();
    const long degree = fmpz_poly_degree(f);
    FieldMatrix reduced(shifted, f);
    // The entries remain polynomials in x after the elimination. The roots are put in later, so
    // conjugate roots share this one reduction and its pivots.
    const std::vector<long> pivots = reduced.reduce();
    Found common;
    // An irreducible polynomial over the rationals has no repeated root, so the factor's exponent
    // is the algebraic multiplicity of each of its roots.
    common.shown.algebraic = multiplicity;
    common.shown.rank = static_cast<int>(pivots.size());
    // The dimension of the kernel of A − λ·I, which is the same for all roots of the factor
    // because the rank is.
    common.shown.geometric = static_cast<int>(n) - common.shown.rank;
    // These roots get a factor and an approximation but no basis and no reduced form, which is why
    // analyseEigen() builds P and D only when all values are exact.
    if (degree >= 3) {
        const std::vector<mpq_class> coefficients = coefficientsOf(f);
        common.shown.exact = false;
        common.shown.factor = inLambda([&](const std::string& letter, Notation notation) {
            return polynomialText(coefficients, letter, notation);
        });
        for (const std::complex<double>& root : complexRoots(f)) {
            Found value = common;
            // The comparison is exact, so it relies on complexRoots() giving a real root an
            // imaginary part of precisely zero.
            value.shown.real = root.imag() == 0.0;
            value.shown.approximation = root.real();
            value.shown.approximationImaginary = root.imag();
            found.push_back(std::move(value));
        }
        return;
    }
    // The roots as elements e0 + e1·x of the factor's field, x standing for the root.
    const mpq_class a = coefficient(f, degree), b = coefficient(f, degree - 1);
    // These starting values serve degree 1: one pass of the loop below, with d = 1 for the
    // rationals.
    mpz_class s = 0, d = 1;
    std::vector<int> signs{1};
    if (degree == 2) {
        // f has integer coefficients, so the conversion loses nothing. For x² − 5·x − 2 it is 25 +
        // 8 = 33.
        const mpz_class discriminant = mpz_class(b * b - 4 * a * coefficient(f, 0));
        // Splits |discriminant| into s²·d, and the sign then goes back into d. For x² − 2·x + 5
        // the discriminant is −16, so s = 4 and d = −1, and the roots are (2 ± 4·√−1)/2 = 1 ± 2·i.
        squareFree(abs(discriminant), s, d);
        if (sgn(discriminant) < 0) {
            d = -d;
        }
        signs = {-1, 1};
    }
    for (const int sign : signs) {
        // Degree 1: x = −f0/f1. Degree 2: x = (−b + sign·s·√d)/(2·a).
        const ToSurd value = [&](const fmpq_poly_struct* e) -> Surd {
            // The coefficient list can be shorter than two, and is empty for zero, so missing
            // coefficients count as 0.
            const std::vector<mpq_class> c = coefficientsOf(e);
            const mpq_class e0 = c.empty() ? mpq_class(0) : c[0];
            const mpq_class e1 = c.size() < 2 ? mpq_class(0) : c[1];
            if (degree == 1) {
                return {e0 + e1 * (-coefficient(f, 0) / a), 0};
            }
            // Puts x = (−b ± s·√d)/(2·a) into e0 + e1·x and collects the rational part and the
            // coefficient of √d separately.
            return {e0 - e1 * b / (2 * a), sign * e1 * mpq_class(s) / (2 * a)};
        };
        Found root = common;
        root.field = QuadraticField(d);
        // The polynomial x stands for the root itself. Sending it through the same conversion as
        // the matrix entries ensures that the eigenvalue and its eigenspace belong to the same
        // choice of sign.
        RationalPolynomial x;
        fmpq_poly_set_coeff_si(x, 1, 1);
        const Surd shown = value(x);
        root.shown.value =
            written([&](Notation notation) { return root.field.text(shown, notation); });
        root.shown.shifted = shiftedText(root.shown.value);
        root.shown.real = d > 0;
        // The coefficient of √d carries the sign, so this is a signed amount. It is added to the
        // real part for positive d and becomes the imaginary part for negative d; for a rational
        // root it is 0.
        const double magnitude = std::sqrt(std::abs(d.get_d())) * shown.w.get_d();
        root.shown.approximation = shown.u.get_d() + (d > 0 ? magnitude : 0.0);
        root.shown.approximationImaginary = d > 0 ? 0.0 : magnitude;
        std::vector<SurdVector> rows(static_cast<std::size_t>(n));
        for (long r = 0; r < n; ++r) {
            for (long c = 0; c < n; ++c) {
                rows[static_cast<std::size_t>(r)].push_back(value(reduced.entry(r, c)));
            }
        }
        root.shown.reduced = textsOf(root.field, rows);
        // The vectors are worked out anew for each root, since the free column's entries change
        // with the sign although the pivots do not.
        root.basis = kernelBasis(reduced, pivots, value);
        root.shown.basis = textsOf(root.field, root.basis);
        found.push_back(std::move(root));
    }
}

// Real values in increasing order, then the complex ones by real part, the positive imaginary
// part of a pair first.
bool shownBefore(const Found& x, const Found& y) {
    if (x.shown.real != y.shown.real) {
        return x.shown.real;
    }
    // The two values of a complex pair from a quadratic factor take their real part from the same
    // rational number, so they compare equal here and reach the last line, which puts 1 + 2·i
    // before 1 − 2·i.
    if (x.shown.approximation != y.shown.approximation) {
        return x.shown.approximation < y.shown.approximation;
    }
    return x.shown.approximationImaginary > y.shown.approximationImaginary;
}

// The rows of P⁻¹ by Gauss-Jordan on [P | I] in the one field of P's entries, Q(√d) or the
// rationals; empty where P mixes two fields.
ExpressionRows inverseOf(const std::vector<SurdVector>& columns, const std::vector<Found>& found) {
    // Each d has had its square factors taken out, so two roots with √8 and √2 count as one field
    // with d = 2.
    std::set<mpz_class> fields;
    for (const Found& value : found) {
        if (!value.field.rational()) {
            fields.insert(value.field.d());
        }
    }
    if (fields.size() > 1) {
        return {};
    }
    // Rational eigenvalues may stand beside those of one quadratic field: their vectors are surds
    // without a √d part.
    const QuadraticField field(fields.empty() ? mpz_class(1) : *fields.begin());
    const auto n = static_cast<long>(columns.size());
    // The elimination's field is Q[y]/(y² − d), y = √d, or Q[y]/(y) for the rationals. Scaling
    // a row of [P | I] changes nothing of the reduced right half.
    IntegerPolynomial modulus;
    // The leading term of the modulus, y or y². For the rationals y is then zero in the field,
    // which loses nothing because no entry has a √d part.
    fmpz_poly_set_coeff_si(modulus, field.rational() ? 1 : 2, 1);
    if (!field.rational()) {
        Integer minusD;
        const mpz_class value = -field.d();
        fmpz_set_mpz(minusD, value.get_mpz_t());
        fmpz_poly_set_coeff_fmpz(modulus, 0, minusD);
    }
    PolynomialMatrix augmented(n, 2 * n);
    for (long r = 0; r < n; ++r) {
        mpz_class scale = 1;
        for (const SurdVector& column : columns) {
            const Surd& x = column[static_cast<std::size_t>(r)];
            // Both parts of each surd in the row count, so that u + w·y turns into a polynomial
            // with integer coefficients.
            scale = lcm(scale, lcm(x.u.get_den(), x.w.get_den()));
        }
        for (long c = 0; c < n; ++c) {
            const Surd& x = columns[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            setPolynomial(augmented.at(r, c), {x.u, x.w}, scale);
        }
        // The identity's 1 takes the same scale as its row: (1/2, 1/3 | 1, 0) becomes (3, 2 | 6,
        // 0). A bare 1 here would give a wrong inverse.
        setPolynomial(augmented.at(r, n + r), {mpq_class(1)}, scale);
    }
    FieldMatrix reduced(augmented, modulus);
    reduced.reduce();
    std::vector<SurdVector> rows(static_cast<std::size_t>(n));
    for (long r = 0; r < n; ++r) {
        for (long c = 0; c < n; ++c) {
            const std::vector<mpq_class> e = coefficientsOf(reduced.entry(r, n + c));
            rows[static_cast<std::size_t>(r)].push_back(
                {e.empty() ? mpq_class(0) : e[0], e.size() < 2 ? mpq_class(0) : e[1]});
        }
    }
    return textsOf(field, rows);
}

// P, D and P⁻¹, and Q for a symmetric matrix, from the bases in D's order.
void diagonalise(const std::vector<Found>& found, EigenAnalysis& analysis) {
    // Needs bases that together fill the whole space, so analyseEigen() calls this only when each
    // geometric multiplicity equals the algebraic one and all values are exact and real.
    std::vector<SurdVector> columns;
    // Runs parallel to `columns`: the owner gives column c its diagonal value and the field that
    // writes its entries. The pointers refer into `found`, which must not change meanwhile.
    std::vector<const Found*> owners;
    for (const Found& value : found) {
        for (const SurdVector& v : value.basis) {
            columns.push_back(v);
            owners.push_back(&value);
        }
    }
    // Counts the basis vectors, which equals the order of the matrix under the precondition above.
    const std::size_t n = columns.size();
    const Expression zero{"0", "0", "0"};
    analysis.p.assign(n, std::vector<Expression>(n, zero));
    analysis.d.assign(n, std::vector<Expression>(n, zero));
    for (std::size_t c = 0; c < n; ++c) {
        analysis.d[c][c] = owners[c]->shown.value;
        for (std::size_t r = 0; r < n; ++r) {
            analysis.p[r][c] =
                written([&](Notation nt) { return owners[c]->field.text(columns[c][r], nt); });
        }
    }
    analysis.inverse = inverseOf(columns, found);
    if (!analysis.symmetric) {
        return;
    }
    analysis.q.assign(n, std::vector<Expression>(n, zero));
    std::size_t c = 0;
    for (const Found& value : found) {
        // Eigenvectors of a symmetric matrix for different eigenvalues are already orthogonal, so
        // orthonormalising within each eigenspace is enough.
        for (const std::vector<Expression>& column : orthonormalBasis(value.field, value.basis)) {
            for (std::size_t r = 0; r < n; ++r) {
                analysis.q[r][c] = column[r];
            }
            // Runs on across the eigenspaces, so column c of Q belongs to the same eigenvalue as
            // column c of D.
            ++c;
        }
    }
}

// Compares the entries below the diagonal with their mirror images; the rationals are exact, so no
// tolerance is involved.
bool isSymmetric(const Matrix& a) {
    for (std::size_t r = 0; r < a.size(); ++r) {
        for (std::size_t c = 0; c < r; ++c) {
            if (a[r][c] != a[c][r]) {
                return false;
            }
        }
    }
    return true;
}

// Works on A itself, not on the integer multiple used for the elimination, so the steps show the
// entries as given. A diagonal 3 becomes {"3", "-1"}, that is 3 − λ.
std::vector<std::string> determinantStepsOf(const Matrix& a) {
    PolynomialRows rows;
    for (std::size_t r = 0; r < a.size(); ++r) {
        std::vector<PolynomialText>& row = rows.emplace_back();
        for (std::size_t c = 0; c < a.size(); ++c) {
            PolynomialText& cell = row.emplace_back(PolynomialText{a[r][c].get_str(10)});
            if (r == c) {
                cell.emplace_back("-1");
            }
        }
    }
    return determinantSteps(rows, "λ", "|A − λ·I|", "M");
}

} // namespace

EigenAnalysis analyseEigen(const std::vector<std::vector<std::string>>& rows, bool withSteps) {
    const Matrix a = parsedMatrix(rows);
    const auto n = static_cast<long>(a.size());
    if (n == 0) {
        throw std::invalid_argument("an empty matrix has no eigenvalues");
    }
    EigenAnalysis analysis;
    analysis.order = static_cast<int>(n);
    analysis.symmetric = isSymmetric(a);
    const std::vector<mpq_class> p = characteristicPolynomial(a);
    // p runs from the constant term up and the result from the highest degree down, hence the
    // backward loop.
    for (std::size_t k = p.size(); k-- > 0;) {
        analysis.coefficients.push_back(p[k].get_str(10));
    }
    analysis.polynomial = inLambda([&](const std::string& letter, Notation notation) {
        return polynomialText(p, letter, notation);
    });
    // p = scale·integer, the integer polynomial primitive enough for the factoring.
    mpz_class denominators = 1;
    for (const mpq_class& c : p) {
        denominators = lcm(denominators, c.get_den());
    }
    IntegerPolynomial integer;
    setPolynomial(integer, p, denominators);
    // Undoes the clearing of denominators, so that the factored text equals p: x² − 5/2·x + 1 is
    // factored as 2·x² − 5·x + 2 with scale 1/2.
    const mpq_class scale = mpq_class(1) / denominators;
    analysis.factored = inLambda([&](const std::string& letter, Notation notation) {
        return factoredText(integer, scale, letter, notation);
    });

    PolynomialMatrix shifted(n, n);
    shiftedMatrix(a, shifted);
    std::vector<Found> found;
    std::vector<mpq_class> rationalRoots;
    fmpz_poly_factor_t factors;
    fmpz_poly_factor_init(factors);
    // The factor list is a plain C structure without a destructor, so it has to be released by
    // hand both on an exception and on the normal path.
    try {
        // FLINT keeps the constant content apart from the list of factors, so the loop below meets
        // non-constant polynomials only.
        fmpz_poly_factor(factors, integer);
        for (long i = 0; i < factors->num; ++i) {
            const fmpz_poly_struct* f = factors->p + i;
            const auto multiplicity = static_cast<int>(factors->exp[i]);
            rootsOfFactor(shifted, f, multiplicity, found);
            if (withSteps && fmpz_poly_degree(f) == 1) {
                // The root is listed as often as its multiplicity, so (x − 2)² contributes 2
                // twice.
                rationalRoots.insert(rationalRoots.end(), static_cast<std::size_t>(multiplicity),
                                     -coefficient(f, 0) / coefficient(f, 1));
            }
            if (withSteps && fmpz_poly_degree(f) == 2) {
                // One line per factor whatever its multiplicity. The coefficients are integers, so
                // their numerators are the whole values.
                analysis.rootSteps.push_back(quadraticFormulaLine(coefficient(f, 2).get_num(),
                                                                  coefficient(f, 1).get_num(),
                                                                  coefficient(f, 0).get_num()));
            }
        }
    } catch (...) {
        fmpz_poly_factor_clear(factors);
        throw;
    }
    fmpz_poly_factor_clear(factors);
    // Must come before the copying below and before diagonalise(), since the list of eigenvalues
    // and the columns of P, D and Q all take their order from here.
    std::sort(found.begin(), found.end(), shownBefore);

    bool real = true, exact = true, everyMultiplicityMatches = true;
    for (const Found& value : found) {
        real = real && value.shown.real;
        exact = exact && value.shown.exact;
        everyMultiplicityMatches =
            everyMultiplicityMatches && value.shown.algebraic == value.shown.geometric;
        analysis.eigenvalues.push_back(value.shown);
    }
    analysis.diagonalizableComplex = everyMultiplicityMatches;
    // The matrix with rows (0, −1) and (1, 0) has the values ±i, each with both multiplicities 1:
    // it diagonalises over the complex numbers but not over the reals.
    analysis.diagonalizable = real && everyMultiplicityMatches;
    if (analysis.diagonalizable && exact) {
        diagonalise(found, analysis);
    }
    if (withSteps) {
        analysis.determinantSteps = determinantStepsOf(a);
        std::sort(rationalRoots.begin(), rationalRoots.end());
        std::vector<std::string> ruffini = ruffiniLines(p, rationalRoots);
        // The quadratic formula lines were gathered during the factor loop, so the lines on the
        // rational roots are put in front of them.
        analysis.rootSteps.insert(analysis.rootSteps.begin(), ruffini.begin(), ruffini.end());
    }
    return analysis;
}

} // namespace kova::algebra
