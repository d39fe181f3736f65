// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/startup.h"

#include "editor/form1.h"
#include "editor/recovery_start.h"
#include "info_windows/creditos.h"
#include "info_windows/obrin.h"
#include "matrix_window/cell_grid.h"
#include "matrix_window/matrices.h"
#include "matrix_window/ok_bottom_dlg.h"
#include "platform/widgets/calculator_dialog.h"
#include "platform/widgets/help_context.h"
#include "platform/widgets/help_file.h"
#include "platform/widgets/tool_row_style.h"
#include "platform/widgets/window_accessibility.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QStatusBar>
#include <QTimer>
#include <QTranslator>

#include <chrono>

void initApplication(QApplication& app) {
    // The application's name is the title of message boxes; a display name would also be
    // appended to every window caption on X11, so none is set.
    QApplication::setApplicationName(QStringLiteral("Kovaline"));
    QApplication::setDesktopFileName(QStringLiteral("kovaline"));
    kova::platform::useToolRowStyle();
    kova::platform::setHelpFileName(QStringLiteral("KOVA.HLP"));

    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    kova::platform::installContextHelp();
    kova::platform::installWindowAccessibility();
}

namespace {

// The main window's calculator and the windows after the main window, in their order. Only the
// main window shows at start, so these are made after its first paint (made before it, they were
// a quarter of the processor time from launch to the shown main window), or at once when
// anything reaches for one.
void createHiddenWindows() {
    Form1->RxCalculator1 = new kova::platform::CalculatorDialog(Form1);
    Creditos = new TCreditos;
    OKBottomDlg = new TOKBottomDlg;
    OBRIN = new TOBRIN;
    Matrices = new TMatrices(*Form1);

    kova::platform::setHelpContext(OKBottomDlg, TOKBottomDlg::kHelpContext);
    // With the focus in a grid or its cell editor, copy, paste (and in the editor cut and undo)
    // act on the cells.
    Form1->routeShortcutsFrom(Matrices, {Matrices->StringGrid1, Matrices->StringGrid2});
}

// Runs the put-off windows' making once the window has painted for the first time: queued, so
// that the painted window reaches the screen first.
class AfterFirstPaint : public QObject {
public:
    explicit AfterFirstPaint(QWidget* window) : QObject(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, &kova::platform::makePutOffWindows);
            deleteLater();
        }
        return false;
    }
};

} // namespace

void createWindows() {
    Form1 = new TForm1;
    kova::platform::putOffWindows(&createHiddenWindows);
    new AfterFirstPaint(Form1);

    static bool destroyAtQuit = false;
    if (!destroyAtQuit) {
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &destroyWindows);
        destroyAtQuit = true;
    }
}

void destroyWindows() {
    kova::platform::dropPutOffWindows();
    delete Matrices.made();
    Matrices = nullptr;
    delete OBRIN.made();
    OBRIN = nullptr;
    delete OKBottomDlg.made();
    OKBottomDlg = nullptr;
    delete Creditos.made();
    Creditos = nullptr;
    delete Form1;
    Form1 = nullptr;
}

namespace {

// A copy at most this long after a change. Tests that kill the program many times shorten it
// through KOVALINE_TEST_RECOVERY_MS; nothing else reads it.
std::chrono::milliseconds recoveryInterval() {
    bool ok = false;
    const int testMs = qEnvironmentVariableIntValue("KOVALINE_TEST_RECOVERY_MS", &ok);
    return std::chrono::milliseconds(ok && testMs > 0 ? testMs : 30000);
}

} // namespace

int runProgram(const QStringList& arguments) {
    createWindows();
    Form1->show();
    kova::platform::RecoveryStore store(kova::platform::recoveryDirectory());
    bool recovered = false;
    if (store.open())
        recovered = kova::ui::offerRecovery(*Form1, store, kova::ui::defaultRecoveryDialogs(Form1));
    kova::ui::keepRecoveryCopy(*Form1, store, recoveryInterval());
    // A desktop opening a document passes its name. Opening it over a document just recovered
    // would lose that document again, so then it waits until the user has saved.
    if (arguments.size() > 1) {
        if (recovered)
            Form1->StatusBar1->showMessage(
                QStringLiteral("No se abrió %1: guarde primero el documento recuperado.")
                    .arg(arguments.at(1)));
        else
            Form1->openGivenFile(arguments.at(1));
    }
    return QApplication::exec();
}
