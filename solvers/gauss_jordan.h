// SPDX-License-Identifier: GPL-2.0-or-later
// Gauss-Jordan elimination without row exchanges on the system typed into the system grid.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kova {

// The line before the reduced matrix of every Gauss-Jordan report.
inline constexpr std::string_view kGaussJordanHeading =
    "La solución despues de aplicar el metodo de Gauss-Jordan";

// Up to 30 x 30 doubles addressed like the grid, (column, row) from 1. A fixed array: the
// elimination allocates nothing.
class WorkingMatrix {
public:
    static constexpr int kSize = 30;

    double& at(int column, int row) { return elements_[index(column, row)]; }
    double at(int column, int row) const { return elements_[index(column, row)]; }

private:
    static std::size_t index(int column, int row) {
        return static_cast<std::size_t>(row - 1) * kSize + static_cast<std::size_t>(column - 1);
    }
    std::array<double, kSize * kSize> elements_{};
};

// Told of each row operation as it is done, for the steps mode. Rows from 1.
class EliminationObserver {
public:
    virtual ~EliminationObserver() = default;
    // Row `row` has been divided by `divisor`.
    virtual void rowDivided(int row, double divisor) = 0;
    // Row `target` has had `factor` times row `source` subtracted.
    virtual void rowReduced(int target, int source, double factor) = 0;
    // Every operation of one pivot row of a sweep is done.
    virtual void pivotDone(const WorkingMatrix& matrix) = 0;
};

// Reduces the block of `rows` x `columns` in place: forward sweep, then backward sweep. Every
// division and update is formed at extended precision and stored as a double. Raises
// SolveFailure on a pivot that is exactly zero, on a value beyond the double range, and when
// there are fewer columns than rows (the later pivots would lie outside the block). The
// observer, where there is one, changes nothing of the computation.
void eliminateGaussJordan(WorkingMatrix& matrix, int rows, int columns,
                          EliminationObserver* observer = nullptr);

} // namespace kova
