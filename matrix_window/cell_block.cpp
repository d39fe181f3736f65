// SPDX-License-Identifier: GPL-2.0-or-later
// Clipboard text to cell blocks and back.
#include "matrix_window/cell_block.h"

#include <QRegularExpression>

#include <algorithm>

namespace kova {

namespace {

// A null separator stands for runs of blanks.
QStringList splitRow(const QString& line, QChar separator) {
    if (separator.isNull()) {
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        // Trimming first keeps an indented line from starting with an empty cell.
        const QString trimmed = line.trimmed();
        return trimmed.isEmpty() ? QStringList{QString()} : trimmed.split(blanks);
    }
    // The line is split before trimming, so empty cells keep their place: with `;`, "1;;3" gives
    // "1", "" and "3", and a leading separator gives an empty first cell.
    QStringList cells = line.split(separator);
    for (QString& cell : cells)
        cell = cell.trimmed();
    return cells;
}

} // namespace

CellBlock parseCellBlock(const QString& text) {
    QString normalised = text;
    // CR LF has to go first; replacing the lone CR before it would turn each pair into two breaks
    // and put a blank row between rows.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = normalised.split(QLatin1Char('\n'));
    // Trimming also removes tabs, so a last line of nothing but tabs is dropped too. Blank lines
    // further up stay as empty rows.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return {};

    // One separator serves the whole text, so a `;` in a text with tabs remains part of its cell.
    // Commas never split: "1,5 2" gives "1,5" and "2".
    QChar separator;
    if (normalised.contains(QLatin1Char('\t')))
        separator = QLatin1Char('\t');
    else if (normalised.contains(QLatin1Char(';')))
        separator = QLatin1Char(';');

    CellBlock block;
    qsizetype width = 0;
    for (const QString& line : lines) {
        block.append(splitRow(line, separator));
        width = std::max(width, block.last().size());
    }
    // planPaste() relies on this padding when it takes the first row's length as the width of the
    // block.
    for (QStringList& row : block)
        while (row.size() < width)
            row.append(QString());
    return block;
}

// Column and row count from 1, as the room computed below assumes.
PastePlan planPaste(const QString& text, int column, int row, int dataColumns, int dataRows) {
    PastePlan plan;
    const CellBlock block = parseCellBlock(text);
    if (block.isEmpty())
        return plan;
    const int rows = int(block.size());
    const int columns = int(block.first().size());
    // The starting cell itself counts: from row 4 of 5 there is room for 2 rows. A start past the
    // end gives 0, so any block is refused.
    const int roomRows = std::max(0, dataRows - row + 1);
    const int roomColumns = std::max(0, dataColumns - column + 1);
    if (rows > roomRows || columns > roomColumns) {
        // Sizes read rows × columns, while the cell is given as (column, row); the order of the
        // arguments follows that.
        plan.refusal = QStringLiteral("El bloque de %1 × %2 no cabe a partir de la celda (%3, "
                                      "%4): caben %5 × %6.")
                           .arg(rows)
                           .arg(columns)
                           .arg(column)
                           .arg(row)
                           .arg(roomRows)
                           .arg(roomColumns);
        return plan;
    }
    plan.cells = block;
    // Judged after parsing, so a value with a line break behind it still counts as single, while
    // one followed by a tab makes two columns and does not.
    plan.singleValue = rows == 1 && columns == 1;
    return plan;
}

// Only the end is cropped; empty rows and columns before the first filled cell stay, so the texts
// keep their offsets. A cell holding just a blank counts as filled here.
CellBlock croppedBlock(const CellBlock& block) {
    qsizetype rows = 0;
    qsizetype columns = 0;
    for (qsizetype r = 0; r < block.size(); ++r)
        for (qsizetype c = 0; c < block[r].size(); ++c)
            if (!block[r][c].isEmpty()) {
                // Rows are visited in rising order, so the last filled one simply overwrites; the
                // filled width can shrink from row to row and needs the maximum.
                rows = r + 1;
                columns = std::max(columns, c + 1);
            }
    CellBlock cropped;
    for (qsizetype r = 0; r < rows; ++r) {
        // Rows may differ in length here, and mid() returns fewer cells for a short one, hence the
        // padding.
        QStringList row = block[r].mid(0, columns);
        while (row.size() < columns)
            row.append(QString());
        cropped.append(row);
    }
    return cropped;
}

// A block with no filled cell gives an empty text. Rows "1", "2" and "3", "" become "1", tab, "2",
// break, "3", tab, break, which parseCellBlock() reads back as the same two rows.
QString cellBlockText(const CellBlock& block) {
    const CellBlock cropped = croppedBlock(block);
    if (cropped.size() == 1 && cropped.first().size() == 1)
        return cropped.first().first();
    QString text;
    for (const QStringList& row : cropped)
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

QString cellBlockHtml(const CellBlock& block) {
    const CellBlock cropped = croppedBlock(block);
    if (cropped.isEmpty())
        return {};
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>");
    for (const QStringList& row : cropped) {
        html += QStringLiteral("<tr>");
        // Escaping keeps a cell text such as "a<b" from being read as markup.
        for (const QString& cell : row)
            html += QStringLiteral("<td>") + cell.toHtmlEscaped() + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table></body></html>");
    return html;
}

} // namespace kova
