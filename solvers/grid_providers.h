// SPDX-License-Identifier: GPL-2.0-or-later
// The cells of one grid as the solvers see a window's grid (a grid read from text, a copy of a
// window's cells), with no document, busy indicator or error dialog behind it.
#pragma once

#include "solvers/cell_grid.h"

namespace kova {

class GridProviders : public Providers {
public:
    GridProviders(GridId grid, const CellGrid& cells) : grid_(grid), cells_(cells) {}

    std::string cellText(GridId grid, int column, int row) const override {
        return grid == grid_ ? cells_.text(column, row) : std::string();
    }
    void appendLine(const std::string&) override {}
    void setBusy(bool) override {}
    void reportError() override {}

private:
    GridId grid_;
    const CellGrid& cells_;
};

} // namespace kova
