// SPDX-License-Identifier: GPL-2.0-or-later
// The batch solver.
#include "tools/kova-solve/batch_solve.h"

#include "solvers/cell_grid.h"
#include "solvers/commands.h"
#include "solvers/error_text.h"
#include "solvers/grid_providers.h"
#include "solvers/latex_report.h"
#include "tools/kova-solve/cell_problem.h"
#include "tools/kova-solve/grid_reader.h"
#include "tools/kova-solve/written_block.h"

#include <charconv>

namespace kova {

namespace {

// Runs a grid command on text and collects what it reports as strings and an exit code.
// solveBatch() reads the text into a grid, stops if writtenBlock() refuses it, and otherwise hands
// the command a provider whose overrides write into the BatchResult, so lines and error text
// arrive while the command runs and the exit code is set afterwards. The LaTeX variant goes
// through that same path first and builds its report only on success. Argument parsing stands
// apart: it turns the command line into the command, format and modes that the solvers take, and
// reads no grid.
class BatchProviders : public GridProviders {
public:
    BatchProviders(GridId grid, const CellGrid& cells, ReportModes modes, BatchResult& result)
        : GridProviders(grid, cells), modes_(modes), result_(result) {}

    void appendLine(const std::string& line) override {
        result_.output += line;
        result_.output += '\n';
    }
    // Nothing to show: the command runs to its end inside solveBatch().
    void setBusy(bool) override {}
    // Leaves errors non-empty, which solveBatch() later takes as the sign that a fixed text is
    // there and may be replaced by one that names a cell.
    void reportError() override {
        result_.errors += kErrorTitle;
        result_.errors += '\n';
        // The dialog's CR LF line breaks become the terminal's.
        std::string_view message = kErrorMessage;
        // Each pass copies the text before a CR LF, adds one "\n" and skips both characters:
        // "a\r\nb" gives "a\n" and leaves "b" for the append after the loop. Only the view moves;
        // kErrorMessage itself stays as it is.
        for (std::size_t pos; (pos = message.find("\r\n")) != std::string_view::npos;) {
            result_.errors += message.substr(0, pos);
            result_.errors += '\n';
            message.remove_prefix(pos + 2);
        }
        result_.errors += message;
        result_.errors += '\n';
    }
    ReportModes reportModes() const override { return modes_; }

private:
    ReportModes modes_;
    // A reference, so the result must outlive this object; solveBatch() declares it before the
    // provider.
    BatchResult& result_;
};

std::string decimal(int value) {
    // Room for any 32-bit int, whose longest form, "-2147483648", takes 11 characters. to_chars
    // writes no terminating NUL, hence the string built from the pointer it returns.
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, result.ptr);
}

} // namespace

// NulByte has its own wording and any other value gets the UTF-8 one, so a new GridReadError needs
// a branch here.
std::string malformedInputMessage(GridReadError error, int line) {
    const std::string where = " (línea " + decimal(line) + ")";
    if (error == GridReadError::NulByte) {
        return "la entrada contiene un byte NUL" + where;
    }
    return "la entrada no es texto UTF-8 válido" + where;
}

std::string shapeNotStartedMessage(const CellGrid& grid) {
    // The plain base class is enough, since looking at the shape appends no lines and reports no
    // errors.
    const GridProviders providers(GridId::Determinant, grid);
    if (detectDeterminantGridCommand(providers) != DeterminantGridCommand::None) {
        return {};
    }
    // The counts only fill in the message; the decision was made by the detection above. A count
    // of 2 rows and 4 columns reads "filas: 2, columnas: 4".
    const int rows = countFilledDown(providers, GridId::Determinant, 1, 6);
    const int columns = countFilledRight(providers, GridId::Determinant, 1, 6);
    return "la forma escrita (filas: " + decimal(rows) + ", columnas: " + decimal(columns) +
           ") no inicia ningún cálculo: se necesita una matriz de n x n con n de 2 a 6, o un "
           "sistema de 2 x 3 o de 3 x 4";
}

BatchResult solveBatch(BatchCommand command, std::string_view input, const NumberFormat& format,
                       ReportModes modes) {
    BatchResult result;
    const GridId grid = command == BatchCommand::Determinant ? GridId::Determinant : GridId::System;
    const GridReadResult read = readGrid(input, grid);
    const WrittenBlock block = writtenBlock(command, read);
    // Whatever stops the run before a command starts comes back through this exit code, with its
    // reason in refusal; the output is still empty then.
    if (block.exitCode != exit_code::kSucceeded) {
        result.exitCode = block.exitCode;
        result.errors = "kova-solve: " + block.refusal + "\n";
        return result;
    }
    // The provider fills result during the run, so lines appended before a failure stay in output.
    BatchProviders providers(grid, read.grid, modes, result);
    const CommandOutcome outcome = command == BatchCommand::Determinant
                                       ? runDeterminantGrid(providers, format)
                                       : gaussJordanCommand(providers, format);
    switch (outcome) {
    case CommandOutcome::Succeeded:
        result.exitCode = exit_code::kSucceeded;
        break;
    case CommandOutcome::Failed:
        result.exitCode = exit_code::kCommandFailed;
        // The dialog's fixed text stands only where no cell is to blame.
        if (!result.errors.empty()) {
            // A cell to blame replaces the title and the text together, by assignment; with no
            // value from cellProblem() the dialog's text stays. When the command failed without
            // calling reportError(), errors is empty and no cell is looked for.
            if (const auto why = cellProblem(read.grid, block.rows, block.columns, format,
                                             {.parameters = modes.fractions, .doubles = true})) {
                result.errors = "kova-solve: " + *why + "\n";
            }
        }
        break;
    case CommandOutcome::NotStarted:
        result.exitCode = exit_code::kNothingStarted;
        // The outcome does not say which shape was found, so the message works it out again from
        // the grid.
        result.errors = "kova-solve: " + shapeNotStartedMessage(read.grid) + "\n";
        break;
    }
    return result;
}

// Solving comes first because it settles the exit code and the error text, which are kept; its
// lines are dropped in either case, so a failed run never gives plain lines where LaTeX was asked
// for.
BatchResult solveBatchAsLatex(BatchCommand command, std::string_view input,
                              const NumberFormat& format, ReportModes modes) {
    BatchResult result = solveBatch(command, input, format, modes);
    if (result.exitCode != exit_code::kSucceeded) {
        result.output.clear();
        return result;
    }
    const GridId grid = command == BatchCommand::Determinant ? GridId::Determinant : GridId::System;
    // solveBatch() does not hand back its grid, so the same input is read again; it was accepted a
    // moment ago and gives the same cells.
    const GridReadResult read = readGrid(input, grid);
    const GridProviders providers(grid, read.grid);
    // If there is no report, the output is empty and the exit code remains that of the solve.
    result.output = latexReport(grid, providers, modes, format).value_or(std::string());
    return result;
}

// The command word must come first, and options and the file may follow in any order. Repeating an
// option changes nothing, as each one only sets its field to a fixed value.
std::optional<BatchArguments> parseBatchArguments(std::span<const std::string_view> arguments) {
    BatchArguments parsed;
    // Help alone needs no command word. "--help det" is refused, because with two arguments the
    // first must be det or gauss.
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        parsed.help = true;
        return parsed;
    }
    if (arguments.empty()) {
        return std::nullopt;
    }
    if (arguments[0] == "det") {
        parsed.command = BatchCommand::Determinant;
    } else if (arguments[0] == "gauss") {
        parsed.command = BatchCommand::GaussJordan;
    } else {
        return std::nullopt;
    }
    // Dropping the first element needs at least one argument, which the empty check above ensures.
    for (const std::string_view argument : arguments.subspan(1)) {
        if (argument == "--exact") {
            parsed.format.exact = true;
        } else if (argument == "--decimal-comma") {
            parsed.format.decimalSeparator = ",";
        } else if (argument == "--fractions") {
            parsed.modes.fractions = true;
        } else if (argument == "--steps") {
            parsed.modes.steps = true;
        } else if (argument == "--inverse") {
            parsed.modes.inverse = true;
        } else if (argument == "--eigen") {
            parsed.modes.eigen = true;
        } else if (argument == "--json") {
            parsed.json = true;
        } else if (argument == "--latex") {
            parsed.latex = true;
        } else if (argument == "--help" || argument == "-h") {
            // Only sets the flag: the remaining arguments are still checked, so "det --help
            // --other" gives nullopt.
            parsed.help = true;
        } else if ((argument.size() > 1 && argument[0] == '-') || parsed.file) {
            return std::nullopt; // an unknown option, or a second file
        } else {
            parsed.file = std::string(argument);
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (parsed.json && parsed.latex) {
        return std::nullopt; // one output at a time
    }
    // Done only now so that "-" takes the place of the file during the loop: "det - m.txt" is
    // refused as two files.
    if (parsed.file == "-") {
        parsed.file.reset();
    }
    return parsed;
}

// Warnings do not stop the run. With --inverse and --eigen but no --fractions both lines are
// returned; --latex does not silence them.
std::string argumentWarnings(const BatchArguments& arguments) {
    // --json computes exactly whatever the modes say.
    if (arguments.json || arguments.modes.fractions) {
        return {};
    }
    std::string warnings;
    if (arguments.modes.inverse) {
        warnings += "kova-solve: Aviso: --inverse solo tiene efecto con --fractions.\n";
    }
    if (arguments.modes.eigen) {
        warnings += "kova-solve: Aviso: --eigen solo tiene efecto con --fractions.\n";
    }
    return warnings;
}

// Options, limits and exit codes are written out by hand, so a change to parseBatchArguments() or
// to exit_code needs the same change in this text.
std::string batchUsage() {
    return "Uso: kova-solve det|gauss [--exact] [--decimal-comma] [--fractions] [--steps]\n"
           "                  [--inverse] [--eigen] [--json | --latex] [ARCHIVO]\n"
           "       kova-solve --help | --version\n"
           "\n"
           "Lee una cuadrícula de ARCHIVO (o de la entrada estándar si falta o es \"-\"):\n"
           "texto UTF-8, una fila por línea empezando por la fila 1, celdas separadas por\n"
           "tabuladores, cada texto tal como se escribió. Las celdas vacías al final de una\n"
           "línea y las líneas vacías al final no cuentan (un salto de línea final no es una\n"
           "fila); una fila más corta que la fila 1 deja vacías las celdas que le faltan.\n"
           "Se rechaza (salida 2) una fila más larga que la fila 1 y un texto que no cabe en\n"
           "la cuadrícula; se rechaza (salida 3) una forma que no inicia ningún cálculo o que\n"
           "una celda vacía de la fila 1 o de la columna 1 corta antes del final del texto.\n"
           "\n"
           "  det     lo que hace \"OK\" en la cuadrícula de determinantes (6 x 6 datos):\n"
           "          determinante de orden 2 a 6 o regla de Cramer (2 x 3, 3 x 4)\n"
           "  gauss   lo que hace \"OK\" en la cuadrícula de sistemas (30 x 30 datos):\n"
           "          método de Gauss-Jordan\n"
           "  --exact          cada valor como el decimal más corto que da el mismo double\n"
           "  --decimal-comma  la coma como separador decimal (por omisión, el punto)\n"
           "  --fractions      resultados exactos, enteros o fracciones p/q (como \"Resultados\n"
           "                   en fracciones\"), con cada número escrito leído exactamente\n"
           "                   tenga las cifras que tenga; con resultados de más de 60\n"
           "                   cifras, en decimales\n"
           "  --steps          las operaciones de fila antes del resultado (como \"Mostrar\n"
           "                   pasos\"); en Cramer, los determinantes con sus matrices\n"
           "  --inverse        con --fractions, tras el determinante su rango y su inversa\n"
           "                   (como \"Inversa y rango\"); sin él, solo un aviso\n"
           "  --eigen          con --fractions, tras el determinante sus autovalores, sus\n"
           "                   autoespacios y si es diagonalizable, con P, D y P⁻¹ (como\n"
           "                   \"Autovalores y diagonalización\"); sin él, solo un aviso\n"
           "  --json           un objeto JSON en una línea en lugar de las líneas, con los\n"
           "                   valores exactos: rangos, tipo de sistema y solución general,\n"
           "                   o determinante, rango e inversa; con --eigen, además:\n"
           "                   \"characteristic_polynomial\" (coeficientes de |A - x*I| del\n"
           "                   grado mayor al menor), \"characteristic_factored\",\n"
           "                   \"eigenvalues\" (cada uno con \"value\", null si no tiene\n"
           "                   expresión exacta y entonces \"factor\", \"approx\" y, si es\n"
           "                   complejo, \"approx_imag\", \"algebraic\", \"geometric\", \"rank\"\n"
           "                   de A - x*I y \"basis\"), \"diagonalizable\" (en R),\n"
           "                   \"diagonalizable_complex\" y, si existen, \"P\", \"D\",\n"
           "                   \"P_inverse\" y \"Q\"; con parámetro, \"eigen_discussion\":\n"
           "                   \"polynomial\", \"splits\", \"factored\" y \"cases\" (\"when\",\n"
           "                   \"at\" o \"roots_of\", \"eigenvalues\", \"diagonalizable\")\n"
           "  --latex          la entrada y el resultado como texto LaTeX (amsmath), como\n"
           "                   \"Copiar como LaTeX\"\n"
           "\n"
           "Escribe las líneas que el cálculo añade al documento. Salida: 0 correcto;\n"
           "1 el cálculo falló (la salida de errores nombra la celda (fila, columna) y el\n"
           "  motivo: vacía, no es un número, divide por cero o, en decimales, un número\n"
           "  demasiado grande; sin celda a la que culpar, el texto del diálogo de error; si\n"
           "  una celda con parámetro no se puede discutir, el motivo es la última línea);\n"
           "2 entrada o argumentos no válidos; 3 la forma escrita no inicia ningún cálculo.\n"
           "Con --json o --latex, el mismo estado de salida.\n";
}

} // namespace kova
