// The batch solver's JSON answer. nlohmann/json writes it: correct escaping and UTF-8 for free.
#include "tools/kova-solve/json_report.h"

#include "solvers/commands.h"
#include "solvers/error_text.h"
#include "solvers/exact_analysis.h"
#include "solvers/failure.h"
#include "solvers/grid_providers.h"
#include "tools/kova-solve/grid_reader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace kova {

namespace {

using json = nlohmann::ordered_json;

// The error dialog's text on one line: its lines joined by single blanks.
std::string errorDialogText() {
    std::string text(kErrorTitle);
    text += ':';
    std::string_view message = kErrorMessage;
    while (!message.empty()) {
        const std::size_t end = std::min(message.find("\r\n"), message.size());
        std::string_view line = message.substr(0, end);
        while (!line.empty() && line.back() == ' ') {
            line.remove_suffix(1);
        }
        if (!line.empty()) {
            text += ' ';
            text += line;
        }
        message.remove_prefix(std::min(end + 2, message.size()));
    }
    return text;
}

json systemObject(const char* command, const SystemAnswer& answer) {
    static constexpr const char* kStatus[] = {"unique", "infinite", "none"};
    json object = {{"command", command},
                   {"status", kStatus[static_cast<int>(answer.kind)]},
                   {"equations", answer.equations},
                   {"unknowns", answer.unknowns},
                   {"rank", answer.rank},
                   {"rank_augmented", answer.rankAugmented}};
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

BatchResult finished(const json& object, int exitCode) {
    return {exitCode, object.dump() + "\n", {}};
}

BatchResult failure(const char* command, const char* status, const std::string& message,
                    int exitCode) {
    return finished({{"command", command}, {"status", status}, {"message", message}}, exitCode);
}

} // namespace

BatchResult solveBatchAsJson(BatchCommand command, std::string_view input,
                             const NumberFormat& format) {
    const GridId grid = command == BatchCommand::Determinant ? GridId::Determinant : GridId::System;
    const char* name = command == BatchCommand::Determinant ? "det" : "gauss";
    const GridReadResult read = readGrid(input, grid);
    if (read.error != GridReadError::None) {
        return failure(name, "failed", malformedInputMessage(read.error, read.errorLine),
                       exit_code::kMalformedInput);
    }
    const GridProviders providers(grid, read.grid);
    try {
        if (command == BatchCommand::GaussJordan) {
            const SystemSize size = detectSystemSize(providers);
            if (size.rows == 0 || size.columns < 2) {
                return failure(name, "not-started",
                               "la cuadrícula no tiene un sistema: se necesita al menos una "
                               "incógnita y su término independiente en la fila 1",
                               exit_code::kNothingStarted);
            }
            return finished(
                systemObject(name,
                             solveSystemExactly(
                                 readTextBlock(providers, grid, size.rows, size.columns), format)),
                exit_code::kSucceeded);
        }
        switch (detectDeterminantGridCommand(providers)) {
        case DeterminantGridCommand::None:
            return failure(name, "not-started", shapeNotStartedMessage(read.grid),
                           exit_code::kNothingStarted);
        case DeterminantGridCommand::Cramer2:
        case DeterminantGridCommand::Cramer3: {
            const int unknowns =
                detectDeterminantGridCommand(providers) == DeterminantGridCommand::Cramer2 ? 2 : 3;
            return finished(
                systemObject("cramer",
                             solveSystemExactly(
                                 readTextBlock(providers, grid, unknowns, unknowns + 1), format)),
                exit_code::kSucceeded);
        }
        default: {
            const int order = countFilledDown(providers, grid, 1, 6);
            return finished(matrixObject(analyseMatrixExactly(
                                readTextBlock(providers, grid, order, order), format)),
                            exit_code::kSucceeded);
        }
        }
    } catch (const FractionLimitExceeded&) {
        return failure(name, "failed",
                       "una fracción exacta pasaría de 60 cifras: pruebe sin --json",
                       exit_code::kCommandFailed);
    } catch (const SolveFailure&) {
        return failure(name, "failed", errorDialogText(), exit_code::kCommandFailed);
    }
}

} // namespace kova
