// SPDX-License-Identifier: GPL-2.0-or-later
// TForm1: the main window. A header with the "KOVA" button and the busy indicator, two tool
// rows, the document editor RichEdit2, a status bar with a clock, the main menu, the editor's
// context menu and the actions behind them; the document commands (save, load, print, export,
// clear, close confirmation) and the determinant and Cramer commands started from the matrix
// window.
#pragma once

#include "matrix_window/main_window_link.h"
#include "platform/widgets/insert_object_dialog.h"
#include "platform/widgets/object_properties_dialog.h"
#include "platform/widgets/window_instance.h"

#include <QColor>
#include <QFont>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QButtonGroup;
class QComboBox;
class QFileDialog;
class QFrame;
class QLabel;
class QMenu;
class QPrinter;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
class ShortcutRouter;
class SizeSpinBox;

class QTextDocument;

namespace kova::platform {
class BusyAnimation;
class RecoveryKeeper;
class CalculatorDialog;
class CoolBarRows;
class FontNameBox;
class FindDialog;
class PictureFileDialog;
class RichEdit;
enum class ObjectVerb;
} // namespace kova::platform

// What a window's close handler may decide: stay open, hide, be destroyed, or go to the task bar.
enum class TCloseAction { None, Hide, Free, Minimize };

// Every dialog the document commands show, as replaceable functions: the defaults show the real
// dialogs; tests put answers in their place and drive the same command code.
struct DocumentDialogs {
    std::function<QString()> askSaveFileName;                // SaveDialog1; empty when cancelled
    std::function<QString()> askOpenFileName;                // OpenDialog1; empty when cancelled
    std::function<bool(const QString& question)> confirm;    // Yes / No / Cancel; true only for Yes
    std::function<bool(QPrinter& printer)> askPrint;         // PrintDialog1; true on OK
    std::function<bool(QPrinter& printer)> askPrinterSetup;  // PrinterSetupDialog1; true on OK
    std::function<void(const QString& message)> reportError; // the default error report
    std::function<QString()> askPictureFileName;             // OpenPictureDialog1; empty: cancel
    // ExportDialog1 for the proposed name's format (.pdf or .odt); empty when cancelled.
    std::function<QString(const QString& proposedName)> askExportFileName;
};

// The dialogs and desktop look-ups of the object commands, replaceable like DocumentDialogs.
struct ObjectDialogs {
    // The insert-object dialog offering these new types; nullopt when cancelled.
    std::function<std::optional<kova::platform::InsertObjectRequest>(const QStringList& types)>
        askInsertObject;
    // The object-properties dialog; the view page's choice, nullopt when cancelled.
    std::function<std::optional<kova::platform::ObjectViewChoice>(
        const kova::platform::ObjectPropertiesData& object,
        const kova::platform::ObjectLinkActions& linkActions)>
        askObjectProperties;
    // Where to save a copy of an embedded file; empty when cancelled.
    std::function<QString(const QString& fileName)> askSaveObjectCopy;
    // Whether the desktop has a program for a mime type.
    std::function<bool(const QString& mimeType)> hasProgram;
};

class TForm1 : public QMainWindow, public MainWindowLink {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // MainWindowLink
    void Work(bool on) override;
    void addReportLine(const QString& line) override;
    void holdReportLines() override;
    void releaseReportLines() override;
    void runDeterminantGridCommand(kova::DeterminantGridCommand command, QObject* sender) override;
    void runCalculator() override;

    DocumentDialogs dialogs;
    ObjectDialogs objectDialogs;
    bool unsavedText() const { return unsavedText_; }
    QPrinter& printer(); // the printer the program prints on; made on first use
    // The file the document was last saved to or loaded from; empty before either.
    QString documentFileName() const { return documentFileName_; }
    // Lets the keys of the menus work in another window of the program as well (the matrix
    // window): Ctrl+C, Ctrl+V and Ctrl+Z there act on the document, Ctrl+X exits, Ctrl+F finds;
    // except in `ownKeys` (the grids), whose focused widget keeps the keys it handles itself.
    void routeShortcutsFrom(QWidget* window, const QList<QWidget*>& ownKeys = {});
    // Runs a command; an error it does not handle itself goes to the default error report.
    void runCommand(const std::function<void()>& command);
    // A file named on the command line (a desktop opening a document): loaded as "&Leer Archivo"
    // loads the file the user picks, with the same caption, flags and failure messages.
    void openGivenFile(const QString& fileName);
    // The keeper of the recovery copy; start-up attaches one (tests may), the window owns it.
    void setRecovery(kova::platform::RecoveryKeeper* keeper);
    kova::platform::RecoveryKeeper* recovery() const { return recovery_; }
    // A recovered copy becomes the document, unsaved; the caption says "(recuperado)".
    void showRecoveredDocument(std::unique_ptr<QTextDocument> document, const QString& fileName);

    // Header
    QFrame* Panel1;             // everything above the status bar
    QFrame* Panel3;             // the header
    QFrame* Panel2;             // frame of the logo
    QLabel* Image1;             // the institution's logo; double-click opens the credits window
    QLabel* Label1;             // first half of the institution's name
    QLabel* Label2;             // second half of the institution's name
    QToolButton* SpeedButton21; // "KOVA": opens the matrix window
    QLabel* Label5;             // text of the busy indicator
    kova::platform::BusyAnimation* Animate1; // picture of the busy indicator

    // Tool rows and editor
    QFrame* Panel4;
    QFrame* Panel11;
    QWidget* CoolBar1;   // both tool rows; shown and hidden together
    QToolBar* CoolBand1; // band 1, holds Panel6; dragged by its grip
    QToolBar* CoolBand2; // band 2, holds Panel10
    QWidget* Panel6;     // first row: file buttons and character format boxes
    QWidget* Panel10;    // second row: clear, find, undo, clipboard, styles, calculator, alignment
    QToolButton* SpeedButton4; // save
    QToolButton* SpeedButton5; // load
    QToolButton* SpeedButton6; // print
    kova::platform::FontNameBox* FontComboBox1;
    SizeSpinBox* RxSpinEdit1;
    QComboBox* ColorComboBox1;
    QToolButton* SpeedButton2;           // clear the document
    QToolButton* SpeedButton29;          // find
    QToolButton* SpeedButton30;          // undo
    QToolButton* SpeedButton26;          // cut
    QToolButton* SpeedButton27;          // copy
    QToolButton* SpeedButton28;          // paste
    QToolButton* SpeedButton33;          // bold (toggle)
    QToolButton* SpeedButton34;          // italic (toggle)
    QToolButton* SpeedButton35;          // underline (toggle)
    QToolButton* SpeedButton8;           // bullets (toggle)
    QToolButton* SpeedButton7;           // calculator
    QToolButton* SpeedButton22;          // align left (group 5)
    QToolButton* SpeedButton24;          // centre (group 5)
    QToolButton* SpeedButton25;          // align right (group 5)
    QButtonGroup* AlignmentGroup;        // group 5: exactly one of the three down
    kova::platform::RichEdit* RichEdit2; // the document

    // Status bar
    QStatusBar* StatusBar1;
    QLabel* StatusPanel0; // authorship notice
    QLabel* StatusPanel1; // the clock
    QTimer* Timer1;

    // Actions (ActionList1)
    QObject* ActionList1;
    QAction* Action1;  // save
    QAction* Action2;  // load
    QAction* Action3;  // print
    QAction* Action4;  // exit
    QAction* Action5;  // font dialog
    QAction* Action6;  // printer set-up
    QAction* Action7;  // credits window
    QAction* Action15; // cut
    QAction* Action16; // copy
    QAction* Action17; // paste
    QAction* Action18; // clear the document
    QAction* Action19; // find
    QAction* Action20; // undo

    // Main menu (MainMenu1)
    QMenu* Archivo1;
    QAction* GuardarArchivo1;
    QAction* LeerArchivo1;
    QAction* N4;
    QAction* Imprimir1;
    QAction* ExportarPDF1;
    QAction* ExportarODT1;
    QAction* N2;
    QAction* Salir1;
    QMenu* Edicin1;
    QAction* Buscar1;
    QAction* Cortar2;
    QAction* Copiar1;
    QAction* Pegar2;
    QAction* Deshacer2;
    QAction* SeleccionarTodo1;
    QAction* N6;
    QAction* PropiedadesdelObjeto1;
    QMenu* Insetar1;
    QAction* Objeto1;
    QAction* Imagen1;
    QMenu* Opciones1;
    QAction* Fonts2;
    QAction* SelecionarImpresora1;
    QAction* N3;
    QAction* BarradeHerramientas1;
    QAction* N5;
    QMenu* Editor1;
    QAction* WordWarp1;
    QAction* Colordefondodeedicin1;
    QMenu* Creditos1;
    QAction* Creditos2;

    // Context menu of the editor (PopupMenu1)
    QMenu* PopupMenu1;
    QAction* Resolver1; // "Copiar"
    QAction* Pegar1;
    QAction* Cortar1;
    QAction* Borrar1;
    QAction* Deshacer1;
    QAction* N1;
    QAction* Fonts1;
    QAction* N7;
    QAction* InsertarImagen1;

    // The font dialog's own font (FontDialog1.Font): its first choice each time it opens; its
    // colour stays automatic (nullopt) until a colour is picked in the dialog.
    QFont FontDialog1Font;
    // The calculator; its value and memory last for the run, shared with the matrix window. It is
    // not seen at start, so it is made with the windows put off until after the first paint.
    kova::platform::WindowInstance<kova::platform::CalculatorDialog> RxCalculator1;
    std::optional<QColor> FontDialog1Color;
    // The colour dialog's colour (ColorDialog1.Color): its first choice each time it opens.
    QColor ColorDialog1Color{Qt::black};

    // Start-up
    void FormCreate(QObject* sender);
    // Main window commands
    void SpeedButton21Click(QObject* sender);
    void Image1DblClick(QObject* sender);
    void Action7Execute(QObject* sender);
    void Action4Execute(QObject* sender);
    void BarradeHerramientas1Click(QObject* sender);
    void Timer1Timer(QObject* sender);
    // Document commands
    void Action1Execute(QObject* sender);
    void Action2Execute(QObject* sender);
    void Action3Execute(QObject* sender);
    void Action6Execute(QObject* sender);
    void ExportarPDF1Click(QObject* sender);
    void ExportarODT1Click(QObject* sender);
    void Action18Execute(QObject* sender);
    void FormClose(QObject* sender, TCloseAction& action);
    void RichEdit2Change(QObject* sender);
    void RichEdit2Enter(QObject* sender);
    // Determinant and Cramer commands, started from the matrix window
    void SpeedButton1Click(QObject* sender);
    void SpeedButton10Click(QObject* sender);
    void SpeedButton17Click(QObject* sender);
    void SpeedButton3Click(QObject* sender);
    void SpeedButton31Click(QObject* sender);
    void SpeedButton18Click(QObject* sender);
    void SpeedButton19Click(QObject* sender);
    // Character and paragraph formatting
    void Action5Execute(QObject* sender);
    void Fonts1Click(QObject* sender);
    void FontComboBox1Change(QObject* sender);
    void RxSpinEdit1Change(QObject* sender);
    void RxSpinEdit1TopClick(QObject* sender);
    void RxSpinEdit1BottomClick(QObject* sender);
    void ColorComboBox1Change(QObject* sender);
    void SpeedButton33Click(QObject* sender);
    void SpeedButton34Click(QObject* sender);
    void SpeedButton35Click(QObject* sender);
    void SpeedButton22Click(QObject* sender);
    void SpeedButton24Click(QObject* sender);
    void SpeedButton25Click(QObject* sender);
    void SpeedButton8Click(QObject* sender);
    void Colordefondodeedicin1Click(QObject* sender);
    // Editing, search and insertion
    void Action15Execute(QObject* sender);
    void Action16Execute(QObject* sender);
    void Action17Execute(QObject* sender);
    void Action19Execute(QObject* sender);
    void Action20Execute(QObject* sender);
    void SeleccionarTodo1Click(QObject* sender);
    void PropiedadesdelObjeto1Click(QObject* sender);
    void Objeto1Click(QObject* sender);
    void Imagen1Click(QObject* sender);
    void WordWarp1Click(QObject* sender);
    void SpeedButton7Click(QObject* sender);
    void Palabra(QObject* sender); // the find dialog's find-next press
    // The find dialog (FindDialog1), made on first use and kept with its text and boxes.
    kova::platform::FindDialog* findDialog();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using GridCommand = kova::CommandOutcome (*)(int size, kova::Providers&,
                                                 const kova::NumberFormat&);
    void runOnMatrixWindow(GridCommand command, int size);
    void buildHeader();
    void buildToolRows();
    void buildFileAndFontRow();
    void buildEditAndParagraphRow();
    void buildEditor();
    void buildStatusBar();
    void setupActions();
    void setupFileMenu();
    void setupEditMenu();
    void setupInsertMenu();
    void setupOptionsMenu();
    void setupCreditsMenu();
    void setupPopupMenu();
    void setupShortcuts();
    void setupObjectCommands(); // the calculator, the object dialogs and menu entries
    void setDefaultObjectDialogs();
    // The entries over one selected object at the end of the context menu, made anew.
    void addObjectMenuEntries();
    void runObjectVerb(int position, kova::platform::ObjectVerb verb);
    void connectHandlers();
    void setDefaultDialogs();
    void setDefaultEditDialogs();
    QFileDialog* saveDialog();
    QFileDialog* openDialog();
    // Asks for a name (proposing the document's with suffix), confirms an overwrite, and writes
    // the document there; the document, its flags and its file name stay as they are.
    void exportDocument(const QString& suffix,
                        const std::function<void(const QTextDocument&, const QString&)>& write);
    void loadDocument(const QString& fileName); // caption "KOVA   " + name on success
    // Runs handler(sender) as a command (errors to the default error report).
    void connectCommand(QAction* action, void (TForm1::*handler)(QObject*));
    void connectCommand(QToolButton* button, void (TForm1::*handler)(QObject*));

    bool unsavedText_ = false; // the unsaved-text flag
    QString documentFileName_;
    QFileDialog* SaveDialog1 = nullptr;
    QFileDialog* OpenDialog1 = nullptr;
    kova::platform::FindDialog* FindDialog1 = nullptr;
    kova::platform::PictureFileDialog* OpenPictureDialog1 = nullptr;
    std::unique_ptr<QPrinter> printer_;
    ShortcutRouter* shortcuts_ = nullptr;
    kova::platform::CoolBarRows* coolBarRows_ = nullptr; // the tool rows' chevrons and rows
    QList<QAction*> objectMenuEntries_; // the entries addObjectMenuEntries() made last
    kova::platform::RecoveryKeeper* recovery_ = nullptr;
};

extern TForm1* Form1;
