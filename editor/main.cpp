// Kovaline: determinants and linear systems for a first course in linear algebra.
#include "editor/startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    initApplication(app);
    return runProgram(QApplication::arguments());
}
