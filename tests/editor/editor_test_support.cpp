// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor_test_support.h"

#include "editor/form1.h"
#include "editor/startup.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// Gives each window test freshly made windows and an empty list of recorded Qt warnings, and
// answers modal windows from a polling timer. SetUp installs the message recorder once per
// process, makes the windows and then drains the list, so a later takeQtWarnings returns only what
// came after set-up.
QStringList& warnings() {
    static QStringList list;
    return list;
}

void recordMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // The offscreen platform's notice about size hints is a property of the test platform.
    if (type != QtDebugMsg && type != QtInfoMsg &&
        !message.contains(QStringLiteral("propagateSizeHints")))
        warnings().append(message);
}

void ensureApplicationSettings() {
    static bool done = false;
    if (done)
        return;
    initApplication(*qApp);
    qInstallMessageHandler(recordMessage);
    done = true;
}

} // namespace

void WindowsTest::SetUp() {
    ensureApplicationSettings();
    createWindows();
    takeQtWarnings();
}

void WindowsTest::TearDown() {
    destroyWindows();
}

void WindowsTest::showMainWindow() {
    Form1->show();
    Form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form1));
}

QStringList takeQtWarnings() {
    QStringList taken = warnings();
    warnings().clear();
    return taken;
}

void whenModalOpens(std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopped before the answer runs: an answer may spin an event loop of its own, and a
        // further tick there would call it a second time.
        poll->stop();
        poll->deleteLater();
        answer(modal);
    });
    poll->start();
}
