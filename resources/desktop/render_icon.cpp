// SPDX-License-Identifier: GPL-2.0-or-later
// Renders an SVG picture at the given size: as a PNG, the icon theme's fixed sizes of the
// program's icon (desktops that draw small icons prefer a bitmap made for that size); as bare
// pixels (OUT.argb32), the pictures the main window shows at start, so that the program neither
// parses and draws SVGs nor decodes images before its window appears.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

int length(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 1 && value <= 1024 ? value : 0;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A build step has no desktop session: Qt's note that it lacks one would be printed once for
    // every picture drawn, and says nothing about the picture.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith(QLatin1String("QStandardPaths:")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // A square of the given side, or the given width and height.
    const int width = arguments.size() == 4 || arguments.size() == 5 ? length(arguments.at(3)) : 0;
    const int height = arguments.size() == 5 ? length(arguments.at(4)) : width;
    if (width == 0 || height == 0) {
        std::fputs("uso: render_icon IMAGEN.svg SALIDA.png|SALIDA.argb32 ANCHO [ALTO]\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid())
        return 1;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    // ".argb32": the bare pixels, which the program takes as they are (drawnPixmap()).
    if (arguments.at(2).endsWith(QLatin1String(".argb32"))) {
        QFile raw(arguments.at(2));
        const auto size = qint64(image.sizeInBytes());
        return raw.open(QIODevice::WriteOnly) &&
                       raw.write(reinterpret_cast<const char*>(image.constBits()), size) == size
                   ? 0
                   : 1;
    }
    return image.save(arguments.at(2), "PNG") ? 0 : 1;
}
