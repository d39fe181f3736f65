// SPDX-License-Identifier: GPL-2.0-or-later
// Moving between a table's cells with the keyboard.
#include "platform/richedit/table_navigation.h"

#include <QTextCursor>
#include <QTextTable>

namespace kova::platform {

bool moveToNeighbourCell(QTextCursor& cursor, bool forward) {
    QTextTable* table = cursor.currentTable();
    if (!table)
        return false;
    const QTextTableCell cell = table->cellAt(cursor);
    QTextTableCell next;
    if (forward) {
        // Cells in reading order: along the row, then the next row; a spanned cell once.
        int row = cell.row(), column = cell.column() + cell.columnSpan();
        for (; row < table->rows() && !next.isValid(); column = 0, ++row) {
            for (; column < table->columns(); ++column) {
                const QTextTableCell candidate = table->cellAt(row, column);
                if (candidate.row() == row && candidate.column() == column) {
                    next = candidate;
                    break;
                }
            }
        }
        if (!next.isValid()) {
            table->appendRows(1);
            next = table->cellAt(table->rows() - 1, 0);
        }
    } else {
        int row = cell.row(), column = cell.column() - 1;
        for (; row >= 0 && !next.isValid(); column = table->columns() - 1, --row) {
            for (; column >= 0; --column) {
                const QTextTableCell candidate = table->cellAt(row, column);
                if (candidate.row() == row && candidate.column() == column) {
                    next = candidate;
                    break;
                }
            }
        }
        if (!next.isValid())
            return true; // the first cell: nowhere to go, and no tab typed either
    }
    cursor.setPosition(next.firstCursorPosition().position());
    cursor.setPosition(next.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return true;
}

} // namespace kova::platform
