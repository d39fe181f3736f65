// SPDX-License-Identifier: GPL-2.0-or-later
// The document commands through the window: the unsaved-text flag and the caption after save,
// load, clear and close, the questions asked, the default error report and printing.
#include "editor_test_support.h"

#include "editor/error_report.h"
#include "editor/form1.h"
#include "platform/richedit/rich_edit.h"

#include "support/case_name.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace {

// Answers every dialog of the document commands and records what was asked.
class DocumentCommands : public WindowsTest {
protected:
    // The window asks its questions through the functions in Form1->dialogs. They are replaced
    // after the base set-up, and nothing in these tests then waits for a real box. The functions
    // hold this, so they read saveName, openName and answerYes at the time of the question, and a
    // test can change the answer between two commands.
    void SetUp() override {
        WindowsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        Form1->dialogs.askSaveFileName = [this] { return saveName; };
        Form1->dialogs.askOpenFileName = [this] { return openName; };
        Form1->dialogs.confirm = [this](const QString& question) {
            questions << question;
            return answerYes;
        };
        Form1->dialogs.reportError = [this](const QString& message) { errors << message; };
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    void save() { Form1->Action1->trigger(); }
    void load() { Form1->Action2->trigger(); }
    void clear() { Form1->Action18->trigger(); }
    // Puts the text at the end, whatever the cursor or selection was. insertPlainText() changes
    // the document as an edit does, which is what raises the unsaved-text flag.
    void type(const QString& text) {
        Form1->RichEdit2->setFocus();
        Form1->RichEdit2->moveCursor(QTextCursor::End);
        Form1->RichEdit2->insertPlainText(text);
    }

    QTemporaryDir dir;
    // An empty name stands for a cancelled dialog; the same holds for openName.
    QString saveName;
    QString openName;
    // No is the default, so a question that a test did not expect does not overwrite or clear
    // anything.
    bool answerYes = false;
    QStringList questions;
    QStringList errors;
};

// A file that cannot be opened gives empty bytes, so a check on its first bytes fails instead of
// the helper having to report an error.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST_F(DocumentCommands, AppendedLineSetsTheFlagAndSaveClearsItAndSetsTheCaption) {
    Form1->addReportLine("Det A = ");
    EXPECT_TRUE(Form1->unsavedText());
    saveName = path("informe.KOVA");
    save();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(questions.isEmpty());
    // The window's flag and the editor's Modified() are two separate states, and a successful save
    // has to clear both.
    EXPECT_FALSE(Form1->unsavedText());
    EXPECT_FALSE(Form1->RichEdit2->Modified());
    // The caption is "KOVA", three blanks and the full path. Without a file it is "KOVA" alone.
    EXPECT_EQ(Form1->windowTitle(), "KOVA   " + saveName);
    EXPECT_TRUE(fileBytes(saveName).startsWith("{\\rtf"));
}

TEST_F(DocumentCommands, CancelledSaveChangesNothing) {
    Form1->addReportLine("x");
    saveName.clear();
    save();
    EXPECT_TRUE(Form1->unsavedText());
    EXPECT_EQ(Form1->windowTitle(), "KOVA");
}

TEST_F(DocumentCommands, OverwriteIsAskedAndNoLeavesFileCaptionAndFlag) {
    saveName = path("viejo.KOVA");
    {
        // The inner scope closes the file, so its bytes are on disk before the save looks at it.
        QFile old(saveName);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("contenido anterior");
    }
    Form1->addReportLine("nuevo");
    answerYes = false;
    save();
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.first(), "OK para sobreescribir " + saveName);
    EXPECT_EQ(fileBytes(saveName), "contenido anterior");
    EXPECT_EQ(Form1->windowTitle(), "KOVA");
    EXPECT_TRUE(Form1->unsavedText());

    // The second save asks again, which makes two questions in all: the earlier "no" is not
    // remembered. With "yes" the old bytes give way to RTF, and flag and caption change just then.
    answerYes = true;
    save();
    EXPECT_EQ(questions.size(), 2);
    EXPECT_TRUE(fileBytes(saveName).startsWith("{\\rtf"));
    EXPECT_FALSE(Form1->unsavedText());
    EXPECT_EQ(Form1->windowTitle(), "KOVA   " + saveName);
}

TEST_F(DocumentCommands, FailedSaveIsReportedAndLeavesCaptionAndFlag) {
    Form1->addReportLine("x");
    // The folder "no/existe" was not created inside the temporary one, so the file cannot be
    // created and the save fails without depending on access rights.
    saveName = path("no/existe/informe.KOVA");
    save();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first(), "Cannot create file " + saveName);
    EXPECT_EQ(Form1->windowTitle(), "KOVA");
    EXPECT_TRUE(Form1->unsavedText());
    EXPECT_TRUE(Form1->RichEdit2->Modified());
}

TEST_F(DocumentCommands, LoadSetsTheCaptionAndLeavesTheFlagAlone) {
    const QString plain = QStringLiteral(KOVA_TEST_DATA "/editor/dos_lineas.txt");
    openName = plain;
    load();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(Form1->windowTitle(), "KOVA   " + plain);
    EXPECT_TRUE(Form1->RichEdit2->toPlainText().startsWith("Det A = "));
    // After a load the cursor stands at the start of the document.
    EXPECT_EQ(Form1->RichEdit2->textCursor().position(), 0);
    // The flag is set only by a change made before: clearing still asks after an edit.
    type("nota");
    ASSERT_TRUE(Form1->unsavedText());
    // Loading over an edited text neither asks nor lowers the flag. The one question counted at
    // the end therefore comes from clear(), which still finds the flag set.
    load();
    EXPECT_TRUE(Form1->unsavedText());
    clear();
    EXPECT_EQ(questions.size(), 1);
}

TEST_F(DocumentCommands, LoadOfAMissingFileIsReportedAndChangesNothing) {
    // Gives the failed load some text to lose, so that the check below shows the document was not
    // emptied before the file was opened.
    Form1->addReportLine("se queda");
    openName = path("no_existe.KOVA");
    load();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first(), "Cannot open file " + openName);
    EXPECT_EQ(Form1->windowTitle(), "KOVA");
    EXPECT_TRUE(Form1->RichEdit2->toPlainText().contains("se queda"));
}

// A file named on the command line, as a desktop passes it when a document is double-clicked.
TEST_F(DocumentCommands, FileGivenAtStartIsOpenedAsLeerArchivoOpensIt) {
    const QString plain = QStringLiteral(KOVA_TEST_DATA "/editor/dos_lineas.txt");
    Form1->openGivenFile(plain);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(Form1->windowTitle(), "KOVA   " + plain);
    EXPECT_TRUE(Form1->RichEdit2->toPlainText().startsWith("Det A = "));
    // Opening a file this way fills the document without counting as an edit, so closing right
    // afterwards has no reason to ask.
    EXPECT_FALSE(Form1->unsavedText());
    EXPECT_FALSE(Form1->RichEdit2->Modified());
}

TEST_F(DocumentCommands, MissingFileGivenAtStartIsReportedAndLeavesAnEmptyDocument) {
    const QString missing = path("no_existe.KOVA");
    Form1->openGivenFile(missing);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first(), "Cannot open file " + missing);
    EXPECT_EQ(Form1->windowTitle(), "KOVA");
    EXPECT_TRUE(Form1->RichEdit2->toPlainText().isEmpty());
    EXPECT_FALSE(Form1->unsavedText());
}

TEST_F(DocumentCommands, SaveThenLoadGivesTheDocumentBack) {
    Form1->addReportLine("[2 0 1]");
    Form1->addReportLine("Det A = ");
    Form1->addReportLine("18");
    const QString before = Form1->RichEdit2->toPlainText();
    saveName = path("vuelta.KOVA");
    save();
    // The document is emptied before loading so that the text found afterwards can have come just
    // from the file. The flag is already down after the save; the "yes" keeps this step from
    // depending on that.
    answerYes = true;
    clear();
    EXPECT_TRUE(Form1->RichEdit2->toPlainText().isEmpty());
    openName = saveName;
    load();
    EXPECT_EQ(Form1->RichEdit2->toPlainText(), before);
}

TEST_F(DocumentCommands, ClearAsksOnlyWhenTheFlagIsSetAndOnlyYesClears) {
    // An empty, unchanged document has nothing to lose. The answer is still "no" here, so a
    // question would also show up in the list.
    clear(); // empty and unchanged: no question
    EXPECT_TRUE(questions.isEmpty());

    type("apuntes");
    answerYes = false;
    clear();
    EXPECT_EQ(questions,
              QStringList{"El texto no a sido guardado desea borrarlo de todas formas?"});
    EXPECT_EQ(Form1->RichEdit2->toPlainText(), "apuntes");
    EXPECT_TRUE(Form1->unsavedText());

    answerYes = true;
    clear();
    EXPECT_TRUE(Form1->RichEdit2->toPlainText().isEmpty());
    EXPECT_FALSE(Form1->unsavedText());
    EXPECT_FALSE(Form1->RichEdit2->Modified());
    EXPECT_EQ(Form1->windowTitle(), "KOVA");
}

TEST_F(DocumentCommands, CloseAfterAnAppendAsksAndOnlyYesCloses) {
    showMainWindow();
    Form1->addReportLine("Det A = ");
    answerYes = false;
    // close() returns false when the window refuses the close event, which is how a "no" keeps it
    // open.
    EXPECT_FALSE(Form1->close());
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_EQ(questions, QStringList{"El texto no a sido guardado desea salir de todas formas?"});
    answerYes = true;
    EXPECT_TRUE(Form1->close());
    EXPECT_FALSE(Form1->isVisible());
}

TEST_F(DocumentCommands, CloseAfterASaveDoesNotAsk) {
    showMainWindow();
    Form1->addReportLine("Det A = ");
    saveName = path("guardado.KOVA");
    save();
    Form1->Salir1->trigger(); // the exit command closes the same way
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_FALSE(Form1->isVisible());
}

TEST_F(DocumentCommands, PrintingAnEmptyDocumentGivesOneBlankPageTitledDocumentoKova) {
    const QString pdf = path("impreso.pdf");
    // The function stands in for the print dialog and turns the printer to a PDF file, so the job
    // runs without a real printer and leaves something that can be inspected. Returning true means
    // the dialog was confirmed.
    Form1->dialogs.askPrint = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    Form1->Action3->trigger();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
    // pdfinfo reads the page count and the title out of the finished file. It is an outside
    // program, so the test needs it installed and fails if it has not ended within ten seconds.
    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(10000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    // The line break in the pattern ends the number, so 10 or 12 pages would not pass as 1.
    EXPECT_TRUE(out.contains(QRegularExpression("Pages:\\s+1\\n"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression("Title:\\s+Documento KOVA"))) << out.toStdString();
    EXPECT_FALSE(Form1->unsavedText());
}

// A print job that cannot start is reported in Spanish and changes nothing.
struct PrintFailureCase {
    const char* name;
    const char* outputFile; // "" is how Qt stands in for a missing printer
    const char* message;
};

void PrintTo(const PrintFailureCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintFailure : public DocumentCommands,
                     public ::testing::WithParamInterface<PrintFailureCase> {};

TEST_P(PrintFailure, IsReportedAndLeavesTheDocument) {
    const PrintFailureCase& c = GetParam();
    Form1->addReportLine("Det A = ");
    Form1->dialogs.askPrint = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The first character tells whether there is a name: an empty string stays empty, and
        // another is placed in the temporary folder. There "no_existe" does not exist, so a job to
        // "no_existe/impreso.pdf" cannot start.
        printer.setOutputFileName(*c.outputFile ? path(QString::fromUtf8(c.outputFile)) : "");
        return true;
    };
    takeQtWarnings();
    Form1->Imprimir1->trigger();
    EXPECT_EQ(errors, QStringList{QString::fromUtf8(c.message)});
    // addReportLine() ends its line, hence the line break after the text.
    EXPECT_EQ(Form1->RichEdit2->toPlainText(), "Det A = \n");
    EXPECT_TRUE(Form1->unsavedText());
}

const PrintFailureCase PrintFailureCases[] = {
    {"NoPrinterInstalled", "", "No hay ninguna impresora instalada"},
    {"PrinterRefusesTheJob", "no_existe/impreso.pdf",
     "La impresora no pudo empezar a imprimir el documento"},
};

INSTANTIATE_TEST_SUITE_P(Printers, PrintFailure, ::testing::ValuesIn(PrintFailureCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Printer set-up with no printer says so, as printing does, instead of offering a print dialog.
TEST_F(DocumentCommands, PrinterSetUpWithNoPrinterSaysSo) {
    // PDF output without a file name puts the window's printer into the state that counts as
    // having no printer, whatever is installed on the machine.
    Form1->printer().setOutputFormat(QPrinter::PdfFormat);
    Form1->printer().setOutputFileName(QString());
    bool asked = false;
    // The assignment records the call and its value, true, is returned as the confirmation.
    Form1->dialogs.askPrinterSetup = [&](QPrinter&) { return asked = true; };
    Form1->SelecionarImpresora1->trigger();
    EXPECT_EQ(errors, QStringList{"No hay ninguna impresora instalada"});
    EXPECT_FALSE(asked) << "no dialog";

    // With a file name the same command has to reach the dialog. This shows that the first half
    // was stopped by the missing printer and not by something else.
    Form1->printer().setOutputFileName(path("impreso.pdf")); // a printer a test can use
    errors.clear();
    Form1->SelecionarImpresora1->trigger();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(asked);
}

TEST_F(DocumentCommands, CancelledPrintPrintsNothing) {
    Form1->dialogs.askPrint = [](QPrinter&) { return false; };
    Form1->Action3->trigger();
    EXPECT_TRUE(errors.isEmpty());
}

// ---- export as PDF and ODT ----

struct ExportCase {
    const char* name;
    // A pointer to the member and not to the action, because the table of cases is built before
    // the window exists. exportDocument() applies it to Form1 when the test runs.
    QAction* TForm1::*entry;
    const char* suffix;
    // "%PDF" opens a PDF file. An ODT file is a zip package, and those begin with "PK".
    const char* firstBytes; // of the file format
};

void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.name;
}

class Export : public DocumentCommands, public ::testing::WithParamInterface<ExportCase> {
protected:
    // The base set-up runs first because it installs the other answers; this one adds the export
    // name. The proposed name is recorded before the answer is given, and an empty exportName
    // cancels.
    void SetUp() override {
        DocumentCommands::SetUp();
        Form1->dialogs.askExportFileName = [this](const QString& proposedName) {
            proposals << proposedName;
            return exportName;
        };
    }
    QString suffix() const { return QLatin1String(GetParam().suffix); }
    void exportDocument() { (Form1->*GetParam().entry)->trigger(); }

    QString exportName;
    QStringList proposals;
};

// The export writes a copy: the document keeps its text, its unsaved state and its file name.
TEST_P(Export, WritesTheFileAndLeavesTheDocumentItsFlagsAndItsName) {
    Form1->addReportLine("Det A = ");
    saveName = path("informe.KOVA");
    save();
    // Typed after the save, so the document has a file name and unsaved text at once. An export
    // that cleared the flag or took over the name would then be caught.
    type("nota sin guardar");
    const QString text = Form1->RichEdit2->toPlainText();
    exportName = path("copia." + suffix());
    exportDocument();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
    EXPECT_TRUE(questions.isEmpty());
    // The proposal keeps the document's folder and base name and changes the extension, so
    // "informe.KOVA" gives "informe.pdf" or "informe.odt".
    EXPECT_EQ(proposals, QStringList{path("informe." + suffix())});
    EXPECT_TRUE(fileBytes(exportName).startsWith(GetParam().firstBytes));
    EXPECT_EQ(Form1->RichEdit2->toPlainText(), text);
    EXPECT_TRUE(Form1->unsavedText());
    EXPECT_TRUE(Form1->RichEdit2->Modified());
    EXPECT_EQ(Form1->windowTitle(), "KOVA   " + saveName);
    EXPECT_EQ(Form1->documentFileName(), saveName);

    // Saved and unchanged, it stays so.
    answerYes = true;
    // The file exists from the first save, so this one asks before overwriting and needs the
    // "yes".
    save();
    questions.clear();
    // With the earlier copy removed, the file found after the second export must have been written
    // by it.
    QFile::remove(exportName);
    exportDocument();
    EXPECT_TRUE(QFile::exists(exportName));
    EXPECT_FALSE(Form1->unsavedText());
    EXPECT_FALSE(Form1->RichEdit2->Modified());
    EXPECT_EQ(Form1->documentFileName(), saveName);
}

TEST_P(Export, AsksBeforeOverwritingAndNoLeavesTheFile) {
    Form1->addReportLine("Det A = ");
    exportName = path("viejo." + suffix());
    {
        QFile old(exportName);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("contenido anterior");
    }
    answerYes = false;
    // The first attempt is refused and the second accepted on the same file. That shows both that
    // "no" keeps the old bytes and that "yes" replaces them with the format's own.
    exportDocument();
    EXPECT_EQ(questions, QStringList{"OK para sobreescribir " + exportName});
    EXPECT_EQ(fileBytes(exportName), "contenido anterior");
    answerYes = true;
    exportDocument();
    EXPECT_TRUE(fileBytes(exportName).startsWith(GetParam().firstBytes));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(", ").toStdString();
}

TEST_P(Export, OfAnUnnamedDocumentProposesDocumentoAndCancelWritesNothing) {
    Form1->addReportLine("Det A = ");
    exportName.clear();
    exportDocument();
    EXPECT_EQ(proposals, QStringList{"Documento." + suffix()});
    EXPECT_TRUE(errors.isEmpty());
    // The whole folder is checked, not one name, so a file left under another name would be
    // noticed as well.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_P(Export, FailureIsReportedInSpanishAndChangesNothing) {
    Form1->addReportLine("Det A = ");
    exportName = path("no/existe/informe." + suffix());
    exportDocument();
    // The message gives the full path and then the reason after the colon.
    EXPECT_EQ(errors,
              QStringList{"No se pudo exportar " + exportName + ": no se puede crear el archivo"});
    EXPECT_TRUE(Form1->unsavedText());
    EXPECT_EQ(Form1->windowTitle(), "KOVA");
}

const ExportCase ExportCases[] = {
    {"Pdf", &TForm1::ExportarPDF1, "pdf", "%PDF"},
    {"Odt", &TForm1::ExportarODT1, "odt", "PK"},
};

INSTANTIATE_TEST_SUITE_P(Formats, Export, ::testing::ValuesIn(ExportCases), kova::test::CaseName());

// Assistive technology finds both entries by their names after "Imprimir" in "Archivo", and the
// keyboard reaches them: Alt+A opens the menu, the arrow keys go down to them, Enter runs them.
TEST_F(DocumentCommands, ExportEntriesAreNamedAndReachedByKeys) {
    showMainWindow();
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(Form1->Archivo1);
    ASSERT_NE(menu, nullptr);
    QStringList names;
    // Separators are children of the menu too, but have no name to read out, so they are left out
    // of the comparison.
    for (int i = 0; i < menu->childCount(); ++i)
        if (menu->child(i)->role() != QAccessible::Separator)
            names << menu->child(i)->text(QAccessible::Name);
    EXPECT_EQ(names, (QStringList{"Guardar Archivo", "Leer Archivo", "Imprimir",
                                  "Exportar como PDF…", "Exportar como ODT…", "Salir"}));

    // Opening the menu by keyboard already puts the first entry under the cursor. Three steps down
    // from "Guardar Archivo" reach "Exportar como PDF…" and four reach the ODT entry; a new entry
    // above them changes these counts.
    const std::pair<int, const char*> steps[] = {{3, "Documento.pdf"}, {4, "Documento.odt"}};
    for (const auto& [downs, proposed] : steps) {
        QStringList asked;
        Form1->dialogs.askExportFileName = [&](const QString& proposedName) {
            // An empty name cancels the export. The recorded proposal is enough to tell which
            // entry ran, and no file is written.
            asked << proposedName;
            return QString();
        };
        Form1->RichEdit2->setFocus();
        QTest::keyClick(Form1->RichEdit2, Qt::Key_A, Qt::AltModifier);
        QApplication::processEvents(); // the menu bar opens its menu from the event loop
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The arrow keys below are sent to this menu, so the test stops here if another menu, or
        // none, has opened.
        ASSERT_EQ(open, Form1->Archivo1);
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(open, Qt::Key_Down);
        QTest::keyClick(open, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(asked, QStringList{QLatin1String(proposed)});
        // The menu has to be closed again before the next round opens it with Alt+A.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

// ---- the real dialogs, answered as a user would ----

using RealDialogs = WindowsTest;

QAbstractButton* buttonOf(QMessageBox* box, QMessageBox::StandardButton which) {
    return box->button(which);
}

TEST_F(RealDialogs, SaveDialogAddsKovaAndConfirmationBoxSaysSpanish) {
    showMainWindow();
    QTemporaryDir dir;
    Form1->addReportLine("Det A = ");
    QString filters;
    // Armed before trigger(), which does not return while the dialog is open. The assertion inside
    // leaves just the callback, not the test.
    whenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters().join("|");
        dialog->setDirectory(dir.path());
        // The name is given without an extension, so the ".KOVA" of the saved file has to come
        // from the dialog.
        dialog->selectFile("informe");
        // accept() is protected in QFileDialog but public in QDialog. As it is virtual, the call
        // through the base still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    });
    Form1->Action1->trigger();
    const QString saved = dir.filePath("informe.KOVA");
    EXPECT_TRUE(QFile::exists(saved));
    EXPECT_EQ(Form1->windowTitle(), "KOVA   " + saved);
    EXPECT_EQ(filters,
              "Kovaline *.KOVA (*.KOVA)|Archivos Ricos en Texto (*.RTF)|Todos lo Archivos (*)");

    // Again over the same name: our own question, answered "No" in the real box.
    Form1->addReportLine("más");
    QString question;
    QStringList buttons;
    whenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(saved);
        // The confirmation box opens while accept() is still running, so its answer has to be
        // armed inside the first callback, before accept() is called.
        whenModalOpens([&](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(message, nullptr);
            question = message->text();
            for (QAbstractButton* button : message->buttons())
                buttons << button->text();
            buttonOf(message, QMessageBox::No)->click();
        });
        static_cast<QDialog*>(dialog)->accept();
    });
    Form1->Action1->trigger();
    EXPECT_EQ(question, "OK para sobreescribir " + saved);
    // The order of buttons in a message box depends on the platform, so the texts are sorted
    // before they are compared. The "&" marks the keyboard shortcut and is part of the text.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"&No", "&Sí", "Cancelar"}));
    EXPECT_TRUE(Form1->unsavedText());
}

// The export dialog is built as the save dialog is: one filter of the format, the document's
// name proposed with its extension, named for assistive technology.
TEST_F(RealDialogs, ExportDialogProposesTheDocumentsNameAsPdf) {
    showMainWindow();
    QTemporaryDir dir;
    Form1->addReportLine("Det A = ");
    QString filters, title, accessible, proposed;
    whenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters().join("|");
        title = dialog->windowTitle();
        accessible = QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Name);
        // "fileNameEdit" is the object name of the line edit in Qt's own file dialog. It is read
        // before selectFile() replaces the proposal, and if it is not found the text stays empty
        // and the comparison below fails.
        if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
            proposed = name->text();
        dialog->setDirectory(dir.path());
        dialog->selectFile("informe");
        static_cast<QDialog*>(dialog)->accept();
    });
    Form1->ExportarPDF1->trigger();
    EXPECT_EQ(filters, "Documento PDF (*.pdf)");
    EXPECT_EQ(title, "Exportar como PDF");
    EXPECT_EQ(accessible, "Exportar como PDF");
    EXPECT_EQ(proposed, "Documento.pdf");
    EXPECT_TRUE(fileBytes(dir.filePath("informe.pdf")).startsWith("%PDF"));
    // The caption has no file name and the flag stays up, since an export does not count as saving
    // the document.
    EXPECT_EQ(Form1->windowTitle(), "KOVA");
    EXPECT_TRUE(Form1->unsavedText());
}

TEST_F(RealDialogs, DefaultErrorReportShowsKovalineErrorIconAndFullStop) {
    showMainWindow();
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTemporaryDir dir;
    const QString missing = dir.filePath("no_existe.KOVA");
    whenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(missing);
        // The error box appears after the file dialog has been accepted and the load has failed,
        // so its answer is armed before accept().
        whenModalOpens([&](QWidget* box) {
            auto* message = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(message, nullptr);
            title = message->windowTitle();
            text = message->text();
            icon = message->icon();
            message->button(QMessageBox::Ok)->click();
        });
        static_cast<QDialog*>(dialog)->accept();
    });
    Form1->Action2->trigger();
    EXPECT_EQ(title, "Kovaline");
    // The box adds a full stop after the path, which the message itself does not have.
    EXPECT_EQ(text, "Cannot open file " + missing + ".");
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST_F(RealDialogs, PrintAndPrinterSetUpDialogsOpenAndCancelQuietly) {
    showMainWindow();
    for (QAction* command : {Form1->Action3, Form1->Action6}) {
        QString shown;
        whenModalOpens([&](QWidget* modal) {
            // The object name shows that the callback met a dialog. If none opened, the text stays
            // empty and the check below fails.
            shown = modal->objectName();
            static_cast<QDialog*>(modal)->reject();
        });
        // Drops the warnings collected so far, so that the later call returns just those that this
        // command caused.
        takeQtWarnings();
        command->trigger();
        EXPECT_FALSE(shown.isEmpty());
        const QStringList warned = takeQtWarnings();
        EXPECT_TRUE(warned.isEmpty()) << warned.join("\n").toStdString();
    }
    EXPECT_FALSE(Form1->unsavedText());
}

// Clicks the default button of `dialog`, as a user clicks "Imprimir" or "Aceptar".
void clickDefaultButton(QWidget* dialog) {
    // The button is found by being the default one and visible, so the same helper serves dialogs
    // whose buttons carry different labels.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
}

// With no printer installed, "Imprimir" in the print dialog reports it in Spanish, also after
// the printer set-up command, which reports it in the same words.
class PrintWithNoPrinter : public WindowsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PrintWithNoPrinter, IsReportedInSpanish) {
    // The test confirms a real print dialog, so on a machine with a printer it would send a page
    // to it.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed; this would print on it";
    showMainWindow();
    // With the parameter true the printer set-up command runs first, so that printing is also
    // tested after that command has met the missing printer.
    if (GetParam()) {
        QString setUp;
        whenModalOpens([&](QWidget* box) {
            if (auto* message = qobject_cast<QMessageBox*>(box))
                setUp = message->windowTitle() + ": " + message->text();
            clickDefaultButton(box);
        });
        Form1->SelecionarImpresora1->trigger();
        // The set-up report must be gone before the next callback is armed, or that callback could
        // meet this box instead of the print dialog.
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(setUp, "Kovaline: No hay ninguna impresora instalada.");
    }
    takeQtWarnings();
    QString report;
    whenModalOpens([&](QWidget* dialog) {
        // The report opens from the click on the print dialog's button, so its answer is armed
        // before that click.
        whenModalOpens([&](QWidget* box) {
            if (auto* message = qobject_cast<QMessageBox*>(box)) {
                report = message->windowTitle() + ": " + message->text();
                message->button(QMessageBox::Ok)->click();
            } else {
                // A different dialog is dismissed so that the command can return. The report then
                // stays empty and the comparison fails.
                static_cast<QDialog*>(box)->reject();
            }
        });
        clickDefaultButton(dialog);
    });
    Form1->SpeedButton6->click();
    EXPECT_EQ(report, "Kovaline: No hay ninguna impresora instalada.");
    const QStringList warned = takeQtWarnings();
    EXPECT_FALSE(warned.join("\n").contains("setPrinterName")) << warned.join("\n").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Printing, PrintWithNoPrinter, ::testing::Values(false, true),
                         [](const auto& testInfo) {
                             return std::string(testInfo.param ? "AfterPrinterSetUp" : "Alone");
                         });

// The print and printer set-up dialogs offer no page range, no page set, no selection and no
// printing to a file, also under "Opciones >>".
class PrintDialogChoices : public WindowsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PrintDialogChoices, OfferNoPagesAndNoFile) {
    showMainWindow();
    // The action is found by its object name, so the parameters can be plain strings that also
    // name the tests.
    QAction* command = Form1->findChild<QAction*>(QLatin1String(GetParam()));
    ASSERT_NE(command, nullptr);
    QStringList offered;
    bool opened = false;
    whenModalOpens([&](QWidget* dialog) {
        opened = true;
        // The further choices are folded away behind a button whose text contains ">>". It is
        // pressed first, since choices still folded away would not count as visible and the checks
        // would pass without having seen them.
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->isVisible() && button->text().contains(">>"))
                QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        // These are object names inside Qt's own print dialogs. One that is absent counts as not
        // offered; one that exists counts just when it is shown within the dialog.
        for (const char* name :
             {"gbPrintRange", "printRange", "from", "to", "pagesRadioButton", "pagesLineEdit",
              "pageSetCombo", "printSelection", "printCurrentPage"})
            if (auto* widget = dialog->findChild<QWidget*>(QLatin1String(name));
                widget && widget->isVisibleTo(dialog))
                offered << QLatin1String(name);
        // Printing to a file is offered as an entry in a list of printers, so the entries of the
        // visible boxes are searched for "PDF".
        for (QComboBox* box : dialog->findChildren<QComboBox*>())
            for (int i = 0; i < box->count(); ++i)
                if (box->isVisibleTo(dialog) && box->itemText(i).contains("PDF"))
                    offered << box->itemText(i);
        static_cast<QDialog*>(dialog)->reject();
    });
    command->trigger();
    // An empty list of offers would also result if no dialog had opened, so the opening is checked
    // first.
    EXPECT_TRUE(opened);
    EXPECT_TRUE(offered.isEmpty()) << offered.join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, PrintDialogChoices,
                         ::testing::Values("Imprimir1", "SelecionarImpresora1"),
                         [](const auto& testInfo) { return std::string(testInfo.param); });

struct ErrorTextCase {
    const char* name;
    const char* message;
    const char* shown;
};

class ErrorReportText : public ::testing::TestWithParam<ErrorTextCase> {};

TEST_P(ErrorReportText, AddsAFullStopUnlessThereIsOne) {
    EXPECT_EQ(kova::ui::errorReportText(QString::fromUtf8(GetParam().message)),
              QString::fromUtf8(GetParam().shown));
}

// Just a full stop at the very end counts. The dot inside "a.KOVA" does not prevent one from being
// added, and neither does a question mark, so "¿Qué?" becomes "¿Qué?.".
const ErrorTextCase ErrorTextCases[] = {
    {"NoStop", "Failed to Load Stream", "Failed to Load Stream."},
    {"EndsInPath", "Cannot open file /tmp/a.KOVA", "Cannot open file /tmp/a.KOVA."},
    {"AlreadyStopped", "Impresora no disponible.", "Impresora no disponible."},
    {"EndsInQuestion", "¿Qué?", "¿Qué?."},
};

INSTANTIATE_TEST_SUITE_P(Messages, ErrorReportText, ::testing::ValuesIn(ErrorTextCases),
                         kova::test::CaseName());

TEST(ErrorReport, EveryStandardErrorGoesToTheReportWithItsMessage) {
    QStringList reported;
    const auto report = [&](const QString& message) { reported << message; };
    // Three runs but two reports: the document error and a plain std::runtime_error both arrive
    // with their own message, and a function that does not throw adds nothing. Since the test goes
    // on after each run, the exceptions are also shown to stop inside runReportingErrors().
    kova::ui::runReportingErrors(
        [] { throw kova::platform::DocumentError("Failed to Save Stream"); }, report);
    kova::ui::runReportingErrors([] { throw std::runtime_error("sin impresora"); }, report);
    kova::ui::runReportingErrors([] {}, report);
    EXPECT_EQ(reported, (QStringList{"Failed to Save Stream", "sin impresora"}));
}

} // namespace
