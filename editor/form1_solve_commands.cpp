// SPDX-License-Identifier: GPL-2.0-or-later
// TForm1: the determinant and Cramer commands, which the matrix window starts; each reads the
// determinant grid, writes its report into the document and shows the error dialog on failure.
#include "editor/form1.h"

#include "matrix_window/matrices.h"
#include "matrix_window/window_providers.h"
#include "solvers/commands.h"

void TForm1::runDeterminantGridCommand(kova::DeterminantGridCommand command, QObject* sender) {
    using kova::DeterminantGridCommand;
    switch (command) {
    case DeterminantGridCommand::Determinant2:
        return SpeedButton1Click(sender);
    case DeterminantGridCommand::Determinant3:
        return SpeedButton10Click(sender);
    case DeterminantGridCommand::Determinant4:
        return SpeedButton17Click(sender);
    case DeterminantGridCommand::Determinant5:
        return SpeedButton3Click(sender);
    case DeterminantGridCommand::Determinant6:
        return SpeedButton31Click(sender);
    case DeterminantGridCommand::Cramer2:
        return SpeedButton18Click(sender);
    case DeterminantGridCommand::Cramer3:
        return SpeedButton19Click(sender);
    case DeterminantGridCommand::None:
        return;
    }
}

// Each grid command runs on the matrix window's cells and writes into this document.
void TForm1::runOnMatrixWindow(GridCommand command, int size) {
    WindowProviders providers(*Matrices, *this);
    command(size, providers, userNumberFormat());
}

void TForm1::SpeedButton1Click(QObject*) { runOnMatrixWindow(kova::determinantCommand, 2); }
void TForm1::SpeedButton10Click(QObject*) { runOnMatrixWindow(kova::determinantCommand, 3); }
void TForm1::SpeedButton17Click(QObject*) { runOnMatrixWindow(kova::determinantCommand, 4); }
void TForm1::SpeedButton3Click(QObject*) { runOnMatrixWindow(kova::determinantCommand, 5); }
void TForm1::SpeedButton31Click(QObject*) { runOnMatrixWindow(kova::determinantCommand, 6); }
void TForm1::SpeedButton18Click(QObject*) { runOnMatrixWindow(kova::cramerCommand, 2); }
void TForm1::SpeedButton19Click(QObject*) { runOnMatrixWindow(kova::cramerCommand, 3); }
