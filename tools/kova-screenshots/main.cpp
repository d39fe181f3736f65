// SPDX-License-Identifier: GPL-2.0-or-later
// kova-screenshots DIR [oscuro]: a picture of every window of the program, one PNG each, into
// DIR; with "oscuro", as a dark desktop scheme draws them (Fusion with a dark palette).
// Meant for a virtual display (scripts/screenshots.sh); the pictures come from the display
// itself, so they show what the X server draws, fonts and scaling included.
#include "editor/form1.h"
#include "editor/startup.h"
#include "shots.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPalette>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int kSettleMs = 400; // long enough for the window to be mapped and painted
constexpr int kRepaintMs = 60; // for a change inside a shown window

void settle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QPixmap photograph(QWidget* window) {
    QPixmap shot;
    if (QScreen* screen = window->screen())
        shot = screen->grabWindow(window->winId());
    // Platforms without a real screen (offscreen) grab nothing; the widget paints itself.
    return shot.isNull() ? window->grab() : shot;
}

// A dark scheme as desktops ship it: dark windows, views and buttons with light text.
QPalette darkDesktopPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(42, 46, 50));
    dark.setColor(QPalette::WindowText, QColor(252, 252, 252));
    dark.setColor(QPalette::Base, QColor(27, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(35, 38, 41));
    dark.setColor(QPalette::Text, QColor(252, 252, 252));
    dark.setColor(QPalette::Button, QColor(49, 54, 59));
    dark.setColor(QPalette::ButtonText, QColor(252, 252, 252));
    dark.setColor(QPalette::Light, QColor(64, 70, 76));
    dark.setColor(QPalette::Midlight, QColor(56, 62, 67));
    dark.setColor(QPalette::Mid, QColor(38, 42, 46));
    dark.setColor(QPalette::Dark, QColor(24, 26, 28));
    dark.setColor(QPalette::Shadow, QColor(10, 10, 10));
    dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
    dark.setColor(QPalette::HighlightedText, QColor(252, 252, 252));
    dark.setColor(QPalette::ToolTipBase, QColor(49, 54, 59));
    dark.setColor(QPalette::ToolTipText, QColor(252, 252, 252));
    dark.setColor(QPalette::Link, QColor(29, 153, 243));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 113, 116));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(110, 113, 116));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(110, 113, 116));
    return dark;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool dark = argc == 3 && QByteArray(argv[2]) == "oscuro";
    if (argc != 2 && !dark) {
        std::fprintf(stderr, "uso: kova-screenshots CARPETA [oscuro]\n");
        return 2;
    }
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkDesktopPalette());
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "no se pudo crear %s\n", argv[1]);
        return 1;
    }
    initApplication(app);
    createWindows();

    int failures = 0;
    const auto save = [&](const Shot& shot, QWidget* window) {
        const QString file = folder.filePath(shot.name + QStringLiteral(".png"));
        if (window && photograph(window).save(file)) {
            std::printf("%s\n", qPrintable(file));
        } else {
            std::fprintf(stderr, "no se pudo guardar %s\n", qPrintable(file));
            ++failures;
        }
    };
    for (const Shot& shot : programShots()) {
        if (shot.modal) {
            // Taken from inside the dialog's own loop, which closing it then ends.
            QTimer::singleShot(kSettleMs, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                save(shot, dialog);
                if (dialog)
                    dialog->close();
            });
            shot.show();
            continue;
        }
        QWidget* window = shot.show();
        settle(kSettleMs);
        shot.arrange();
        settle(kRepaintMs);
        save(shot, window);
        window->hide();
    }
    destroyWindows();
    return failures == 0 ? 0 : 1;
}
