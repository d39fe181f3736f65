// SPDX-License-Identifier: GPL-2.0-or-later
// TForm1: the editing commands (cut, copy, paste, undo, select all), the find dialog and its
// find-next, inserting a picture from a file through the clipboard, and word wrap.
#include "editor/form1.h"

#include "platform/document/document_find.h"
#include "platform/document/picture_file.h"
#include "platform/richedit/rich_edit.h"
#include "platform/richedit/rich_edit_clipboard.h"
#include "platform/widgets/find_dialog.h"
#include "platform/widgets/picture_file_dialog.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

using kova::platform::FindDialog;

namespace {

// The preview pane decodes only files of a sensible size: a picture of the table is far smaller.
constexpr qint64 kMaxPreviewBytes = 64 * 1024 * 1024;
// A pane of 160 pixels needs no more; a large photo decodes straight to this size.
constexpr long long kMaxPreviewPixels = 512 * 512;

QImage previewPicture(const QString& fileName) {
    const auto kind = kova::platform::pictureKindForFileName(fileName);
    QFile file(fileName);
    if (!kind || file.size() > kMaxPreviewBytes || !file.open(QIODevice::ReadOnly))
        return {};
    return kova::platform::decodePictureAtMost(file.readAll(), *kind, kMaxPreviewPixels);
}

} // namespace

void TForm1::setDefaultEditDialogs() {
    dialogs.askPictureFileName = [this] {
        // Made on first use and kept, so it opens where the last picture was chosen.
        if (!OpenPictureDialog1)
            OpenPictureDialog1 = new kova::platform::PictureFileDialog(this, &previewPicture);
        if (OpenPictureDialog1->exec() != QDialog::Accepted)
            return QString();
        return OpenPictureDialog1->selectedFiles().value(0);
    };
}

void TForm1::Action15Execute(QObject*) {
    RichEdit2->cut();
}

void TForm1::Action16Execute(QObject*) {
    RichEdit2->copy();
}

void TForm1::Action17Execute(QObject*) {
    RichEdit2->paste();
}

void TForm1::Action20Execute(QObject*) {
    if (RichEdit2->document()->isUndoAvailable())
        RichEdit2->undo();
}

void TForm1::SeleccionarTodo1Click(QObject*) {
    RichEdit2->selectAll();
}

FindDialog* TForm1::findDialog() {
    if (!FindDialog1) {
        FindDialog1 = new FindDialog(this);
        connect(FindDialog1, &FindDialog::findNext, this,
                [this] { runCommand([this] { Palabra(FindDialog1); }); });
    }
    return FindDialog1;
}

void TForm1::Action19Execute(QObject*) {
    FindDialog* dialog = findDialog();
    // The editor's place within its panel, used as a point on the screen as it stands.
    dialog->setPosition(QPoint(RichEdit2->x() + RichEdit2->width(), RichEdit2->y()));
    dialog->execute();
}

void TForm1::Palabra(QObject*) {
    const FindDialog* dialog = findDialog();
    const QString text = dialog->findText();
    QTextCursor selection = RichEdit2->textCursor();
    const int found = kova::platform::findNextMatch(
        *RichEdit2->document(), text, selection.selectionStart(),
        selection.selectionEnd() - selection.selectionStart(), dialog->wholeWord());
    if (found < 0)
        return;
    activateWindow();
    RichEdit2->setFocus(Qt::OtherFocusReason);
    selection.setPosition(found);
    selection.setPosition(found + int(text.size()), QTextCursor::KeepAnchor);
    RichEdit2->setTextCursor(selection);
    RichEdit2->ensureCursorVisible();
}

void TForm1::Imagen1Click(QObject*) {
    const QString fileName = dialogs.askPictureFileName();
    if (fileName.isEmpty())
        return;
    const kova::platform::Picture picture = kova::platform::readPictureFile(fileName);
    // An icon is refused here, before the clipboard is touched, so what it held is not lost.
    std::unique_ptr<QMimeData> forms = kova::platform::pictureMimeData(picture);
    QGuiApplication::clipboard()->setMimeData(forms.release());
    RichEdit2->paste();
}

void TForm1::WordWarp1Click(QObject*) {
    const bool wrap = !RichEdit2->wordWrap();
    RichEdit2->setWordWrap(wrap);
    WordWarp1->setChecked(wrap);
}
