// SPDX-License-Identifier: GPL-2.0-or-later
// The written block's checks.
#include "tools/kova-solve/written_block.h"

#include "solvers/commands.h"
#include "solvers/grid_providers.h"

namespace kova {

namespace {

// Only 1 takes the singular: "1 celda", but "0 celdas" and "3 celdas".
std::string counted(int count, const char* one, const char* many) {
    return integerText(count) + ' ' + (count == 1 ? one : many);
}

// A refusal carries a size of 0 x 0, so callers have to look at the exit code before they use the
// rows and columns.
WrittenBlock refused(int exitCode, std::string why) {
    return {0, 0, exitCode, std::move(why)};
}

// The first empty cell of column 1 or row 1 inside the written text, where the shape stops.
WrittenBlock cutShort(const WrittenExtent& written, int rows, int columns) {
    // Missing rows are reported before missing columns. With 4 rows written and a shape of 2, the
    // cell named is (3, 1); with all rows used but 5 columns written and 3 taken, it is (1, 4).
    const bool rowsCut = rows < written.rows;
    const int row = rowsCut ? rows + 1 : 1;
    const int column = rowsCut ? 1 : columns + 1;
    return refused(
        exit_code::kNothingStarted,
        "la celda (" + integerText(row) + ", " + integerText(column) +
            ") está vacía y corta la forma escrita (filas: " + integerText(written.rows) +
            ", columnas: " + integerText(written.firstRowCells) +
            "): lo que hay detrás no entraría en el cálculo");
}

WrittenBlock determinantBlock(const GridReadResult& read) {
    const GridProviders providers(GridId::Determinant, read.grid);
    int rows = 0;
    int columns = 0;
    switch (detectDeterminantGridCommand(providers)) {
    case DeterminantGridCommand::None:
        return refused(exit_code::kNothingStarted, shapeNotStartedMessage(read.grid));
    case DeterminantGridCommand::Cramer2:
        // Two equations in two unknowns, the third column holding the independent terms; the next
        // case is the same with three.
        rows = 2;
        columns = 3;
        break;
    case DeterminantGridCommand::Cramer3:
        rows = 3;
        columns = 4;
        break;
    default:
        // Any other command is taken as a square matrix, whose order is the count of filled cells.
        // Text outside that square is not noticed here but by the comparison at the end of
        // writtenBlock.
        rows = countFilledDown(providers, GridId::Determinant, 1, kDeterminantGridRows - 1);
        columns = rows;
        break;
    }
    return {rows, columns, exit_code::kSucceeded, {}};
}

WrittenBlock systemBlock(const GridReadResult& read) {
    const SystemSize size = detectSystemSize(GridProviders(GridId::System, read.grid));
    // One unknown and its independent term already take two columns, so a narrower block holds no
    // equation.
    if (size.rows == 0 || size.columns < 2) {
        return refused(exit_code::kNothingStarted,
                       "la cuadrícula no tiene un sistema: se necesita al menos una incógnita y su "
                       "término independiente en la fila 1");
    }
    return {size.rows, size.columns, exit_code::kSucceeded, {}};
}

} // namespace

WrittenBlock writtenBlock(BatchCommand command, const GridReadResult& read) {
    // This has to come first: after a reading error the grid and the extent are empty, and the
    // later checks would report a missing shape instead of the bad byte.
    if (read.error != GridReadError::None) {
        return refused(exit_code::kMalformedInput,
                       malformedInputMessage(read.error, read.errorLine));
    }
    const WrittenExtent& written = read.written;
    // Once no row is longer than row 1, that row's width is the width of the whole text, which is
    // why the size check below compares only firstRowCells.
    if (written.longerRow != 0) {
        return refused(exit_code::kMalformedInput,
                       "La fila " + integerText(written.longerRow) + " tiene " +
                           counted(written.longerRowCells, "celda", "celdas") +
                           " y la fila 1 tiene " + integerText(written.firstRowCells) + ".");
    }
    const int dataRows = read.grid.rowCount() - 1;
    const int dataColumns = read.grid.columnCount() - 1;
    // Cells beyond the grid were counted but not stored, so going on would solve a truncated
    // problem.
    if (written.rows > dataRows || written.firstRowCells > dataColumns) {
        return refused(exit_code::kMalformedInput,
                       "La cuadrícula tiene " + counted(written.rows, "fila", "filas") + " y " +
                           counted(written.firstRowCells, "columna", "columnas") + "; «" +
                           (command == BatchCommand::Determinant ? "det" : "gauss") +
                           "» admite como mucho " + integerText(dataColumns) + " × " +
                           integerText(dataRows) + ".");
    }
    WrittenBlock block =
        command == BatchCommand::Determinant ? determinantBlock(read) : systemBlock(read);
    // The detected shape must cover all that was written. If row 3 starts with an empty cell and a
    // filled row 4 follows, the shape may end at row 2, and the input is refused rather than
    // solved in part.
    if (block.exitCode == exit_code::kSucceeded &&
        (block.rows < written.rows || block.columns < written.firstRowCells)) {
        return cutShort(written, block.rows, block.columns);
    }
    return block;
}

} // namespace kova
