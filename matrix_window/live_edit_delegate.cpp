// SPDX-License-Identifier: GPL-2.0-or-later
// Cell editor delegate that commits each change of the editor's text at once.
#include "matrix_window/live_edit_delegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

constexpr char kOriginalTextProperty[] = "kovaOriginalText";

LiveEditDelegate::LiveEditDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* LiveEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                        const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setProperty(kOriginalTextProperty, index.data(Qt::EditRole).toString());
    // commitData is the view's own path into setModelData; emitting it on every change the
    // user makes keeps the cell in step with the editor. (textChanged would also fire for the
    // editor's first text, before the view knows the editor.)
    connect(editor, &QLineEdit::textEdited, this,
            [this, editor] { emit const_cast<LiveEditDelegate*>(this)->commitData(editor); });
    return editor;
}

void LiveEditDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* lineEdit = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // Each commit comes back here through the model's dataChanged; setting the same text
    // again would move the caret to the end in the middle of typing.
    if (lineEdit->text() != text)
        lineEdit->setText(text);
}

void LiveEditDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    const QString text = static_cast<QLineEdit*>(editor)->text();
    if (index.data(Qt::EditRole).toString() != text)
        model->setData(index, text, Qt::EditRole);
}

// Left at the start of the text and Right at its end move to the next cell, as in a
// spreadsheet, instead of stopping the caret; the view commits the text when the cell changes.
static bool movesToNextCell(const QLineEdit& editor, const QKeyEvent& key) {
    if (key.modifiers() != Qt::NoModifier || editor.hasSelectedText())
        return false;
    return (key.key() == Qt::Key_Left && editor.cursorPosition() == 0) ||
           (key.key() == Qt::Key_Right && editor.cursorPosition() == editor.text().size());
}

bool LiveEditDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
        qobject_cast<QLineEdit*>(object)) {
        emit pasteRequested();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* editor = qobject_cast<QLineEdit*>(object);
        auto* view = editor && editor->parentWidget()
                         ? qobject_cast<QAbstractItemView*>(editor->parentWidget()->parentWidget())
                         : nullptr;
        if (view && movesToNextCell(*editor, *static_cast<QKeyEvent*>(event))) {
            QApplication::sendEvent(view, event);
            return true;
        }
    }
    // Escape still cancels the edit: the cell gets back the text it had when the editor opened.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        if (auto* editor = qobject_cast<QLineEdit*>(object)) {
            editor->setText(editor->property(kOriginalTextProperty).toString());
            emit commitData(editor);
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
