// SPDX-License-Identifier: GPL-2.0-or-later
// One table of the document as the RTF reader builds it, row by row. RTF gives each row its own
// cell edges; the table's columns are the union of all rows' edges, so a cell that reaches across
// other rows' edges spans those columns, as word processors show it.
#pragma once

#include "platform/document/document_limits.h"
#include "platform/rtf/rtf_read_rows.h"

#include <QPointer>
#include <QTextTable>

#include <vector>

class QTextCursor;
class QTextDocument;

namespace kova::platform {

class RtfReadTables;

class RtfTableGrid {
public:
    // A new table at the cursor, its first row shaped by `row`.
    RtfTableGrid(QTextCursor& cursor, const RtfRowDefinition& row);

    QTextTable* table() const { return table_; }
    // The table holds all the rows it may; the next row starts a new table.
    bool full() const { return row_ + 1 >= kMaxTableRows; }

    // The next row, shaped by `row`: its cells placed on the table's columns.
    void startRow(const RtfRowDefinition& row);
    // Where the text of the row's cell `index` goes; a cell past the row's edges gets the next
    // column, or shares the last one when the table has all it may.
    int cellPosition(int index);
    // The row's spans (merged cells both ways) and its cells' borders, shading and padding.
    void finishRow(const RtfRowDefinition& row, const RtfReadTables& colours);
    // Column widths, alignment and header rows, once the last row is in.
    void finish();

private:
    struct Span {
        int first = 0, end = 1; // columns
    };
    int columnOf(int edge);
    void addEdge(int edge);
    void reshapeFirstRow(const RtfRowDefinition& row);
    int cellColumn(int index);
    void applyFormat(int index, const RtfRowDefinition& row, const RtfReadTables& colours);
    void mergeRow(const RtfRowDefinition& row);

    QPointer<QTextTable> table_; // Qt deletes a table whose frame is removed
    std::vector<int> edges_; // each column's right edge, twips, ascending
    int left_ = 0;
    int row_ = 0;             // the current row; the table may hold empty rows after it, made ahead
    std::vector<Span> spans_; // the current row's cells
    std::vector<int> verticalTop_; // a column's open vertical merge: its first row; -1 none
    int headerRows_ = 0;
    bool headersEnded_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft;
};

// Tables wider than `width` pixels take shares of it instead of their widths, as word processors
// shrink a table to the page.
void fitTablesToWidth(QTextDocument& document, qreal width);

} // namespace kova::platform
