// kova-screenshots DIR: a picture of every window of the program, one PNG each, into DIR.
// Meant for a virtual display (scripts/screenshots.sh); the pictures come from the display
// itself, so they show what the X server draws, fonts and scaling included.
#include "editor/form1.h"
#include "editor/startup.h"
#include "shots.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QScreen>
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

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: kova-screenshots CARPETA\n");
        return 2;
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
