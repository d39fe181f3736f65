// CellGrid: a string grid with a numbered header row and column, in-place editing and
// movable rows and columns, addressed (column, row) from 0 at the cells' visual positions.
#pragma once

#include <QTableWidget>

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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void updateGeometries() override;

private:
    QTableWidgetItem* itemAtVisual(int column, int row) const;

    QWidget* cornerOverlay_ = nullptr;
};
