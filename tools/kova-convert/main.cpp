// SPDX-License-Identifier: GPL-2.0-or-later
// kova-convert IN OUT: loads IN exactly as the editor's load command does and saves OUT as its
// save command does, the extension of each name choosing the format ("txt" plain text, any
// other RTF). A failure prints the editor's message and exits with 1. OUT ending in ".pdf" or
// ".odt" is exported as the editor's export commands write it; OUT ending in ".html" gets the
// document as Qt's HTML instead, so that scripts can compare its tables with other programs'.
#include "platform/document/document_error.h"
#include "platform/files/document_export.h"
#include "platform/files/document_file.h"
#include "tools/licence_note.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTextDocument>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

constexpr char kUsage[] = "Uso: kova-convert ENTRADA SALIDA\n"
                          "Lee ENTRADA y la escribe en SALIDA; la extensión .txt es texto plano, "
                          ".pdf PDF como se imprime, .odt OpenDocument, "
                          ".html el HTML del documento (para compararlo), cualquier otra RTF.\n"
                          "Salida: 0 correcto; 1 la lectura o la escritura falló; "
                          "2 argumentos no válidos.\n";

// Only the tool's own messages reach the terminal: Qt's warnings about the session and what the
// image libraries print about a damaged picture inside a document (libpng writes to descriptor 2
// itself) say nothing the user can act on. The tool keeps the real standard error for itself.
std::FILE* takeStandardError() {
    const int own = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (own < 0 || null < 0)
        return stderr;
    dup2(null, STDERR_FILENO);
    close(null);
    std::FILE* stream = fdopen(own, "w");
    return stream ? stream : stderr;
}

} // namespace

int main(int argc, char** argv) {
    const bool wantsHelp =
        argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h");
    if (wantsHelp) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::fputs("kova-convert " KOVA_VERSION "\n", stdout);
        std::fputs(kova::kLicenceNote, stdout);
        return 0;
    }
    std::FILE* errors = takeStandardError();
    // Pictures and fonts need a GUI application; without a display the offscreen platform serves.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") &&
        !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs(kUsage, errors);
        return 2;
    }
    try {
        const auto document = kova::platform::loadDocumentFile(
            arguments.at(1), kova::platform::defaultDocumentFont());
        if (arguments.at(2).endsWith(QLatin1String(".html"), Qt::CaseInsensitive)) {
            QFile html(arguments.at(2));
            if (!html.open(QIODevice::WriteOnly) || html.write(document->toHtml().toUtf8()) < 0) {
                std::fprintf(errors, "Cannot create file %s\n",
                             arguments.at(2).toLocal8Bit().constData());
                return 1;
            }
            return 0;
        }
        const QString& output = arguments.at(2);
        if (kova::platform::isPdfFileName(output))
            kova::platform::exportPdf(*document, output, QStringLiteral("Documento KOVA"));
        else if (kova::platform::isOdtFileName(output))
            kova::platform::exportOdt(*document, output);
        else
            kova::platform::saveDocumentFile(*document, output);
        // The output is written and closed. Ending here skips taking apart the document and
        // what Qt loaded, work nobody waits for (4 % of converting a large document).
        std::fflush(nullptr);
        std::_Exit(0);
    } catch (const kova::platform::DocumentError& error) {
        std::fprintf(errors, "%s\n", error.message().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}
