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

// Qt's warnings printed since the last call.
QStringList takeQtWarnings();

// Runs `answer` on the next modal widget as soon as it is open (from the modal's own loop).
void whenModalOpens(std::function<void(QWidget*)> answer);
