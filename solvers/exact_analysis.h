// SPDX-License-Identifier: GPL-2.0-or-later
// What a first course asks of a system or a square matrix, worked out exactly: the ranks, the
// kind of system (Rouché–Frobenius) with its general solution, the determinant and the inverse.
// Cell texts in, value texts out (integers or reduced fractions "p/q"), so that the reports,
// the batch solver's JSON and the LaTeX copy all read the same answer.
#pragma once

#include "solvers/number_text.h"
#include "solvers/providers.h"
#include "solvers/row_steps.h"

#include <string>
#include <vector>

namespace kova {

// Rows of cell texts, or of value texts.
using TextMatrix = std::vector<std::vector<std::string>>;

// The texts of a block stored row by row, as rows of `columns`.
TextMatrix textRows(const std::vector<std::string>& texts, int columns);
// The rows x columns block of `grid` from cell (1, 1), as `cells` reads it.
TextMatrix readTextBlock(const Providers& cells, GridId grid, int rows, int columns);

// Each cell as its exact value, an integer or a reduced fraction "p/q". Raises as
// solveSystemExactly().
TextMatrix exactValueTexts(const TextMatrix& cells, const NumberFormat& format);

enum class SystemKind {
    Unique,   // "Sistema compatible determinado"
    Infinite, // "Sistema compatible indeterminado"
    None,     // "Sistema incompatible"
};

struct SystemAnswer {
    int equations = 0;
    int unknowns = 0;
    int rank = 0;          // of the coefficients A
    int rankAugmented = 0; // of A|b
    SystemKind kind = SystemKind::None;
    TextMatrix typed;   // the system as exact values, b last
    TextMatrix reduced; // its reduced row echelon form
    // Unique: the values. Infinite: the particular solution, every parameter 0. None: empty.
    std::vector<std::string> solution;
    // Infinite: the unknowns (from 1) that become the parameters t1, t2, … in this order, and
    // for each the vector it adds, so that x = solution + Σ t_k·directions[k].
    std::vector<int> freeUnknowns;
    TextMatrix directions;
    // Each unknown's general value in the report's notation ("3 − 2·t1", "t1"); where unique,
    // the values.
    std::vector<std::string> generalValues;
    // None: the row of the reduced form (from 1) that says 0 = 1.
    int contradictionRow = 0;
};

// The system of `cells.size()` equations whose rows are coefficients then the right-hand side
// (every row as long, at least two columns), by exact Gauss-Jordan to the reduced form. Raises
// SolveFailure where a text is not a number and FractionLimitExceeded past the digit limit.
// With `steps`, logs the row operations with the matrix after each group.
SystemAnswer solveSystemExactly(const TextMatrix& cells, const NumberFormat& format,
                                StepLog* steps = nullptr);

struct MatrixAnswer {
    int order = 0;
    TextMatrix typed;
    std::string determinant;
    int rank = 0;
    TextMatrix inverse; // empty where the determinant is 0
};

// The square matrix `cells`: its determinant, its rank and its inverse, by Gauss-Jordan on
// [A | I]. Raises as solveSystemExactly(); `steps` logs the elimination on [A | I].
MatrixAnswer analyseMatrixExactly(const TextMatrix& cells, const NumberFormat& format,
                                  StepLog* steps = nullptr);

// The lines a report gives after the reduced matrix: the Rouché–Frobenius conclusion, then the
// values (each after its label) and the general solution as a vector, or the impossible
// equation. `labels` holds one label line per unknown ("x[1] =" or "x =").
std::vector<std::string> classificationLines(const SystemAnswer& answer,
                                             const std::vector<std::string>& labels);

// After "Det A = " and its value: the rank, then "A⁻¹ =" with the inverse in the determinant's
// matrix layout, or the line that says there is none.
std::vector<std::string> inverseLines(const MatrixAnswer& answer);

} // namespace kova
