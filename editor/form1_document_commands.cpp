// SPDX-License-Identifier: GPL-2.0-or-later
// TForm1: the document commands (save, load, print, printer set-up, export, clear), the close
// confirmation, the change notification, and the real dialogs behind them.
#include "editor/form1.h"

#include "editor/document_print_dialog.h"
#include "editor/error_report.h"
#include "platform/files/document_export.h"
#include "platform/printing/document_print.h"
#include "platform/recovery/recovery_keeper.h"
#include "platform/richedit/rich_edit.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

namespace {

// Qt shows a filter as "description (patterns)"; with the details hidden the list reads as
// the descriptions alone.
const QStringList DocumentFilters{
    QStringLiteral("Kovaline *.KOVA (*.KOVA)"),
    QStringLiteral("Archivos Ricos en Texto (*.RTF)"),
    QStringLiteral("Todos lo Archivos (*)"),
};

QFileDialog* documentDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode,
                            const QStringList& filters) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QLatin1String(name));
    dialog->setAcceptMode(mode);
    dialog->setNameFilters(filters);
    dialog->selectNameFilter(filters.first());
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    return dialog;
}

QString askFileName(QFileDialog* dialog) {
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return dialog->selectedFiles().value(0);
}

// The export dialog's one filter, by the format's suffix.
QString exportFilter(const QString& suffix) {
    return QStringLiteral("Documento %1 (*.%2)").arg(suffix.toUpper(), suffix);
}

constexpr char kPrintJobTitle[] = "Documento KOVA";

} // namespace

QFileDialog* TForm1::saveDialog() {
    // Made on first use (it is slow to build) and kept, so it proposes the last name chosen.
    if (!SaveDialog1) {
        SaveDialog1 = documentDialog(this, "SaveDialog1", QFileDialog::AcceptSave, DocumentFilters);
        SaveDialog1->setDefaultSuffix(QStringLiteral("KOVA"));
        // The save command asks about an existing file itself.
        SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
    }
    return SaveDialog1;
}

QFileDialog* TForm1::openDialog() {
    if (!OpenDialog1) {
        OpenDialog1 = documentDialog(this, "OpenDialog1", QFileDialog::AcceptOpen, DocumentFilters);
        // A typed name of a file that does not exist is accepted; the load then reports it.
        OpenDialog1->setFileMode(QFileDialog::AnyFile);
    }
    return OpenDialog1;
}

void TForm1::setDefaultDialogs() {
    dialogs.askSaveFileName = [this] { return askFileName(saveDialog()); };
    dialogs.askExportFileName = [this](const QString& proposedName) {
        // Built as the save dialog is, anew each time so that it proposes the document's name.
        const QString suffix = QFileInfo(proposedName).suffix().toLower();
        std::unique_ptr<QFileDialog> dialog(
            documentDialog(this, "ExportDialog1", QFileDialog::AcceptSave, {exportFilter(suffix)}));
        const QString title = QStringLiteral("Exportar como %1").arg(suffix.toUpper());
        dialog->setWindowTitle(title);
        dialog->setAccessibleName(title);
        dialog->setDefaultSuffix(suffix);
        // The export asks about an existing file itself, as saving does.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectFile(proposedName);
        return askFileName(dialog.get());
    };
    dialogs.askOpenFileName = [this] { return askFileName(openDialog()); };
    dialogs.confirm = [this](const QString& question) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmar"), question,
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
        box.setObjectName(QStringLiteral("ConfirmationBox"));
        return box.exec() == QMessageBox::Yes;
    };
    dialogs.askPrint = [this](QPrinter& printer) {
        DocumentPrintDialog dialog(&printer, this);
        dialog.setObjectName(QStringLiteral("PrintDialog1"));
        return dialog.exec() == QDialog::Accepted;
    };
    dialogs.askPrinterSetup = [this](QPrinter& printer) {
        if (printer.outputFormat() == QPrinter::NativeFormat) {
            QPageSetupDialog dialog(&printer, this);
            dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
            return dialog.exec() == QDialog::Accepted;
        }
        // Without a printer of the system Qt's page set-up refuses to open; its print dialog
        // holds the same choices (printer, paper, orientation) and prints nothing itself.
        DocumentPrintDialog dialog(&printer, this);
        dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
        dialog.setWindowTitle(QStringLiteral("Configuración de la Impresora"));
        return dialog.exec() == QDialog::Accepted;
    };
    dialogs.reportError = [this](const QString& message) {
        kova::ui::showErrorReport(this, message);
    };
}

void TForm1::Action1Execute(QObject*) {
    const QString fileName = dialogs.askSaveFileName();
    if (fileName.isEmpty())
        return;
    if (QFileInfo::exists(fileName) &&
        !dialogs.confirm(QStringLiteral("OK para sobreescribir %1").arg(fileName)))
        return;
    RichEdit2->Lines.SaveToFile(fileName);
    setWindowTitle(QStringLiteral("KOVA   ") + fileName);
    documentFileName_ = fileName;
    RichEdit2->setModified(false);
    unsavedText_ = false;
    if (recovery_) {
        recovery_->setDocumentName(fileName);
        recovery_->discardCopy();
    }
}

void TForm1::Action2Execute(QObject*) {
    const QString fileName = dialogs.askOpenFileName();
    if (fileName.isEmpty())
        return;
    loadDocument(fileName);
}

void TForm1::loadDocument(const QString& fileName) {
    RichEdit2->Lines.LoadFromFile(fileName);
    setWindowTitle(QStringLiteral("KOVA   ") + fileName);
    documentFileName_ = fileName;
    if (recovery_)
        recovery_->setDocumentName(fileName);
}

void TForm1::openGivenFile(const QString& fileName) {
    runCommand([&] { loadDocument(fileName); });
}

void TForm1::Action3Execute(QObject*) {
    if (!dialogs.askPrint(printer()))
        return;
    RichEdit2->Print(QLatin1String(kPrintJobTitle), printer());
}

void TForm1::ExportarPDF1Click(QObject*) {
    exportDocument(QStringLiteral("pdf"), [](const QTextDocument& document, const QString& file) {
        kova::platform::exportPdf(document, file, QLatin1String(kPrintJobTitle));
    });
}

void TForm1::ExportarODT1Click(QObject*) {
    exportDocument(QStringLiteral("odt"), &kova::platform::exportOdt);
}

void TForm1::exportDocument(
    const QString& suffix, const std::function<void(const QTextDocument&, const QString&)>& write) {
    const QString fileName =
        dialogs.askExportFileName(kova::platform::exportFileName(documentFileName_, suffix));
    if (fileName.isEmpty())
        return;
    if (QFileInfo::exists(fileName) &&
        !dialogs.confirm(QStringLiteral("OK para sobreescribir %1").arg(fileName)))
        return;
    write(*RichEdit2->document(), fileName);
}

void TForm1::Action6Execute(QObject*) {
    // Nothing to set up without a printer: the user hears so, as when printing.
    kova::platform::requirePrinter(printer());
    dialogs.askPrinterSetup(printer());
}

void TForm1::Action18Execute(QObject*) {
    if (unsavedText_ && !dialogs.confirm(QStringLiteral(
                            "El texto no a sido guardado desea borrarlo de todas formas?")))
        return;
    RichEdit2->Clear();
    unsavedText_ = false;
    if (recovery_)
        recovery_->discardCopy();
}

void TForm1::FormClose(QObject*, TCloseAction& action) {
    if (unsavedText_ && !dialogs.confirm(QStringLiteral(
                            "El texto no a sido guardado desea salir de todas formas?")))
        action = TCloseAction::None;
}

void TForm1::RichEdit2Change(QObject*) {
    if (RichEdit2->Modified())
        unsavedText_ = true;
    if (unsavedText_ && recovery_)
        recovery_->documentChanged();
}

// Entering the editor does nothing of its own; the handler keeps the event's wiring in one place.
void TForm1::RichEdit2Enter(QObject*) {}
