// The determinant grid's "OK": its shape selects a determinant of order 2 to 6 or Cramer's
// rule; the determinant commands themselves.
#include "solvers/cell_grid.h"
#include "solvers/command_frame.h"
#include "solvers/commands.h"
#include "solvers/determinants.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace kova {

namespace {

constexpr int kLastDataIndex = 6;

// Converts the order x order block row by row; the first text that is not a number fails.
template <std::size_t Count>
std::array<double, Count> convertBlock(const std::vector<std::string>& texts,
                                       const NumberFormat& format) {
    std::array<double, Count> a{};
    for (std::size_t i = 0; i < Count; ++i) {
        a[i] = convertCellText(texts[i], format);
    }
    return a;
}

double computeDeterminant(int order, const std::vector<std::string>& texts,
                          const NumberFormat& format) {
    switch (order) {
    case 2: {
        // The 2 x 2 rule converts the texts itself, inside its products.
        double determinant = 0.0;
        D2x2(TextValue::text(texts[0]), TextValue::text(texts[1]), TextValue::text(texts[2]),
             TextValue::text(texts[3]), determinant, format);
        return determinant;
    }
    case 3:
        return D3x3(convertBlock<9>(texts, format));
    case 4:
        return D4x4(convertBlock<16>(texts, format));
    case 5:
        return D5x5(convertBlock<25>(texts, format));
    default:
        return D6x6(convertBlock<36>(texts, format));
    }
}

} // namespace

DeterminantGridCommand detectDeterminantGridCommand(const Providers& providers) {
    const int rows = countFilledDown(providers, GridId::Determinant, 1, kLastDataIndex);
    const int columns = countFilledRight(providers, GridId::Determinant, 1, kLastDataIndex);
    if (rows == columns) {
        switch (rows) {
        case 2:
            return DeterminantGridCommand::Determinant2;
        case 3:
            return DeterminantGridCommand::Determinant3;
        case 4:
            return DeterminantGridCommand::Determinant4;
        case 5:
            return DeterminantGridCommand::Determinant5;
        case 6:
            return DeterminantGridCommand::Determinant6;
        default:
            return DeterminantGridCommand::None;
        }
    }
    if (rows == 2 && columns == 3) {
        return DeterminantGridCommand::Cramer2;
    }
    if (rows == 3 && columns == 4) {
        return DeterminantGridCommand::Cramer3;
    }
    return DeterminantGridCommand::None;
}

CommandOutcome determinantCommand(int order, Providers& providers, const NumberFormat& format) {
    if (order < 2 || order > kLastDataIndex) {
        return CommandOutcome::NotStarted;
    }
    return runInCommandFrame(providers, [&] {
        // Row by row; the grid cannot change during the command, so the texts read for the
        // conversion are also those echoed.
        std::vector<std::string> texts;
        texts.reserve(static_cast<std::size_t>(order * order));
        for (int row = 1; row <= order; ++row) {
            for (int column = 1; column <= order; ++column) {
                texts.push_back(providers.cellText(GridId::Determinant, column, row));
            }
        }
        const double determinant = computeDeterminant(order, texts, format);

        for (int row = 1; row <= order; ++row) {
            std::string line = row == 1 ? "[" : "";
            for (int column = 1; column <= order; ++column) {
                if (column > 1) {
                    line += ' ';
                }
                line += texts[static_cast<std::size_t>((row - 1) * order + column - 1)];
            }
            if (row == order) {
                line += ']';
            }
            providers.appendLine(line);
        }
        providers.appendLine("Det A = ");
        providers.appendLine(numberToText(determinant, format));
    });
}

CommandOutcome runDeterminantGrid(Providers& providers, const NumberFormat& format) {
    switch (detectDeterminantGridCommand(providers)) {
    case DeterminantGridCommand::Determinant2:
        return determinantCommand(2, providers, format);
    case DeterminantGridCommand::Determinant3:
        return determinantCommand(3, providers, format);
    case DeterminantGridCommand::Determinant4:
        return determinantCommand(4, providers, format);
    case DeterminantGridCommand::Determinant5:
        return determinantCommand(5, providers, format);
    case DeterminantGridCommand::Determinant6:
        return determinantCommand(6, providers, format);
    case DeterminantGridCommand::Cramer2:
        return cramerCommand(2, providers, format);
    case DeterminantGridCommand::Cramer3:
        return cramerCommand(3, providers, format);
    case DeterminantGridCommand::None:
        break;
    }
    return CommandOutcome::NotStarted;
}

} // namespace kova
