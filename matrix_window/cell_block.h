// SPDX-License-Identifier: GPL-2.0-or-later
// Blocks of cell texts as they travel through the clipboard: text from a spreadsheet, a PDF or
// a plain editor read into rows of cells, and a block of cells written back as text and HTML.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kova {

// Rows of cell texts, every row as long as the longest one.
using CellBlock = QList<QStringList>;

// Rows are lines (LF, CR LF or CR); cells are split by tabs when the text has one, else by `;`
// when it has one, else by runs of blanks. Each cell text is trimmed, so a stray blank never
// makes an empty cell count as filled. Trailing blank lines are dropped; short rows are padded
// with empty cells. An empty or blank-only text gives no rows.
CellBlock parseCellBlock(const QString& text);

// What pasting a clipboard text at a data cell does to a grid of dataColumns x dataRows.
struct PastePlan {
    CellBlock cells;    // the texts for the cells from (column, row) to the right and down
    bool singleValue{}; // one value with no separator: it may go into an open cell editor
    QString refusal;    // not empty when the block does not fit; then nothing is written
};
PastePlan planPaste(const QString& text, int column, int row, int dataColumns, int dataRows);

// The block without its trailing empty rows and columns.
CellBlock croppedBlock(const CellBlock& block);
// Tab-separated text of the cropped block, each row ending in a line break; a single cell is
// its bare text, so it pastes into a one-line field as it is.
QString cellBlockText(const CellBlock& block);
// The cropped block as an HTML table, for word processors and spreadsheets.
QString cellBlockHtml(const CellBlock& block);

} // namespace kova
