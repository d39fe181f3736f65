// SPDX-License-Identifier: GPL-2.0-or-later
// CellGrid's clipboard: copy, paste and clearing of cells, and the grid's context menu.
#include "matrix_window/cell_grid.h"

#include "matrix_window/cell_block.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

void CellGrid::buildCellMenu() {
    cellMenu_ = new QMenu(QStringLiteral("Celdas"), this);
    cellMenu_->setObjectName(QStringLiteral("CellMenu"));
    cellMenu_->setAccessibleName(QStringLiteral("Celdas"));
    const auto entry = [this](const char* name, const QString& caption, const QKeySequence& key,
                              void (CellGrid::*run)()) {
        QAction* action = cellMenu_->addAction(caption);
        action->setObjectName(QLatin1String(name));
        // The key is shown in the menu; the grid's own key handling runs it.
        action->setShortcut(key);
        // The action belongs to the menu alone, so with this context the key does not act as a
        // shortcut while the grid has focus, and one key press cannot run the command twice.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    copyEntry_ =
        entry("Copiar1", QStringLiteral("Copiar"), QKeySequence::Copy, &CellGrid::copyCells);
    pasteEntry_ =
        entry("Pegar1", QStringLiteral("Pegar"), QKeySequence::Paste, &CellGrid::pasteCells);
    clearEntry_ = entry("Borrarceldas1", QStringLiteral("Borrar celdas"),
                        QKeySequence(Qt::Key_Delete), &CellGrid::clearSelectedCells);
    // Checked at each opening because the clipboard can change between two openings, also through
    // other programs.
    connect(cellMenu_, &QMenu::aboutToShow, this, [this] {
        const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
        pasteEntry_->setEnabled(clipboard && clipboard->hasText());
    });
}

// Model indexes count data cells from 0 in their original order, so each goes through the header's
// visualIndex and gets 1 added for the numbered header. Selected cells at visual (0, 0) and (2, 1)
// give columns 1 to 3 and rows 1 to 2; copying and clearing then act on all six cells. With
// neither selection nor current cell the result is a null rectangle.
QRect CellGrid::selectedArea() const {
    QRect area;
    const QModelIndexList selected = selectedIndexes();
    for (const QModelIndex& index : selected) {
        const QPoint cell(horizontalHeader()->visualIndex(index.column()) + 1,
                          verticalHeader()->visualIndex(index.row()) + 1);
        // Equal corners make a rectangle of one cell, and uniting it with the initial null
        // rectangle yields just that cell.
        area = area.united(QRect(cell, cell));
    }
    if (area.isNull() && currentIndex().isValid()) {
        const QPoint cell(horizontalHeader()->visualIndex(currentIndex().column()) + 1,
                          verticalHeader()->visualIndex(currentIndex().row()) + 1);
        area = QRect(cell, cell);
    }
    return area;
}

QLineEdit* CellGrid::openEditor() const {
    if (state() != QAbstractItemView::EditingState)
        return nullptr;
    // A closed editor can remain a hidden child until its deferred deletion, hence the visibility
    // test.
    for (QLineEdit* editor : viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

void CellGrid::finishEditing() {
    if (QLineEdit* editor = openEditor()) {
        // Commit comes before close, since closing alone does not write the text; NoHint asks for
        // no move to another cell.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void CellGrid::copyCells() {
    const QRect area = selectedArea();
    if (area.isNull())
        return;
    kova::CellBlock block;
    // Walking visual positions copies moved rows and columns in the order the user sees.
    for (int row = area.top(); row <= area.bottom(); ++row) {
        QStringList cells;
        for (int column = area.left(); column <= area.right(); ++column)
            cells.append(cellText(column, row));
        block.append(cells);
    }
    auto* mime = new QMimeData;
    mime->setText(kova::cellBlockText(block));
    const QString html = kova::cellBlockHtml(block);
    if (!html.isEmpty())
        mime->setHtml(html);
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
}

void CellGrid::pasteCells() {
    QPoint at(1, 1);
    if (currentIndex().isValid())
        at = QPoint(horizontalHeader()->visualIndex(currentIndex().column()) + 1,
                    verticalHeader()->visualIndex(currentIndex().row()) + 1);
    // Planned before anything is touched: a refused or empty paste leaves both the cells and an
    // open editor as they were.
    const kova::PastePlan plan = kova::planPaste(QGuiApplication::clipboard()->text(), at.x(),
                                                 at.y(), dataColumns(), dataRows());
    if (!plan.refusal.isEmpty()) {
        refusePaste(plan.refusal);
        return;
    }
    if (plan.cells.isEmpty())
        return;
    if (QLineEdit* editor = openEditor(); editor && plan.singleValue) {
        editor->insert(plan.cells.first().first()); // an edit the editor's own undo takes back
        return;
    }
    // A block replaces whole cells; the editor would otherwise give its cell back on Escape.
    finishEditing();
    // With the current cell at column 3, row 2, a block of two by two fills columns 3 to 4 and
    // rows 2 to 3.
    for (int r = 0; r < plan.cells.size(); ++r)
        for (int c = 0; c < plan.cells[r].size(); ++c)
            setCellText(at.x() + c, at.y() + r, plan.cells[r][c]);
}

void CellGrid::clearSelectedCells() {
    // Closed first, so that an open editor cannot put its text back into a cleared cell.
    finishEditing();
    const QRect area = selectedArea();
    // A null rectangle has bottom -1 and top 0, so the loop does not run when there is nothing to
    // clear.
    for (int row = area.top(); row <= area.bottom(); ++row)
        for (int column = area.left(); column <= area.right(); ++column)
            setCellText(column, row, QString());
}

void CellGrid::showCellMenu(const QPoint& globalPosition) {
    // popup, not exec: the window's own loop keeps running, so nothing waits on the menu.
    cellMenu_->popup(globalPosition);
}

void CellGrid::showCellMenuAtCurrentCell() {
    // From the keyboard the menu opens over the current cell, not where the pointer is.
    const QRect cell = visualRect(currentIndex());
    // visualRect is in viewport coordinates, so the viewport does the mapping; without a current
    // cell the menu opens at its top-left corner.
    showCellMenu(viewport()->mapToGlobal(cell.isValid() ? cell.center() : QPoint(0, 0)));
}

void CellGrid::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Keyboard)
        showCellMenuAtCurrentCell();
    else
        showCellMenu(event->globalPos());
    event->accept();
}
