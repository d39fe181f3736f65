// SPDX-License-Identifier: GPL-2.0-or-later
// The LaTeX a command's result is copied as: values in LaTeX's notation, and whole reports of
// the worked examples, an inverse and a general solution, text for text. (That pandoc reads
// each as the formulas meant is checked end to end with kova-solve --latex.)
#include "solvers/latex_report.h"

#include "solvers/grid_providers.h"

#include "support/case_name.h"
#include "support/worked_examples.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kova {
namespace {

// Compares generated LaTeX with expected text at three levels: single values, whole reports and
// eigenvalue sections. Single values go straight to latexValue, while the reports pass through
// latexOf, which types rows into a grid and returns nothing where no report can be made. Short
// reports are compared in full; longer ones are searched for fragments. Eigenvalue reports are
// also run through unbalanced, a small scanner that makes sure the groups it tracks close in
// order.
struct ValueCase {
    const char* name;
    const char* text;
    const char* latex;
};

class SolversLatexValue : public testing::TestWithParam<ValueCase> {};

TEST_P(SolversLatexValue, WritesTheValueInLatexNotation) {
    EXPECT_EQ(latexValue(GetParam().text), GetParam().latex);
}

// A fraction's minus sign goes in front of \frac, and the Unicode minus becomes the ASCII one.
// TeX's math mode sets a comma as punctuation with a space after it, so a decimal comma is wrapped
// in braces: 0,5 becomes 0{,}5. Exponents turn into a power of ten without plus sign or padding
// blanks, so 4.5E+20 ends in 10^{20}. In general solutions the multiplication dot is dropped and
// the digits of a parameter become its subscript.
INSTANTIATE_TEST_SUITE_P(
    Solvers, SolversLatexValue,
    testing::Values(ValueCase{"integer", "18", "18"}, ValueCase{"negative", "-2", "-2"},
                    ValueCase{"fraction", "5/9", "\\frac{5}{9}"},
                    ValueCase{"negative_fraction_sign_outside", "-1/6", "-\\frac{1}{6}"},
                    ValueCase{"unicode_minus", "\u22123/4", "-\\frac{3}{4}"},
                    ValueCase{"decimal_point", "2.5", "2.5"},
                    ValueCase{"decimal_comma", "0,5", "0{,}5"},
                    ValueCase{"exponent", "1E-60", "1 \\cdot 10^{-60}"},
                    ValueCase{"positive_exponent", "4.5E+20", "4.5 \\cdot 10^{20}"},
                    ValueCase{"typed_exponent_with_blanks", " 2.5e3 ", "2.5 \\cdot 10^{3}"},
                    ValueCase{"general_value", "3 \u2212 2\u00B7t1", "3 - 2 t_{1}"},
                    ValueCase{"general_value_fractions", "-1/2 + 3/4\u00B7t2 \u2212 t1",
                              "-\\frac{1}{2} + \\frac{3}{4} t_{2} - t_{1}"},
                    ValueCase{"parameter_alone", "t1", "t_{1}"},
                    ValueCase{"leading_negative_parameter", "-t1", "-t_{1}"}),
    kova::test::CaseName());

// Runs one report from literal rows. The rows may differ in length: cells beyond a row's end are
// never set. The optional is handed on as it comes, so callers can also check that no report was
// produced.
std::optional<std::string> latexOf(GridId grid, const std::vector<std::vector<std::string>>& rows,
                                   ReportModes modes) {
    CellGrid cells(grid);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            // The vectors count from 0 and list rows first; the grid counts from 1 and takes the
            // column first.
            cells.setText(static_cast<int>(c) + 1, static_cast<int>(r) + 1, rows[r][c]);
        }
    }
    return latexReport(grid, GridProviders(grid, cells), modes, NumberFormat{});
}

// Modes left at their defaults give the determinant alone: 2·(12 - 2) - 0 + 1·(1 - 3) = 18.
TEST(SolversLatexReport, DeterminantWorkedExample) {
    EXPECT_EQ(latexOf(GridId::Determinant, test::kDeterminant3.cells, {}),
              "\\[\n\\det\\begin{pmatrix}\n2 & 0 & 1 \\\\\n1 & 3 & 2 \\\\\n1 & 1 & 4\n"
              "\\end{pmatrix} = 18\n\\]\n");
}

TEST(SolversLatexReport, InverseWithItsRank) {
    // With fractions on and the third mode set, rank and inverse follow the determinant. Here det
    // = 2·3 - 1·4 = 2, so the first row of the inverse is 3/2, -1/2 and the second -4/2, 2/2,
    // written as the integers -2 and 1.
    EXPECT_EQ(latexOf(GridId::Determinant, {{"2", "1"}, {"4", "3"}}, {true, false, true}),
              "\\[\n\\det\\begin{pmatrix}\n2 & 1 \\\\\n4 & 3\n\\end{pmatrix} = 2\n\\]\n"
              "\\[\n\\operatorname{rango}(A) = 2\n\\]\n"
              "\\[\nA^{-1} = \\begin{pmatrix}\n\\frac{3}{2} & -\\frac{1}{2} \\\\\n-2 & 1\n"
              "\\end{pmatrix}\n\\]\n");
    // 1·4 - 2·2 = 0, so the rank drops to 1 and a sentence takes the place of the inverse matrix.
    EXPECT_EQ(latexOf(GridId::Determinant, {{"1", "2"}, {"2", "4"}}, {true, false, true}),
              "\\[\n\\det\\begin{pmatrix}\n1 & 2 \\\\\n2 & 4\n\\end{pmatrix} = 0\n\\]\n"
              "\\[\n\\operatorname{rango}(A) = 1\n\\]\nA no tiene inversa ($\\det A = 0$).\n");
}

TEST(SolversLatexReport, CramerWorkedExampleInDecimals) {
    // Δ = 2·(-1) - 3·1 = -5, x = (-8 + 3)/-5 = 1 and y = (-2 - 8)/-5 = 2. The array's column
    // specification puts a bar before the right-hand side.
    EXPECT_EQ(latexOf(GridId::Determinant, test::kCramer2.cells, {}),
              "\\[\n\\left(\\begin{array}{cc|c}\n2 & 3 & 8 \\\\\n1 & -1 & -1\n"
              "\\end{array}\\right)\n\\]\n\\[\n\\Delta = -5\n\\]\n"
              "\\[\n\\begin{aligned}\nx &= 1 \\\\\ny &= 2\n\\end{aligned}\n\\]\n");
}

TEST(SolversLatexReport, GaussJordanWithFractionsTypedAsTyped) {
    // The typed 1/2 is echoed as a fraction, not as a decimal, and 3x = 1/2 gives 1/6. Both ranks
    // equal the single unknown, hence the wording for a unique solution.
    EXPECT_EQ(latexOf(GridId::System, {{"3", "1/2"}}, {true, false}),
              "\\[\n\\left(\\begin{array}{c|c}\n3 & \\frac{1}{2}\n\\end{array}\\right)\n\\]\n"
              "\\[\n\\operatorname{rango}(A) = \\operatorname{rango}(A|b) = 1 = "
              "\\text{número de incógnitas}\n\\]\n"
              "Sistema compatible determinado.\n"
              "\\[\n\\begin{aligned}\nx_{1} &= \\frac{1}{6}\n\\end{aligned}\n\\]\n");
}

TEST(SolversLatexReport, GeneralSolutionAndIncompatibleSystem) {
    // The second row is twice the first, so the rank is 1 with 2 unknowns and one parameter stays
    // free. The solution appears twice, line by line and as a point plus a direction; both must
    // agree: x1 = 3 - 2t and x2 = t match (3, 0) + t(-2, 1).
    EXPECT_EQ(latexOf(GridId::System, {{"1", "2", "3"}, {"2", "4", "6"}}, {true, false}),
              "\\[\n\\left(\\begin{array}{cc|c}\n1 & 2 & 3 \\\\\n2 & 4 & 6\n"
              "\\end{array}\\right)\n\\]\n"
              "\\[\n\\operatorname{rango}(A) = \\operatorname{rango}(A|b) = 1 < 2 = "
              "\\text{número de incógnitas}\n\\]\n"
              "Sistema compatible indeterminado con 1 grado de libertad.\n"
              "\\[\n\\begin{aligned}\nx_{1} &= 3 - 2 t_{1} \\\\\nx_{2} &= t_{1}\n"
              "\\end{aligned}\n\\]\n"
              "\\[\n(x_{1}, x_{2}) = (3, 0) + t_{1} (-2, 1), \\quad t_{1} \\in \\mathbb{R}\n\\]\n");
    // Equal left sides with 2 and 3 on the right: subtracting the rows leaves 0 0 1, an equation
    // with no solution.
    const std::optional<std::string> none =
        latexOf(GridId::System, {{"1", "1", "2"}, {"1", "1", "3"}}, {true, false});
    // Stops the test if there is no report, since reading through an empty optional is undefined.
    ASSERT_TRUE(none);
    // The impossible equation with the reduced row it comes from.
    EXPECT_NE(none->find("Sistema incompatible.\n\nLa fila 2 de la matriz escalonada reducida,\n"
                         "\\[\n\\left(\\begin{array}{cc|c}\n0 & 0 & 1\n\\end{array}\\right)\n"
                         "\\]\nequivale a $0 x_{1} + 0 x_{2} = 1$: ecuación imposible.\n"),
              std::string::npos)
        << *none;
}

// Exactly, Cramer's Δ = 0 says why the rule gives way to Gauss-Jordan, whose conclusion follows.
TEST(SolversLatexReport, CramerWithDeltaZeroInFractions) {
    // Δ = 1·4 - 2·2 = 0, and the second equation only repeats the first.
    const std::optional<std::string> latex =
        latexOf(GridId::Determinant, {{"1", "2", "3"}, {"2", "4", "6"}}, {true, false});
    ASSERT_TRUE(latex);
    EXPECT_NE(latex->find("\\[\n\\Delta = 0\n\\]\n$\\Delta = 0$: no se puede aplicar la regla de "
                          "Cramer.\n\\[\n\\operatorname{rango}(A) = \\operatorname{rango}(A|b) = 1 "
                          "< 2"),
              std::string::npos)
        << *latex;
    // The determinant grid names its unknowns x and y, so the general solution must use those
    // names and not x_{1} and x_{2}.
    EXPECT_NE(latex->find("(x, y) = (3, 0) + t_{1} (-2, 1)"), std::string::npos) << *latex;
}

TEST(SolversLatexReport, NothingWhereTheCommandStartsNothingOrFails) {
    // One row of two cells forms no problem that the determinant grid solves.
    EXPECT_FALSE(latexOf(GridId::Determinant, {{"1", "2"}}, {}));
    // The shape is a valid 2 by 2 determinant, but x is not a number, so the calculation itself
    // fails.
    EXPECT_FALSE(latexOf(GridId::Determinant, {{"1", "2"}, {"3", "x"}}, {}));
    // The second pivot is 4 - 2·2 = 0. With fractions on, the same rows give a general solution,
    // so the missing report depends on the mode and not on the cells.
    EXPECT_FALSE(latexOf(GridId::System, {{"1", "2", "3"}, {"2", "4", "6"}}, {}))
        << "the standard command fails on the zero pivot";
    EXPECT_FALSE(latexOf(GridId::System, {}, {true, false}));
}

// The eigenvalues follow the determinant as LaTeX that a TeX run accepts: every brace, \[ and
// \begin closed, in order.
struct EigenLatexCase {
    const char* name;
    std::vector<std::vector<std::string>> rows;
    // Fragments that must all occur somewhere in the report; their order is not checked.
    std::vector<std::string> contains;
};

void PrintTo(const EigenLatexCase& c, std::ostream* os) {
    *os << c.name;
}

// The first unclosed or stray group: "{", "\[", "\begin{pmatrix}"; empty where all close in order.
std::string unbalanced(const std::string& latex) {
    // A stack of the groups still open, innermost last.
    std::vector<std::string> open;
    for (std::size_t i = 0; i < latex.size(); ++i) {
        const std::string_view rest = std::string_view(latex).substr(i);
        // At most one of the two is set per step. A closer is recorded in the form of its opener,
        // "\]" as "\[" and "\end{pmatrix}" as "{pmatrix}", so that matching is plain string
        // equality.
        std::string opened, closed;
        // Must be tested first: in a row break followed by a bracket, the second backslash would
        // otherwise be taken for the start of "\[". The extra step skips both backslashes.
        if (rest.starts_with("\\\\")) {
            ++i;
            continue;
        }
        if (rest.starts_with("\\[") || rest.starts_with("\\]")) {
            (rest[1] == '[' ? opened : closed) = "\\[";
            ++i;
        } else if (rest.starts_with("\\begin{") || rest.starts_with("\\end{")) {
            const std::size_t brace = rest.find('{');
            const std::size_t end = rest.find('}');
            (rest[1] == 'b' ? opened : closed) = std::string(rest.substr(brace, end - brace + 1));
            // Moves to the closing brace of the environment name, so the braces around the name
            // are not counted as a group of their own.
            i += end;
        } else if (rest.starts_with("\\{") || rest.starts_with("\\}")) {
            // Escaped braces are printed characters, not groups, and are stepped over.
            ++i;
        } else if (rest.front() == '{' || rest.front() == '}') {
            (rest.front() == '{' ? opened : closed) = "{";
        }
        if (!opened.empty()) {
            open.push_back(opened);
        } else if (!closed.empty()) {
            // Only the innermost open group may close, so crossed groups such as "{ \[ } \]" are
            // reported at the first wrong closer.
            if (open.empty() || open.back() != closed) {
                return "stray close of " + closed + " at " + std::to_string(i);
            }
            open.pop_back();
        }
    }
    return open.empty() ? "" : "unclosed " + open.back();
}

class SolversEigenLatex : public testing::TestWithParam<EigenLatexCase> {};

TEST_P(SolversEigenLatex, FollowsTheDeterminantBalanced) {
    const EigenLatexCase& c = GetParam();
    // The same rows are reported with and without eigenvalues; the plain report then serves as the
    // expected beginning of the longer one.
    const std::optional<std::string> plain =
        latexOf(GridId::Determinant, c.rows, {.fractions = true});
    const std::optional<std::string> latex =
        latexOf(GridId::Determinant, c.rows, {.fractions = true, .eigen = true});
    ASSERT_TRUE(plain);
    ASSERT_TRUE(latex);
    // substr stops at the end of a shorter text, so a truncated report fails the comparison
    // instead of throwing.
    EXPECT_EQ(latex->substr(0, plain->size()), *plain) << "the determinant comes first, unchanged";
    for (const std::string& text : c.contains) {
        EXPECT_NE(latex->find(text), std::string::npos) << text << " in\n" << *latex;
    }
    EXPECT_EQ(unbalanced(*latex), "") << *latex;
}

// The symmetric matrix has trace 4 and determinant 3, hence λ² - 4λ + 3; its eigenvectors (1, -1)
// and (1, 1) have length √2, which gives the entries of Q. The defective one has rank 1, so one
// eigenvector for a double root. The cubic has one real and two complex roots, all different,
// which makes it diagonalizable only over the complex numbers. In the last matrix a decides the
// rank of A - I: 1 when a = 0, leaving two eigenvectors for the double root, and 2 otherwise,
// leaving one.
INSTANTIATE_TEST_SUITE_P(
    Solvers, SolversEigenLatex,
    testing::Values(
        EigenLatexCase{"symmetric",
                       {{"2", "1"}, {"1", "2"}},
                       {"p(\\lambda) = |A - \\lambda I| = \\lambda^{2} - 4 \\lambda + 3 = "
                        "(\\lambda - 1)(\\lambda - 3)\n",
                        "\\lambda &= 1 & &\\text{multiplicidad algebraica } 1 \\\\\n",
                        "\\operatorname{rango}(A - 3 I) &= 1 \\\\\n\\dim V(3) &= 2 - 1 = 1 \\\\\n"
                        "V(3) &= \\langle (1, 1) \\rangle\n",
                        "$A$ es diagonalizable: la suma de las multiplicidades algebraicas es 2",
                        "P^{-1} = \\begin{pmatrix}\n\\frac{1}{2} & -\\frac{1}{2} \\\\\n",
                        "Q = \\begin{pmatrix}\n\\frac{1}{\\sqrt{2}} & \\frac{1}{\\sqrt{2}} \\\\\n"
                        "-\\frac{1}{\\sqrt{2}} & \\frac{1}{\\sqrt{2}}\n\\end{pmatrix}"}},
        EigenLatexCase{"defective_with_zero",
                       {{"0", "1"}, {"0", "0"}},
                       {"\\operatorname{rango}(A) &= 1",
                        "$A$ no es diagonalizable: para $\\lambda = 0$ la multiplicidad "
                        "algebraica es 2 y la geométrica 1.\n"}},
        EigenLatexCase{
            "cubic_approximations",
            {{"0", "0", "1"}, {"1", "0", "1"}, {"0", "1", "0"}},
            {"\\lambda &\\approx -0.6624 - 0.5623 i & &\\text{raíz de } \\lambda^{3} - "
             "\\lambda - 1",
             "Para $\\lambda \\approx 1.3247$:", "$A$ es diagonalizable en $\\mathbb{C}$"}},
        EigenLatexCase{"parameter_cases",
                       {{"1", "a", "0"}, {"0", "1", "0"}, {"0", "0", "2"}},
                       {"\\lambda = 1\\ (\\text{doble}),\\quad \\lambda = 2",
                        "Si $a = 0$:\n\\[\n\\begin{aligned}\n\\lambda = 1:\\ &\\text{multiplicidad "
                        "algebraica } 2,\\ \\operatorname{rango}(A - I) = 1,\\ \\dim V(1) = 3 - 1 "
                        "= 2 \\\\\n",
                        "\\text{no diagonalizable} & \\text{si } a \\neq 0 \\\\\n"
                        "\\text{diagonalizable} & \\text{si } a = 0\n\\end{cases}"}}),
    kova::test::CaseName());

} // namespace
} // namespace kova
