// TForm1: the document commands (save, load, print, printer set-up, clear), the close
// confirmation, the change notification, and the real dialogs behind them.
#include "editor/form1.h"

#include "editor/document_print_dialog.h"
#include "editor/error_report.h"
#include "platform/printing/document_print.h"
#include "platform/recovery/recovery_keeper.h"
#include "platform/richedit/rich_edit.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>

namespace {

// Qt shows a filter as "description (patterns)"; with the details hidden the list reads as
// the descriptions alone.
const QStringList DocumentFilters{
    QStringLiteral("Kovaline *.KOVA (*.KOVA)"),
    QStringLiteral("Archivos Ricos en Texto (*.RTF)"),
    QStringLiteral("Todos lo Archivos (*)"),
};

QFileDialog* documentDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QLatin1String(name));
    dialog->setAcceptMode(mode);
    dialog->setNameFilters(DocumentFilters);
    dialog->selectNameFilter(DocumentFilters.first());
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    return dialog;
}

QString askFileName(QFileDialog* dialog) {
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return dialog->selectedFiles().value(0);
}

constexpr char kPrintJobTitle[] = "Documento KOVA";

} // namespace

QFileDialog* TForm1::saveDialog() {
    // Made on first use (it is slow to build) and kept, so it proposes the last name chosen.
    if (!SaveDialog1) {
        SaveDialog1 = documentDialog(this, "SaveDialog1", QFileDialog::AcceptSave);
        SaveDialog1->setDefaultSuffix(QStringLiteral("KOVA"));
        // The save command asks about an existing file itself.
        SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
    }
    return SaveDialog1;
}

QFileDialog* TForm1::openDialog() {
    if (!OpenDialog1) {
        OpenDialog1 = documentDialog(this, "OpenDialog1", QFileDialog::AcceptOpen);
        // A typed name of a file that does not exist is accepted; the load then reports it.
        OpenDialog1->setFileMode(QFileDialog::AnyFile);
    }
    return OpenDialog1;
}

void TForm1::setDefaultDialogs() {
    dialogs.askSaveFileName = [this] { return askFileName(saveDialog()); };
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
