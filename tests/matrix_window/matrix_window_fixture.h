// SPDX-License-Identifier: GPL-2.0-or-later
// A shown matrix window with its error dialog, wired to a recording main window.
#pragma once

#include "matrix_window/fake_main_window.h"
#include "matrix_window/matrices.h"
#include "matrix_window/ok_bottom_dlg.h"
#include "matrix_window/window_driver.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <memory>

namespace kova::testing {

// Sets up and takes down the globals Matrices and OKBottomDlg around each test, and waits for the
// window to be active so that focus and keys reach it.
class MatrixWindowFixture {
protected:
    MatrixWindowFixture() {
        dialog = std::make_unique<TOKBottomDlg>();
        OKBottomDlg = dialog.get();
        window = std::make_unique<TMatrices>(mainWindow);
        Matrices = window.get();
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
    }
    ~MatrixWindowFixture() {
        // The destructor body runs before the members are destroyed, so the globals never point to
        // a deleted window.
        Matrices = nullptr;
        OKBottomDlg = nullptr;
        // Undoes a default locale a test may have set.
        QLocale::setDefault(QLocale::system());
    }

    void showSystemPage() { window->PageControl1->setCurrentWidget(window->TabSheet2); }
    void showDeterminantPage() { window->PageControl1->setCurrentWidget(window->TabSheet1); }

    // Declared first, so it outlives the window that refers to it.
    FakeMainWindow mainWindow;
    std::unique_ptr<TOKBottomDlg> dialog;
    std::unique_ptr<TMatrices> window;
};

} // namespace kova::testing
