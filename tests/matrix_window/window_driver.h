// SPDX-License-Identifier: GPL-2.0-or-later
// Drives the matrix window as a user does: opens a cell's editor with Enter, types, leaves with
// Tab or presses Enter; answers modal dialogs from inside their event loop.
#pragma once

#include "matrix_window/cell_grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace kova::testing {

// ::CellGrid is the window's grid widget; inside namespace kova the name would be the solvers'
// cell reader, kova::CellGrid.

// The open cell editor of grid, or nullptr.
inline QLineEdit* openCellEditor(::CellGrid& grid) {
    for (QLineEdit* editor : grid.viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

// Moves the current cell to (column, row) as they stand on the screen.
inline void selectCell(::CellGrid& grid, int column, int row) {
    grid.setFocus();
    grid.setCurrentCell(grid.verticalHeader()->logicalIndex(row - 1),
                        grid.horizontalHeader()->logicalIndex(column - 1));
}

// Enter on the cell opens its editor; the keys go to the editor. Returns the editor.
inline QLineEdit* startTyping(::CellGrid& grid, int column, int row, const QString& text) {
    selectCell(grid, column, row);
    QTest::keyClick(&grid, Qt::Key_Return);
    QLineEdit* editor = openCellEditor(grid);
    if (editor) {
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
    return editor;
}

// Types text into one cell and leaves the grid with Tab.
inline void typeCell(::CellGrid& grid, int column, int row, const QString& text) {
    QLineEdit* editor = startTyping(grid, column, row, text);
    if (!editor) {
        ADD_FAILURE() << "no cell editor opened on " << grid.objectName().toStdString()
                      << "; is its page shown?";
        return;
    }
    QTest::keyClick(editor, Qt::Key_Tab);
}

// rows[r][c] goes to cell (c + 1, r + 1); empty texts are skipped.
inline void typeRows(::CellGrid& grid, const std::vector<std::vector<QString>>& rows) {
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].isEmpty())
                typeCell(grid, int(c) + 1, int(r) + 1, rows[r][c]);
}

// The same cells set directly, for tests about what follows rather than the typing.
inline void setRows(::CellGrid& grid, const std::vector<std::vector<QString>>& rows) {
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            grid.setCellText(int(c) + 1, int(r) + 1, rows[r][c]);
}

// Watches for modal dialogs while alive; each one that opens is recorded and answered.
class ModalAnswerer {
public:
    using Answer = std::function<void(QWidget* dialog)>;

    // By default a dialog is answered with Enter, as a user presses its default button.
    explicit ModalAnswerer(Answer answer = pressEnter) : answer_(std::move(answer)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || dialog == answering_)
                return;
            answering_ = dialog;
            seen_.push_back(dialog);
            if (onOpen)
                onOpen(dialog);
            answer_(dialog);
            answering_ = nullptr;
        });
        timer_.start();
    }

    static void pressEnter(QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); }

    const std::vector<QWidget*>& seen() const { return seen_; }
    // Runs first, while the dialog is open, before the answer.
    std::function<void(QWidget*)> onOpen;

private:
    Answer answer_;
    QTimer timer_;
    QWidget* answering_ = nullptr;
    std::vector<QWidget*> seen_;
};

} // namespace kova::testing
