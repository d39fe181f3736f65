// SPDX-License-Identifier: GPL-2.0-or-later
// CellGrid: a string grid with a numbered header row and column, in-place editing and
// movable rows and columns, addressed (column, row) from 0 at the cells' visual positions.
#pragma once

#include <QTableWidget>

#include <functional>

class QLineEdit;
class QMenu;

class CellGrid : public QTableWidget {
    Q_OBJECT
public:
    // dataColumns x dataRows editable cells; the header row and column come on top of them.
    CellGrid(int dataColumns, int dataRows, int cellWidth, int cellHeight,
             QWidget* parent = nullptr);

    int dataColumns() const { return columnCount(); }
    int dataRows() const { return rowCount(); }

    // Column 0 and row 0 are the header cells, (0, 0) the empty corner. Reads the cell that
    // stands at that place now, after any moves; never written or out of range reads "".
    QString cellText(int column, int row) const;
    // A data cell (column and row from 1) at its visual position.
    void setCellText(int column, int row, const QString& text);

    // Header cells (c, 0) and (0, r) get the decimal text of c and r.
    void numberHeaders();
    // Every data cell becomes empty; the header texts stay.
    void clearDataCells();

    // A widget laid over the top-left corner cell, e.g. the page's OK button.
    void setCornerOverlay(QWidget* widget);

    // The selected cells (or the current one) as tab-separated text and an HTML table.
    void copyCells();
    // The clipboard's text from the current cell to the right and down, all or nothing; one
    // value goes into an open cell editor at its caret. A block that does not fit is refused
    // through refusePaste.
    void pasteCells();
    // The selected cells (or the current one) become empty.
    void clearSelectedCells();

    // Tells the user why a paste changed nothing; a message box unless a test replaces it.
    std::function<void(const QString& message)> refusePaste;

    // The grid's context menu and its entries.
    QMenu* cellMenu() const { return cellMenu_; }
    QAction* copyEntry() const { return copyEntry_; }
    QAction* pasteEntry() const { return pasteEntry_; }
    QAction* clearEntry() const { return clearEntry_; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void updateGeometries() override;

private:
    QTableWidgetItem* itemAtVisual(int column, int row) const;
    void buildCellMenu();
    void showCellMenu(const QPoint& globalPosition);
    void showCellMenuAtCurrentCell();
    // The selection's bounding rectangle in data-cell positions (from 1), else the current cell.
    QRect selectedArea() const;
    QLineEdit* openEditor() const;
    // Writes an open cell editor's text into its cell and closes it.
    void finishEditing();

    QWidget* cornerOverlay_ = nullptr;
    QMenu* cellMenu_ = nullptr;
    QAction* copyEntry_ = nullptr;
    QAction* pasteEntry_ = nullptr;
    QAction* clearEntry_ = nullptr;
};
