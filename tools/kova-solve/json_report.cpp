// SPDX-License-Identifier: GPL-2.0-or-later
// The batch solver's JSON answer. nlohmann/json writes it: correct escaping and UTF-8 for free.
#include "tools/kova-solve/json_report.h"

#include "solvers/commands.h"
#include "solvers/eigen_report.h"
#include "solvers/error_text.h"
#include "solvers/exact_analysis.h"
#include "solvers/failure.h"
#include "solvers/grid_providers.h"
#include "solvers/parametric_eigen.h"
#include "solvers/parametric_system.h"
#include "tools/kova-solve/case_json.h"
#include "tools/kova-solve/cell_problem.h"
#include "tools/kova-solve/eigen_json.h"
#include "tools/kova-solve/grid_reader.h"
#include "tools/kova-solve/written_block.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <string>

namespace kova {

namespace {

using json = nlohmann::ordered_json;

// The error dialog's text on one line: its lines joined by single blanks.
std::string errorDialogText() {
    // The result has the form "title: line line", built by walking through the message and
    // dropping blank lines and the blanks at line ends.
    std::string text(kErrorTitle);
    text += ':';
    std::string_view message = kErrorMessage;
    while (!message.empty()) {
        // Where no line break is left, find returns npos and the minimum turns it into the rest of
        // the text. The last line therefore needs no case of its own.
        const std::size_t end = std::min(message.find("\r\n"), message.size());
        std::string_view line = message.substr(0, end);
        while (!line.empty() && line.back() == ' ') {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            text += ' ';
            text += line;
        }
        // Skips the line and its two-character break; after the last line there is no break to
        // skip, hence the limit to what remains.
        message.remove_prefix(std::min(end + 2, message.size()));
    }
    return text;
}

// A system's status by its kind; SystemKind and algebra::Kind list the kinds in the same order.
static_assert(static_cast<int>(SystemKind::Infinite) == static_cast<int>(algebra::Kind::Infinite) &&
              static_cast<int>(SystemKind::None) == static_cast<int>(algebra::Kind::None));
// The kind is used directly as an index, so the table's order must follow the enums: 0 unique, 1
// infinite, 2 none. A kind added to them needs its text here at the same position, or the read
// leaves the array.
const char* statusOf(int kind) {
    static constexpr const char* kStatus[] = {"unique", "infinite", "none"};
    return kStatus[kind];
}

json systemObject(const char* command, const SystemAnswer& answer) {
    json object = {{"command", command},
                   {"status", statusOf(static_cast<int>(answer.kind))},
                   {"equations", answer.equations},
                   {"unknowns", answer.unknowns},
                   {"rank", answer.rank},
                   {"rank_augmented", answer.rankAugmented}};
    // A system without solution writes null here, which a script can tell from a list of values.
    // "directions" behaves differently: with nothing to list it is an empty array.
    object["solution"] = answer.kind == SystemKind::None ? json(nullptr) : json(answer.solution);
    object["free"] = answer.freeUnknowns;
    object["directions"] = answer.directions.empty() ? json::array() : json(answer.directions);
    return object;
}

json matrixObject(const MatrixAnswer& answer) {
    return {{"command", "det"},
            {"status", "ok"},
            {"order", answer.order},
            {"determinant", answer.determinant},
            {"rank", answer.rank},
            {"inverse", answer.inverse.empty() ? json(nullptr) : json(answer.inverse)}};
}

// Uses the same keys as systemObject, so a script can read a case like a plain system. The numbers
// of equations and unknowns are left out because they do not depend on the parameter;
// parametricSystemObject writes them once on the outer object.
json caseObject(const algebra::PlaceAnswer& answer) {
    const auto ascii = [](const std::vector<algebra::Expression>& values) {
        std::vector<std::string> texts;
        for (const algebra::Expression& value : values) {
            texts.push_back(value.ascii);
        }
        return texts;
    };
    json object = {{"status", statusOf(static_cast<int>(answer.kind))},
                   {"rank", answer.rank},
                   {"rank_augmented", answer.rankAugmented}};
    object["solution"] =
        answer.kind == algebra::Kind::None ? json(nullptr) : json(ascii(answer.values));
    object["free"] = answer.freeUnknowns;
    object["directions"] = json::array();
    for (const std::vector<algebra::Expression>& direction : answer.directions) {
        object["directions"].push_back(ascii(direction));
    }
    return object;
}

// Where each case holds: "general", a value ("at") or the roots of a factor ("roots_of", once a
// factor); `critical` and `critical_polynomials` gather the values where a rank changes.
void addCases(json& object, const std::string& letter,
              const std::vector<algebra::CriticalValue>& values, json generalCase,
              const std::function<json(const algebra::CriticalValue&)>& caseAt) {
    // Both lists are created before the loop, so they are present, if empty, when there is no
    // critical value. As the JSON type keeps insertion order, this also fixes their place ahead of
    // "cases".
    object["critical"] = json::array();
    object["critical_polynomials"] = json::array();
    json general = {{"when", "general"}};
    // The general case is always the first of the array, its "when" followed by the keys the
    // caller computed.
    general.update(generalCase);
    object["cases"] = json::array({general});
    // Shared by all the values of the loop, since it recalls which factors have had their case.
    CaseNames names(letter);
    for (const algebra::CriticalValue& value : values) {
        std::optional<json> named = names.named(value);
        // A further root of a factor already named is skipped before the lists are touched, so its
        // polynomial appears once in "critical_polynomials" as well as once in "cases".
        if (!named) {
            continue;
        }
        json& item = *named;
        // From degree 3 on, the factor's polynomial is listed in place of a value: for a^3 - a - 1
        // the entry is that text. A value of lower degree is listed itself, and only if the ranks
        // change there; otherwise it still gets its case below.
        if (value.degree > 2) {
            object["critical_polynomials"].push_back(value.factorText.ascii);
        } else if (value.ranksChange) {
            object["critical"].push_back(value.value.ascii);
        }
        // The callback runs only for a classified value, so the functions passed in may read its
        // answer without testing the flag themselves.
        if (value.classified) {
            item.update(caseAt(value));
        } else {
            item["status"] = "unclassified";
        }
        object["cases"].push_back(item);
    }
}

// The outer status is "parametric" for the whole system; "unique", "infinite" or "none" is found
// inside each classified case.
json parametricSystemObject(const char* command, const ParametricSystem& system) {
    json object = {{"command", command},
                   {"status", "parametric"},
                   {"parameter", system.letter},
                   {"equations", system.equations},
                   {"unknowns", system.unknowns}};
    addCases(object, system.letter, system.discussion.critical,
             caseObject(system.discussion.general),
             [](const algebra::CriticalValue& value) { return caseObject(value.answer); });
    return object;
}

// The determinant stays on the outer object as an expression in the parameter. Rank and inverse
// can differ from case to case and therefore move into "cases", unlike in matrixObject.
json parametricMatrixObject(const ParametricMatrix& matrix) {
    const algebra::MatrixDiscussion& discussion = matrix.discussion;
    json object = {{"command", "det"},
                   {"status", "parametric"},
                   {"parameter", matrix.letter},
                   {"order", matrix.order},
                   {"determinant", discussion.determinant.ascii},
                   {"determinant_factored", discussion.determinantFactored.ascii}};
    json general = {{"rank", discussion.rank}};
    // The key starts as null and becomes an array of rows only if the discussion has an inverse,
    // so a script finds it in the general case either way.
    general["inverse"] = json(nullptr);
    if (!discussion.inverse.empty()) {
        general["inverse"] = json::array();
        for (const std::vector<algebra::Expression>& row : discussion.inverse) {
            json& line = general["inverse"].emplace_back(json::array());
            for (const algebra::Expression& value : row) {
                line.push_back(value.ascii);
            }
        }
    }
    addCases(object, matrix.letter, discussion.critical, general,
             [](const algebra::CriticalValue& value) {
                 // A classified critical case of a matrix carries its rank and nothing else: no
                 // inverse, and no status either.
                 return json{{"rank", value.answer.rank}};
             });
    return object;
}

// A square matrix's object; with `eigen`, its eigenvalues, or their discussion by cases.
json squareMatrixObject(const TextMatrix& cells, const NumberFormat& format, bool eigen) {
    if (hasParameter(cells)) {
        const ParametricMatrix matrix = discussParametricMatrix(cells, format);
        json object = parametricMatrixObject(matrix);
        if (eigen) {
            // Nested under its own key because this discussion brings its own "cases", which would
            // otherwise replace those of the rank. It reads the cells anew, and the letter comes
            // from the matrix discussion above.
            object["eigen_discussion"] =
                eigenDiscussionObject(discussParametricEigen(cells, format), matrix.letter);
        }
        return object;
    }
    json object = matrixObject(analyseMatrixExactly(cells, format));
    if (eigen) {
        // Without a parameter there are no cases to keep apart, so the eigenvalue keys go straight
        // into the matrix's object.
        addEigenAnalysis(object, analyseEigenExactly(cells, format, false));
    }
    return object;
}

// The command is only a label in the answer; "gauss" and "cramer" go through the same solver.
json systemAnswerObject(const char* command, const TextMatrix& cells, const NumberFormat& format) {
    if (hasParameter(cells)) {
        return parametricSystemObject(command, discussParametricSystem(cells, format));
    }
    return systemObject(command, solveSystemExactly(cells, format));
}

// dump() without an indent writes no line breaks and escapes those inside strings, which keeps the
// answer on one line. It throws on text that is not UTF-8; quoted cell texts have passed
// readGrid's check and are cut only between characters. The errors stay empty.
BatchResult finished(const json& object, int exitCode) {
    return {exitCode, object.dump() + "\n", {}};
}

// Failures too are JSON in the normal output, so a script reads one stream whatever the outcome.
BatchResult failure(const char* command, const char* status, const std::string& message,
                    int exitCode) {
    return finished({{"command", command}, {"status", status}, {"message", message}}, exitCode);
}

} // namespace

BatchResult solveBatchAsJson(BatchCommand command, std::string_view input,
                             const NumberFormat& format, ReportModes modes) {
    const GridId grid = command == BatchCommand::Determinant ? GridId::Determinant : GridId::System;
    const char* name = command == BatchCommand::Determinant ? "det" : "gauss";
    const GridReadResult read = readGrid(input, grid);
    const WrittenBlock block = writtenBlock(command, read);
    // Past this test the block has a usable size. A refused one has zero rows and columns and must
    // not reach readTextBlock.
    if (block.exitCode != exit_code::kSucceeded) {
        return failure(name,
                       block.exitCode == exit_code::kNothingStarted ? "not-started" : "failed",
                       block.refusal, block.exitCode);
    }
    const GridProviders providers(grid, read.grid);
    try {
        const TextMatrix cells = readTextBlock(providers, grid, block.rows, block.columns);
        if (command == BatchCommand::GaussJordan) {
            return finished(systemAnswerObject(name, cells, format), exit_code::kSucceeded);
        }
        // In the determinant grid a block that is not square is one of the system shapes, 2 x 3 or
        // 3 x 4, and answers as "cramer". A failure while solving it is still reported under
        // "det".
        if (block.rows != block.columns) {
            return finished(systemAnswerObject("cramer", cells, format), exit_code::kSucceeded);
        }
        return finished(squareMatrixObject(cells, format, modes.eigen), exit_code::kSucceeded);
    } catch (const FractionLimitExceeded&) {
        // Without --json the decimals would need every cell as a double.
        const auto tooLarge = cellProblem(read.grid, block.rows, block.columns, format,
                                          {.parameters = true, .doubles = true});
        // The cell's message wins where a number is too large for a double, because dropping
        // --json would not help then. If every cell is a usable value, the advice to try without
        // --json is given instead.
        return failure(
            name, "failed",
            tooLarge.value_or("una fracción exacta pasaría de 60 cifras: pruebe sin --json"),
            exit_code::kCommandFailed);
    } catch (const ParameterRefused& refusal) {
        return failure(name, "failed", refusal.what(), exit_code::kCommandFailed);
    } catch (const SolveFailure&) {
        // With doubles off, a number is not blamed for its size, as the exact route does not need
        // it as a double. If no cell explains the failure, the computation itself failed and the
        // dialog's general text is used.
        const auto why = cellProblem(read.grid, block.rows, block.columns, format,
                                     {.parameters = true, .doubles = false});
        return failure(name, "failed", why.value_or(errorDialogText()), exit_code::kCommandFailed);
    }
}

} // namespace kova
