// Cramer's rule for two or three unknowns on the determinant grid. Every product, sum,
// difference and quotient is rounded to a double before it is used further.
#include "solvers/cell_grid.h"
#include "solvers/command_frame.h"
#include "solvers/commands.h"
#include "solvers/text_value.h"

#include <array>
#include <string>

namespace kova {

namespace {

struct Solution {
    double delta = 0.0;
    std::array<double, 3> unknowns{};
};

// (left x right) at extended precision, rounded; the right operand is converted first.
TextValue product(TextValue left, const TextValue& right, const NumberFormat& format) {
    multiplyBy(left, right, format);
    return left;
}

TextValue difference(TextValue left, const TextValue& right, const NumberFormat& format) {
    subtract(left, right, format);
    return left;
}

TextValue sum(TextValue left, const TextValue& right, const NumberFormat& format) {
    add(left, right, format);
    return left;
}

double quotient(TextValue left, const TextValue& right, const NumberFormat& format) {
    divideBy(left, right, format);
    return left.toNumber(format);
}

// Columns of text values, indexed by equation.
using Column3 = std::array<TextValue, 3>;

// (((P1 Q2) R3 + (P2 Q3) R1) + (P3 Q1) R2) - (((P2 Q1) R3 + (P1 Q3) R2) + (P3 Q2) R1), each
// step in its own statement so that the order of evaluation is the written one.
TextValue ruleOfThree(const Column3& p, const Column3& q, const Column3& r, const NumberFormat& f) {
    const auto triple = [&f](const TextValue& x, const TextValue& y, const TextValue& z) {
        const TextValue xy = product(x, y, f);
        return product(xy, z, f);
    };
    const TextValue p1 = triple(p[0], q[1], r[2]);
    const TextValue p2 = triple(p[1], q[2], r[0]);
    const TextValue p3 = triple(p[2], q[0], r[1]);
    const TextValue positive = sum(sum(p1, p2, f), p3, f);
    const TextValue q1 = triple(p[1], q[0], r[2]);
    const TextValue q2 = triple(p[0], q[2], r[1]);
    const TextValue q3 = triple(p[2], q[1], r[0]);
    const TextValue negative = sum(sum(q1, q2, f), q3, f);
    return difference(positive, negative, f);
}

Solution solveTwo(const CellGrid& block, const NumberFormat& f) {
    const auto cell = [&block](int column, int row) {
        return TextValue::text(block.text(column, row));
    };
    const TextValue a1 = cell(1, 1), b1 = cell(2, 1), c1 = cell(3, 1);
    const TextValue a2 = cell(1, 2), b2 = cell(2, 2), c2 = cell(3, 2);
    // Each step in its own statement so that the order of evaluation is the written one.
    const auto cross = [&f](const TextValue& p, const TextValue& q, const TextValue& r,
                            const TextValue& s) {
        const TextValue pq = product(p, q, f);
        const TextValue rs = product(r, s, f);
        return difference(pq, rs, f);
    };
    const TextValue delta = cross(a1, b2, a2, b1);
    Solution s;
    s.delta = delta.toNumber(f);
    s.unknowns[0] = quotient(cross(c1, b2, c2, b1), delta, f);
    s.unknowns[1] = quotient(cross(a1, c2, a2, c1), delta, f);
    return s;
}

Solution solveThree(const CellGrid& block, const NumberFormat& f) {
    const auto column = [&block](int c) {
        return Column3{TextValue::text(block.text(c, 1)), TextValue::text(block.text(c, 2)),
                       TextValue::text(block.text(c, 3))};
    };
    const Column3 a = column(1), b = column(2), c = column(3), d = column(4);
    const TextValue delta = ruleOfThree(a, b, c, f);
    const TextValue dx = ruleOfThree(d, b, c, f);
    const TextValue dy = ruleOfThree(a, d, c, f);
    const TextValue dz = ruleOfThree(a, b, d, f);
    Solution s;
    s.delta = delta.toNumber(f);
    s.unknowns[0] = quotient(dx, delta, f);
    s.unknowns[1] = quotient(dy, delta, f);
    s.unknowns[2] = quotient(dz, delta, f);
    return s;
}

void appendEchoTwo(Providers& providers, const CellGrid& block) {
    const auto t = [&block](int column, int row) -> const std::string& {
        return block.text(column, row);
    };
    providers.appendLine("[" + t(1, 1) + "x  " + t(2, 1) + "y  = " + t(3, 1));
    providers.appendLine(" " + t(1, 2) + "x " + t(2, 2) + "y  = " + t(3, 2) + "]");
}

void appendEchoThree(Providers& providers, const CellGrid& block) {
    for (int row = 1; row <= 3; ++row) {
        std::string line = row == 1 ? "[" : " ";
        line += block.text(1, row) + "x " + block.text(2, row) + "y " + block.text(3, row) +
                "z  = " + block.text(4, row);
        if (row == 3) {
            line += ']';
        }
        providers.appendLine(line);
    }
}

} // namespace

CommandOutcome cramerCommand(int unknowns, Providers& providers, const NumberFormat& format) {
    if (unknowns != 2 && unknowns != 3) {
        return CommandOutcome::NotStarted;
    }
    return runInCommandFrame(providers, [&] {
        // The texts of the block, read in row order; nothing else of the grid is read.
        CellGrid block(unknowns + 2, unknowns + 1);
        for (int row = 1; row <= unknowns; ++row) {
            for (int column = 1; column <= unknowns + 1; ++column) {
                block.setText(column, row, providers.cellText(GridId::Determinant, column, row));
            }
        }
        const Solution solution =
            unknowns == 2 ? solveTwo(block, format) : solveThree(block, format);

        if (unknowns == 2) {
            appendEchoTwo(providers, block);
        } else {
            appendEchoThree(providers, block);
        }
        providers.appendLine("Delta =");
        providers.appendLine(numberToText(solution.delta, format));
        static constexpr std::array<const char*, 3> kLabels = {"x =", "y =", "z ="};
        for (int i = 0; i < unknowns; ++i) {
            providers.appendLine(kLabels[static_cast<std::size_t>(i)]);
            providers.appendLine(
                numberToText(solution.unknowns[static_cast<std::size_t>(i)], format));
        }
    });
}

} // namespace kova
