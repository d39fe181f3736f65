// SPDX-License-Identifier: GPL-2.0-or-later
// A main window stand-in that records the busy indicator and the document's lines, and runs
// the determinant grid's commands the way the main window does.
#pragma once

#include "matrix_window/main_window_link.h"
#include "matrix_window/matrices.h"
#include "matrix_window/window_providers.h"
#include "solvers/commands.h"

#include <QStringList>

#include <vector>

namespace kova::testing {

class FakeMainWindow : public MainWindowLink {
public:
    void Work(bool on) override {
        busy = on;
        workCalls.push_back(on);
        events << (on ? "busy on" : "busy off");
    }
    void addReportLine(const QString& line) override {
        lines << line;
        events << line;
    }
    void holdReportLines() override { events << "hold"; }
    void releaseReportLines() override { events << "release"; }
    void runDeterminantGridCommand(DeterminantGridCommand command, QObject* /*sender*/) override {
        startedCommands.push_back(command);
        WindowProviders providers(*Matrices, *this);
        const NumberFormat format = userNumberFormat();
        switch (command) {
        case DeterminantGridCommand::Determinant2:
        case DeterminantGridCommand::Determinant3:
        case DeterminantGridCommand::Determinant4:
        case DeterminantGridCommand::Determinant5:
        case DeterminantGridCommand::Determinant6:
            determinantCommand(int(command) - int(DeterminantGridCommand::Determinant2) + 2,
                               providers, format);
            break;
        case DeterminantGridCommand::Cramer2:
            cramerCommand(2, providers, format);
            break;
        case DeterminantGridCommand::Cramer3:
            cramerCommand(3, providers, format);
            break;
        case DeterminantGridCommand::None:
            break;
        }
    }
    void runCalculator() override { ++calculatorRuns; }

    bool busy = false;
    std::vector<bool> workCalls;
    QStringList lines;
    // Busy indicator, lines, hold and release as they came (the lines themselves go in at once).
    QStringList events;
    std::vector<DeterminantGridCommand> startedCommands;
    int calculatorRuns = 0;
};

} // namespace kova::testing
