// SPDX-License-Identifier: GPL-2.0-or-later
// The characteristic polynomial with a parameter, worked out in FLINT's polynomials in two
// variables and factored there, so that a split shows as factors of degree 1 in λ.
#include "solvers/algebra/characteristic_split.h"

#include "solvers/algebra/algebra_text.h"

#include <flint/fmpq_mpoly.h>
#include <flint/fmpq_mpoly_factor.h>

#include <bit>
#include <cstddef>
#include <utility>

namespace kova::algebra {

namespace {

// Expands |A − λ·I| exactly, reads off its coefficients by powers of λ and tests whether it breaks
// up wholly into factors linear in λ. characteristicSplit builds the matrix from coefficient
// vectors, determinant expands it, and split factors the result and has linearRoot solve each
// factor. Each Bivariate points to the one Context made at the start, which must therefore outlive
// them. A single factor of another form leaves the roots empty and splits false, while the
// coefficients are filled either way.
constexpr long kParameter = 0;
// These are positions among the 2 variables the context is set up with; FLINT's calls for degrees,
// generators and coefficients take them as such.
constexpr long kLambda = 1;

// Owns the FLINT context. Copying is forbidden because two owners would clear the same one.
class Context {
public:
    Context() { fmpq_mpoly_ctx_init(ctx_, 2, ORD_LEX); }
    ~Context() { fmpq_mpoly_ctx_clear(ctx_); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    const fmpq_mpoly_ctx_struct* get() const { return ctx_; }

private:
    fmpq_mpoly_ctx_t ctx_;
};

// A polynomial in the parameter and λ.
class Bivariate {
public:
    explicit Bivariate(const Context& ctx) : ctx_(ctx.get()) { fmpq_mpoly_init(value_, ctx_); }
    // Starts as a zero polynomial and swaps, so the moved-from object still holds a valid value
    // for its destructor to clear. The growing rows and the list of minors hold Bivariates in
    // vectors, which need this move.
    Bivariate(Bivariate&& other) noexcept : ctx_(other.ctx_) {
        fmpq_mpoly_init(value_, ctx_);
        fmpq_mpoly_swap(value_, other.value_, ctx_);
    }
    ~Bivariate() { fmpq_mpoly_clear(value_, ctx_); }
    Bivariate(const Bivariate&) = delete;
    Bivariate& operator=(const Bivariate&) = delete;
    Bivariate& operator=(Bivariate&&) = delete;
    fmpq_mpoly_struct* get() { return value_; }
    const fmpq_mpoly_struct* get() const { return value_; }

private:
    // Kept beside the value because FLINT needs the context again to clear it.
    const fmpq_mpoly_ctx_struct* ctx_;
    fmpq_mpoly_t value_;
};

void setParameterPolynomial(Bivariate& p, const ParameterPolynomial& coefficients,
                            const Context& ctx) {
    // Goes through a polynomial in one variable, which FLINT can place on a chosen variable of the
    // context. An empty vector gives zero.
    RationalPolynomial univariate;
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
        fmpq_poly_set_coeff_mpq(univariate, static_cast<long>(k), coefficients[k].get_mpq_t());
    }
    fmpq_mpoly_set_fmpq_poly(p.get(), univariate, kParameter, ctx.get());
}

// The coefficient of λ^k, a polynomial in the parameter.
ParameterPolynomial lambdaCoefficient(const Bivariate& p, unsigned long k, const Context& ctx) {
    Bivariate c(ctx);
    // Only the exponent of λ is fixed, so what remains has the parameter alone and fits a
    // polynomial in one variable. For λ² − a·λ − 3·λ and k = 1 the result is {−3, −1}; a power
    // that does not occur gives an empty vector.
    const long vars[] = {kLambda};
    const unsigned long exps[] = {k};
    fmpq_mpoly_get_coeff_vars_ui(c.get(), p.get(), vars, exps, 1, ctx.get());
    RationalPolynomial univariate;
    fmpq_mpoly_get_fmpq_poly(univariate, c.get(), kParameter, ctx.get());
    return coefficientsOf(univariate);
}

// FLINT 2.9 has no matrices over polynomials in several variables, so the determinant is
// expanded by rows over the subsets of columns (Laplace): 2ⁿ minors, 64 for the order 6.
void determinant(const std::vector<std::vector<Bivariate>>& m, Bivariate& det, const Context& ctx) {
    const std::size_t n = m.size();
    std::vector<Bivariate> minors; // of the last rows, by the bit set of their columns
    minors.reserve(std::size_t{1} << n);
    Bivariate term(ctx);
    // Counting up guarantees the order: a set with one column removed is a smaller number, so its
    // minor is already there.
    for (std::size_t columns = 0; columns < (std::size_t{1} << n); ++columns) {
        Bivariate& minor = minors.emplace_back(ctx);
        if (columns == 0) {
            // The minor of no rows is 1, where the recursion starts.
            fmpq_mpoly_one(minor.get(), ctx.get());
            continue;
        }
        // A set of k columns stands for the last k rows and is expanded along the first of them.
        // For n = 3 and columns 0 and 2 (binary 101) that is row 1: m[1][0]·minors[100] −
        // m[1][2]·minors[001].
        const std::size_t row = n - static_cast<std::size_t>(std::popcount(columns));
        bool negative = false;
        for (std::size_t c = 0; c < n; ++c) {
            if ((columns >> c & 1U) == 0) {
                continue;
            }
            fmpq_mpoly_mul(term.get(), m[row][c].get(),
                           minors[columns ^ (std::size_t{1} << c)].get(), ctx.get());
            if (negative) {
                fmpq_mpoly_sub(minor.get(), minor.get(), term.get(), ctx.get());
            } else {
                fmpq_mpoly_add(minor.get(), minor.get(), term.get(), ctx.get());
            }
            // The sign alternates by the place among the chosen columns, not by the column number,
            // so a skipped column must not flip it.
            negative = !negative;
        }
    }
    // The last set holds every column, so its minor is the whole determinant; swapping avoids a
    // copy of a value about to be destroyed.
    fmpq_mpoly_swap(det.get(), minors.back().get(), ctx.get());
}

// The root of a factor c·λ + q(a), or false where the factor is not of that form.
bool linearRoot(const Bivariate& factor, ParameterPolynomial& root, const Context& ctx) {
    if (fmpq_mpoly_degree_si(factor.get(), kLambda, ctx.get()) != 1) {
        return false;
    }
    const ParameterPolynomial c = lambdaCoefficient(factor, 1, ctx);
    // More than one coefficient means that λ is multiplied by something with the parameter in it,
    // as in a·λ − 1, whose root 1/a is no polynomial.
    if (c.size() != 1) {
        return false;
    }
    root = lambdaCoefficient(factor, 0, ctx);
    for (mpq_class& x : root) {
        // For 2·λ − a − 3, c is 2 and q is {−3, −1}, which gives the root {3/2, 1/2}. The factor λ
        // itself gives an empty vector, the root 0.
        x = -x / c.front();
    }
    return true;
}

void split(const Bivariate& p, CharacteristicSplit& result, const Context& ctx) {
    fmpq_mpoly_factor_t factors;
    fmpq_mpoly_factor_init(factors, ctx.get());
    // FLINT returns 0 where it could not factor, which counts as no split. The constant in front
    // is stored apart from the factors, so it never turns up in the loop.
    result.splits = fmpq_mpoly_factor(factors, p.get(), ctx.get()) != 0;
    for (long i = 0; i < factors->num && result.splits; ++i) {
        Bivariate factor(ctx);
        fmpq_mpoly_set(factor.get(), factors->poly + i, ctx.get());
        // The entry is added before its factor is tested, so a failure leaves an unfinished root
        // behind; the clearing at the end removes it with the others.
        LinearRoot& root = result.roots.emplace_back();
        root.multiplicity = static_cast<int>(fmpz_get_si(factors->exp + i));
        result.splits = linearRoot(factor, root.value, ctx);
    }
    fmpq_mpoly_factor_clear(factors, ctx.get());
    if (!result.splits) {
        result.roots.clear();
    }
}

} // namespace

CharacteristicSplit characteristicSplit(const ParameterMatrix& a) {
    const Context ctx;
    std::vector<std::vector<Bivariate>> m;
    for (std::size_t r = 0; r < a.size(); ++r) {
        std::vector<Bivariate>& row = m.emplace_back();
        for (std::size_t c = 0; c < a.size(); ++c) {
            Bivariate& entry = row.emplace_back(ctx);
            setParameterPolynomial(entry, a[r][c], ctx);
            if (r == c) {
                Bivariate lambda(ctx);
                fmpq_mpoly_gen(lambda.get(), kLambda, ctx.get());
                fmpq_mpoly_sub(entry.get(), entry.get(), lambda.get(), ctx.get());
            }
        }
    }
    Bivariate p(ctx);
    determinant(m, p, ctx);
    CharacteristicSplit result;
    // One entry for each power from 0 to n, so the last is (−1)ⁿ. For the 1×1 matrix (a), p = a −
    // λ gives {0, 1} and {−1}, and the root is {0, 1}.
    for (std::size_t k = 0; k <= a.size(); ++k) {
        result.coefficients.push_back(lambdaCoefficient(p, k, ctx));
    }
    split(p, result, ctx);
    return result;
}

} // namespace kova::algebra
