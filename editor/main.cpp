// Kovaline: determinants and linear systems for a first course in linear algebra.
#include "editor/form1.h"
#include "editor/startup.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    initApplication(app);
    createWindows();
    Form1->show();
    // A desktop opening a document passes its name; without one the program starts empty.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        Form1->openGivenFile(arguments.at(1));
    QApplication::exec();
    return 0;
}
