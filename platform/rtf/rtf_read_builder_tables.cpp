// SPDX-License-Identifier: GPL-2.0-or-later
// Where the builder's text goes when it belongs to a table: each table depth has its open table,
// row and cell, opened when text of that depth comes and closed when text of a lesser depth
// comes after the row's end. A \pard inside a cell (as some writers put one in every cell) does
// not take the cell's text out of the table; only text after the last \cell or \row does.
#include "platform/rtf/rtf_read_builder.h"

#include "platform/document/document_limits.h"
#include "platform/rtf/rtf_read_rows.h"

#include <QTextDocument>

#include <algorithm>

namespace kova::platform {

void RtfDocumentBuilder::placeInTable(int depth) {
    depth = std::min(depth, rows_ ? kMaxTableDepth : 0);
    if (int(open_.size()) == depth && (depth == 0 || open_.back().cellOpen))
        return;
    flushRun(); // the text so far belongs where the cursor stands
    leaveParagraph();
    while (int(open_.size()) > depth)
        closeTable();
    for (int level = 1; level <= depth; ++level) {
        if (int(open_.size()) < level) {
            openTable(level);
            continue;
        }
        OpenTable& table = open_[size_t(level - 1)];
        if (table.cellOpen)
            continue;
        if (!table.rowOpen && table.grid.full()) {
            // Deeper levels are open only inside an open cell, so this is the innermost.
            closeTable();
            openTable(level);
            continue;
        }
        startCell(table, level);
    }
}

void RtfDocumentBuilder::openTable(int depth) {
    // The table follows the paragraph that ended before it; in an empty place (the start of the
    // document or of a cell) it follows the empty paragraph that Qt keeps before a table.
    needBlock_ = false;
    const qint64 before = cursor_.document()->characterCount();
    open_.push_back({RtfTableGrid(cursor_, rows_->definition(depth))});
    countTableCharacters(before);
    startCell(open_.back(), depth);
}

void RtfDocumentBuilder::startCell(OpenTable& level, int depth) {
    const qint64 before = cursor_.document()->characterCount();
    if (!level.rowOpen) {
        level.grid.startRow(rows_->definition(depth));
        level.rowOpen = true;
        level.cell = 0;
    }
    cursor_.setPosition(level.grid.cellPosition(level.cell));
    countTableCharacters(before);
    level.cellOpen = true;
    needBlock_ = false;
    paragraphHasContent_ = false;
}

void RtfDocumentBuilder::finishRow(OpenTable& level, int depth) {
    level.grid.finishRow(rows_->definition(depth), tables_);
    level.rowOpen = false;
    level.cellOpen = false;
    level.cell = 0;
}

void RtfDocumentBuilder::closeTable() {
    OpenTable& level = open_.back();
    if (level.rowOpen)
        finishRow(level, int(open_.size()));
    level.grid.finish();
    cursor_.setPosition(level.grid.table()->lastPosition() + 1);
    open_.pop_back();
    needBlock_ = false;
    paragraphHasContent_ = false;
}

void RtfDocumentBuilder::countTableCharacters(qint64 before) {
    countCharacters(cursor_.document()->characterCount() - before);
}

void RtfDocumentBuilder::endCell(const RtfParaState& para, const RtfCharState& chr, bool nested) {
    if (!inTables() || !rows_) {
        if (cellPending_ && !chr.hidden)
            addText(QString(), para, chr);
        cellPending_ = true;
        return;
    }
    placeInTable(nested ? std::max(2, std::max(wanted_, marked_)) : 1);
    flushRun();
    if (!needBlock_)
        applyParagraph(para, chr);
    OpenTable& level = open_.back();
    level.cellOpen = false;
    ++level.cell;
    needBlock_ = false;
    paragraphHasContent_ = false;
    marked_ = 0;
}

void RtfDocumentBuilder::endRow(const RtfParaState& para, const RtfCharState& chr, bool nested) {
    if (!inTables() || !rows_) {
        cellPending_ = false;
        endParagraph(para, chr);
        return;
    }
    const int depth = nested ? std::clamp(int(open_.size()), 2, kMaxTableDepth) : 1;
    flushRun();
    if (int(open_.size()) > depth)
        leaveParagraph();
    while (int(open_.size()) > depth)
        closeTable();
    if (int(open_.size()) < depth || !open_.back().rowOpen)
        placeInTable(depth); // a row with no cell before its end is an empty row
    OpenTable& level = open_.back();
    if (level.cellOpen) {
        // Text after the row's last \cell: a cell of its own.
        if (!needBlock_)
            applyParagraph(para, chr);
        ++level.cell;
    }
    finishRow(level, depth);
    needBlock_ = false;
    marked_ = 0;
}

} // namespace kova::platform
