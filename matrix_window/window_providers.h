// SPDX-License-Identifier: GPL-2.0-or-later
// The solve commands' four operations wired to the real windows: the matrix window's grids,
// the main window's document and busy indicator, and the error dialog. From busy on, the lines
// a command writes are held and go into the document as one edit before the error dialog or
// busy off, so the user still sees busy on, the lines, then the dialog or busy off.
#pragma once

#include "solvers/number_text.h"
#include "solvers/providers.h"

class MainWindowLink;
class TMatrices;

class WindowProviders : public kova::Providers {
public:
    WindowProviders(TMatrices& matrices, MainWindowLink& mainWindow);
    ~WindowProviders() override;
    WindowProviders(const WindowProviders&) = delete;
    WindowProviders& operator=(const WindowProviders&) = delete;

    std::string cellText(kova::GridId grid, int column, int row) const override;
    void appendLine(const std::string& line) override;
    void setBusy(bool on) override;
    void reportError() override;                    // OKBottomDlg, modal
    kova::ReportModes reportModes() const override; // the matrix window's options

private:
    void releaseLines();

    TMatrices& matrices_;
    MainWindowLink& mainWindow_;
    bool holdingLines_ = false;
};

// The user's decimal separator: QLocale(), the system locale unless a default was set.
kova::NumberFormat userNumberFormat();
