// SPDX-License-Identifier: GPL-2.0-or-later
// The discussion of a system with a parameter: reading the cells, and the report's lines.
#include "solvers/parametric_system.h"

#include "solvers/cell_polynomial.h"
#include "solvers/exact_algebra.h"
#include "solvers/exam_text.h"
#include "solvers/fraction.h"
#include "solvers/row_steps.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kova {

namespace {

using algebra::CriticalValue;
using algebra::Expression;
using algebra::Kind;
using algebra::PlaceAnswer;

// Reads a grid of cells into polynomial coefficients in one parameter, has the algebra module
// discuss them, and words the result in Spanish for linear systems and for matrices. Reading and
// discussing come first and fill a ParametricSystem or a ParametricMatrix with the letter, the
// sizes, the optional steps and the discussion. The functions that return lines only format that
// struct. The critical values are worded by shared helpers: exactly up to degree 2, and from
// degree 3 on by an approximation together with the factor they are roots of.
constexpr std::string_view kMinus = "\u2212";

// A value named but not classified (CriticalValue::classified).
const std::string kUnclassified = "No se clasifica: el cálculo exacto en el cuerpo de ese "
                                  "polinomio sería demasiado largo para un sistema de este tamaño";

// The search works on bytes, and the literal adds the three UTF-8 bytes of the minus sign to the
// allowed set. "11/2" and "−3" pass, while "a + 1" and "√3" do not. An empty text also passes.
bool isPlainNumber(const std::string& text) {
    return text.find_first_not_of("0123456789/\u2212") == std::string::npos;
}

// A general value: the constant, then each parameter's term ("11/2 − 3/2·t1",
// "(a + 1)/(a − 2) + (a)/(a − 2)·t1").
std::string combinationText(const Expression& constant, const std::vector<Expression>& factors,
                            const std::vector<std::string>& names) {
    // A constant of 0 starts the text empty, so that the first term is not preceded by "0 + ".
    std::string text = constant.report == "0" ? std::string() : constant.report;
    for (std::size_t k = 0; k < factors.size(); ++k) {
        std::string factor = factors[k].report;
        // A parameter with coefficient 0 is skipped, and its name then does not appear for this
        // unknown.
        if (factor == "0") {
            continue;
        }
        bool negative = false;
        // Only a plain number gives up its sign, which becomes the sign that joins the term:
        // "11/2" and "−3/2" give "11/2 − 3/2·t1". In a longer expression a leading minus may
        // belong to its first term alone, so it stays in place.
        if (isPlainNumber(factor) && factor.starts_with(kMinus)) {
            negative = true;
            factor.erase(0, kMinus.size());
        } else if (!isPlainNumber(factor) && factor.find(' ') != std::string::npos) {
            // A space marks a sum or a difference, which needs brackets before being multiplied:
            // "a + 1" becomes "(a + 1)·t1", whereas "2·a" would stay as it is.
            factor = "(" + factor + ")";
        }
        // Runs after the sign is removed, so both "1" and "−1" lose the digit: "−1" gives "−t1" at
        // the start and " − t1" after another term. `names` needs an entry for each factor.
        const std::string term = factor == "1" ? names[k] : factor + "·" + names[k];
        if (text.empty()) {
            text = (negative ? std::string(kMinus) : std::string()) + term;
        } else {
            text += (negative ? " " + std::string(kMinus) + " " : std::string(" + ")) + term;
        }
    }
    // Nothing was written when the constant and all the factors are 0, and the value is then 0
    // itself.
    return text.empty() ? "0" : text;
}

// "las filas 1, 2 y columnas 1, 3", "la fila 2 y la columna 4"
std::string minorPlace(const algebra::Minor& minor) {
    const auto numbers = [](const std::vector<int>& indices) {
        std::vector<std::string> texts;
        for (const int i : indices) {
            texts.push_back(integerText(i));
        }
        return listText(texts, ", ");
    };
    // A minor is square, so one row means one column too, and both nouns go in the singular.
    if (minor.rows.size() == 1) {
        return "la fila " + numbers(minor.rows) + " y la columna " + numbers(minor.columns);
    }
    return "las filas " + numbers(minor.rows) + " y columnas " + numbers(minor.columns);
}

// With steps: the minor that shows each rank of one case.
void appendRankMinors(std::vector<std::string>& lines, const PlaceAnswer& answer, int equations) {
    // Writes the proof of a rank: a minor of that order that is not 0, with its place and value.
    const auto shown = [](const std::string& rank, const algebra::Minor& minor) {
        std::string line =
            rank + ": el menor de " + minorPlace(minor) + " vale " + minor.value.report + " ≠ 0";
        // The value of the minor may depend on the parameter and be 0 at some points where the
        // rank is still the same. The added clause keeps the statement true there, since another
        // minor of that order serves.
        if (minor.vanishesElsewhere) {
            line += "; donde ese valor es 0 sin cambiar el rango, otro menor del mismo orden "
                    "no lo es";
        }
        return line;
    };
    const std::string rank = integerText(answer.rank);
    // Rank 0 has no minor to show, so the reason is that all the coefficients are 0.
    if (answer.rank == 0) {
        lines.emplace_back("rango(A) = 0: todos los coeficientes valen 0");
    } else {
        lines.push_back(shown("rango(A) = " + rank, answer.rankMinor));
    }
    // A larger rank of A|b needs a minor of its own, because the one for A has too small an order.
    // In the branches below both ranks are equal, and the minor of A serves for A|b as well.
    if (answer.rankAugmented > answer.rank) {
        lines.push_back(
            shown("rango(A|b) = " + integerText(answer.rankAugmented), answer.augmentedMinor));
    } else if (answer.rank == 0) {
        lines.emplace_back("rango(A|b) = 0: todos los elementos valen 0");
    } else if (answer.rank == equations) {
        // When the rank equals the number of rows no larger minor exists, so nothing more has to
        // be shown.
        lines.push_back("rango(A|b) = " + rank + ": el mismo menor (A|b tiene " + rank +
                        (answer.rank == 1 ? " fila)" : " filas)"));
    } else {
        // The minor proves only that the rank is at least this number. With 3 equations and rank
        // 2, the minors of order 3 being 0 is what completes the argument.
        lines.push_back("rango(A|b) = " + rank + ": el mismo menor, y los de orden " +
                        integerText(answer.rank + 1) + " de A|b valen 0");
    }
}

// The ranks, the kind with its reason, and the solution of one case.
void appendAnswer(std::vector<std::string>& lines, const PlaceAnswer& answer, int unknowns,
                  const std::vector<std::string>& labels) {
    lines.push_back(roucheFrobeniusLine(answer.rank, answer.rankAugmented, unknowns));
    std::vector<std::string> unknownNames;
    for (const std::string& label : labels) {
        unknownNames.push_back(unknownOfLabel(label));
    }
    if (answer.kind == Kind::None) {
        // Without solutions the reason is the impossible equation, found from the rank of A|b. The
        // return keeps the values and directions of the answer from being read.
        lines.push_back(impossibleEquationLine(answer.rankAugmented, unknownNames));
        return;
    }
    std::vector<std::string> names;
    // One name for each free unknown: t1, t2 and so on. combinationText() looks them up by the
    // position of the direction, so there must be at least as many names as directions.
    for (std::size_t k = 0; k < answer.freeUnknowns.size(); ++k) {
        names.push_back("t" + integerText(static_cast<int>(k) + 1));
    }
    // Each unknown takes its own component from every direction. With values (5, 0, 0) and
    // directions (1, 0, 2) and (0, 1, 3), the third unknown has the constant 0 and the factors 2
    // and 3, which gives "2·t1 + 3·t2".
    for (std::size_t j = 0; j < answer.values.size() && j < labels.size(); ++j) {
        std::vector<Expression> factors;
        for (const std::vector<Expression>& direction : answer.directions) {
            factors.push_back(direction[j]);
        }
        // The label and the value are two separate lines, in this order.
        lines.push_back(labels[j]);
        lines.push_back(combinationText(answer.values[j], factors, names));
    }
    // The same solution again as a point plus directions. A unique solution has no directions, so
    // the lines above already say everything.
    if (answer.kind == Kind::Infinite) {
        const auto texts = [](const std::vector<Expression>& values) {
            std::vector<std::string> result;
            for (const Expression& value : values) {
                result.push_back(value.report);
            }
            return result;
        };
        std::vector<std::vector<std::string>> directions;
        for (const std::vector<Expression>& direction : answer.directions) {
            directions.push_back(texts(direction));
        }
        for (std::string& line :
             vectorSolutionLines(unknownNames, texts(answer.values), directions)) {
            lines.push_back(std::move(line));
        }
    }
}

} // namespace

// Reads the grid and turns each coefficient into text, the form in which the algebra module takes
// it. Rows, cells and coefficients keep their order, since the position of a coefficient carries
// its meaning. An exception from the reading passes on to the caller.
ReadRows readRows(const std::vector<std::vector<std::string>>& cells, const NumberFormat& format) {
    const PolynomialGrid grid = readPolynomialGrid(cells, format);
    ReadRows read{grid.letter, {}};
    for (const std::vector<CellPolynomial>& row : grid.cells) {
        std::vector<algebra::PolynomialText>& texts = read.rows.emplace_back();
        for (const CellPolynomial& cell : row) {
            algebra::PolynomialText& coefficients = texts.emplace_back();
            for (const Fraction& c : cell.coefficients) {
                coefficients.push_back(fractionText(c));
            }
        }
    }
    return read;
}

namespace {

// The values of `critical` that `keep` selects, for one sentence: "a = −2 y para a = 1"; the
// roots of one factor of degree 3 or more together, the factor once ("a ≈ −1,3247 y para
// a ≈ 0,5 (raíces de a³ − …)").
std::string valuesSentence(const std::string& a, const std::vector<CriticalValue>& critical,
                           const NumberFormat& format, bool (*keep)(const CriticalValue&)) {
    std::vector<std::string> items;
    for (std::size_t i = 0; i < critical.size(); ++i) {
        const CriticalValue& value = critical[i];
        if (!keep(value)) {
            continue;
        }
        // Up to degree 2 each root has an exact form and stands as an item of its own, even when
        // another root comes from the same factor.
        if (value.degree <= 2) {
            items.push_back(criticalValueText(a, value, format));
            continue;
        }
        bool seen = false;
        for (std::size_t j = 0; j < i; ++j) {
            // An earlier root counts only if `keep` selects it too. Otherwise a factor whose first
            // root was filtered out would be taken as written and its other roots would be lost.
            seen |= keep(critical[j]) && critical[j].factor == value.factor;
        }
        if (seen) {
            continue;
        }
        // Gathers the selected roots of this factor from the whole list, so they stand together at
        // the position of the first one.
        std::vector<std::string> roots;
        for (const CriticalValue& other : critical) {
            if (keep(other) && other.factor == value.factor) {
                roots.push_back(a + " ≈ " + approximationText(other.approximation, format));
            }
        }
        // A single root already has its factor named by criticalValueText(). Several roots are
        // listed first and the factor is named once after them.
        items.push_back(roots.size() == 1 ? criticalValueText(a, value, format)
                                          : listText(roots, " y para ") + " (raíces de " +
                                                value.factorText.report + ")");
    }
    // "a = −1, para a = 0 y para a = 1"
    std::string sentence;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The first item has no "para" because the sentences that use this text end in it, as in
        // "Det A = 0 para ".
        sentence += (i == 0 ? "" : i + 1 == items.size() ? " y para " : ", para ") + items[i];
    }
    return sentence;
}

// For a matrix every critical value makes the determinant 0, so none is filtered out.
bool anyValue(const CriticalValue&) {
    return true;
}

// This test and the next are opposites, so each critical value of a system goes into exactly one
// of two sentences: the ranks change there, or only the general formula stops being valid.
bool rankChanges(const CriticalValue& value) {
    return value.ranksChange;
}

bool onlyFormulaFails(const CriticalValue& value) {
    return !value.ranksChange;
}

} // namespace

// "a ≠ −2", "a no es raíz de a³ − a − 1" (once a factor): the general case's condition.
std::vector<std::string> exclusionsOf(const std::string& a,
                                      const std::vector<CriticalValue>& critical) {
    std::vector<std::string> exclusions;
    std::vector<std::string> factors;
    for (const CriticalValue& value : critical) {
        if (value.degree <= 2) {
            // Two roots of one quadratic are two different exact values, so each gets its own
            // exclusion. Only the wording by factor needs the check for repeats below.
            exclusions.push_back(a + " ≠ " + value.value.report);
        } else if (std::find(factors.begin(), factors.end(), value.factorText.report) ==
                   factors.end()) {
            factors.push_back(value.factorText.report);
            exclusions.push_back(a + " no es raíz de " + value.factorText.report);
        }
    }
    return exclusions;
}

// Stops at the first cell that mentions a parameter. A grid without cells gives false.
bool hasParameter(const std::vector<std::vector<std::string>>& cells) {
    for (const std::vector<std::string>& row : cells) {
        for (const std::string& cell : row) {
            if (mentionsParameter(cell)) {
                return true;
            }
        }
    }
    return false;
}

ParametricSystem discussParametricSystem(const std::vector<std::vector<std::string>>& cells,
                                         const NumberFormat& format, bool withSteps) {
    ReadRows read = readRows(cells, format);
    ParametricSystem system;
    // The steps are those of det A, so they need as many equations as unknowns: 3 rows of 4
    // entries, the last one being the right-hand side. For other shapes the list of steps stays
    // empty.
    if (withSteps && read.rows.size() + 1 == read.rows.front().size()) {
        // Works on a copy because the discussion further down still needs the column of right-hand
        // sides.
        algebra::PolynomialRows coefficients = read.rows;
        for (std::vector<algebra::PolynomialText>& row : coefficients) {
            row.pop_back();
        }
        system.determinantSteps = algebraModule().determinantSteps(coefficients, read.letter);
    }
    system.letter = read.letter;
    system.withSteps = withSteps;
    system.equations = static_cast<int>(cells.size());
    // The last column holds the right-hand sides and is not an unknown: rows of 4 cells give 3
    // unknowns.
    system.unknowns = cells.empty() ? 0 : static_cast<int>(cells.front().size()) - 1;
    system.discussion = algebraModule().discussSystem(read.rows, read.letter, withSteps);
    return system;
}

ParametricMatrix discussParametricMatrix(const std::vector<std::vector<std::string>>& cells,
                                         const NumberFormat& format, bool withSteps) {
    ReadRows read = readRows(cells, format);
    ParametricMatrix matrix;
    // The whole grid is the matrix here, with no column to remove. `order` is taken from the
    // number of rows, so the cells must form a square.
    if (withSteps) {
        matrix.determinantSteps = algebraModule().determinantSteps(read.rows, read.letter);
    }
    matrix.letter = read.letter;
    matrix.order = static_cast<int>(cells.size());
    matrix.discussion = algebraModule().discussMatrix(read.rows, read.letter);
    return matrix;
}

std::string criticalValueText(const std::string& letter, const CriticalValue& value,
                              const NumberFormat& format) {
    if (value.degree <= 2) {
        return letter + " = " + value.value.report;
    }
    // From degree 3 on the value is shown rounded, so the factor is added to say exactly which
    // number is meant.
    return letter + " ≈ " + approximationText(value.approximation, format) + ", raíz de " +
           value.factorText.report;
}

// Gives no approximation, so it needs no number format. All the roots of one factor of degree 3 or
// more therefore have the same text.
std::string criticalValueAscii(const std::string& letter, const CriticalValue& value) {
    if (value.degree <= 2) {
        return letter + " = " + value.value.ascii;
    }
    return value.factorText.ascii + " = 0";
}

std::vector<std::string> parametricMatrixLines(const ParametricMatrix& matrix, bool inverse,
                                               const NumberFormat& format) {
    const algebra::MatrixDiscussion& discussion = matrix.discussion;
    const std::string& a = matrix.letter;
    // Has one text for each critical value, in the same order, so that the loop at the end can use
    // the same index for both.
    std::vector<std::string> places;
    for (const CriticalValue& value : discussion.critical) {
        places.push_back(criticalValueText(a, value, format));
    }
    // The factored form, unless the expanded value just written is already it.
    std::vector<std::string> lines;
    if (discussion.determinantFactored.report != discussion.determinant.report) {
        lines.push_back("Det A = " + discussion.determinantFactored.report);
    }
    // Must come before the test on `places`: a determinant that is 0 everywhere may have no
    // critical values, and the other branch would then state that it is never 0.
    if (discussion.determinant.report == "0") {
        lines.push_back("Det A = 0 para todo valor de " + a);
    } else {
        lines.push_back(places.empty() ? "Det A ≠ 0 para todo valor real de " + a
                                       : "Det A = 0 para " + valuesSentence(a, discussion.critical,
                                                                            format, anyValue));
    }
    // Without `inverse` only the determinant was asked for, so the ranks and the cases are left
    // out.
    if (!inverse) {
        return lines;
    }
    const std::vector<std::string> exclusions = exclusionsOf(a, discussion.critical);
    lines.push_back(exclusions.empty() ? "Para todo valor de " + a + ":"
                                       : "Si " + listText(exclusions, " y ") + ":");
    lines.push_back("rango(A) = " + integerText(discussion.rank));
    // An empty inverse means that the general matrix has none, and the determinant is given as the
    // reason.
    if (discussion.inverse.empty()) {
        lines.emplace_back("A no tiene inversa (Det A = 0)");
    } else {
        // The critical values are the zeros of the determinant, so excluding them is both
        // necessary and sufficient for an inverse to exist.
        lines.push_back(exclusions.empty()
                            ? "A es invertible para todo valor de " + a
                            : "A es invertible si y solo si " + listText(exclusions, " y "));
        lines.emplace_back("A\u207B\u00B9 =");
        for (std::string& line :
             expressionMatrixLines(discussion.inverse, MatrixLayout::Determinant)) {
            lines.push_back(std::move(line));
        }
    }
    for (std::size_t i = 0; i < discussion.critical.size(); ++i) {
        lines.push_back("Si " + places[i] + ":");
        // The value keeps its heading, but its answer holds no rank to report, so the loop goes on
        // to the next one.
        if (!discussion.critical[i].classified) {
            lines.push_back(kUnclassified);
            continue;
        }
        lines.push_back("rango(A) = " + integerText(discussion.critical[i].answer.rank));
        // Needs no test, because the determinant is 0 at every critical value of a matrix.
        lines.emplace_back("A no tiene inversa (Det A = 0)");
    }
    return lines;
}

std::vector<std::string> parametricReportLines(const ParametricSystem& system,
                                               const std::vector<std::string>& labels,
                                               const NumberFormat& format) {
    const algebra::SystemDiscussion& discussion = system.discussion;
    const std::string& a = system.letter;
    std::vector<std::string> lines;
    std::vector<std::string> places; // every case, in order
    for (const CriticalValue& value : discussion.critical) {
        places.push_back(criticalValueText(a, value, format));
    }
    const auto any = [&](bool (*keep)(const CriticalValue&)) {
        return std::any_of(discussion.critical.begin(), discussion.critical.end(), keep);
    };
    // Two separate flags, because a critical value may leave the ranks as they are and still make
    // a denominator of the general solution 0.
    const bool ranksChange = any(rankChanges);
    const bool poles = any(onlyFormulaFails); // values where only the general formula fails
    const std::vector<std::string> exclusions = exclusionsOf(a, discussion.critical);
    if (discussion.square) {
        lines.insert(lines.end(), system.determinantSteps.begin(), system.determinantSteps.end());
        const std::string factored = "Det A = " + discussion.determinantFactored.report;
        // back() is undefined on an empty vector, so emptiness is tested first. It is empty here
        // when no steps were asked for.
        if (lines.empty() || lines.back() != factored) { // the steps may end in it
            lines.push_back(factored);
        }
        if (discussion.determinant.report == "0") {
            // The generic determinant decides first: if it is 0 everywhere, the list of values
            // where the ranks change would be misleading as a list of its zeros.
            lines.push_back("Det A = 0 para todo valor de " + a);
        } else if (discussion.general.rank == system.unknowns) {
            // Uses only the values where the ranks change. At the others the determinant is not 0,
            // and they are announced separately further down.
            lines.push_back(!ranksChange
                                ? "Det A ≠ 0 para todo valor real de " + a
                                : "Det A = 0 para " +
                                      valuesSentence(a, discussion.critical, format, rankChanges));
        }
    } else {
        // A system that is not square has no determinant to discuss, so the generic reduced form
        // takes its place as the evidence for the ranks.
        lines.push_back(std::string(kReducedFormHeading) + " para " + a + " genérico");
        for (std::string& line :
             expressionMatrixLines(discussion.general.reduced, MatrixLayout::System)) {
            lines.push_back(std::move(line));
        }
        lines.push_back(!ranksChange
                            ? "Los rangos no cambian con el valor de " + a
                            : "Los rangos cambian para " +
                                  valuesSentence(a, discussion.critical, format, rankChanges));
    }
    // Warns that the solution of the general case fails at these values although the ranks do not
    // change. Each of them has its own case below.
    if (poles) {
        lines.push_back("La solución general no vale para " +
                        valuesSentence(a, discussion.critical, format, onlyFormulaFails) +
                        ": se estudia aparte");
    }
    lines.push_back(exclusions.empty() ? "Para todo valor de " + a + ":"
                                       : "Si " + listText(exclusions, " y ") + ":");
    // The minors come before appendAnswer(), whose first line states the ranks that they prove.
    if (system.withSteps) {
        appendRankMinors(lines, discussion.general, system.equations);
    }
    appendAnswer(lines, discussion.general, system.unknowns, labels);
    for (std::size_t i = 0; i < discussion.critical.size(); ++i) {
        const CriticalValue& value = discussion.critical[i];
        lines.push_back("Si " + places[i] + ":");
        // An unclassified value is still named, but it has no reduced form, ranks or solution, so
        // its answer must not be read.
        if (!value.classified) {
            lines.push_back(kUnclassified);
            continue;
        }
        // Each case shows the reduced form computed at its own value, because the generic one may
        // have divided by something that is 0 there.
        lines.emplace_back(kReducedFormHeading);
        for (std::string& line :
             expressionMatrixLines(value.answer.reduced, MatrixLayout::System)) {
            lines.push_back(std::move(line));
        }
        if (system.withSteps) {
            appendRankMinors(lines, value.answer, system.equations);
        }
        appendAnswer(lines, value.answer, system.unknowns, labels);
    }
    return lines;
}

} // namespace kova
