// The solve commands' four operations wired to the real windows: the matrix window's grids,
// the main window's document and busy indicator, and the error dialog.
#pragma once

#include "solvers/number_text.h"
#include "solvers/providers.h"

class MainWindowLink;
class TMatrices;

class WindowProviders : public kova::Providers {
public:
    WindowProviders(TMatrices& matrices, MainWindowLink& mainWindow);

    std::string cellText(kova::GridId grid, int column, int row) const override;
    void appendLine(const std::string& line) override;
    void setBusy(bool on) override;
    void reportError() override;                    // OKBottomDlg, modal
    kova::ReportModes reportModes() const override; // the matrix window's options

private:
    TMatrices& matrices_;
    MainWindowLink& mainWindow_;
};

// The user's decimal separator: QLocale(), the system locale unless a default was set.
kova::NumberFormat userNumberFormat();
