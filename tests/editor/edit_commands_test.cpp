// SPDX-License-Identifier: GPL-2.0-or-later
// The editing commands through the window: select all, copy, cut, paste and undo from their
// menu entries; the find dialog; inserting pictures through the clipboard with the failures and
// what stays; word wrap and its check mark.
#include "editor_test_support.h"

#include "editor/form1.h"
#include "platform/document/document_model.h"
#include "platform/richedit/rich_edit.h"
#include "platform/widgets/find_dialog.h"
#include "platform/widgets/picture_file_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

namespace {

// KOVA_TEST_DATA must expand to a string literal, because it is joined to the next literal at
// compile time.
QString pictures(const char* name) {
    return QStringLiteral(KOVA_TEST_DATA "/pictures/") + QLatin1String(name);
}

// Runs the commands on Form1 with two dialog hooks replaced: error messages collect in errors, and
// the picture dialog answers with pictureName. A test sets its input, triggers a menu entry and
// then looks at the text, the clipboard and errors.
class EditCommands : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its temporary folder.
        ASSERT_TRUE(dir.isValid());
        // Both hooks capture this fixture, so they must not be called once the fixture is gone.
        Form1->dialogs.reportError = [this](const QString& message) { errors << message; };
        // Saved before the next line replaces it, because PictureDialogTakesATypedPathAndEnter
        // puts the real dialog back.
        realPictureDialog = Form1->dialogs.askPictureFileName;
        // The name is read when the command asks for it, so a test may set pictureName at any time
        // before the trigger. An empty name stands for a cancelled dialog.
        Form1->dialogs.askPictureFileName = [this] { return pictureName; };
    }

    kova::platform::RichEdit& edit() { return *Form1->RichEdit2; }
    // Raw text keeps a paragraph break as U+2029 and a picture as U+FFFC;
    // UndoNeverRemovesAReportLine and pictureCount() depend on that.
    QString text() { return edit().document()->toRawText(); }
    // Moving to the end first drops any selection, so the new text is added after the old and
    // replaces nothing. The text goes in as one insertion, not as key presses.
    void type(const QString& typed) {
        edit().setFocus();
        edit().moveCursor(QTextCursor::End);
        edit().insertPlainText(typed);
    }
    int pictureCount() { return int(text().count(QChar::ObjectReplacementCharacter)); }
    // Returns the full path. The bytes are flushed and the file closed when the QFile goes out of
    // scope, so a command can read it straight after the call.
    QString writeFile(const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path;
    }
    static QClipboard& clipboard() { return *QGuiApplication::clipboard(); }

    QTemporaryDir dir;
    QString pictureName;
    QStringList errors;
    std::function<QString()> realPictureDialog;
};

TEST_F(EditCommands, SelectAllCopyPasteAndUndoFromTheMenu) {
    type(QStringLiteral("uno dos"));
    Form1->SeleccionarTodo1->trigger();
    EXPECT_EQ(edit().textCursor().selectedText(), QStringLiteral("uno dos"));
    Form1->Copiar1->trigger();
    // The clipboard owns this object, so the pointer is good only until the clipboard's content
    // changes.
    const QMimeData* copied = clipboard().mimeData();
    ASSERT_TRUE(copied);
    EXPECT_TRUE(copied->hasFormat(QStringLiteral("text/rtf")));
    EXPECT_TRUE(copied->hasFormat(QStringLiteral("application/rtf")));
    EXPECT_TRUE(copied->hasHtml());
    EXPECT_EQ(copied->text(), QStringLiteral("uno dos"));

    // Drops the selection left by select all. With it still in place the paste would replace "uno
    // dos" by itself and the text would look unchanged.
    edit().moveCursor(QTextCursor::End);
    Form1->Pegar2->trigger();
    EXPECT_EQ(text(), QStringLiteral("uno dosuno dos"));
    // One undo has to take back the whole paste, not a part of it.
    Form1->Deshacer2->trigger();
    EXPECT_EQ(text(), QStringLiteral("uno dos"));
}

TEST_F(EditCommands, CutTakesTheSelectionAndTheToolButtonsRunTheSameCommands) {
    type(QStringLiteral("uno dos"));
    QTextCursor cursor = edit().textCursor();
    cursor.setPosition(0);
    // Positions 0 to 4 cover "uno " with its space, which leaves "dos" behind.
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so the selection reaches the editor only through this call.
    edit().setTextCursor(cursor);
    Form1->SpeedButton26->click(); // cut
    EXPECT_EQ(text(), QStringLiteral("dos"));
    EXPECT_EQ(clipboard().text(), QStringLiteral("uno "));
    edit().moveCursor(QTextCursor::End);
    Form1->SpeedButton28->click(); // paste
    EXPECT_EQ(text(), QStringLiteral("dosuno "));
    Form1->SpeedButton30->click(); // undo
    EXPECT_EQ(text(), QStringLiteral("dos"));
}

TEST_F(EditCommands, CutAndCopyWithoutSelectionLeaveTheClipboard) {
    // Known text goes in first, so a command that copied an empty selection would be seen to wipe
    // it.
    clipboard().setText(QStringLiteral("de otro programa"));
    type(QStringLiteral("uno"));
    Form1->Action15->trigger();
    Form1->Action16->trigger();
    EXPECT_EQ(clipboard().text(), QStringLiteral("de otro programa"));
    EXPECT_EQ(text(), QStringLiteral("uno"));
}

TEST_F(EditCommands, UndoNeverRemovesAReportLine) {
    type(QStringLiteral("nota"));
    Form1->addReportLine(QStringLiteral("Det A = "));
    Form1->addReportLine(QStringLiteral("18"));
    // Two undos, as many as there are report lines: neither line may go, and the typed "nota" must
    // stay in front of them.
    Form1->Action20->trigger();
    Form1->Action20->trigger();
    EXPECT_TRUE(text().contains(QStringLiteral("Det A = \u202918")));
    EXPECT_TRUE(text().startsWith(QStringLiteral("nota")));
}

TEST_F(EditCommands, FindDialogOpensBesideTheEditorAndEnterFindsNext) {
    showMainWindow();
    // Puts "Det" at position 0 as a word of its own, while the text typed next holds "det" only
    // inside "determinante". The two searches below tell these apart.
    Form1->addReportLine(QStringLiteral("Det A = "));
    type(QStringLiteral("el determinante"));
    Form1->Buscar1->trigger();
    kova::platform::FindDialog* dialog = Form1->findDialog();
    const QStringList warnings = takeQtWarnings();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Buscar"));
    // The editor's y() is relative to its parent while a window's pos() is in screen coordinates;
    // the numbers are expected to be the same, with no mapping between them.
    EXPECT_EQ(dialog->pos(), QPoint(Form1->RichEdit2->width(), Form1->RichEdit2->y()));
    EXPECT_TRUE(dialog->wholeWordBox()->isChecked());
    EXPECT_FALSE(dialog->matchCaseBox()->isChecked());
    EXPECT_TRUE(dialog->downButton()->isChecked());
    EXPECT_EQ(dialog->textField()->maxLength(), 255);

    // The match-case box and the direction are not read.
    dialog->matchCaseBox()->setChecked(true);
    dialog->upButton()->setChecked(true);
    QTest::keyClicks(dialog->textField(), QStringLiteral("det"));
    QTest::keyClick(dialog->textField(), Qt::Key_Return);
    // Typing left the cursor at the end with nothing selected, so the search starts at the top.
    // Lower-case "det" finds "Det" although match case is ticked.
    EXPECT_EQ(edit().textCursor().selectedText(), QStringLiteral("Det"));
    EXPECT_EQ(edit().textCursor().selectionStart(), 0);
    // The last match stays selected when nothing follows.
    dialog->findNextButton()->click();
    // "determinante" is no whole-word match, so nothing follows and the selection stays at 0.
    EXPECT_EQ(edit().textCursor().selectionStart(), 0);

    // Closed and opened again, the dialog keeps its text and boxes.
    dialog->close();
    Form1->Action19->trigger();
    EXPECT_EQ(dialog->textField()->text(), QStringLiteral("det"));
    EXPECT_TRUE(dialog->matchCaseBox()->isChecked());
    dialog->wholeWordBox()->setChecked(false);
    edit().moveCursor(QTextCursor::End); // no selection: from the top
    dialog->findNextButton()->click();
    // indexOf() is case-sensitive, so the expected hit is the "det" in "determinante", not the
    // "Det" at 0, even though the search starts from the top.
    EXPECT_EQ(edit().textCursor().selectionStart(), int(text().indexOf(QStringLiteral("det"))));
}

TEST_F(EditCommands, JpegGoesThroughTheClipboardAndPastesAgain) {
    type(QStringLiteral("a"));
    pictureName = pictures("tiny.jpg");
    Form1->Imagen1->trigger();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(pictureCount(), 1);
    ASSERT_TRUE(clipboard().mimeData()->hasImage());
    const QImage onClipboard = qvariant_cast<QImage>(clipboard().mimeData()->imageData());
    EXPECT_FALSE(onClipboard.isNull());
    EXPECT_FALSE(clipboard().mimeData()->hasFormat(QStringLiteral("text/rtf")));
    // The document keeps the photo's own bytes, not a bitmap made of it.
    QFile file(pictureName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The paragraph holds the typed "a" and the picture as separate fragments. The first
    // fragment's format is used if it is an image, otherwise the second's, so the picture must be
    // one of the first two.
    const auto picture = kova::platform::pictureFromFormat(
        edit().document()->begin().begin().fragment().charFormat().isImageFormat()
            ? edit().document()->begin().begin().fragment().charFormat()
            : (++edit().document()->begin().begin()).fragment().charFormat());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->kind, kova::platform::PictureKind::Jpeg);
    EXPECT_TRUE(picture->bytes == file.readAll());
    // Pastes the picture that the insert command left on the clipboard, without asking for a file
    // again.
    Form1->Action17->trigger();
    EXPECT_EQ(pictureCount(), 2);
    Form1->InsertarImagen1->trigger(); // the context menu's entry runs the same command
    EXPECT_EQ(pictureCount(), 3);
    EXPECT_TRUE(edit().Modified());
}

// One row of the failure table. The file's content comes from copyOf if set, otherwise from bytes;
// with neither, only a path is made up and no file is written.
struct PictureFailure {
    const char* name;
    const char* file;    // written to the temporary folder
    const char* copyOf;  // a picture of tests/data/pictures to copy there, or nullptr
    QByteArray bytes;    // else its content; empty: the file does not exist
    const char* message; // %1: the file's full name
};

// GoogleTest prints a parameter through this operator, so a failure shows the row's name instead
// of the struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const PictureFailure& c) {
    return os << c.name;
}

class PictureFailures : public EditCommands,
                        public ::testing::WithParamInterface<PictureFailure> {};

TEST_P(PictureFailures, LeaveTheDocumentAndTheClipboardAsTheyWere) {
    const PictureFailure& c = GetParam();
    QByteArray bytes = c.bytes;
    if (c.copyOf) {
        QFile original(pictures(c.copyOf));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        bytes = original.readAll();
    }
    // With no bytes nothing is written, so the "Missing" row hands the command a path that does
    // not exist.
    pictureName = bytes.isEmpty() ? dir.filePath(QLatin1String(c.file)) : writeFile(c.file, bytes);
    type(QStringLiteral("texto"));
    // Set before the command runs, so a failure that came after the clipboard had been overwritten
    // would show.
    clipboard().setText(QStringLiteral("del usuario"));
    Form1->Imagen1->trigger();
    // Fatal, because errors.first() below needs an entry.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(
        errors.first().toStdString(),
        QString::fromUtf8(c.message).replace(QStringLiteral("%1"), pictureName).toStdString());
    EXPECT_EQ(text(), QStringLiteral("texto"));
    EXPECT_EQ(clipboard().text(), QStringLiteral("del usuario"));
}

// The rows fail at different points: by extension, quoted with the case it has in the name and
// whatever the content; as an icon; by content that does not decode; and by a file that cannot be
// opened. Row names become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, PictureFailures,
    ::testing::Values(
        PictureFailure{"Gif", "dibujo.gif", nullptr, "GIF89a",
                       "Unknown picture file extension (.gif)"},
        PictureFailure{"PngIsNotInTheTable",
                       "dibujo.PNG",
                       "tiny.png",
                       {},
                       "Unknown picture file extension (.PNG)"},
        PictureFailure{"IconKeepsTheClipboard",
                       "icono.ico",
                       "tiny.ico",
                       {},
                       "Clipboard does not support Icons"},
        PictureFailure{"CorruptJpeg", "roto.jpg", nullptr,
                       QByteArray("\xFF\xD8\xFF\xE0 not a jpeg", 17), "JPEG image is not valid"},
        PictureFailure{"CorruptBitmap", "roto.bmp", nullptr, "BM nonsense",
                       "Bitmap image is not valid"},
        PictureFailure{"Missing", "no_existe.jpg", nullptr, {}, "Cannot open file %1"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(EditCommands, CancelledPictureDialogDoesNothing) {
    clipboard().setText(QStringLiteral("del usuario"));
    pictureName.clear();
    Form1->Imagen1->trigger();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(clipboard().text(), QStringLiteral("del usuario"));
}

// The states run: wrap on and unchecked, then off and unchecked, then on and checked. The mark
// disagrees with the wrapping only before the first click, and this test holds that in place.
TEST_F(EditCommands, WordWrapSwitchesWithTheCheckMarkQuirk) {
    type(QStringLiteral("una línea"));
    // Typing marked the text as modified; clearing that lets the last check show that switching
    // the wrap does not set it again.
    edit().setModified(false);
    EXPECT_TRUE(edit().wordWrap());
    EXPECT_FALSE(Form1->WordWarp1->isChecked());
    EXPECT_EQ(edit().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    Form1->WordWarp1->trigger();
    EXPECT_FALSE(edit().wordWrap());
    EXPECT_FALSE(Form1->WordWarp1->isChecked());
    EXPECT_EQ(edit().horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(edit().verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);

    Form1->WordWarp1->trigger();
    EXPECT_TRUE(edit().wordWrap());
    EXPECT_TRUE(Form1->WordWarp1->isChecked());
    EXPECT_EQ(edit().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(edit().Modified());
}

TEST(PictureFileDialog, FiltersAndPreview) {
    const QStringList expected{
        "All (*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)",
        "CompuServe GIF Image (*.gif)",
        "JPEG Image File (*.jpg)",
        "JPEG Image File (*.jpeg)",
        "Bitmaps (*.bmp)",
        "Icons (*.ico)",
        "Enhanced Metafiles (*.emf)",
        "Metafiles (*.wmf)",
    };
    QStringList descriptions;
    // A description has parentheses of its own, so the cut is at the last " (": the first filter
    // loses "(*.gif *.jpg ...)" and keeps "(*.gif;*.jpg;...)".
    for (const QString& filter : kova::platform::pictureFileFilters())
        descriptions << filter.left(filter.lastIndexOf(QStringLiteral(" (")));
    EXPECT_EQ(descriptions.join(u'|').toStdString(), expected.join(u'|').toStdString());
    EXPECT_TRUE(kova::platform::pictureFileFilters().first().endsWith(
        QStringLiteral("(*.gif *.jpg *.jpeg *.bmp *.ico *.emf *.wmf)")));

    // Declared before the dialog, whose callback holds a reference to it, so it outlives the
    // dialog.
    QString previewed;
    kova::platform::PictureFileDialog dialog(nullptr, [&](const QString& name) {
        previewed = name;
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    });
    EXPECT_TRUE(dialog.selectedNameFilter().startsWith(QStringLiteral("All (*.gif;")))
        << dialog.selectedNameFilter().toStdString();
    dialog.setDirectory(QStringLiteral(KOVA_TEST_DATA "/pictures"));
    dialog.selectFile(pictures("tiny.jpg"));
    // The dialog is not shown here, so the signal that a user's choice would send is emitted by
    // hand.
    emit dialog.currentChanged(pictures("tiny.jpg"));
    EXPECT_EQ(previewed, pictures("tiny.jpg"));
    EXPECT_FALSE(dialog.previewPane()->pixmap().isNull());
    EXPECT_EQ(dialog.previewPane()->accessibleName(), QStringLiteral("Vista previa"));
}

// A name typed into the dialog is previewed as a chosen one is; a name of no file clears the pane.
TEST(PictureFileDialog, PreviewFollowsATypedName) {
    // Keys arrive one at a time and may cause several previews, so the test checks the last name
    // and not the number of calls.
    QStringList previewed;
    kova::platform::PictureFileDialog dialog(nullptr, [&](const QString& name) {
        previewed << name;
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    });
    dialog.setDirectory(QStringLiteral(KOVA_TEST_DATA "/pictures"));
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(name);
    QTest::keyClicks(name, QStringLiteral("tiny.jpg"));
    ASSERT_FALSE(previewed.isEmpty());
    // Canonical paths compare the files themselves, however each path is spelled.
    EXPECT_EQ(QFileInfo(previewed.last()).canonicalFilePath(),
              QFileInfo(pictures("tiny.jpg")).canonicalFilePath());
    EXPECT_FALSE(dialog.previewPane()->pixmap().isNull());

    QTest::keyClicks(name, QStringLiteral("x"));
    // The callback returns a red square for any name, so an empty pane must come from the dialog's
    // own handling of a name without a file.
    EXPECT_TRUE(dialog.previewPane()->pixmap().isNull()) << "tiny.jpgx is no file";
}

TEST_F(EditCommands, PictureDialogTakesATypedPathAndEnter) {
    type(QStringLiteral("a"));
    // The real dialog, answered by typing into its file-name field.
    Form1->dialogs.askPictureFileName = realPictureDialog;
    // Registered before the trigger, because the command does not return until the modal dialog
    // has closed.
    whenModalOpens([](QWidget* modal) {
        auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // A failed ASSERT returns from this lambda only, not from the test.
        ASSERT_TRUE(name);
        EXPECT_EQ(name->accessibleName(), QStringLiteral("Nombre de archivo"));
        name->setText(pictures("tiny.bmp"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    Form1->Imagen1->trigger();
    EXPECT_EQ(pictureCount(), 1);
}

} // namespace
