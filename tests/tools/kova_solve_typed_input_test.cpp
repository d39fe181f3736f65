// SPDX-License-Identifier: GPL-2.0-or-later
// kova-solve answers the grid that was typed or says why not: each input run in text, JSON and
// LaTeX output, with the same exit code in all three.
#include "support/case_name.h"
#include "tools/tool_run.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

using kova::test::ToolRun;

// Returns text joined to itself times times, so the grids below can be built from one cell or one
// row. A count of zero or less skips the loop and gives an empty string. It has to stand above the
// constants, which call it while they are being initialised.
std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

// Seventy ones fit the range of a double but far exceed the roughly 17 digits it can hold, so a
// run that went through decimals could not print this number back digit for digit.
const std::string kSeventyDigits = repeated("1", 70);
// A 1 and 399 zeros, that is 10^399 in 400 characters. The largest double is near 1.8 × 10^308, so
// the value has no finite decimal form.
const std::string kFourHundredDigits = "1" + std::string(399, '0');

// One row and one column past the 6 × 6 that «det» admits. The rows are all equal, so the
// determinant would be 0; the expected answer is still the size refusal.
const std::string kSevenBySeven = repeated("1\t2\t3\t4\t5\t6\t7\n", 7);
// The inner call writes 30 cells, each with its tab, and "1\n" closes the row as cell 31. The
// outer call makes 30 such rows, so only the column count passes the 30 × 30 limit.
const std::string kThirtyByThirtyOne = repeated(repeated("1\t", 30) + "1\n", 30);
// The counterpart of the grid above: 31 rows of 2 cells, so only the row count passes the limit.
const std::string kThirtyOneRows = repeated("1\t2\n", 31);

// Holds the whole standard error, with the program's name and the final newline, because
// jsonFailure strips both. The empty file and the single cell share it: neither has an unknown and
// an independent term in row 1.
const std::string kGaussNotStarted = "kova-solve: la cuadrícula no tiene un sistema: se necesita "
                                     "al menos una incógnita y su término independiente en la "
                                     "fila 1\n";
// Unlike kGaussNotStarted, this has neither prefix nor newline, so the cases add them. The message
// quotes the first ten characters of the cell, a 1 and nine zeros, then gives its full length of
// 400.
const std::string kTooLarge = "La celda (1, 1) tiene un número demasiado grande: «1000000000…» "
                              "(400 caracteres).";

// One typed grid and what the tool must answer. The cases below fill it by position, so a field
// added or moved here shifts the values of every case.
struct TypedCase {
    // Also goes into the name of the input file, so it must be unique among the cases and valid in
    // a path.
    const char* name;
    std::vector<std::string> arguments; // the command and its options, without the output's
    // The file's exact bytes: tabs separate cells and newlines end rows.
    std::string input;
    // In the cases below, 0 is an answer, 1 a cell whose value cannot be used, 2 a grid too large
    // or with uneven rows, and 3 a calculation not started.
    int exitCode;
    std::string out;  // text output
    // Not only for failures: a run that exits with 0 may expect a warning here.
    std::string err;  // text output's standard error
    std::string json; // --json's line, whose standard error is empty
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TypedCase. Without it a failure would show the parameter as raw bytes instead of the case's
// name.
void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << c.name;
}

// The JSON failure line of a refused or failed input, its message the text one's without the
// program's name.
std::string jsonFailure(const std::string& command, const std::string& status,
                        const std::string& err) {
    // The prefix is 12 characters and the newline one more, so "kova-solve: X\n", 14 characters
    // long, gives substr(12, 1), which is "X". err must therefore start with the prefix and end in
    // a newline.
    const std::string message = err.substr(std::string("kova-solve: ").size(),
                                           err.size() - std::string("kova-solve: \n").size());
    // The message is inserted as it stands, with no JSON escaping, so an expected text with a
    // double quote or a backslash would not give valid JSON. The last piece is an ordinary literal
    // because a raw one would keep \n as two characters.
    return R"({"command":")" + command + R"(","status":")" + status + R"(","message":")" + message +
           "\"}\n";
}

// Writes the case's grid to a file and runs the tool on it. output is the option that picks the
// format, or empty for text. The arguments go in the order command, its options, output option,
// path: "det --inverse --json <path>", for example.
ToolRun runOn(const TypedCase& c, const std::string& output) {
    const std::string path = testing::TempDir() + "kova_solve_typed_" + c.name + ".tsv";
    // Binary mode keeps the newlines as typed on every platform. The stream is a temporary, so it
    // is flushed and closed at the end of this statement, before the tool opens the file. Each run
    // of a case rewrites the same path with the same bytes.
    std::ofstream(path, std::ios::binary) << c.input;
    QStringList arguments;
    for (const std::string& argument : c.arguments) {
        arguments << QString::fromStdString(argument);
    }
    // An empty output must add nothing, since an empty string in the list would reach the tool as
    // an argument of its own.
    if (!output.empty()) {
        arguments << QString::fromStdString(output);
    }
    arguments << QString::fromStdString(path);
    return kova::test::runTool(QString::fromUtf8(KOVA_SOLVE_BINARY), arguments);
}

class KovaSolveTypedInput : public testing::TestWithParam<TypedCase> {};

// Runs the same grid three times. The checks are EXPECT and not ASSERT, so a mismatch in one
// format still lets the other two run and report.
TEST_P(KovaSolveTypedInput, AnswersWhatWasTypedOrSaysWhyNot) {
    const TypedCase& c = GetParam();
    const ToolRun text = runOn(c, "");
    EXPECT_EQ(text.exitCode, c.exitCode);
    EXPECT_EQ(text.out, c.out);
    EXPECT_EQ(text.err, c.err);

    // With --json a failure is part of the answer: the message moves to standard output inside the
    // JSON line, while the exit code stays that of the text run.
    const ToolRun json = runOn(c, "--json");
    EXPECT_EQ(json.exitCode, c.exitCode);
    EXPECT_EQ(json.out, c.json);
    EXPECT_EQ(json.err, "");

    const ToolRun latex = runOn(c, "--latex");
    EXPECT_EQ(latex.exitCode, c.exitCode);
    // A refused grid must leave standard output empty and give the same message as in text.
    // TypedCase holds no LaTeX text, so a successful run is compared by exit code alone.
    if (c.exitCode != 0) {
        EXPECT_EQ(latex.out, "");
        EXPECT_EQ(latex.err, c.err);
    }
}

// The answer for rows 1 2 and 3 4: 1·4 − 2·3 = −2. Two cases share it, the one with trailing tabs
// and the one with --inverse but no --fractions, so neither may change the plain text output.
const std::string kDet2 = "[1 2\n3 4]\nDet A = \n-2\n";
// The inverse is 1/(−2) times [4 −2; −3 1], which gives the rows −2 1 and 3/2 −1/2. It is expected
// with or without --inverse on the command line.
const std::string kDet2Json =
    R"({"command":"det","status":"ok","order":2,"determinant":"-2","rank":2,)"
    R"("inverse":[["-2","1"],["3/2","-1/2"]]})"
    "\n";

// The size cases sit one past the limit, in both dimensions or in one. Every nonzero exit code
// expects empty text output; in JSON, codes 1 and 2 are "failed" and 3 is "not-started". The eigen
// case uses the delimiter j because its factored polynomial, (x - 2)*(x - 3), puts a parenthesis
// right before a quote, which would end a plain raw string. Its numbers follow from the diagonal
// 2, 3: sum 5 and product 6 give the coefficients 1, -5, 6, and the inverse has 1/2 and 1/3.
INSTANTIATE_TEST_SUITE_P(
    KovaSolve, KovaSolveTypedInput,
    testing::Values(
        TypedCase{"det_seven_by_seven",
                  {"det"},
                  kSevenBySeven,
                  2,
                  "",
                  "kova-solve: La cuadrícula tiene 7 filas y 7 columnas; «det» admite como mucho "
                  "6 × 6.\n",
                  jsonFailure("det", "failed",
                              "kova-solve: La cuadrícula tiene 7 filas y 7 columnas; «det» "
                              "admite como mucho 6 × 6.\n")},
        TypedCase{"det_one_column_too_many",
                  {"det"},
                  repeated("1\t0\t0\t0\t0\t0\t9\n", 2),
                  2,
                  "",
                  "kova-solve: La cuadrícula tiene 2 filas y 7 columnas; «det» admite como mucho "
                  "6 × 6.\n",
                  jsonFailure("det", "failed",
                              "kova-solve: La cuadrícula tiene 2 filas y 7 columnas; «det» "
                              "admite como mucho 6 × 6.\n")},
        TypedCase{"gauss_one_column_too_many",
                  {"gauss"},
                  kThirtyByThirtyOne,
                  2,
                  "",
                  "kova-solve: La cuadrícula tiene 30 filas y 31 columnas; «gauss» admite como "
                  "mucho 30 × 30.\n",
                  jsonFailure("gauss", "failed",
                              "kova-solve: La cuadrícula tiene 30 filas y 31 columnas; «gauss» "
                              "admite como mucho 30 × 30.\n")},
        TypedCase{"gauss_one_row_too_many",
                  {"gauss"},
                  kThirtyOneRows,
                  2,
                  "",
                  "kova-solve: La cuadrícula tiene 31 filas y 2 columnas; «gauss» admite como "
                  "mucho 30 × 30.\n",
                  jsonFailure("gauss", "failed",
                              "kova-solve: La cuadrícula tiene 31 filas y 2 columnas; «gauss» "
                              "admite como mucho 30 × 30.\n")},
        TypedCase{"row_longer_than_row_1",
                  {"det"},
                  "1\t2\t3\n4\t5\t6\n7\t8\t9\t10\n",
                  2,
                  "",
                  "kova-solve: La fila 3 tiene 4 celdas y la fila 1 tiene 3.\n",
                  jsonFailure("det", "failed",
                              "kova-solve: La fila 3 tiene 4 celdas y la fila 1 tiene 3.\n")},
        // A spreadsheet's trailing tabs, a final newline and empty lines after it write nothing.
        TypedCase{"trailing_tabs_and_newlines",
                  {"det"},
                  "1\t2\t\n3\t4\t\t\n\n\n",
                  0,
                  kDet2,
                  "",
                  kDet2Json},
        TypedCase{"det_empty_file",
                  {"det"},
                  "",
                  3,
                  "",
                  "kova-solve: la forma escrita (filas: 0, columnas: 0) no inicia ningún "
                  "cálculo: se necesita una matriz de n x n con n de 2 a 6, o un sistema de 2 x "
                  "3 o de 3 x 4\n",
                  jsonFailure("det", "not-started",
                              "kova-solve: la forma escrita (filas: 0, columnas: 0) no inicia "
                              "ningún cálculo: se necesita una matriz de n x n con n de 2 a 6, o "
                              "un sistema de 2 x 3 o de 3 x 4\n")},
        TypedCase{"gauss_empty_file",
                  {"gauss"},
                  "",
                  3,
                  "",
                  kGaussNotStarted,
                  jsonFailure("gauss", "not-started", kGaussNotStarted)},
        TypedCase{"gauss_single_cell",
                  {"gauss"},
                  "5\n",
                  3,
                  "",
                  kGaussNotStarted,
                  jsonFailure("gauss", "not-started", kGaussNotStarted)},
        TypedCase{"gauss_empty_cell_cuts_column_1",
                  {"gauss"},
                  "1\t2\t3\n\t5\t6\n7\t8\t9\n",
                  3,
                  "",
                  "kova-solve: la celda (2, 1) está vacía y corta la forma escrita (filas: 3, "
                  "columnas: 3): lo que hay detrás no entraría en el cálculo\n",
                  jsonFailure("gauss", "not-started",
                              "kova-solve: la celda (2, 1) está vacía y corta la forma escrita "
                              "(filas: 3, columnas: 3): lo que hay detrás no entraría en el "
                              "cálculo\n")},
        // Without the check, rows 1 to 3 would run as Cramer's rule.
        TypedCase{"det_empty_cell_cuts_cramer_short",
                  {"det"},
                  "1\t2\t3\t4\n5\t6\t7\t8\n9\t1\t2\t3\n\t4\t5\t6\n",
                  3,
                  "",
                  "kova-solve: la celda (4, 1) está vacía y corta la forma escrita (filas: 4, "
                  "columnas: 4): lo que hay detrás no entraría en el cálculo\n",
                  jsonFailure("det", "not-started",
                              "kova-solve: la celda (4, 1) está vacía y corta la forma escrita "
                              "(filas: 4, columnas: 4): lo que hay detrás no entraría en el "
                              "cálculo\n")},
        TypedCase{
            "divides_by_zero",
            {"det"},
            "1\t1/0\n3\t4\n",
            1,
            "",
            "kova-solve: La celda (1, 2), «1/0», divide por cero.\n",
            jsonFailure("det", "failed", "kova-solve: La celda (1, 2), «1/0», divide por cero.\n")},
        TypedCase{"seventy_digits_exact",
                  {"gauss", "--fractions"},
                  kSeventyDigits + "\t" + kSeventyDigits + "\n",
                  0,
                  "[\n" + kSeventyDigits + " " + kSeventyDigits +
                      " \n]\nMatriz escalonada reducida\n[\n1 1 \n]\nrango(A) = rango(A|b) = 1 = "
                      "número de incógnitas: Sistema compatible determinado\nx[1] =\n1\n",
                  "",
                  R"({"command":"gauss","status":"unique","equations":1,"unknowns":1,"rank":1,)"
                  R"("rank_augmented":1,"solution":["1"],"free":[],"directions":[]})"
                  "\n"},
        // Exact, the determinant has 400 digits; in decimals, the cell is no double.
        TypedCase{"four_hundred_digits_with_fractions",
                  {"det", "--fractions"},
                  kFourHundredDigits + "\t0\n0\t1\n",
                  1,
                  "",
                  "kova-solve: " + kTooLarge + "\n",
                  jsonFailure("det", "failed", "kova-solve: " + kTooLarge + "\n")},
        TypedCase{"four_hundred_digits",
                  {"det"},
                  kFourHundredDigits + "\t0\n0\t1\n",
                  1,
                  "",
                  "kova-solve: " + kTooLarge + "\n",
                  jsonFailure("det", "failed", "kova-solve: " + kTooLarge + "\n")},
        // --json is exact whatever the options: it keeps the inverse and has no warning.
        TypedCase{"inverse_without_fractions",
                  {"det", "--inverse"},
                  "1\t2\n3\t4\n",
                  0,
                  kDet2,
                  "kova-solve: Aviso: --inverse solo tiene efecto con --fractions.\n",
                  kDet2Json},
        TypedCase{
            "eigen_without_fractions",
            {"det", "--eigen"},
            "2\t0\n0\t3\n",
            0,
            "[2 0\n0 3]\nDet A = \n6\n",
            "kova-solve: Aviso: --eigen solo tiene efecto con --fractions.\n",
            R"j({"command":"det","status":"ok","order":2,"determinant":"6","rank":2,)j"
            R"j("inverse":[["1/2","0"],["0","1/3"]],"characteristic_polynomial":["1","-5","6"],)j"
            R"j("characteristic_factored":"(x - 2)*(x - 3)","eigenvalues":[{"value":"2",)j"
            R"j("approx":"2.0","algebraic":1,"geometric":1,"rank":1,"basis":[["1","0"]]},)j"
            R"j({"value":"3","approx":"3.0","algebraic":1,"geometric":1,"rank":1,)j"
            R"j("basis":[["0","1"]]}],"diagonalizable":true,"diagonalizable_complex":true,)j"
            R"j("P":[["1","0"],["0","1"]],"D":[["2","0"],["0","3"]],)j"
            R"j("P_inverse":[["1","0"],["0","1"]],"Q":[["1","0"],["0","1"]]})j"
            "\n"}),
    kova::test::CaseName());

} // namespace
