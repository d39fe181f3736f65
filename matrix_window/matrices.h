// SPDX-License-Identifier: GPL-2.0-or-later
// TMatrices: the matrix window, where matrices and systems are typed into two grids and the
// solve commands are started; the reports go to the main window's document.
#pragma once

#include "platform/widgets/page_control.h"
#include "platform/widgets/window_instance.h"
#include "solvers/providers.h"
#include "solvers/report_modes.h"

#include <QString>
#include <QWidget>

#include <memory>

class CellGrid;
class MainWindowLink;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QToolBar;
class QToolButton;

class TMatrices : public QWidget {
    Q_OBJECT
public:
    explicit TMatrices(MainWindowLink& mainWindow, QWidget* parent = nullptr);
    ~TMatrices() override;

    // Upper part: the two pages and the tool bar.
    QFrame* Panel2;
    // The pages, their tabs below them, wrapping onto rows when the window is narrow.
    kova::platform::PageControl* PageControl1;
    QWidget* TabSheet1;    // "Determinantes"
    CellGrid* StringGrid1; // determinant grid, 7 x 7 with the headers
    QPushButton* BitBtn2;  // "OK" over StringGrid1's corner: determinant command
    QWidget* TabSheet2;    // "Matrices"
    CellGrid* StringGrid2; // system grid, 31 x 31 with the headers
    QPushButton* BitBtn1;  // "OK" over StringGrid2's corner: Gauss-Jordan command
    QFrame* Panel3;
    QToolBar* ToolBar1;
    QToolButton* ToolButton1;  // "Leer Archivo", disabled for the whole run
    QToolButton* ToolButton2;  // "Guardar Archivo", disabled for the whole run
    QToolButton* ToolButton3;  // "Borrar": clears both grids
    QAction* ToolButton4;      // separator
    QToolButton* ToolButton5;  // determinant command on StringGrid1, whatever page is shown
    QToolButton* ToolButton7;  // Gauss-Jordan command on StringGrid2, whatever page is shown
    QAction* ToolButton8;      // separator
    QToolButton* ToolButton10; // the main window's calculator
    QAction* ToolButton11;     // separator
    QToolButton* ToolButton12; // "Opciones": opens PopupMenu1
    QMenu* PopupMenu1;         // the report options, checkable, off at start, kept for the run
    QAction* ResultadosenFracciones1;      // "Resultados en fracciones"
    QAction* MostrarPasos1;                // "Mostrar pasos"
    QAction* InversayRango1;               // "Inversa y rango": usable while fractions are on
    QAction* AutovaloresyDiagonalizacion1; // "Autovalores y diagonalización": as the one above
    QAction* CopiarcomoLaTeX1; // "Copiar como LaTeX": the last command's input and result

    // Bottom bar.
    QFrame* Panel1;
    QLabel* RxLabel1;          // banner "Kovaline (KOVA)"
    QToolButton* SpeedButton1; // "Regresar": hides the window

    // The OK button of the page shown; Enter in a cell editor or on the tab strip clicks it.
    QPushButton* shownOkButton() const;
    // What the two options ask of the solve commands' reports.
    kova::ReportModes reportModes() const;

    void FormCreate(QObject* sender);
    void SpeedButton1Click(QObject* sender);
    void ToolButton3Click(QObject* sender);
    void ToolButton10Click(QObject* sender);
    void BitBtn2Click(QObject* sender);
    void BitBtn1Click(QObject* sender);
    void PopupMenu1AboutToShow(QObject* sender);
    void CopiarcomoLaTeX1Click(QObject* sender);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildPages();
    void buildToolBar();
    void buildOptionsMenu();
    void buildBottomBar();

    // Copies the grid's cells and the options as the command about to run reads them.
    void rememberCommand(kova::GridId grid);

    MainWindowLink& mainWindow_;
    // What the last "OK" started, for "Copiar como LaTeX", and its LaTeX once worked out.
    struct LastCommand;
    std::unique_ptr<LastCommand> lastCommand_;
    QString lastLatex_;
};

extern kova::platform::WindowInstance<TMatrices> Matrices;
