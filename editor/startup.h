// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up: the application's fixed settings and the five windows of the program.
#pragma once

#include <QStringList>

class QApplication;

// Application title "Kovaline", help file "KOVA.HLP", Qt's Spanish translations for the
// standard dialogs and message boxes, and F1 context help.
void initApplication(QApplication& app);

// Creates, hidden and in this order, Form1, Creditos, OKBottomDlg, OBRIN and Matrices; each
// lives until destroyWindows() (called by itself when the event loop ends). Form1 is made at
// once; the other four after Form1's first paint, or as soon as anything reaches for one of them.
void createWindows();
void destroyWindows();

// The run after initApplication: the windows, the main window shown, the recovery question about
// a copy an earlier run left, the file named on the command line, then the event loop until the
// main window closes. Returns the program's exit code.
int runProgram(const QStringList& arguments);
