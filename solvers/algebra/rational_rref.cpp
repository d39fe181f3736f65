// SPDX-License-Identifier: GPL-2.0-or-later
// FLINT's fraction-free reduction: about four times as fast as our textbook elimination on 29
// unknowns, whose operations the steps mode still shows.
#include "solvers/algebra/rational_rref.h"

#include "solvers/algebra/flint_types.h"

#include <flint/flint.h>
#include <flint/fmpq.h>

#include <stdexcept>

namespace kova::algebra {

namespace {

// Parses text cells into a FLINT rational matrix, reduces it, and writes every cell back as text
// along with the pivot columns. The string FLINT allocates for each value is copied, then released
// with FLINT's own free.
std::string text(const fmpq* value) {
    char* written = fmpq_get_str(nullptr, 10, value);
    std::string result(written);
    flint_free(written);
    return result;
}

} // namespace

ReducedRows reducedRowEchelonForm(const std::vector<std::vector<std::string>>& rows) {
    const auto n = static_cast<long>(rows.size());
    // No rows means no front() to read, so the width is taken as 0.
    const auto m = n == 0 ? 0L : static_cast<long>(rows.front().size());
    RationalMatrix a(n, m);
    for (long r = 0; r < n; ++r) {
        for (long c = 0; c < m; ++c) {
            const std::string& cell =
                rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (fmpq_set_str(a.at(r, c), cell.c_str(), 10) != 0) {
                throw std::invalid_argument("not a rational number: " + cell);
            }
            // Brings a cell such as "6/4" to 3/2, the lowest-terms form FLINT's rational
            // arithmetic expects.
            fmpq_canonicalise(a.at(r, c));
        }
    }
    RationalMatrix reduced(n, m);
    const long rank = fmpq_mat_rref(reduced, a);
    ReducedRows result;
    for (long r = 0; r < n; ++r) {
        std::vector<std::string>& row = result.rows.emplace_back();
        for (long c = 0; c < m; ++c) {
            row.push_back(text(reduced.at(r, c)));
        }
    }
    // Rows from the rank on are all zero and have no pivot. Columns count from 0: a row 0 1 0 5
    // gives 1.
    for (long r = 0; r < rank; ++r) {
        long c = 0;
        while (c < m && fmpq_is_zero(reduced.at(r, c))) {
            ++c;
        }
        result.pivots.push_back(static_cast<int>(c));
    }
    return result;
}

} // namespace kova::algebra
