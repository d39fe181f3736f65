// SPDX-License-Identifier: GPL-2.0-or-later
// The five windows made for one test, the Spanish start-up settings, and a recorder of Qt's
// warnings so that a test can say none was printed.
#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

class QWidget;

class WindowsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Shows Form1 and waits until it is the active window (shortcuts need that).
    void showMainWindow();
};

// How long a test polls for what the program does on its own timers: generous, as a loaded
// machine may be slow; a poll that sees the state returns at once.
constexpr int kSlowMachineDeadline = 20000; // ms

// Qt's warnings printed since the last call.
QStringList takeQtWarnings();

// Runs `answer` on the next modal widget as soon as it is open (from the modal's own loop).
void whenModalOpens(std::function<void(QWidget*)> answer);
