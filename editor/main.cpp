// SPDX-License-Identifier: GPL-2.0-or-later
// Kovaline: determinants and linear systems for a first course in linear algebra.
#include "editor/startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    initApplication(app);
    return runProgram(QApplication::arguments());
}
