// SPDX-License-Identifier: GPL-2.0-or-later
// Tables as text for comparing them in tests.
#include "table_shape.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace kova::test {
namespace {

// Writes tables as text in two ways: with their contents, or as cell spans alone. frameShape and
// tableShape call each other, so a table nested in a cell appears in brackets within that cell's
// text. addStructures instead walks the child frames and adds one line a table, an outer table
// before those inside it.
QString frameShape(QTextFrame::iterator it) {
    QStringList items;
    for (; !it.atEnd(); ++it) {
        if (const auto* table = qobject_cast<const QTextTable*>(it.currentFrame()))
            items << tableShape(*table);
        else if (!it.currentFrame())
            items << it.currentBlock().text();
    }
    return items.join(u'\n');
}

void addStructures(const QTextFrame& frame, QStringList& out) {
    for (const QTextFrame* child : frame.childFrames()) {
        if (const auto* table = qobject_cast<const QTextTable*>(child)) {
            QStringList rows;
            for (int r = 0; r < table->rows(); ++r) {
                QStringList cells;
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    // cellAt returns a merged cell for each position it covers, so it is counted
                    // only at its top left one. A two-column table with its first row merged gives
                    // "2.1/1.1,1.1".
                    if (cell.row() == r && cell.column() == c)
                        cells << QStringLiteral("%1.%2").arg(cell.columnSpan()).arg(cell.rowSpan());
                }
                rows << cells.join(u',');
            }
            out << rows.join(u'/');
        }
        addStructures(*child, out);
    }
}

} // namespace

// Rows are parted by slashes and cells by bars, with spans added only to merged cells, columns
// first: a merged heading above two cells gives "[Title{2x1}/a|b]".
QString tableShape(const QTextTable& table) {
    QStringList rows;
    for (int r = 0; r < table.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.columns(); ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (cell.row() != r || cell.column() != c)
                continue;
            QString text = frameShape(cell.begin());
            if (cell.columnSpan() > 1 || cell.rowSpan() > 1)
                text += QStringLiteral("{%1x%2}").arg(cell.columnSpan()).arg(cell.rowSpan());
            cells << text;
        }
        rows << cells.join(u'|');
    }
    return u'[' + rows.join(u'/') + u']';
}

QString documentShape(const QTextDocument& document) {
    return frameShape(document.rootFrame()->begin());
}

QStringList tableStructures(const QTextDocument& document) {
    QStringList out;
    addStructures(*document.rootFrame(), out);
    return out;
}

} // namespace kova::test
