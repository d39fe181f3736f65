// SPDX-License-Identifier: GPL-2.0-or-later
// The floor startup.sh measures Kovaline against: a bare Qt main window holding one text editor,
// shown with a title of its own, so that the ratio leaves out what any Qt program pays.
#include <QApplication>
#include <QMainWindow>
#include <QTextEdit>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.setCentralWidget(new QTextEdit(&window));
    window.resize(440, 512);
    window.show();
    return QApplication::exec();
}
