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

void TForm1::SpeedButton1Click(QObject*) {
    WindowProviders providers(*Matrices, *this);
    kova::determinantCommand(2, providers, userNumberFormat());
}

void TForm1::SpeedButton10Click(QObject*) {
    WindowProviders providers(*Matrices, *this);
    kova::determinantCommand(3, providers, userNumberFormat());
}

void TForm1::SpeedButton17Click(QObject*) {
    WindowProviders providers(*Matrices, *this);
    kova::determinantCommand(4, providers, userNumberFormat());
}

void TForm1::SpeedButton3Click(QObject*) {
    WindowProviders providers(*Matrices, *this);
    kova::determinantCommand(5, providers, userNumberFormat());
}

void TForm1::SpeedButton31Click(QObject*) {
    WindowProviders providers(*Matrices, *this);
    kova::determinantCommand(6, providers, userNumberFormat());
}

void TForm1::SpeedButton18Click(QObject*) {
    WindowProviders providers(*Matrices, *this);
    kova::cramerCommand(2, providers, userNumberFormat());
}

void TForm1::SpeedButton19Click(QObject*) {
    WindowProviders providers(*Matrices, *this);
    kova::cramerCommand(3, providers, userNumberFormat());
}
