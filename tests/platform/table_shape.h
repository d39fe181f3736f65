// SPDX-License-Identifier: GPL-2.0-or-later
// A document's tables as short text, for tests to compare: "[a|b{2x1}/c|d]" is a table of two
// rows whose second cell spans two columns; paragraphs are separated by "\n" inside a cell and
// outside tables alike, and a nested table stands in its cell.
#pragma once

#include <QString>
#include <QStringList>

class QTextDocument;
class QTextTable;

namespace kova::test {

QString documentShape(const QTextDocument& document);
QString tableShape(const QTextTable& table);

// Each table's structure, nested ones after their outer table: its rows, each a list of its
// cells' "colspan.rowspan", e.g. "1.2,1.1/1.1" (the cell under a row span is left out).
QStringList tableStructures(const QTextDocument& document);

} // namespace kova::test
