// SPDX-License-Identifier: GPL-2.0-or-later
// TForm1: construction of the window, the header with the busy indicator, the editor, the
// status bar with its clock, and the main window's own commands.
#include "editor/form1.h"

#include "editor/clock_text.h"
#include "editor/error_report.h"
#include "editor/shortcut_router.h"
#include "editor/size_spin_box.h"
#include "info_windows/creditos.h"
#include "matrix_window/matrices.h"
#include "platform/recovery/recovery_keeper.h"
#include "platform/richedit/rich_edit.h"
#include "platform/widgets/busy_animation.h"
#include "platform/widgets/cool_bar_rows.h"
#include "platform/widgets/drawn_pictures.h"
#include "platform/widgets/font_name_box.h"
#include "platform/widgets/help_context.h"
#include "platform/widgets/readable_colours.h"
#include "platform/widgets/window_kit.h"
#include "resources/resources.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Builds the main window and carries out its own commands. The constructor makes the widgets
// first, then the actions, menus and shortcuts, and only then sets the starting values, connects
// the handlers and starts the clock. Work() shows or hides the busy state in the header, while the
// report-line methods write to the editor, RichEdit2. runCommand() sends an exception let out by a
// command to dialogs.reportError. Closing passes through FormClose(), which can refuse it.
TForm1* Form1 = nullptr;

namespace {

constexpr int kMainWindowHelpContext = 1;
constexpr int kClientWidth = 432;
constexpr int kClientHeight = 466;

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    kova::ui::initResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("KOVA"));
    // Drawn at build time at the sizes the window system was given for the scalable icon.
    QIcon programIcon;
    // With a picture for each size, the icon can be shown from the nearest one instead of scaling
    // a single drawing.
    for (const int side : {16, 32, 64, 128})
        programIcon.addPixmap(kova::ui::drawnPixmap(QStringLiteral("kovaline"), QSize(side, side)));
    setWindowIcon(programIcon);
    setFont(kova::ui::sansSerifFont(11));
    kova::platform::setHelpContext(this, kMainWindowHelpContext);

    Panel1 = kova::ui::makePanel(this, "Panel1", QFrame::NoFrame);
    setCentralWidget(Panel1);
    auto* layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildHeader();
    buildEditor();
    buildToolRows();
    // Needs buildHeader() and buildEditor() to have made the two panels. The stretch of 1 on
    // Panel4 gives the editor all the height that the fixed header leaves.
    layout->addWidget(Panel3);
    layout->addWidget(Panel4, 1);
    buildStatusBar();

    setupActions();
    setupFileMenu();
    setupEditMenu();
    setupInsertMenu();
    setupOptionsMenu();
    setupCreditsMenu();
    setupPopupMenu();
    setupShortcuts();
    setDefaultDialogs();
    setupObjectCommands();
    setDefaultEditDialogs();

    move(170, 77);
    // The client area below the menu bar is 432 x 466.
    resize(kClientWidth, kClientHeight + menuBar()->heightForWidth(kClientWidth));

    // Reads the editor, the size box and the font box, so it must follow the code that builds
    // them; it comes before connectHandlers() so that these starting values are set before the
    // handlers are connected there.
    FormCreate(this);
    connectHandlers();
    // The first tick comes a second later, once events are being processed, so its handler is
    // connected by then.
    Timer1->start();
}

// Defined here, where QPrinter is a complete type, as deleting the one held by printer_ requires.
TForm1::~TForm1() = default;

void TForm1::buildHeader() {
    Panel3 = kova::ui::makePanel(Panel1, "Panel3", QFrame::NoFrame);
    Panel3->setFixedHeight(65);
    // The institution's navy name and the pictures are drawn for a light header on every desktop.
    kova::ui::useBrandedPalette(Panel3);

    Panel2 = kova::ui::makePanel(Panel3, "Panel2", QFrame::Panel | QFrame::Raised);
    // One pixel inside the header on the left, top and bottom: 1 + 63 is 64 of its 65 pixels.
    Panel2->setGeometry(1, 1, 143, 63);
    Image1 = new QLabel(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Leaves two pixels on each side for the raised frame: 2 + 139 + 2 is 143, and 2 + 59 + 2 is
    // 63.
    Image1->setGeometry(2, 2, 139, 59);
    Image1->setPixmap(
        kova::ui::drawnPicture(QStringLiteral("logo"), QSize(139, 59)).pixmap(139, 59));
    Image1->setScaledContents(true);
    Image1->setToolTip(QStringLiteral("ITSR\nInstituto Técnico\nSuperior Regional"));
    Image1->setAccessibleName(QStringLiteral("Logotipo del ITSR, Instituto Técnico Superior "
                                             "Regional"));
    // QLabel has no signal for a double click, so eventFilter() watches for it.
    Image1->installEventFilter(this);

    QFont nameFont = kova::ui::sansSerifFont(16);
    const auto nameLabel = [&](const char* name, const QString& text, int top, int width) {
        auto* label = new QLabel(text, Panel3);
        label->setObjectName(QLatin1String(name));
        label->setFont(nameFont);
        // Works on a copy of the label's palette and changes only the text colour; the other
        // colours stay those of the header.
        QPalette navy = label->palette();
        navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
        label->setPalette(navy);
        // Starts to the right of the logo panel, which ends at 144. With the tops and widths
        // passed below, the two names take rows 10 to 30 and 32 to 52 and end at 295 and 298,
        // short of the button at 301.
        label->setGeometry(148, top, width, 20);
        label->setAccessibleName(text);
        return label;
    };
    Label1 = nameLabel("Label1", QStringLiteral("Instituto Técnico"), 10, 147);
    Label2 = nameLabel("Label2", QStringLiteral("Superior Regional"), 32, 150);

    SpeedButton21 = new QToolButton(Panel3);
    SpeedButton21->setObjectName(QStringLiteral("SpeedButton21"));
    SpeedButton21->setText(QStringLiteral("KOVA"));
    SpeedButton21->setFont(kova::ui::sansSerifFont(8));
    SpeedButton21->setIcon(kova::ui::drawnPicture(QStringLiteral("kova"), QSize(24, 24)));
    SpeedButton21->setIconSize(QSize(24, 24));
    SpeedButton21->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    SpeedButton21->setAutoRaise(true);
    SpeedButton21->setAutoFillBackground(true);
    SpeedButton21->setToolTip(QStringLiteral("Solución de Matrices \ny Determinantes"));
    SpeedButton21->setAccessibleName(QStringLiteral("KOVA"));
    SpeedButton21->setAccessibleDescription(QStringLiteral("Solución de Matrices y Determinantes"));
    // Ends at 375, two pixels before the animation, and at a height of 43, above the state label
    // at 46.
    SpeedButton21->setGeometry(301, 3, 74, 40);

    Label5 = new QLabel(Panel3);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->move(312, 46);
    Label5->setAccessibleName(QStringLiteral("Estado del cálculo"));
    // No layout manages the header's children, so the label must be resized by hand whenever its
    // text changes, as Work() does.
    Label5->adjustSize();

    Animate1 = new kova::platform::BusyAnimation(Panel3);
    Animate1->setObjectName(QStringLiteral("Animate1"));
    Animate1->setAccessibleName(QStringLiteral("Calculando"));
    Animate1->move(377, 6);
    // Stays hidden until Work(true).
    Animate1->hide();
}

void TForm1::buildEditor() {
    Panel4 = kova::ui::makePanel(Panel1, "Panel4", QFrame::Panel | QFrame::Sunken);
    Panel11 = kova::ui::makePanel(Panel4, "Panel11", QFrame::NoFrame);
    auto* outer = new QVBoxLayout(Panel4);
    outer->setContentsMargins(1, 1, 1, 1);
    outer->addWidget(Panel11);

    RichEdit2 = new kova::platform::RichEdit(Panel11);
    RichEdit2->setObjectName(QStringLiteral("RichEdit2"));
    RichEdit2->setAccessibleName(QStringLiteral("Documento"));
    // The editor then emits customContextMenuRequested instead of opening a menu of its own.
    RichEdit2->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter() see the editor gain the focus and call RichEdit2Enter().
    RichEdit2->installEventFilter(this);
}

void TForm1::buildStatusBar() {
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(19);
    StatusBar1->setSizeGripEnabled(true);
    setStatusBar(StatusBar1);

    StatusPanel0 = new QLabel(QStringLiteral("Kovaline 1.00 - Hecho para el ITSR"), StatusBar1);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel0->setFixedWidth(330);
    StatusPanel0->setAccessibleName(QStringLiteral("Autoría"));
    StatusPanel1 = new QLabel(StatusBar1);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusPanel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StatusPanel1->setAccessibleName(QStringLiteral("Hora"));
    // The clock takes what the bar has left; its text would otherwise widen the window.
    StatusPanel1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    StatusBar1->addWidget(StatusPanel0);
    StatusBar1->addWidget(StatusPanel1, 1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Only the interval is set here; the constructor starts the timer as its last step.
    Timer1->setInterval(1000);
}

QPrinter& TForm1::printer() {
    // Made on first use: asking the print system for its printers costs start-up time.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Later calls find printer_ set and return the same object, along with the settings made on
    // it.
    return *printer_;
}

void TForm1::routeShortcutsFrom(QWidget* window, const QList<QWidget*>& ownKeys) {
    shortcuts_->attachWindow(window);
    for (QWidget* area : ownKeys)
        shortcuts_->leaveClaimedKeysTo(area);
}

void TForm1::runCommand(const std::function<void()>& command) {
    // The reporter is read at each call, so a replacement applies from the next command on.
    kova::ui::runReportingErrors(command, dialogs.reportError);
}

void TForm1::FormCreate(QObject*) {
    // The size box shows the editor's size without applying it to the document.
    const QSignalBlocker blockSize(RxSpinEdit1);
    // The editor's font must be sized in points: pointSize() gives -1 for a font sized in pixels.
    RxSpinEdit1->setValue(RichEdit2->font().pointSize());
    unsavedText_ = false;
    // Starting values only. Arial remains if the font box has no name to offer, while the size of
    // 8 is always replaced by the editor's in the last line.
    FontDialog1Font = QFont(QStringLiteral("Arial"));
    FontDialog1Font.setPointSize(8);
    FontDialog1Color.reset();
    if (!FontComboBox1->fontName().isEmpty())
        FontDialog1Font.setFamily(FontComboBox1->fontName());
    FontDialog1Font.setPointSize(RichEdit2->font().pointSize());
}

// Keeps no count of calls: one Work(false) ends the busy state however many Work(true) came before
// it.
void TForm1::Work(bool on) {
    if (on) {
        Animate1->show();
        Animate1->start();
        Label5->setText(QStringLiteral("Calculando..."));
    } else {
        Animate1->hide();
        Animate1->stop();
        Label5->clear();
    }
    // Without this the label would keep the size of its former text and cut off "Calculando...".
    Label5->adjustSize();
}

void TForm1::addReportLine(const QString& line) {
    RichEdit2->Lines.Add(line);
}

void TForm1::holdReportLines() {
    // To be paired with releaseReportLines(), which ends the update opened here.
    RichEdit2->Lines.BeginUpdate();
}

void TForm1::releaseReportLines() {
    RichEdit2->Lines.EndUpdate();
}

void TForm1::SpeedButton21Click(QObject*) {
    // show() does nothing for a window that is already visible, so raise() brings it to the front
    // and activateWindow() asks for the keyboard focus. The main window stays usable meanwhile,
    // unlike with the modal exec() of the credits.
    Matrices->show();
    Matrices->raise();
    Matrices->activateWindow();
}

void TForm1::Image1DblClick(QObject*) {
    Creditos->exec();
}

void TForm1::Action7Execute(QObject*) {
    Creditos->exec();
}

void TForm1::Action4Execute(QObject*) {
    // Goes through closeEvent(), so FormClose() can refuse this way out as well.
    close();
}

void TForm1::BarradeHerramientas1Click(QObject*) {
    // The opposite of the present mark becomes both the new mark and the visibility of the rows,
    // which keeps the two in step.
    const bool show = !BarradeHerramientas1->isChecked();
    BarradeHerramientas1->setChecked(show);
    // Shown again, the rows are as at start, whatever the user dragged them into.
    if (show)
        coolBarRows_->restore();
    CoolBar1->setVisible(show);
}

void TForm1::Timer1Timer(QObject*) {
    // Locale and time are both read anew at each tick.
    StatusPanel1->setText(clockText(QLocale::system(), QTime::currentTime()));
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing is the default; FormClose() has to set None to keep the window open, and any other
    // value lets it close.
    TCloseAction action = TCloseAction::Free;
    FormClose(this, action);
    if (action == TCloseAction::None) {
        event->ignore();
        return;
    }
    event->accept();
    // Reached only once the close is accepted, so a refused one leaves the recovery copy in place.
    // recovery_ may be null.
    if (recovery_)
        recovery_->finish(); // a normal end leaves no recovery copy
    // Closing the main window ends the program, whatever other window is still shown: the
    // others close with it, and the last window closed ends the event loop.
    QApplication::closeAllWindows();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) {
        // Run through runCommand() because an exception must not escape from a Qt event handler.
        // Returning true then keeps the double click from the label.
        runCommand([this] { Image1DblClick(Image1); });
        return true;
    }
    // The event is not consumed: it goes on to the base class below, and the editor still takes
    // the focus as usual.
    if (watched == RichEdit2 && event->type() == QEvent::FocusIn)
        RichEdit2Enter(RichEdit2);
    return QMainWindow::eventFilter(watched, event);
}
