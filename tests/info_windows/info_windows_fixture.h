// SPDX-License-Identifier: GPL-2.0-or-later
// The two information windows as start-up makes them (the globals Creditos and OBRIN), with the
// credits window's links recorded instead of handed to the desktop.
#pragma once

#include "info_windows/creditos.h"
#include "info_windows/obrin.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace kova::testing {

class InfoWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Creditos = new TCreditos;
        OBRIN = new TOBRIN;
        Creditos->shellOpen = [this](const QString& target) { opened << target; };
    }

    void TearDown() override {
        delete OBRIN;
        OBRIN = nullptr;
        delete Creditos;
        Creditos = nullptr;
    }

    // Shows a window without a modal loop and waits until it is the active window.
    static void showActive(QWidget* window) {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Runs answer on the next modal window once its own event loop runs.
    static void whenModalOpens(std::function<void(QWidget*)> answer) {
        auto* poll = new QTimer(qApp);
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || !modal->isActiveWindow())
                return;
            poll->stop();
            poll->deleteLater();
            answer(modal);
        });
        poll->start();
    }

    static QScrollBar& pageBar(QScrollArea* box) { return *box->verticalScrollBar(); }

    QStringList opened; // what the links handed to the desktop
};

} // namespace kova::testing
