// SPDX-License-Identifier: GPL-2.0-or-later
// The shared worked examples (support/worked_examples.h) as the windows' tests type and read
// them: QString cells and lines, in the decimal-point or the decimal-comma form.
#pragma once

#include "support/worked_examples.h"

#include <QString>
#include <QStringList>

#include <ostream>
#include <string>
#include <vector>

namespace kova::testing {

using Rows = std::vector<std::vector<QString>>;

struct TypedExample {
    std::string name; // the example's, then "Point" or "Comma"
    bool comma;
    bool systemGrid;
    Rows rows;
    QStringList lines;
};

inline void PrintTo(const TypedExample& example, std::ostream* out) {
    *out << example.name;
}

inline QStringList qtLines(const std::vector<std::string>& lines) {
    QStringList result;
    for (const std::string& line : lines)
        result << QString::fromStdString(line);
    return result;
}

inline TypedExample typed(const kova::test::WorkedExample& pointForm, bool comma) {
    const kova::test::WorkedExample example =
        comma ? kova::test::withDecimalComma(pointForm) : pointForm;
    TypedExample result{std::string(example.name) + (comma ? "Comma" : "Point"),
                        comma,
                        example.systemGrid,
                        {},
                        qtLines(example.lines)};
    for (const auto& row : example.cells) {
        std::vector<QString>& cells = result.rows.emplace_back();
        for (const std::string& cell : row)
            cells.push_back(QString::fromStdString(cell));
    }
    return result;
}

inline const QStringList cramer2Example = qtLines(kova::test::kCramer2.lines);
inline const QStringList gaussJordanExample = qtLines(kova::test::kGaussJordan.lines);

} // namespace kova::testing
