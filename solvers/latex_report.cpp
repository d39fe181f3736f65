// SPDX-License-Identifier: GPL-2.0-or-later
// LaTeX of a command's result, read off the lines of its report: what the report shows is what
// is copied, in whichever mode it was computed.
#include "solvers/latex_report.h"

#include "solvers/cell_grid.h"
#include "solvers/commands.h"
#include "solvers/eigen_latex.h"
#include "solvers/eigen_report.h"
#include "solvers/exact_analysis.h"
#include "solvers/exam_text.h"
#include "solvers/failure.h"
#include "solvers/gauss_jordan.h"
#include "solvers/parametric_eigen.h"
#include "solvers/parametric_latex.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace kova {

namespace {

// The command run again, its lines kept and nothing shown.
class SilentRun : public Providers {
public:
    // Keeps a reference to the caller's cells, so they must outlive the run; in latexReport both
    // live for the same call.
    SilentRun(const Providers& cells, ReportModes modes) : cells_(cells), modes_(modes) {}

    // Cells are read straight through, so the repeated command sees the same input the user typed.
    std::string cellText(GridId grid, int column, int row) const override {
        return cells_.cellText(grid, column, row);
    }
    void appendLine(const std::string& line) override { lines.push_back(line); }
    void setBusy(bool) override {}
    void reportError() override { failed = true; }
    ReportModes reportModes() const override { return modes_; }

    // Report lines in the order they were appended. The functions below find a heading here and
    // reach its matrix or values by counting lines from it, so any change to a report's layout
    // must be matched in those offsets.
    std::vector<std::string> lines;
    bool failed = false;

private:
    const Providers& cells_;
    ReportModes modes_;
};

// Strips spaces only, not tabs. The result is a view into the caller's text and lives no longer
// than that text.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Splits on runs of spaces without producing empty words: the loop condition trims what is left
// before each cut. min() turns "no further space" into the end of the text, so the last word is
// taken whole.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> result;
    while (!(text = trimmed(text)).empty()) {
        const std::size_t end = std::min(text.find(' '), text.size());
        result.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return result;
}

// "1.5", "0,5", "2.5e3": the decimal separator as LaTeX writes a comma inside a number, an
// exponent as a power of ten.
std::string latexDecimal(std::string_view text) {
    // `part` points at the string being filled and moves once, from mantissa to exponent, at the
    // first e or E. "2.5e+3" gives mantissa "2.5" and exponent "3", written "2.5 \cdot 10^{3}"; a
    // plus leading the exponent is dropped, a minus is kept.
    std::string mantissa;
    std::string exponent;
    std::string* part = &mantissa;
    for (const char c : text) {
        if ((c == 'e' || c == 'E') && part == &mantissa) {
            // The braces keep LaTeX from treating the comma as punctuation and adding space after
            // it.
            part = &exponent;
        } else if (c == ',') {
            *part += "{,}";
        } else if (!(c == '+' && part == &exponent && exponent.empty())) {
            *part += c;
        }
    }
    if (part == &mantissa) {
        return mantissa;
    }
    return mantissa + " \\cdot 10^{" + exponent + "}";
}

// A number with its sign outside a fraction: "-3/4" → "-\frac{3}{4}".
std::string latexNumber(std::string_view text) {
    // A leading plus is dropped. The sign is taken off before the slash is looked for, so that it
    // ends up in front of \frac and not in the numerator.
    std::string sign;
    if (startsWith(text, "-") || startsWith(text, "+")) {
        sign = text.front() == '-' ? "-" : "";
        text.remove_prefix(1);
    } else if (startsWith(text, "\u2212")) {
        sign = "-";
        // U+2212 takes three bytes in UTF-8, and string_view counts bytes.
        text.remove_prefix(3);
    }
    text = trimmed(text);
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        return sign + latexDecimal(text);
    }
    return sign + "\\frac{" + latexDecimal(trimmed(text.substr(0, slash))) + "}{" +
           latexDecimal(trimmed(text.substr(slash + 1))) + "}";
}

// "t1" → "t_{1}", with a sign where it leads the value.
std::string latexParameter(std::string_view text) {
    // substr(1) drops the letter and keeps the index, so "-t2" gives "-t_{2}". The text must hold
    // at least the letter after its sign.
    std::string sign;
    if (startsWith(text, "-")) {
        sign = "-";
        text.remove_prefix(1);
    }
    return sign + "t_{" + std::string(text.substr(1)) + "}";
}

bool isParameter(std::string_view text) {
    if (startsWith(text, "-")) {
        text.remove_prefix(1);
    }
    // A lone "t" has no index to write as a subscript, so it does not count as a parameter and is
    // left to latexNumber().
    return text.size() > 1 && text.front() == 't';
}

std::string matrixBody(const TextMatrix& rows) {
    std::string body;
    // Columns are joined by " & " and rows by a double backslash. The last row gets none, since
    // another one would open an empty row before \end.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            body += c == 0 ? "" : " & ";
            body += latexNumber(trimmed(rows[r][c]));
        }
        body += r + 1 < rows.size() ? " \\\\\n" : "\n";
    }
    return body;
}

std::string pmatrix(const TextMatrix& rows) {
    return "\\begin{pmatrix}\n" + matrixBody(rows) + "\\end{pmatrix}";
}

std::string augmentedMatrix(const TextMatrix& rows) {
    // The last column is the right-hand side, set off by the bar: rows of three cells give the
    // column format "cc|c". Rows must not be empty, because the subtraction is unsigned.
    const std::size_t unknowns = rows.empty() ? 0 : rows.front().size() - 1;
    return "\\left(\\begin{array}{" + std::string(unknowns, 'c') + "|c}\n" + matrixBody(rows) +
           "\\end{array}\\right)";
}

std::string display(const std::string& formula) {
    return "\\[\n" + formula + "\n\\]\n";
}

// Label and value pairs as aligned equations: "x_{1} &= 1".
std::string valueLines(const std::vector<std::pair<std::string, std::string>>& values) {
    std::string body = "\\begin{aligned}\n";
    for (std::size_t i = 0; i < values.size(); ++i) {
        body += values[i].first + " &= " + latexValue(values[i].second);
        body += i + 1 < values.size() ? " \\\\\n" : "\n";
    }
    return display(body + "\\end{aligned}");
}

// "x[3] =" → "x_{3}", "y =" → "y".
std::string latexLabel(std::string_view label) {
    // For "x[3] =" the cut at '=' and the trim leave "x[3]"; the bracket is at index 1 and its
    // partner at 3, so one character, "3", becomes the subscript. A label without brackets is
    // returned as trimmed.
    label = trimmed(label.substr(0, label.find('=')));
    if (const std::size_t open = label.find('['); open != std::string_view::npos) {
        return std::string(label.substr(0, open)) + "_{" +
               std::string(label.substr(open + 1, label.find(']') - open - 1)) + "}";
    }
    return std::string(label);
}

// Compares whole lines and searches from the end, so the last occurrence wins. lines.size() means
// absent; callers compare against it or let std::min discard it.
std::size_t lastIndexOf(const std::vector<std::string>& lines, std::string_view line) {
    for (std::size_t i = lines.size(); i-- > 0;) {
        if (lines[i] == line) {
            return i;
        }
    }
    return lines.size();
}

// Label lines ("... =") each followed by its value, from `from` on.
std::vector<std::pair<std::string, std::string>>
labelledValues(const std::vector<std::string>& lines, std::size_t from) {
    // Reads two lines at a time and stops at the first line that does not end in '='. The pairs
    // are contiguous, so a caller finds the line after them at `from` plus twice the number of
    // pairs.
    std::vector<std::pair<std::string, std::string>> values;
    for (std::size_t i = from; i + 1 < lines.size(); i += 2) {
        if (lines[i].empty() || lines[i].back() != '=') {
            break;
        }
        values.emplace_back(latexLabel(lines[i]), lines[i + 1]);
    }
    return values;
}

// A line of an exact report as a formula: "rango(A) = rango(A|b) = 2 < 3 = número de
// incógnitas", "0·x[1] + 0·x[2] = 1", "(x[1], x[2]) = (1/2, 0) + t1·(−3/2, 1)", "t1 ∈ ℝ".
std::string latexFormula(std::string_view text) {
    // Tried at each position before the other rules. Characters that match nothing are copied byte
    // by byte, which keeps multi-byte UTF-8 letters intact because their bytes stay in order.
    static constexpr std::pair<std::string_view, std::string_view> kWords[] = {
        {"rango", "\\operatorname{rango}"},
        {"número de incógnitas", "\\text{número de incógnitas}"},
        {"\u2212", "-"},
        {"\u00B7", " "},
        {"\u2208", "\\in"},
        {"\u211D", "\\mathbb{R}"},
    };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::string latex;
    while (!text.empty()) {
        const auto word = std::find_if(std::begin(kWords), std::end(kWords),
                                       [&](const auto& w) { return startsWith(text, w.first); });
        if (word != std::end(kWords)) {
            latex += word->second;
            text.remove_prefix(word->first.size());
        } else if (startsWith(text, "x[") && text.find(']') != std::string_view::npos) {
            // The subscript is what lies between the brackets: "x[12]" has its close at 4, so two
            // characters from index 2 are taken.
            const std::size_t close = text.find(']');
            latex += "x_{" + std::string(text.substr(2, close - 2)) + "}";
            // A digit must follow the t, so that the letter inside ordinary words is copied
            // unchanged.
            text.remove_prefix(close + 1);
        } else if (text.front() == 't' && text.size() > 1 && isDigit(text[1])) {
            std::size_t end = 1;
            while (end < text.size() && isDigit(text[end])) {
                ++end;
            }
            latex += "t_{" + std::string(text.substr(1, end - 1)) + "}";
            text.remove_prefix(end);
        } else if (isDigit(text.front())) {
            // Digits and slashes are taken together so that "1/2" reaches latexNumber() whole and
            // becomes a \frac. A minus before it has already been written, so "−3/2" comes out as
            // "-\frac{3}{2}".
            std::size_t end = 0;
            while (end < text.size() && (isDigit(text[end]) || text[end] == '/')) {
                ++end;
            }
            latex += latexNumber(text.substr(0, end));
            text.remove_prefix(end);
        } else {
            latex += text.front();
            text.remove_prefix(1);
        }
    }
    return latex;
}

// The rows of the matrix a report shows after its heading at `heading`: "[", a line a row, "]".
TextMatrix reportedMatrix(const std::vector<std::string>& lines, std::size_t heading, int rows) {
    // The bracket takes the line after the heading, so the first row is at heading + 2. at()
    // throws if the report is shorter than `rows` requires.
    TextMatrix matrix;
    for (std::size_t r = 0; r < static_cast<std::size_t>(rows); ++r) {
        matrix.push_back(words(lines.at(heading + 2 + r)));
    }
    return matrix;
}

// What follows a system's reduced matrix `reduced` (or Cramer's Delta): the values, or the
// Rouché–Frobenius conclusion with the values and the general solution, or the reduced row
// whose equation is impossible.
std::string systemResult(const std::vector<std::string>& lines, std::size_t from,
                         const TextMatrix& reduced) {
    // Without a rank line there is no classification to copy, and the label and value pairs start
    // right at `from`.
    if (from >= lines.size() || !startsWith(lines[from], "rango(A) = ")) {
        return valueLines(labelledValues(lines, from));
    }
    const std::string& conclusion = lines[from];
    // The first ": " separates the rank equation, set as a formula, from the conclusion in words,
    // which is copied as text.
    const std::size_t colon = conclusion.find(": ");
    std::string text =
        display(latexFormula(conclusion.substr(0, colon))) + conclusion.substr(colon + 2) + ".\n";
    if (from + 1 < lines.size() && startsWith(lines[from + 1], "La fila ")) {
        // "La fila 3 equivale a 0·x[1] + 0·x[2] = 1: ecuación imposible"
        const std::string& said = lines[from + 1];
        // The offsets are byte lengths: "La fila " is 8 and " equivale a " is 12. In the example
        // the row number is "3", the equation runs from says + 12 to the last ": ", and the words
        // after that colon close the sentence.
        const std::size_t says = said.find(" equivale a ");
        const std::size_t end = said.rfind(": ");
        // The report numbers rows from 1, `reduced` from 0.
        const std::size_t row = std::stoul(said.substr(8, says - 8));
        return text + "\n" + said.substr(0, says) + " de la matriz escalonada reducida,\n" +
               display(augmentedMatrix({reduced.at(row - 1)})) + "equivale a $" +
               latexFormula(said.substr(says + 12, end - says - 12)) +
               "$: " + said.substr(end + 2) + ".\n";
    }
    const auto values = labelledValues(lines, from + 1);
    text += valueLines(values);
    const std::size_t vector = from + 1 + 2 * values.size();
    if (vector + 1 < lines.size() && startsWith(lines[vector], "(")) {
        text +=
            display(latexFormula(lines[vector]) + ", \\quad " + latexFormula(lines[vector + 1]));
    }
    return text;
}

// The heading of the reduced matrix: the exact report's, else the standard one's.
std::size_t reducedFormHeading(const std::vector<std::string>& lines) {
    // Returns lines.size() when neither heading is present, which the Cramer branch of
    // latexReport() uses to tell whether a reduction was reported.
    const std::size_t exact = lastIndexOf(lines, std::string(kReducedFormHeading));
    return exact < lines.size() ? exact : lastIndexOf(lines, std::string(kGaussJordanHeading));
}

std::string determinantLatex(const Providers& cells, int order,
                             const std::vector<std::string>& lines) {
    const std::size_t value = lastIndexOf(lines, "Det A = ") + 1;
    // The matrix comes from the typed cells, so it shows the user's own notation; only the value
    // is read from the report.
    std::string text =
        display("\\det" + pmatrix(readTextBlock(cells, GridId::Determinant, order, order)) + " = " +
                latexValue(lines.at(value)));
    const std::size_t rank = value + 1;
    if (rank >= lines.size() || !startsWith(lines[rank], "rango(A) = ")) {
        return text;
    }
    // 11 is the length of "rango(A) = ".
    text += display("\\operatorname{rango}(A) = " + lines[rank].substr(11));
    if (lines.at(rank + 1) != "A\u207B\u00B9 =") {
        return text + "A no tiene inversa ($\\det A = 0$).\n";
    }
    // Here the brackets share a line with the first and last rows, unlike the matrices
    // reportedMatrix() reads, so they are stripped before the row is split into words.
    TextMatrix inverse;
    for (std::size_t i = rank + 2; i < rank + 2 + static_cast<std::size_t>(order); ++i) {
        std::string row = lines.at(i);
        if (startsWith(row, "[")) {
            row.erase(0, 1);
        }
        if (!row.empty() && row.back() == ']') {
            row.pop_back();
        }
        inverse.push_back(words(row));
    }
    return text + display("A^{-1} = " + pmatrix(inverse));
}

bool hasEigenLines(const std::vector<std::string>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return startsWith(line, "p(λ) = |A − λ·I| = ");
    });
}

} // namespace

// Works word by word: "3 − 2·t1" splits into "3", "−" and "2·t1". A minus standing alone is an
// operator and gets spaces around it, while one attached to a number is a sign that latexNumber()
// handles.
std::string latexValue(std::string_view text) {
    std::string latex;
    for (const std::string& word : words(text)) {
        if (word == "\u2212" || word == "+") {
            latex += word == "+" ? " + " : " - ";
        } else if (const std::size_t dot = word.find("\u00B7"); dot != std::string::npos) {
            // The middle dot is two bytes in UTF-8, hence dot + 2. What precedes it is the
            // coefficient, which may be a fraction: "3/4·t1" gives "\frac{3}{4} t_{1}".
            latex += latexNumber(word.substr(0, dot)) + " " + latexParameter(word.substr(dot + 2));
        } else if (isParameter(word)) {
            latex += latexParameter(word);
        } else {
            latex += latexNumber(word);
        }
    }
    return latex;
}

namespace {

// A grid with a parameter, discussed by cases; nullopt where it has none. A grid that cannot be
// discussed raises as the command does.
std::optional<std::string> parametricLatex(GridId grid, const Providers& cells, ReportModes modes,
                                           const NumberFormat& format) {
    // Cases are discussed only in fractions mode; otherwise the ordinary run below handles the
    // grid.
    if (!modes.fractions) {
        return std::nullopt;
    }
    int rows = 0;
    int columns = 0;
    if (grid == GridId::System) {
        const SystemSize size = detectSystemSize(cells);
        rows = size.rows;
        columns = size.columns;
    } else {
        switch (detectDeterminantGridCommand(cells)) {
        case DeterminantGridCommand::None:
            return std::nullopt;
        case DeterminantGridCommand::Cramer2:
        case DeterminantGridCommand::Cramer3:
            // Cramer's grid holds the right-hand side in one more column than there are unknowns.
            // That makes it non-square, so further down it is treated as a system and not as a
            // determinant.
            rows = detectDeterminantGridCommand(cells) == DeterminantGridCommand::Cramer2 ? 2 : 3;
            columns = rows + 1;
            break;
        default:
            rows = countFilledDown(cells, grid, 1, 6);
            columns = rows;
        }
    }
    if (rows < 1 || columns < 2) {
        return std::nullopt;
    }
    const TextMatrix block = readTextBlock(cells, grid, rows, columns);
    if (!hasParameter(block)) {
        return std::nullopt;
    }
    // A square determinant grid is discussed as a matrix, with the inverse and eigenvalues as the
    // modes ask. The system grid stays out of this branch even when its block is square.
    if (grid == GridId::Determinant && rows == columns) {
        const ParametricMatrix matrix = discussParametricMatrix(block, format);
        std::string text = parametricMatrixLatex(matrix, modes.inverse);
        if (modes.eigen) {
            text += parametricEigenLatex(discussParametricEigen(block, format), matrix.letter);
        }
        return text;
    }
    // One name per unknown, leaving out the right-hand side column. The determinant grid reaches
    // this point only for Cramer, with at most three unknowns, so the letters of "xyz" suffice.
    std::vector<std::string> names;
    for (int j = 1; j < columns; ++j) {
        names.push_back(grid == GridId::System ? "x_{" + std::to_string(j) + "}"
                                               : std::string(1, "xyz"[j - 1]));
    }
    return parametricSystemLatex(discussParametricSystem(block, format), names);
}

} // namespace

std::optional<std::string> latexReport(GridId grid, const Providers& cells, ReportModes modes,
                                       const NumberFormat& format) {
    // `modes` is a copy, so the caller's setting is unchanged.
    modes.steps = false;
    try {
        // Tried before the plain run. An empty result means there is no parameter to discuss and
        // control goes on below, while a failed discussion ends the whole report.
        if (std::optional<std::string> discussed = parametricLatex(grid, cells, modes, format)) {
            return discussed;
        }
    } catch (const SolveFailure&) {
        return std::nullopt;
    } catch (const FractionLimitExceeded&) {
        return std::nullopt;
    }
    SilentRun run(cells, modes);
    if (grid == GridId::System) {
        const SystemSize size = detectSystemSize(cells);
        if (gaussJordanCommand(run, format) != CommandOutcome::Succeeded || size.columns < 2) {
            return std::nullopt;
        }
        const std::size_t heading = reducedFormHeading(run.lines);
        // Skips the heading, the two bracket lines and the rows: with the heading at 10 and three
        // rows, the brackets are at 11 and 15 and the result starts at 16.
        const std::size_t result = heading + static_cast<std::size_t>(size.rows) + 3;
        return display(augmentedMatrix(readTextBlock(cells, grid, size.rows, size.columns))) +
               systemResult(run.lines, result, reportedMatrix(run.lines, heading, size.rows));
    }
    const DeterminantGridCommand command = detectDeterminantGridCommand(cells);
    if (command == DeterminantGridCommand::None ||
        runDeterminantGrid(run, format) != CommandOutcome::Succeeded) {
        return std::nullopt;
    }
    if (command != DeterminantGridCommand::Cramer2 && command != DeterminantGridCommand::Cramer3) {
        const int order = countFilledDown(cells, grid, 1, 6);
        std::string text = determinantLatex(cells, order, run.lines);
        // Only where the report has them: a value past the digit limit leaves them out.
        if (modes.eigen && hasEigenLines(run.lines)) {
            try {
                // The eigenvalues are analysed again from the typed cells instead of being parsed
                // from the lines, so this step can fail by itself and then no LaTeX is returned at
                // all.
                text += eigenLatex(
                    analyseEigenExactly(readTextBlock(cells, grid, order, order), format, false),
                    format);
            } catch (const SolveFailure&) {
                return std::nullopt;
            } catch (const FractionLimitExceeded&) {
                return std::nullopt;
            }
        }
        return text;
    }
    const int unknowns = command == DeterminantGridCommand::Cramer2 ? 2 : 3;
    // "Δ =" in the exact report.
    const std::size_t delta =
        std::min(lastIndexOf(run.lines, "Delta ="), lastIndexOf(run.lines, "Δ ="));
    std::string text =
        display(augmentedMatrix(readTextBlock(cells, grid, unknowns, unknowns + 1))) +
        display("\\Delta = " + latexValue(run.lines.at(delta + 1)));
    if (delta + 2 < run.lines.size() && startsWith(run.lines[delta + 2], "Δ = 0: ")) {
        text +=
            "$\\Delta = 0$: " + run.lines[delta + 2].substr(std::string_view("Δ = 0: ").size()) +
            ".\n";
    }
    const std::size_t heading = reducedFormHeading(run.lines);
    // If the report includes a reduction, the result follows that matrix. Otherwise the unknowns'
    // values come right after Delta's heading and value, at delta + 2.
    if (heading < run.lines.size()) {
        return text + systemResult(run.lines, heading + static_cast<std::size_t>(unknowns) + 3,
                                   reportedMatrix(run.lines, heading, unknowns));
    }
    return text + systemResult(run.lines, delta + 2, {});
}

} // namespace kova
