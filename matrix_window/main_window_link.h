// SPDX-License-Identifier: GPL-2.0-or-later
// What the matrix window needs of the main window; TForm1 implements it. Keeps matrix_window
// free of a dependency on editor/ (which creates the matrix window).
#pragma once

#include "solvers/commands.h"

#include <QString>

class QObject;

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // The busy indicator (TForm1::Work).
    virtual void Work(bool on) = 0;
    // The document line sink: RichEdit2->Lines.Add. Throws on failure.
    virtual void addReportLine(const QString& line) = 0;
    // From hold to release, a line that fits is held instead of laid out at once; release puts
    // the held lines into the document as one edit (and throws as addReportLine would if they
    // no longer fit). Without an override the lines go in one by one.
    virtual void holdReportLines() {}
    virtual void releaseReportLines() {}
    // The determinant and Cramer commands, which belong to the main window
    // (SpeedButton1Click ... SpeedButton31Click, SpeedButton18Click, SpeedButton19Click).
    virtual void runDeterminantGridCommand(kova::DeterminantGridCommand command,
                                           QObject* sender) = 0;
    // The main window's calculator dialog RxCalculator1, modal.
    virtual void runCalculator() = 0;
};
