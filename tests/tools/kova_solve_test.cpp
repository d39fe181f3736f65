// SPDX-License-Identifier: GPL-2.0-or-later
// kova-solve end to end: the built program on the fixtures in tests/data/solve, its output
// byte for byte, its standard error and its exit code.
#include "support/case_name.h"
#include "support/worked_examples.h"
#include "tools/licence_note.h"
#include "tools/tool_run.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Runs the built kova-solve as a child process and compares its standard output, standard error
// and exit code with expected text. Most cases are RunCase rows from five tables that pass through
// one test body, which turns fixture names into paths before it starts the program. The LaTeX
// cases go a step further: the output is saved to a temporary file, searched for fragments and
// then given to pandoc, whose table rows are counted. Single tests at the end cover help, version,
// the one-line note and a failed write. Every run is a new process, so no case depends on another.
const std::string kData = std::string(KOVA_TEST_DATA) + "/solve/";

using kova::test::ToolRun;

// Reads in binary mode so that the bytes compare unchanged. A file that cannot be opened gives an
// empty string, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs `program` with `arguments`, standard input from `stdinPath` (or nothing), standard output
// into `stdoutPath` when one is given.
ToolRun runProgram(const char* program, const std::vector<std::string>& arguments,
                   const std::string& stdinPath, const std::string& stdoutPath = "") {
    QStringList qtArguments;
    for (const std::string& argument : arguments) {
        qtArguments << QString::fromStdString(argument);
    }
    // Both paths are passed on even when empty; an empty one stands for no file, which is why the
    // callers use "" and not a separate flag.
    return kova::test::runTool(
        QString::fromUtf8(program), qtArguments,
        {.input = QString::fromStdString(stdinPath), .output = QString::fromStdString(stdoutPath)});
}

// Standard input has no default here, so each caller states whether the program gets any; most
// pass "" and name a file among the arguments.
ToolRun runKovaSolve(const std::vector<std::string>& arguments, const std::string& stdinPath,
                     const std::string& stdoutPath = "") {
    return runProgram(KOVA_SOLVE_BINARY, arguments, stdinPath, stdoutPath);
}

// What a failed Gauss-Jordan elimination prints on standard error. The spaces before some of the
// line ends belong to the text, and it has no "kova-solve: " prefix, unlike the messages about
// cells and shapes.
const std::string kErrorText = "Error de sintaxis\n"
                               "Unicamente se pueden usar valores \n"
                               "numericos sin dejar ninguna casilla \n"
                               "vacia.\n"
                               "\n"
                               "Posiblemente\n"
                               "div/0\n"
                               "\n"
                               "R = t.\n";
// The heading of the shared examples with its newline added, for Gauss-Jordan reports that are
// spelled out in the tables because no worked example covers them.
const std::string kGaussHeading = "La solución despues de aplicar el metodo de Gauss-Jordan\n";

// One run of the program and all it should leave behind. The rows are written positionally, so a
// new field has to go at the end or every table changes meaning.
struct RunCase {
    const char* name;
    std::vector<std::string> arguments; // a fixture name ending in .tsv becomes its path
    std::string stdinFixture;           // empty: /dev/null
    // The tables use four codes: 0 for a finished report, 1 for a cell or calculation that fails,
    // 2 for wrong arguments or input that is refused, and 3 for a shape that starts no
    // calculation.
    int exitCode;
    std::string out;
    std::string err;           // exact, unless errContains is set
    // A row that sets this leaves err empty, and err is then not compared at all. Rows that give
    // no value here are held to the exact text of err.
    std::string errContains{}; // for free-form messages
};

// Keeps failure messages to the case's name; the whole struct would bury it in report text.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class KovaSolveRun : public testing::TestWithParam<RunCase> {};

TEST_P(KovaSolveRun, WritesLinesAndExits) {
    const RunCase& c = GetParam();
    std::vector<std::string> arguments;
    for (const std::string& argument : c.arguments) {
        // The size is tested first because size() - 4 would wrap round for a short argument such
        // as "-" or "det", and substr would then throw.
        const bool fixture = argument.size() > 4 && argument.substr(argument.size() - 4) == ".tsv";
        // Only the ending counts, not whether the file exists: "no_such_file.tsv" becomes a path
        // in the data folder too, while "-" and "." go through as they are.
        arguments.push_back(fixture ? kData + argument : argument);
    }
    // An empty fixture name has to stay empty. With kData in front of it, the program's standard
    // input would be the fixture folder itself.
    const ToolRun result =
        runKovaSolve(arguments, c.stdinFixture.empty() ? "" : kData + c.stdinFixture);
    // These checks go on after a failure, so one run shows a wrong exit code together with the
    // output and the message that explain it.
    EXPECT_EQ(result.exitCode, c.exitCode);
    EXPECT_EQ(result.out, c.out);
    if (c.errContains.empty()) {
        EXPECT_EQ(result.err, c.err);
    } else {
        EXPECT_NE(result.err.find(c.errContains), std::string::npos) << result.err;
    }
}

// The worked examples' reports, as the program writes them; the fixtures hold their cells.
const std::string kDeterminant2 = kova::test::reportText(kova::test::kDeterminant2);
// Built at start-up from the examples in the header, which stand earlier in this translation unit
// and are therefore initialised first.
const std::string kDeterminant3 = kova::test::reportText(kova::test::kDeterminant3);
const std::string kCramer2 = kova::test::reportText(kova::test::kCramer2);
const std::string kCramer3 = kova::test::reportText(kova::test::kCramer3);

// The order 3 matrix of tenths is singular, but in binary floating point a residue is left: the
// default report shows it with 15 digits and a capital E, --exact with 17 digits and a small e.
// Options may stand before or after the file, and "-" means the same as no file. With
// --decimal-comma, 1,5 · 4 - 2 · 3 gives 0; without it the same cell is no number and the program
// prints no echo before it fails.
INSTANTIATE_TEST_SUITE_P(
    KovaSolveDeterminant, KovaSolveRun,
    testing::Values(
        RunCase{"order2_from_file", {"det", "det_order2.tsv"}, "", 0, kDeterminant2, ""},
        RunCase{"order2_from_stdin", {"det"}, "det_order2.tsv", 0, kDeterminant2, ""},
        RunCase{"order2_from_stdin_dash", {"det", "-"}, "det_order2.tsv", 0, kDeterminant2, ""},
        RunCase{"order2_exact", {"det", "--exact", "det_order2.tsv"}, "", 0, kDeterminant2, ""},
        RunCase{"order3", {"det", "det_order3.tsv"}, "", 0, kDeterminant3, ""},
        RunCase{"order3_exact", {"det", "det_order3.tsv", "--exact"}, "", 0, kDeterminant3, ""},
        RunCase{"order2_typed_1_50",
                {"det", "det_order2_typed_1_50.tsv"},
                "",
                0,
                kova::test::reportText(kova::test::kDeterminant2TypedDecimal),
                ""},
        RunCase{"leading_blank_echoed",
                {"det", "det_leading_blank.tsv"},
                "",
                0,
                "[ 1 2\n3 4]\nDet A = \n-2\n",
                ""},
        RunCase{"tenths",
                {"det", "det_tenths.tsv"},
                "",
                0,
                "[0.1 0.2 0.3\n0.4 0.5 0.6\n0.7 0.8 0.9]\nDet A = \n4.14707330975705E-18\n",
                ""},
        RunCase{"tenths_exact",
                {"det", "--exact", "det_tenths.tsv"},
                "",
                0,
                "[0.1 0.2 0.3\n0.4 0.5 0.6\n0.7 0.8 0.9]\nDet A = \n4.1470733097570545e-18\n",
                ""},
        RunCase{"decimal_comma",
                {"det", "--decimal-comma", "det_comma.tsv"},
                "",
                0,
                "[1,5 2\n3 4]\nDet A = \n0\n",
                ""},
        RunCase{"comma_with_point_locale_fails",
                {"det", "det_comma.tsv"},
                "",
                1,
                "",
                "kova-solve: La celda (1, 1), «1,5», no es un número.\n"},
        RunCase{"beyond_grid_refused",
                {"det", "det_beyond_grid.tsv"},
                "",
                2,
                "",
                "kova-solve: La cuadrícula tiene 7 filas y 8 columnas; «det» admite como mucho "
                "6 × 6.\n"},
        RunCase{"empty_centre_fails",
                {"det", "det_empty_centre.tsv"},
                "",
                1,
                "",
                "kova-solve: La celda (2, 2) está vacía.\n"},
        RunCase{"shape_starts_nothing",
                {"det", "det_shape_none.tsv"},
                "",
                3,
                "",
                "",
                "no inicia ningún cálculo"},
        RunCase{"empty_input_starts_nothing", {"det"}, "", 3, "", "", "(filas: 0, columnas: 0)"}),
    kova::test::CaseName());

// The command is still "det": a 2 by 3 or 3 by 4 shape is what selects Cramer's rule. The negative
// zero comes from 2x + 3y = 3, x - y = -1. Delta is -5 and the determinant for x is 3 · (-1) - 3 ·
// (-1) = 0, so x = 0 / -5, which is -0 in floating point. The default report prints it as 0, and
// --exact keeps the sign.
INSTANTIATE_TEST_SUITE_P(
    KovaSolveCramer, KovaSolveRun,
    testing::Values(
        RunCase{"two_unknowns", {"det", "cramer2.tsv"}, "", 0, kCramer2, ""},
        RunCase{"two_unknowns_exact", {"det", "--exact", "cramer2.tsv"}, "", 0, kCramer2, ""},
        RunCase{"three_unknowns", {"det", "cramer3.tsv"}, "", 0, kCramer3, ""},
        RunCase{"three_unknowns_exact", {"det", "cramer3.tsv", "--exact"}, "", 0, kCramer3, ""},
        RunCase{"negative_zero",
                {"det", "cramer2_negative_zero.tsv"},
                "",
                0,
                "[2x  3y  = 3\n 1x -1y  = -1]\nDelta =\n-5\nx =\n0\ny =\n1\n",
                ""},
        RunCase{"negative_zero_exact",
                {"det", "--exact", "cramer2_negative_zero.tsv"},
                "",
                0,
                "[2x  3y  = 3\n 1x -1y  = -1]\nDelta =\n-5\nx =\n-0\ny =\n1\n",
                ""}),
    kova::test::CaseName());

// Also expected by the last row of the modes table, which checks that a run without any mode still
// writes the plain report.
const std::string kGauss2x3 = kova::test::reportText(kova::test::kGaussJordan);

// For the rows 1 2 3 and 1 1 1, subtracting the first row leaves 0 -1 -2, and dividing by -1 turns
// the leading 0 into -0, which only --exact prints. A zero first pivot fails after the echo has
// been written: standard output holds the typed rows without the heading, and the error text goes
// to standard error. The CRLF file has to give the same report as its LF twin.
INSTANTIATE_TEST_SUITE_P(
    KovaSolveGaussJordan, KovaSolveRun,
    testing::Values(
        RunCase{"two_unknowns", {"gauss", "gauss_2x3.tsv"}, "", 0, kGauss2x3, ""},
        RunCase{"two_unknowns_exact", {"gauss", "--exact", "gauss_2x3.tsv"}, "", 0, kGauss2x3, ""},
        RunCase{"crlf_input", {"gauss", "gauss_crlf.tsv"}, "", 0, kGauss2x3, ""},
        RunCase{"negative_zero",
                {"gauss", "gauss_negative_zero.tsv"},
                "",
                0,
                "[\n1 2 3 \n1 1 1 \n]\n" + kGaussHeading +
                    "[\n1 0 -1 \n0 1 2 \n]\nx[1] =\n-1\nx[2] =\n2\n",
                ""},
        RunCase{"negative_zero_exact",
                {"gauss", "--exact", "gauss_negative_zero.tsv"},
                "",
                0,
                "[\n1 2 3 \n1 1 1 \n]\n" + kGaussHeading +
                    "[\n1 0 -1 \n-0 1 2 \n]\nx[1] =\n-1\nx[2] =\n2\n",
                ""},
        RunCase{"empty_input_starts_nothing",
                {"gauss"},
                "",
                3,
                "",
                "kova-solve: la cuadrícula no tiene un sistema: se necesita al menos una incógnita "
                "y su término independiente en la fila 1\n"},
        RunCase{"first_pivot_zero_keeps_echo",
                {"gauss", "gauss_first_pivot_zero.tsv"},
                "",
                1,
                "[\n0 1 2 \n1 1 3 \n]\n",
                kErrorText}),
    kova::test::CaseName());

// Every row here exits with 2 and leaves standard output empty. The argument "." does not end in
// .tsv, so it reaches the program unchanged and names the working directory, which can be opened
// as a path but not read as a grid. The messages are matched by a fragment, so their wording
// around it may change.
INSTANTIATE_TEST_SUITE_P(
    KovaSolveBadInput, KovaSolveRun,
    testing::Values(
        RunCase{"invalid_utf8", {"det", "invalid_utf8.tsv"}, "", 2, "", "", "UTF-8"},
        RunCase{"nul_byte", {"gauss"}, "nul_byte.tsv", 2, "", "", "NUL"},
        RunCase{"missing_file",
                {"det", "no_such_file.tsv"},
                "",
                2,
                "",
                "",
                "no se puede leer el archivo"},
        RunCase{"directory_as_file", {"det", "."}, "", 2, "", "", "no se puede leer"},
        RunCase{"no_arguments", {}, "", 2, "", "", "Uso: kova-solve det|gauss"},
        RunCase{"unknown_command", {"solve", "det_order2.tsv"}, "", 2, "", "", "Uso:"},
        RunCase{"unknown_option", {"det", "--fast", "det_order2.tsv"}, "", 2, "", "", "Uso:"},
        RunCase{"two_files", {"det", "det_order2.tsv", "det_order3.tsv"}, "", 2, "", "", "Uso:"}),
    kova::test::CaseName());

// The step lines' signs, spelled as the UTF-8 bytes a terminal or a script receives.
const std::string kTo = " \xE2\x86\x92 ";    // →
// Marks an exchange of two rows, as in F1 ↔ F2, where the single arrow marks a row replaced by a
// combination. The blanks around both arrows are part of the constants.
const std::string kSwap = " \xE2\x86\x94 ";  // ↔
// The multiplication sign between a factor and a row, and between a coefficient and a free
// variable such as t1. It carries no blanks, unlike the arrows and the minus.
const std::string kDot = "\xC2\xB7";         // ·
// The true minus sign U+2212, not the ASCII hyphen. Text reports with --fractions use it for
// negative results as well, while the echo of typed cells, the JSON and the LaTeX keep the hyphen.
const std::string kMinus = " \xE2\x88\x92 "; // −
// Used in the titles of the Cramer steps only; the result after them is still written "Delta =",
// so the two spellings appear in one report.
const std::string kDelta = "\xCE\x94";       // Δ

// With --steps alone a zero first pivot still fails; adding --fractions makes the program exchange
// rows and finish. In cramer_steps the determinants are -5, -5 and -10, hence x = 1 and y = 2. In
// gauss_dependent.tsv the second row is twice the first, so x[2] is free and x[1] = 3 − 2·t1. With
// --json a system without solution still exits with 0, and a failure puts its message in the
// object on standard output, leaving standard error empty. The literal is split after \xAD because
// the "a" that follows is a hex digit.
INSTANTIATE_TEST_SUITE_P(
    KovaSolveModes, KovaSolveRun,
    testing::Values(
        RunCase{"det_fractions_tenths_singular",
                {"det", "--fractions", "det_tenths.tsv"},
                "",
                0,
                "[0.1 0.2 0.3\n0.4 0.5 0.6\n0.7 0.8 0.9]\nDet A = \n0\n",
                ""},
        RunCase{"det_steps_fractions",
                {"det", "--fractions", "--steps", "det_order3.tsv"},
                "",
                0,
                "[2 0 1\n1 3 2\n1 1 4]\n\nF2" + kTo + "F2" + kMinus + "1/2" + kDot + "F1\nF3" +
                    kTo + "F3" + kMinus + "1/2" + kDot + "F1\n[2 0 1\n0 3 3/2\n0 1 7/2]\n\nF3" +
                    kTo + "F3" + kMinus + "1/3" + kDot +
                    "F2\n[2 0 1\n0 3 3/2\n0 0 3]\nDet A = (\u22121)^0 \u00B7 producto de la "
                    "diagonal = (\u22121)^0 \u00B7 2 \u00B7 3 \u00B7 3 = 18\n\nDet A = \n18\n",
                ""},
        RunCase{"gauss_fractions_exchange_rows",
                {"gauss", "--steps", "gauss_first_pivot_zero.tsv", "--fractions"},
                "",
                0,
                "[\n0 1 2 \n1 1 3 \n]\n\nF1" + kSwap + "F2\n[\n1 1 3 \n0 1 2 \n]\n\nF1" + kTo +
                    "F1" + kMinus +
                    "F2\n[\n1 0 1 \n0 1 2 \n]\n\nMatriz escalonada reducida\n"
                    "[\n1 0 1 \n0 1 2 \n]\nrango(A) = rango(A|b) = 2 = n\u00FAmero de "
                    "inc\u00F3gnitas: Sistema compatible determinado\nx[1] =\n1\nx[2] =\n2\n",
                ""},
        RunCase{"gauss_steps_alone_zero_pivot_fails",
                {"gauss", "--steps", "gauss_first_pivot_zero.tsv"},
                "",
                1,
                "[\n0 1 2 \n1 1 3 \n]\n",
                kErrorText},
        RunCase{"cramer_steps",
                {"det", "--steps", "cramer2.tsv"},
                "",
                0,
                "[2x  3y  = 8\n 1x -1y  = -1]\n\n" + kDelta + " =\n[2 3\n1 -1]\n-5\n\n" + kDelta +
                    "x =\n[8 3\n-1 -1]\n-5\n\n" + kDelta +
                    "y =\n[2 8\n1 -1]\n-10\n\nDelta =\n-5\nx =\n1\ny =\n2\n",
                ""},
        RunCase{"gauss_fractions_past_limit_says_so",
                {"gauss", "--fractions", "gauss_past_limit.tsv"},
                "",
                0,
                "[\n1e60 1 \n]\n" + kGaussHeading +
                    "[\n1 1E-60 \n]\nx[1] =\n1E-60\nResultados en decimales: una fracci\xC3\xB3n "
                    "exacta pasar\xC3\xAD"
                    "a de 60 cifras.\n",
                ""},
        RunCase{"gauss_fractions_general_solution",
                {"gauss", "--fractions", "gauss_dependent.tsv"},
                "",
                0,
                "[\n1 2 3 \n2 4 6 \n]\nMatriz escalonada reducida\n[\n1 2 3 \n0 0 0 \n]\n"
                "rango(A) = rango(A|b) = 1 < 2 = n\u00FAmero de inc\u00F3gnitas: Sistema "
                "compatible indeterminado con 1 grado de libertad\nx[1] =\n3" +
                    kMinus + "2" + kDot + "t1\nx[2] =\nt1\n(x[1], x[2]) = (3, 0) + t1" + kDot +
                    "(\u22122, 1)\nt1 \u2208 \u211D\n",
                ""},
        RunCase{"det_fractions_inverse",
                {"det", "--fractions", "--inverse", "det_order2.tsv"},
                "",
                0,
                "[1 2\n3 4]\nDet A = \n\u22122\nrango(A) = 2\nA\u207B\u00B9 =\n[\u22122 1\n3/2 "
                "\u22121/2]\n",
                ""},
        RunCase{"gauss_json_infinite",
                {"gauss", "--json", "gauss_dependent.tsv"},
                "",
                0,
                R"({"command":"gauss","status":"infinite","equations":2,"unknowns":2,"rank":1,)"
                R"("rank_augmented":1,"solution":["3","0"],"free":[2],"directions":[["-2","1"]]})"
                "\n",
                ""},
        RunCase{"gauss_json_none",
                {"gauss", "--json", "gauss_incompatible.tsv"},
                "",
                0,
                R"({"command":"gauss","status":"none","equations":2,"unknowns":2,"rank":1,)"
                R"("rank_augmented":2,"solution":null,"free":[],"directions":[]})"
                "\n",
                ""},
        RunCase{"cramer_json_unique",
                {"det", "--json", "cramer2.tsv"},
                "",
                0,
                R"({"command":"cramer","status":"unique","equations":2,"unknowns":2,"rank":2,)"
                R"("rank_augmented":2,"solution":["1","2"],"free":[],"directions":[]})"
                "\n",
                ""},
        RunCase{"det_json_inverse",
                {"det", "--json", "det_order3.tsv"},
                "",
                0,
                R"({"command":"det","status":"ok","order":3,"determinant":"18","rank":3,)"
                R"("inverse":[["5/9","1/18","-1/6"],["-1/9","7/18","-1/6"],["-1/9","-1/9","1/3"]]})"
                "\n",
                ""},
        RunCase{"det_json_singular_has_no_inverse",
                {"det", "--json", "det_tenths.tsv"},
                "",
                0,
                R"({"command":"det","status":"ok","order":3,"determinant":"0","rank":2,)"
                R"("inverse":null})"
                "\n",
                ""},
        RunCase{"det_json_empty_cell_fails",
                {"det", "--json", "det_empty_centre.tsv"},
                "",
                1,
                R"({"command":"det","status":"failed","message":"La celda (2, 2) está vacía."})"
                "\n",
                ""},
        RunCase{"det_json_shape_not_started",
                {"det", "--json", "det_shape_none.tsv"},
                "",
                3,
                R"({"command":"det","status":"not-started","message":"la forma escrita )"
                R"((filas: 3, columnas: 2) no inicia ningún cálculo: se necesita una matriz de )"
                R"(n x n con n de 2 a 6, o un sistema de 2 x 3 o de 3 x 4"})"
                "\n",
                ""},
        // ax + y + z = 1, x + ay + z = a, x + y + az = a²: one case of each kind.
        RunCase{"gauss_json_parameter",
                {"gauss", "--json", "gauss_parameter.tsv"},
                "",
                0,
                R"j({"command":"gauss","status":"parametric","parameter":"a","equations":3,)j"
                R"j("unknowns":3,"critical":["-2","1"],"critical_polynomials":[],"cases":[)j"
                R"j({"when":"general","status":"unique","rank":3,"rank_augmented":3,"solution":)j"
                R"j(["-(a + 1)/(a + 2)","1/(a + 2)","(a^2 + 2*a + 1)/(a + 2)"],"free":[],)j"
                R"j("directions":[]},{"when":"a = -2","at":"-2","status":"none","rank":2,)j"
                R"j("rank_augmented":3,"solution":null,"free":[],"directions":[]},)j"
                R"j({"when":"a = 1","at":"1","status":"infinite","rank":1,"rank_augmented":1,)j"
                R"j("solution":["1","0","0"],"free":[2,3],"directions":[["-1","1","0"],)j"
                R"j(["-1","0","1"]]}]})j"
                "\n",
                ""},
        RunCase{"gauss_json_parameter_cubic_factor",
                {"gauss", "--json", "gauss_parameter_cubic.tsv"},
                "",
                0,
                R"j({"command":"gauss","status":"parametric","parameter":"a","equations":2,)j"
                R"j("unknowns":2,"critical":[],"critical_polynomials":["a^3 - a - 1"],"cases":[)j"
                R"j({"when":"general","status":"unique","rank":2,"rank_augmented":2,"solution":)j"
                R"j(["1","a/(a^3 - a - 1)"],"free":[],"directions":[]},{"when":"a^3 - a - 1 = 0",)j"
                R"j("roots_of":"a^3 - a - 1","status":"none","rank":1,"rank_augmented":2,)j"
                R"j("solution":null,"free":[],"directions":[]}]})j"
                "\n",
                ""},
        RunCase{"det_json_parameter",
                {"det", "--json", "det_parameter.tsv"},
                "",
                0,
                R"j({"command":"det","status":"parametric","parameter":"a","order":3,)j"
                R"j("determinant":"a^2 - 2*a + 1","determinant_factored":"(a - 1)^2",)j"
                R"j("critical":["1"],"critical_polynomials":[],"cases":[{"when":"general",)j"
                R"j("rank":3,"inverse":[["(a + 1)/(a - 1)","-1/(a - 1)","-1/(a - 1)"],)j"
                R"j(["-1/(a - 1)","1/(a - 1)","0"],["-1/(a - 1)","0","1/(a - 1)"]]},)j"
                R"j({"when":"a = 1","at":"1","rank":1}]})j"
                "\n",
                ""},
        // Two simple values: P, D, P⁻¹, and Q, as the matrix is symmetric.
        RunCase{"det_json_eigen_symmetric",
                {"det", "--fractions", "--eigen", "--json", "det_eigen_symmetric.tsv"},
                "",
                0,
                R"j({"command":"det","status":"ok","order":2,"determinant":"3","rank":2,)j"
                R"j("inverse":[["2/3","-1/3"],["-1/3","2/3"]],"characteristic_polynomial":["1",)j"
                R"j("-4","3"],"characteristic_factored":"(x - 1)*(x - 3)",)j"
                R"j("eigenvalues":[{"value":"1","approx":"1.0","algebraic":1,"geometric":1,)j"
                R"j("rank":1,"basis":[["1","-1"]]},{"value":"3","approx":"3.0","algebraic":1,)j"
                R"j("geometric":1,"rank":1,"basis":[["1","1"]]}],"diagonalizable":true,)j"
                R"j("diagonalizable_complex":true,"P":[["1","1"],["-1","1"]],"D":[["1","0"],)j"
                R"j(["0","3"]],"P_inverse":[["1/2","-1/2"],["1/2","1/2"]],"Q":[["1/sqrt(2)",)j"
                R"j("1/sqrt(2)"],["-1/sqrt(2)","1/sqrt(2)"]]})j"
                "\n",
                ""},
        // A double value with a line of eigenvectors: no P.
        RunCase{"det_json_eigen_defective",
                {"det", "--fractions", "--eigen", "--json", "det_eigen_defective.tsv"},
                "",
                0,
                R"j({"command":"det","status":"ok","order":2,"determinant":"1","rank":2,)j"
                R"j("inverse":[["1","-1"],["0","1"]],"characteristic_polynomial":["1","-2","1"],)j"
                R"j("characteristic_factored":"(x - 1)^2","eigenvalues":[{"value":"1",)j"
                R"j("approx":"1.0","algebraic":2,"geometric":1,"rank":1,"basis":[["1","0"]]}],)j"
                R"j("diagonalizable":false,"diagonalizable_complex":false})j"
                "\n",
                ""},
        // Values ±i: diagonalisable over ℂ only, with complex bases.
        RunCase{"det_json_eigen_rotation",
                {"det", "--fractions", "--eigen", "--json", "det_eigen_rotation.tsv"},
                "",
                0,
                R"j({"command":"det","status":"ok","order":2,"determinant":"1","rank":2,)j"
                R"j("inverse":[["0","1"],["-1","0"]],"characteristic_polynomial":["1","0","1"],)j"
                R"j("characteristic_factored":"x^2 + 1","eigenvalues":[{"value":"I",)j"
                R"j("approx":"0.0","approx_imag":"1.0","algebraic":1,"geometric":1,"rank":1,)j"
                R"j("basis":[["I","1"]]},{"value":"-I","approx":"0.0","approx_imag":"-1.0",)j"
                R"j("algebraic":1,"geometric":1,"rank":1,"basis":[["I","-1"]]}],)j"
                R"j("diagonalizable":false,"diagonalizable_complex":true})j"
                "\n",
                ""},
        // −(x³ − x − 1): no value to write, its approximations and factor instead.
        RunCase{"det_json_eigen_cubic",
                {"det", "--fractions", "--eigen", "--json", "det_eigen_cubic.tsv"},
                "",
                0,
                R"j({"command":"det","status":"ok","order":3,"determinant":"1","rank":3,)j"
                R"j("inverse":[["-1","1","0"],["0","0","1"],["1","0","0"]],)j"
                R"j("characteristic_polynomial":["-1","0","1","1"],)j"
                R"j("characteristic_factored":"-(x^3 - x - 1)","eigenvalues":[{"value":null,)j"
                R"j("factor":"x^3 - x - 1","approx":"1.324717957244746","algebraic":1,)j"
                R"j("geometric":1,"rank":2},{"value":null,"factor":"x^3 - x - 1",)j"
                R"j("approx":"-0.662358978622373","approx_imag":"0.5622795120623012",)j"
                R"j("algebraic":1,"geometric":1,"rank":2},{"value":null,"factor":"x^3 - x - 1",)j"
                R"j("approx":"-0.662358978622373","approx_imag":"-0.5622795120623012",)j"
                R"j("algebraic":1,"geometric":1,"rank":2}],"diagonalizable":false,)j"
                R"j("diagonalizable_complex":true})j"
                "\n",
                ""},
        // Diagonalisable only where a = 0.
        RunCase{"det_json_eigen_parameter",
                {"det", "--fractions", "--eigen", "--json", "det_eigen_parameter.tsv"},
                "",
                0,
                R"j({"command":"det","status":"parametric","parameter":"a","order":3,)j"
                R"j("determinant":"2","determinant_factored":"2","critical":[],)j"
                R"j("critical_polynomials":[],"cases":[{"when":"general","rank":3,)j"
                R"j("inverse":[["1","-a","0"],["0","1","0"],["0","0","1/2"]]}],)j"
                R"j("eigen_discussion":{"polynomial":"-x^3 + 4*x^2 - 5*x + 2","splits":true,)j"
                R"j("factored":"-(x - 1)^2*(x - 2)","cases":[{"when":"general",)j"
                R"j("eigenvalues":[{"value":"1","algebraic":2,"geometric":1,"rank":2},)j"
                R"j({"value":"2","algebraic":1,"geometric":1,"rank":2}],"diagonalizable":false},)j"
                R"j({"when":"a = 0","at":"0","eigenvalues":[{"value":"1","algebraic":2,)j"
                R"j("geometric":2,"rank":1},{"value":"2","algebraic":1,"geometric":1,"rank":2}],)j"
                R"j("diagonalizable":true}]}})j"
                "\n",
                ""},
        // λ² − (2·a + 1)·λ … has no linear factors in λ: nothing to discuss.
        RunCase{
            "det_json_eigen_parameter_no_split",
            {"det", "--fractions", "--eigen", "--json", "det_parameter.tsv"},
            "",
            0,
            R"j({"command":"det","status":"parametric","parameter":"a","order":3,)j"
            R"j("determinant":"a^2 - 2*a + 1","determinant_factored":"(a - 1)^2",)j"
            R"j("critical":["1"],"critical_polynomials":[],"cases":[{"when":"general",)j"
            R"j("rank":3,"inverse":[["(a + 1)/(a - 1)","-1/(a - 1)","-1/(a - 1)"],)j"
            R"j(["-1/(a - 1)","1/(a - 1)","0"],["-1/(a - 1)","0","1/(a - 1)"]]},)j"
            R"j({"when":"a = 1","at":"1","rank":1}],)j"
            R"j("eigen_discussion":{"polynomial":"-x^3 + (2*a + 1)*x^2 - (a^2 + 2*a - 3)*x + a^2 - 2*a + 1",)j"
            R"j("splits":false}})j"
            "\n",
            ""},
        RunCase{"gauss_json_two_parameters_refused",
                {"gauss", "--json", "gauss_two_parameters.tsv"},
                "",
                1,
                R"j({"command":"gauss","status":"failed","message":"La celda (2, 2) tiene dos )j"
                R"j(parámetros, a y b: solo se puede discutir uno."})j"
                "\n",
                ""},
        RunCase{"det_parameter_fractions_inverse",
                {"det", "--fractions", "--inverse", "det_parameter.tsv"},
                "",
                0,
                "[1 1 1\n1 a 1\n1 1 a]\nDet A = \na² − 2·a + 1\nDet A = (a − 1)²\n"
                "Det A = 0 para a = 1\nSi a ≠ 1:\nrango(A) = 3\n"
                "A es invertible si y solo si a ≠ 1\nA\u207B\u00B9 =\n"
                "[(a+1)/(a−1) −1/(a−1) −1/(a−1)\n−1/(a−1) 1/(a−1) 0\n−1/(a−1) 0 1/(a−1)]\n"
                "Si a = 1:\nrango(A) = 1\nA no tiene inversa (Det A = 0)\n",
                ""},
        RunCase{"both_modes_off_unchanged", {"gauss", "gauss_2x3.tsv"}, "", 0, kGauss2x3, ""}),
    kova::test::CaseName());

// --latex: the text a student pastes, read by pandoc as the formulas meant: every matrix and
// every aligned list of values a table row apiece in its MathML, and no warning.
struct LatexCase {
    const char* name;
    // The last entry has to be the fixture's name, as the test puts the data folder in front of
    // that one and then appends --latex itself.
    std::vector<std::string> arguments;
    // The total over all the formulas in the output, not per matrix. The Cramer example counts 4:
    // two rows of the typed system and two of the list of values.
    int mathRows;
    // Pieces of the LaTeX source itself, looked for before pandoc comes in, so they are checked on
    // machines without it too.
    std::vector<std::string> contains;
};

void PrintTo(const LatexCase& c, std::ostream* os) {
    *os << c.name;
}

class KovaSolveLatex : public testing::TestWithParam<LatexCase> {};

// Works in two stages: first the LaTeX text must hold the expected pieces, then pandoc must turn
// it into MathML without a warning and with the expected number of rows. A broken row separator
// could leave every piece in place and would show only in the second stage.
TEST_P(KovaSolveLatex, PandocReadsEveryRow) {
    const LatexCase& c = GetParam();
    std::vector<std::string> arguments = c.arguments;
    // Has to come before --latex is appended; after it, back() would be the option and not the
    // file.
    arguments.back() = kData + arguments.back();
    arguments.emplace_back("--latex");
    // The process id keeps the names apart when several test processes run at once in the same
    // temporary folder.
    const std::string latexPath = testing::TempDir() + "kova_latex_" + std::to_string(getpid());
    const ToolRun solved = runKovaSolve(arguments, "", latexPath);
    const std::string latex = readFile(latexPath);
    // Removed before the assertion below, which leaves the test on failure and would otherwise
    // leave the file behind.
    std::remove(latexPath.c_str());
    ASSERT_EQ(solved.exitCode, 0) << solved.err;
    for (const std::string& part : c.contains) {
        EXPECT_NE(latex.find(part), std::string::npos) << part << " in\n" << latex;
    }
    // pandoc is optional. The exit code and the text have been checked by now, so a skip loses
    // only the MathML stage.
    if (access("/usr/bin/pandoc", X_OK) != 0) {
        GTEST_SKIP() << "pandoc is not installed";
    }
    const std::string input = testing::TempDir() + "kova_latex_in_" + std::to_string(getpid());
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // written out and closed before pandoc opens it.
    std::ofstream(input, std::ios::binary) << latex;
    // No file argument is given, so pandoc reads the saved LaTeX from its standard input.
    const ToolRun read =
        runProgram("/usr/bin/pandoc", {"-f", "latex", "-t", "html", "--mathml"}, input);
    std::remove(input.c_str());
    ASSERT_EQ(read.exitCode, 0) << read.err;
    // pandoc can exit with 0 and still warn that it could not convert a formula, so the exit code
    // alone would not be enough.
    EXPECT_EQ(read.err, "") << "pandoc warned";
    int rows = 0;
    // "<mtr" matches opening tags with or without attributes, and never "</mtr>". The ++at steps
    // past the match just found; without it, find would return the same place for ever.
    for (std::size_t at = 0; (at = read.out.find("<mtr", at)) != std::string::npos; ++at) {
        ++rows;
    }
    EXPECT_EQ(rows, c.mathRows) << read.out;
}

// The row counts add up by formula: inverse_in_fractions has 3 for the matrix and 3 for its
// inverse, and parameter_cases has 3 typed rows and 3 cases. For parameter_matrix_rank_and_inverse
// it is 3 typed rows, 2 ranks by case and 3 rows of the inverse, 8 in all. In "1{,}5" the braces
// stop TeX from treating the comma as punctuation and putting a space after it.
INSTANTIATE_TEST_SUITE_P(
    KovaSolve, KovaSolveLatex,
    testing::Values(
        LatexCase{"determinant_worked_example",
                  {"det", "det_order3.tsv"},
                  3,
                  {"\\det\\begin{pmatrix}\n2 & 0 & 1 \\\\\n", "\\end{pmatrix} = 18"}},
        LatexCase{"cramer_worked_example",
                  {"det", "cramer2.tsv"},
                  4,
                  {"\\begin{array}{cc|c}", "x &= 1 \\\\\ny &= 2"}},
        LatexCase{
            "gauss_worked_example", {"gauss", "gauss_2x3.tsv"}, 4, {"x_{1} &= 1 \\\\\nx_{2} &= 3"}},
        LatexCase{"inverse_in_fractions",
                  {"det", "--fractions", "--inverse", "det_order3.tsv"},
                  6,
                  {"A^{-1} = \\begin{pmatrix}", "-\\frac{1}{9} & \\frac{7}{18} & -\\frac{1}{6}"}},
        LatexCase{"general_solution",
                  {"gauss", "--fractions", "gauss_dependent.tsv"},
                  4,
                  {"\\operatorname{rango}(A) = \\operatorname{rango}(A|b) = 1",
                   "Sistema compatible indeterminado", "x_{1} &= 3 - 2 t_{1}",
                   "(x_{1}, x_{2}) = (3, 0) + t_{1} (-2, 1)"}},
        LatexCase{"incompatible",
                  {"gauss", "--fractions", "gauss_incompatible.tsv"},
                  3, // the typed rows and the reduced row whose equation is impossible
                  {"Sistema incompatible", "ecuación imposible"}},
        LatexCase{"decimal_comma", {"det", "--decimal-comma", "det_comma.tsv"}, 2, {"1{,}5 & 2"}},
        // With a parameter: the typed rows, then the cases, a row each.
        LatexCase{"parameter_cases",
                  {"gauss", "--fractions", "gauss_parameter.tsv"},
                  6,
                  {"1 & 1 & a & a^{2}", "\\det A = (a + 2)(a - 1)^{2}",
                   "x_{1} = -\\frac{a + 1}{a + 2}", "\\text{incompatible} & \\text{si } a = -2"}},
        LatexCase{"parameter_square_roots",
                  {"det", "--fractions", "cramer_parameter.tsv"},
                  5,
                  {"\\text{si } a = 1 + \\sqrt{3}"}},
        LatexCase{"parameter_matrix_rank_and_inverse",
                  {"det", "--fractions", "--inverse", "det_parameter.tsv"},
                  8,
                  {"= a^{2} - 2 a + 1 = (a - 1)^{2}", "1 & \\text{si } a = 1",
                   "\\frac{a + 1}{a - 1} & -\\frac{1}{a - 1}"}},
        // The determinant's rows, p(λ)'s roots, three eigenspaces' and four matrices' rows.
        LatexCase{"eigenvalues_and_diagonalisation",
                  {"det", "--fractions", "--eigen", "det_eigen_symmetric.tsv"},
                  18,
                  {"(\\lambda - 1)(\\lambda - 3)", "V(1) &= \\langle (1, -1) \\rangle",
                   "Q = \\begin{pmatrix}\n\\frac{1}{\\sqrt{2}} & \\frac{1}{\\sqrt{2}}"}},
        LatexCase{
            "eigenvalues_by_cases",
            {"det", "--fractions", "--eigen", "det_eigen_parameter.tsv"},
            9,
            {"-(\\lambda - 1)^{2}(\\lambda - 2)", "\\text{diagonalizable} & \\text{si } a = 0"}}),
    kova::test::CaseName());

// The same file without --latex gives the same message and exit code. What matters here is the
// empty standard output: no half-written formula is left for a script or the clipboard.
TEST(KovaSolveLatexFailure, AFailedCommandCopiesNothing) {
    // The data folder is written out because only the table-driven tests expand fixture names.
    const ToolRun result = runKovaSolve({"det", "--latex", kData + "det_empty_centre.tsv"}, "");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "kova-solve: La celda (2, 2) está vacía.\n");
}

TEST(KovaSolveHelp, HelpGoesToStandardOutput) {
    const ToolRun result = runKovaSolve({"--help"}, "");
    EXPECT_EQ(result.exitCode, 0);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the help begins with exactly this usage text.
    EXPECT_EQ(
        result.out.rfind("Uso: kova-solve det|gauss [--exact] [--decimal-comma] "
                         "[--fractions] [--steps]\n"
                         "                  [--inverse] [--eigen] [--json | --latex] [ARCHIVO]\n",
                         0),
        0u);
    // The two blanks before the option and the one after it tie the match to its own entry in the
    // list of options. The usage lines hold "[--inverse]" in brackets, which would not match.
    EXPECT_NE(result.out.find("  --inverse "), std::string::npos);
    EXPECT_NE(result.out.find("  --eigen "), std::string::npos);
    // The help also has to describe the JSON; this field's name, quotes included, stands for that
    // part.
    EXPECT_NE(result.out.find("\"eigen_discussion\""), std::string::npos);
    EXPECT_NE(result.out.find("  --json "), std::string::npos);
    EXPECT_NE(result.out.find("  --fractions "), std::string::npos);
    EXPECT_NE(result.out.find("  --steps "), std::string::npos);
    EXPECT_EQ(result.err, "");
}

TEST(KovaSolveHelp, VersionGoesToStandardOutput) {
    const ToolRun result = runKovaSolve({"--version"}, "");
    EXPECT_EQ(result.exitCode, 0);
    // KOVA_VERSION has to be a string literal, as it is joined to its neighbours when the file is
    // compiled.
    EXPECT_EQ(result.out, std::string("kova-solve " KOVA_VERSION "\n") + kova::kLicenceNote);
    // The comparison above would follow any change to the shared note, so the licence's identifier
    // is checked here on its own.
    EXPECT_NE(result.out.find("GPL-2.0-or-later"), std::string::npos);
    EXPECT_EQ(result.err, "");
}

// The note for a shape that starts nothing is one line.
TEST(KovaSolveShapeNote, IsOneSpanishLine) {
    const ToolRun result = runKovaSolve({"det", kData + "det_shape_none.tsv"}, "");
    EXPECT_EQ(result.exitCode, 3);
    // Not just a nicety: for an empty string find() returns npos and size() - 1 wraps round to
    // that same value, so the check below would pass with no note at all.
    ASSERT_FALSE(result.err.empty());
    // The first newline has to be the last character, which means one line, and that line ended.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1);
}

// A full disk must not pass for a success.
TEST(KovaSolveOutput, UnwritableOutputExitsWithError) {
    // On Linux every write to /dev/full fails as if no space were left, so the program can notice
    // only if it checks the result of writing its report.
    const ToolRun result = runKovaSolve({"det", kData + "det_order2.tsv"}, "", "/dev/full");
    // The calculation itself succeeds here, so the code is 2 and not the 1 of a calculation that
    // fails.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("no se puede escribir"), std::string::npos) << result.err;
}

} // namespace
