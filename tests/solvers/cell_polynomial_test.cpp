// SPDX-License-Identifier: GPL-2.0-or-later
// Cells with a parameter: the notations a student types, read as exact polynomials, and the
// refusals that name the cell and say why.
#include "solvers/cell_polynomial.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kova {
namespace {

// Feeds readCellPolynomial from two tables: one lists notations with the letter and coefficients
// they must give, the other lists texts that must be refused with an exact message. Two closing
// tests cover what a single cell cannot show, a grid whose cells disagree on the letter, and the
// quick check for whether a text mentions a parameter at all.
struct PolynomialCase {
    const char* name;
    std::string text;
    std::string separator;
    std::string letter;
    std::vector<std::string> coefficients; // from the constant term up
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; otherwise failures print the case in a generic form.
void PrintTo(const PolynomialCase& c, std::ostream* os) {
    *os << c.name;
}

class CellPolynomialReads : public ::testing::TestWithParam<PolynomialCase> {};

TEST_P(CellPolynomialReads, GivesTheCoefficients) {
    const PolynomialCase& c = GetParam();
    NumberFormat format;
    format.decimalSeparator = c.separator;
    const CellPolynomial cell = readCellPolynomial(c.text, format, 1, 1);
    EXPECT_EQ(cell.letter, c.letter);
    std::vector<std::string> coefficients;
    // Comparing texts makes failures readable and pins the reduced form of each fraction. The
    // lists must also agree in length, so a leftover zero as the highest coefficient would fail.
    for (const Fraction& value : cell.coefficients) {
        coefficients.push_back(fractionText(value));
    }
    EXPECT_EQ(coefficients, c.coefficients);
}

// A coefficient's index is its power: (a+1)(a−2) = a² − a − 2 gives -2, -1, 1. In "2.5e1k" the e
// is an exponent, so the coefficient is 25. "a - a + 3" keeps its letter although the terms
// cancel, while a plain number has an empty one. Some minus signs here are the Unicode character
// on purpose and must not be turned into hyphens.
INSTANTIATE_TEST_SUITE_P(
    Notations, CellPolynomialReads,
    ::testing::Values(
        PolynomialCase{"Letter", "a", ".", "a", {"0", "1"}},
        PolynomialCase{"Negated", "-a", ".", "a", {"0", "-1"}},
        PolynomialCase{"UnicodeMinus", "1 − a", ".", "a", {"1", "-1"}},
        PolynomialCase{"ImplicitProduct", "2a", ".", "a", {"0", "2"}},
        PolynomialCase{"StarProduct", "2*a", ".", "a", {"0", "2"}},
        PolynomialCase{"DotProduct", "2·a", ".", "a", {"0", "2"}},
        PolynomialCase{"DividedByANumber", "3a/2", ".", "a", {"0", "3/2"}},
        PolynomialCase{"Sum", "a+1", ".", "a", {"1", "1"}},
        PolynomialCase{"CaretPower", "a^2", ".", "a", {"0", "0", "1"}},
        PolynomialCase{"SuperscriptSquare", "a² − 1", ".", "a", {"-1", "0", "1"}},
        PolynomialCase{"SuperscriptCube", "a³", ".", "a", {"0", "0", "0", "1"}},
        PolynomialCase{"ProductOfBrackets", "(a+1)(a−2)", ".", "a", {"-2", "-1", "1"}},
        PolynomialCase{"DecimalComma", "0,5a", ",", "a", {"0", "1/2"}},
        PolynomialCase{"ExponentOfANumber", "2.5e1k", ".", "k", {"0", "25"}},
        PolynomialCase{"GreekLetter", "λ^2 - 2λ", ".", "λ", {"0", "-2", "1"}},
        PolynomialCase{"CancelledLetter", "a - a + 3", ".", "a", {"3"}},
        PolynomialCase{"PlainNumber", "7/4", ".", "", {"7/4"}},
        PolynomialCase{"DegreeSix", "(a+1)^6", ".", "a", {"1", "6", "15", "20", "15", "6", "1"}}),
    kova::test::CaseName());

struct RefusalCase {
    const char* name;
    std::string text;
    std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class CellPolynomialRefuses : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CellPolynomialRefuses, NamesTheCellAndTheReason) {
    // FAIL is reached when nothing is thrown. An exception of another type is not caught here, and
    // GoogleTest reports it as a failure.
    try {
        readCellPolynomial(GetParam().text, NumberFormat{}, 2, 3);
        FAIL() << "read " << GetParam().text;
    } catch (const ParameterRefused& refusal) {
        EXPECT_EQ(std::string(refusal.what()), GetParam().message);
    }
}

// "a^7" and "a^4·a^3" (4 + 3 = 7) reach the degree limit by a power and by a product, so both
// paths must check it. "0,5a" is refused under the default format, though the first table reads it
// with a comma as separator. The hundred brackets are balanced, so that case is refused for its
// depth alone.
INSTANTIATE_TEST_SUITE_P(
    Refusals, CellPolynomialRefuses,
    ::testing::Values(
        RefusalCase{"TwoLetters", "a + b",
                    "La celda (2, 3) tiene dos parámetros, a y b: solo se puede discutir uno."},
        RefusalCase{"LetterInADenominator", "1/a",
                    "La celda (2, 3) tiene a en un denominador: solo se pueden discutir "
                    "polinomios."},
        RefusalCase{"NegativePower", "a^-1",
                    "La celda (2, 3) tiene una potencia negativa de a: solo se pueden discutir "
                    "polinomios."},
        RefusalCase{"FractionalPower", "a^(1/2)",
                    "La celda (2, 3) tiene una potencia fraccionaria de a: solo se pueden "
                    "discutir polinomios."},
        RefusalCase{"DegreeSeven", "a^7",
                    "La celda (2, 3) tiene grado 7 en a: cada celda puede llegar como mucho al "
                    "grado 6."},
        RefusalCase{"ProductPastDegreeSix", "a^4·a^3",
                    "La celda (2, 3) tiene grado 7 en a: cada celda puede llegar como mucho al "
                    "grado 6."},
        RefusalCase{"DivisionByZero", "a/0", "La celda (2, 3) divide por cero."},
        RefusalCase{"PointWhereTheCommaIsUsed", "0,5a",
                    "La celda (2, 3) no es un número ni un polinomio en un parámetro."},
        RefusalCase{"Unclosed", "(a+1",
                    "La celda (2, 3) no es un número ni un polinomio en un parámetro."},
        RefusalCase{"NestedTooDeep", std::string(100, '(') + "a" + std::string(100, ')'),
                    "La celda (2, 3) no es un número ni un polinomio en un parámetro."}),
    kova::test::CaseName());

// Each cell is valid by itself; the clash appears at "x", and the message gives both letters and
// that cell's position.
TEST(CellPolynomialGrid, TwoCellsWithDifferentLettersAreRefusedAtTheSecond) {
    try {
        readPolynomialGrid({{"a", "1"}, {"2", "x"}}, NumberFormat{});
        FAIL();
    } catch (const ParameterRefused& refusal) {
        EXPECT_EQ(std::string(refusal.what()),
                  "La celda (2, 2) tiene dos parámetros, a y x: solo se puede discutir uno.");
    }
}

TEST(CellPolynomialGrid, OnlyLettersOtherThanTheExponentMentionAParameter) {
    EXPECT_TRUE(mentionsParameter("2a"));
    EXPECT_TRUE(mentionsParameter("μ"));
    // An e between digits belongs to the number, so this is not a parameter.
    EXPECT_FALSE(mentionsParameter("2.5e3"));
    EXPECT_FALSE(mentionsParameter("-1/3"));
}

} // namespace
} // namespace kova
