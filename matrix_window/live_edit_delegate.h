// SPDX-License-Identifier: GPL-2.0-or-later
// Cell editor delegate that writes the editor's text into the cell at every change, so that a
// command started while a cell is still being edited reads what the user has typed so far.
#pragma once

#include <QStyledItemDelegate>

class LiveEditDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit LiveEditDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

signals:
    // Paste pressed in a cell editor: the grid decides whether one value goes in at the caret
    // or a block fills the cells.
    void pasteRequested();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};
