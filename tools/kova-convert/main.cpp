// kova-convert IN OUT: loads IN exactly as the editor's load command does and saves OUT as its
// save command does, the extension of each name choosing the format ("txt" plain text, any
// other RTF). A failure prints the editor's message and exits with 1.
#include "platform/rich_edit.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // The editor is a widget; without a display it still works on the offscreen platform.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("uso: kova-convert ENTRADA SALIDA\n"
                   "Lee ENTRADA y la escribe en SALIDA; la extensión .txt es texto plano, "
                   "cualquier otra RTF.\n",
                   stderr);
        return 2;
    }
    kova::platform::RichEdit edit;
    try {
        edit.Lines.LoadFromFile(arguments.at(1));
        edit.Lines.SaveToFile(arguments.at(2));
    } catch (const kova::platform::DocumentError& error) {
        std::fprintf(stderr, "%s\n", error.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
