// SPDX-License-Identifier: GPL-2.0-or-later
// New windows and dialogs join the list here, one entry each, so that anyone can look at all of
// them after a change.
#include "shots.h"

#include "editor/error_report.h"
#include "editor/form1.h"
#include "info_windows/creditos.h"
#include "info_windows/obrin.h"
#include "matrix_window/matrices.h"
#include "matrix_window/ok_bottom_dlg.h"
#include "platform/widgets/find_dialog.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

QWidget* showWindow(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// A command of the main window that opens a modal dialog, as the user's click runs it.
Shot dialogShot(const QString& name, void (TForm1::*command)(QObject*)) {
    return {name,
            [command] {
                showWindow(Form1);
                // A command that fails shows the error report, which is then the modal shot.
                kova::ui::runReportingErrors([command] { (Form1->*command)(nullptr); },
                                             Form1->dialogs.reportError);
                return static_cast<QWidget*>(nullptr);
            },
            [] {}, true};
}

QWidget* showFindDialog() {
    showWindow(Form1);
    Form1->Action19Execute(nullptr);
    return Form1->findDialog();
}

QWidget* showMatrixTab(int tab) {
    Matrices->PageControl1->setCurrentIndex(tab);
    return showWindow(Matrices);
}

// The page at a quarter, a half... of its way down: together the shots show all of it.
Shot pageShot(const QString& name, QDialog* (*window)(), QScrollArea* (*box)(), int part,
              int parts) {
    return {name, [=] { return showWindow(window()); },
            [=] {
                QScrollBar* bar = box()->verticalScrollBar();
                bar->setValue(bar->maximum() * part / parts);
            }};
}

} // namespace

std::vector<Shot> programShots() {
    const auto credits = []() -> QDialog* { return Creditos; };
    const auto creditsPage = [] { return Creditos->ScrollBox1; };
    const auto institution = []() -> QDialog* { return OBRIN; };
    const auto institutionPage = [] { return OBRIN->ScrollBox1; };
    return {
        {QStringLiteral("main"), [] { return showWindow(Form1); }},
        {QStringLiteral("matrices-determinantes"), [] { return showMatrixTab(0); }},
        {QStringLiteral("matrices-sistemas"), [] { return showMatrixTab(1); }},
        {QStringLiteral("error"), [] { return showWindow(OKBottomDlg); }},
        dialogShot(QStringLiteral("guardar"), &TForm1::Action1Execute),
        dialogShot(QStringLiteral("leer"), &TForm1::Action2Execute),
        dialogShot(QStringLiteral("imprimir"), &TForm1::Action3Execute),
        dialogShot(QStringLiteral("configurar-impresora"), &TForm1::Action6Execute),
        dialogShot(QStringLiteral("fuente"), &TForm1::Action5Execute),
        dialogShot(QStringLiteral("color-de-fondo"), &TForm1::Colordefondodeedicin1Click),
        {QStringLiteral("buscar"), showFindDialog},
        dialogShot(QStringLiteral("imagen"), &TForm1::Imagen1Click),
        dialogShot(QStringLiteral("insertar-objeto"), &TForm1::Objeto1Click),
        dialogShot(QStringLiteral("calculadora"), &TForm1::SpeedButton7Click),
        pageShot(QStringLiteral("creditos"), credits, creditsPage, 0, 4),
        pageShot(QStringLiteral("creditos-2"), credits, creditsPage, 1, 4),
        pageShot(QStringLiteral("creditos-3"), credits, creditsPage, 2, 4),
        pageShot(QStringLiteral("creditos-4"), credits, creditsPage, 3, 4),
        pageShot(QStringLiteral("creditos-5"), credits, creditsPage, 4, 4),
        pageShot(QStringLiteral("obrin"), institution, institutionPage, 0, 2),
        pageShot(QStringLiteral("obrin-2"), institution, institutionPage, 1, 2),
        pageShot(QStringLiteral("obrin-3"), institution, institutionPage, 2, 2),
    };
}
