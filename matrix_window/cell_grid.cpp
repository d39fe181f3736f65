// SPDX-License-Identifier: GPL-2.0-or-later
// CellGrid: string grid over QTableWidget, header sections as the numbered fixed cells.
#include "matrix_window/cell_grid.h"

#include "matrix_window/live_edit_delegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>

CellGrid::CellGrid(int dataColumns, int dataRows, int cellWidth, int cellHeight, QWidget* parent)
    : QTableWidget(dataRows, dataColumns, parent) {
    auto* delegate = new LiveEditDelegate(this);
    setItemDelegate(delegate);
    connect(delegate, &LiveEditDelegate::pasteRequested, this, &CellGrid::pasteCells);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false); // Tab leaves the grid
    setShowGrid(true);
    setCornerButtonEnabled(false);

    QHeaderView* columns = horizontalHeader();
    columns->setMinimumSectionSize(8);
    columns->setDefaultSectionSize(cellWidth);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setSectionsMovable(true);
    columns->setSectionsClickable(false); // a header press moves, it does not select
    columns->setFixedHeight(cellHeight);
    columns->setHighlightSections(false);

    QHeaderView* rows = verticalHeader();
    rows->setMinimumSectionSize(8);
    rows->setDefaultSectionSize(cellHeight);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setSectionsMovable(true);
    rows->setSectionsClickable(false);
    rows->setFixedWidth(cellWidth);
    rows->setDefaultAlignment(Qt::AlignCenter);
    rows->setHighlightSections(false);

    refusePaste = [this](const QString& message) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Kovaline"), message, QMessageBox::Ok,
                        this);
        box.setObjectName(QStringLiteral("PasteRefused"));
        box.exec();
    };
    buildCellMenu();
}

QTableWidgetItem* CellGrid::itemAtVisual(int column, int row) const {
    if (column < 1 || row < 1 || column > columnCount() || row > rowCount())
        return nullptr;
    return item(verticalHeader()->logicalIndex(row - 1),
                horizontalHeader()->logicalIndex(column - 1));
}

QString CellGrid::cellText(int column, int row) const {
    if (row == 0 && column >= 1 && column <= columnCount()) {
        const QTableWidgetItem* header =
            horizontalHeaderItem(horizontalHeader()->logicalIndex(column - 1));
        return header ? header->text() : QString();
    }
    if (column == 0 && row >= 1 && row <= rowCount()) {
        const QTableWidgetItem* header =
            verticalHeaderItem(verticalHeader()->logicalIndex(row - 1));
        return header ? header->text() : QString();
    }
    const QTableWidgetItem* cell = itemAtVisual(column, row);
    return cell ? cell->text() : QString();
}

void CellGrid::setCellText(int column, int row, const QString& text) {
    if (column < 1 || row < 1 || column > columnCount() || row > rowCount())
        return;
    const int logicalRow = verticalHeader()->logicalIndex(row - 1);
    const int logicalColumn = horizontalHeader()->logicalIndex(column - 1);
    if (QTableWidgetItem* cell = item(logicalRow, logicalColumn))
        cell->setText(text);
    else
        setItem(logicalRow, logicalColumn, new QTableWidgetItem(text));
}

void CellGrid::numberHeaders() {
    for (int c = 0; c < columnCount(); ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem(QString::number(c + 1)));
    for (int r = 0; r < rowCount(); ++r)
        setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(r + 1)));
}

void CellGrid::clearDataCells() {
    // A model reset closes an open cell editor without writing it back, so a half-typed
    // text cannot return into the cleared cell.
    clearContents();
}

void CellGrid::setCornerOverlay(QWidget* widget) {
    cornerOverlay_ = widget;
    widget->setParent(this);
    widget->raise();
    updateGeometries();
}

bool CellGrid::event(QEvent* event) {
    // Copy and paste with the focus on the grid are the grid's own, ahead of any shortcut of
    // the window that stands on the same keys. Only then: the key also comes here unanswered
    // from the corner's OK button, where it stays the window's.
    if (event->type() == QEvent::ShortcutOverride && hasFocus()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)) {
            event->accept();
            return true;
        }
    }
    return QTableWidget::event(event);
}

void CellGrid::keyPressEvent(QKeyEvent* event) {
    // The corner's OK button is a child of the grid, so a key it leaves unhandled (a digit typed
    // after Tab moved the focus there) would come on to the grid and overwrite the current cell.
    // Such a key belongs to the button alone; it goes on to the window, not into a cell.
    if (cornerOverlay_ && QApplication::focusWidget() == cornerOverlay_) {
        event->ignore();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copyCells();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteCells();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        clearSelectedCells();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        showCellMenuAtCurrentCell();
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QTableWidget::keyPressEvent(event);
        return;
    }
    // Enter on a closed cell opens its editor; Enter while editing goes on to the window,
    // which runs the shown page's OK.
    if (state() != QAbstractItemView::EditingState && currentIndex().isValid()) {
        edit(currentIndex());
        event->accept();
        return;
    }
    event->ignore();
}

void CellGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // Tab in an open editor leaves the grid like Tab on a closed cell, instead of opening the
    // next cell's editor.
    if (hint == QAbstractItemDelegate::EditNextItem ||
        hint == QAbstractItemDelegate::EditPreviousItem) {
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        QWidget::focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
        return;
    }
    QTableWidget::closeEditor(editor, hint);
}

void CellGrid::updateGeometries() {
    QTableWidget::updateGeometries();
    if (cornerOverlay_)
        cornerOverlay_->move(frameWidth(), frameWidth());
}
