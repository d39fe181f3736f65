// SPDX-License-Identifier: GPL-2.0-or-later
// The sentences of an exam answer.
#include "solvers/exam_text.h"

#include "solvers/number_text.h"

#include <charconv>
#include <cmath>

namespace kova {

std::string joinedText(const std::vector<std::string>& items, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += (i == 0 ? std::string() : std::string(separator)) + items[i];
    }
    return text;
}

// With two items only `last` appears, "a y b"; a single item stands alone and an empty list gives
// an empty text. `last` must bring its own blanks, since none are added around it.
std::string listText(const std::vector<std::string>& items, std::string_view last) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += i + 1 == items.size() ? last : std::string_view(", ");
        }
        text += items[i];
    }
    return text;
}

// to_chars: the locale must not decide the separator.
std::string approximationText(double value, const NumberFormat& format) {
    // Fixed notation is used only below 1e15, so it needs at most 15 digits, the point and four
    // decimals; the largest doubles would need over 300 characters and overflow the buffer.
    char digits[64];
    const double magnitude = std::fabs(value);
    // Zero is kept out of the small range so that it reads "0.0000" before the separator is
    // replaced, not "0.0000E+00".
    const bool large = magnitude >= 1e15 || (magnitude > 0 && magnitude < 1e-4);
    const auto result =
        std::to_chars(digits, digits + sizeof digits, magnitude,
                      large ? std::chars_format::scientific : std::chars_format::fixed, 4);
    std::string text(digits, result.ptr);
    if (const std::size_t e = text.find('e'); e != std::string::npos) {
        text[e] = 'E';
    }
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, format.decimalSeparator);
    }
    // Only the magnitude was formatted, so the sign is added here as U+2212; negative zero gets
    // none, as it is not below 0. The exponent keeps its ASCII hyphen: with a decimal comma,
    // −0.00005 gives "−5,0000E-05".
    return (value < 0 ? "\u2212" : "") + text;
}

std::vector<std::string> expressionMatrixLines(const algebra::ExpressionRows& rows,
                                               MatrixLayout layout) {
    std::vector<std::vector<std::string>> texts;
    for (const std::vector<algebra::Expression>& row : rows) {
        std::vector<std::string>& line = texts.emplace_back();
        for (const algebra::Expression& value : row) {
            std::string text = value.report;
            std::erase(text, ' ');
            line.push_back(std::move(text));
        }
    }
    return matrixLines(texts, layout);
}

std::string roucheFrobeniusLine(int rank, int rankAugmented, int unknowns) {
    const std::string r = integerText(rank);
    const std::string n = integerText(unknowns);
    // This test must come first: with ranks 2 and 3 and 2 unknowns, the next one would also hold
    // and call an incompatible system determinate.
    if (rankAugmented > rank) {
        return "rango(A) = " + r + " < rango(A|b) = " + integerText(rankAugmented) +
               ": Sistema incompatible";
    }
    if (rank == unknowns) {
        return "rango(A) = rango(A|b) = " + n +
               " = número de incógnitas: Sistema compatible determinado";
    }
    // At least 1 here, provided the rank never exceeds the number of unknowns; 3 unknowns with
    // rank 2 leave 1, which takes the singular.
    const int freedom = unknowns - rank;
    return "rango(A) = rango(A|b) = " + r + " < " + n +
           " = número de incógnitas: Sistema compatible indeterminado con " + integerText(freedom) +
           (freedom == 1 ? " grado de libertad" : " grados de libertad");
}

// Checks nothing itself: the caller must already know that the multiplicities match. `order`
// serves as the sum of the algebraic ones.
std::string diagonalizableSentence(const std::string& matrix, int order) {
    return matrix + " es diagonalizable: la suma de las multiplicidades algebraicas es " +
           integerText(order) + " y " + std::string(kMultiplicitiesMatch);
}

std::string multiplicitiesDifferClause(const std::string& value, int algebraic, int geometric) {
    return "para " + value + " la multiplicidad algebraica es " + integerText(algebraic) +
           " y la geométrica " + integerText(geometric);
}

std::string impossibleEquationLine(int row, const std::vector<std::string>& unknowns) {
    std::string equation;
    for (const std::string& unknown : unknowns) {
        equation += (equation.empty() ? "0·" : " + 0·") + unknown;
    }
    return "La fila " + integerText(row) + " equivale a " + equation + " = 1: ecuación imposible";
}

std::vector<std::string>
vectorSolutionLines(const std::vector<std::string>& unknowns,
                    const std::vector<std::string>& particular,
                    const std::vector<std::vector<std::string>>& directions) {
    std::string vector =
        "(" + joinedText(unknowns, ", ") + ") = (" + joinedText(particular, ", ") + ")";
    // Parameters are numbered from 1 in the order of `directions`, and the same names go into both
    // lines. At least one direction is expected, as the second line would otherwise name no
    // parameter.
    std::vector<std::string> names;
    for (std::size_t k = 0; k < directions.size(); ++k) {
        names.push_back("t" + integerText(static_cast<long long>(k) + 1));
        vector += " + " + names.back() + "·(" + joinedText(directions[k], ", ") + ")";
    }
    return {withMinusSign(vector), joinedText(names, ", ") + " ∈ ℝ"};
}

std::string unknownOfLabel(std::string_view label) {
    if (label.ends_with(" =")) {
        label.remove_suffix(2);
    }
    return std::string(label);
}

// Going byte by byte is enough in UTF-8, where "-" never occurs inside a longer character. A
// U+2212 already present passes unchanged, so converting a line twice does no harm.
std::string withMinusSign(std::string_view line) {
    std::string text;
    text.reserve(line.size());
    for (const char c : line) {
        if (c == '-') {
            text += "\u2212";
        } else {
            text += c;
        }
    }
    return text;
}

std::vector<std::string> withMinusSign(std::vector<std::string> lines) {
    for (std::string& line : lines) {
        line = withMinusSign(line);
    }
    return lines;
}

} // namespace kova
