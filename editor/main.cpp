// Kovaline: determinants and linear systems for a first course in linear algebra.
#include "editor/form1.h"
#include "editor/startup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    initApplication(app);
    createWindows();
    Form1->show();
    QApplication::exec();
    return 0;
}
