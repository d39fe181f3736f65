// SPDX-License-Identifier: GPL-2.0-or-later
// TMatrices: the matrix window.
#include "matrix_window/matrices.h"

#include "matrix_window/cell_grid.h"
#include "matrix_window/main_window_link.h"
#include "matrix_window/window_providers.h"
#include "platform/widgets/multi_row_tab_bar.h"
#include "platform/widgets/readable_colours.h"
#include "platform/widgets/shadow_label.h"
#include "platform/widgets/window_accessibility.h"
#include "platform/widgets/window_kit.h"
#include "resources/resources.h"
#include "solvers/cell_grid.h"
#include "solvers/commands.h"
#include "solvers/grid_providers.h"
#include "solvers/latex_report.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

kova::platform::WindowInstance<TMatrices> Matrices;

struct TMatrices::LastCommand {
    kova::GridId grid;
    kova::CellGrid cells;
    kova::ReportModes modes;
};

namespace {

// Drawn lighter where the desktop's buttons are dark, so that the pictures stay readable.
QIcon picture(const char* name) {
    return kova::ui::readablePicture(
        QStringLiteral(":/matrix_window/%1.svg").arg(QLatin1String(name)), QApplication::palette());
}

} // namespace

TMatrices::TMatrices(MainWindowLink& mainWindow, QWidget* parent)
    : QWidget(parent, Qt::Window), mainWindow_(mainWindow) {
    kova::ui::initResources();
    setObjectName(QStringLiteral("Matrices"));
    setWindowTitle(QStringLiteral("Matrices"));
    setWindowIcon(picture("matrices"));
    setFont(kova::ui::sansSerifFont(11));
    move(246, 165);
    resize(468, 348);

    Panel2 = kova::ui::makePanel(this, "Panel2", QFrame::Panel | QFrame::Plain);
    Panel2->setFrameStyle(QFrame::NoFrame);
    buildPages();
    buildToolBar();
    buildBottomBar();

    auto* upper = new QVBoxLayout(Panel2);
    upper->setContentsMargins(0, 0, 0, 0);
    upper->setSpacing(0);
    upper->addWidget(PageControl1, 1);
    upper->addWidget(Panel3);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addWidget(Panel2, 1);
    window->addWidget(Panel1);

    setTabOrder(StringGrid1, BitBtn2);
    setTabOrder(StringGrid2, BitBtn1);

    FormCreate(this);
}

TMatrices::~TMatrices() = default;

void TMatrices::buildPages() {
    PageControl1 = new kova::platform::PageControl(Panel2);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(QStringLiteral("Páginas"));
    // Tabs that do not fit side by side go onto rows of their own, each with its whole
    // caption; the strip is the list of page tabs that a screen reader announces.
    PageControl1->tabBar()->setAccessibleName(QStringLiteral("Páginas"));

    struct Page {
        QWidget*& sheet;
        const char* sheetName;
        const char* caption;
        CellGrid*& grid;
        const char* gridName;
        const char* gridSpoken;
        int columns, rows, cellWidth, cellHeight;
        QPushButton*& ok;
        const char* okName;
        int okWidth, okHeight;
        const char* okHint;
    };
    const Page pages[] = {
        {TabSheet1, "TabSheet1", "Determinantes", StringGrid1, "StringGrid1",
         "Cuadrícula de determinantes", 6, 6, 64, 24, BitBtn2, "BitBtn2", 64, 24,
         "Resolver    la\r\nDeterminante"},
        {TabSheet2, "TabSheet2", "Matrices", StringGrid2, "StringGrid2", "Cuadrícula de matrices",
         30, 30, 60, 18, BitBtn1, "BitBtn1", 60, 19, "Resolver la\r\n   Matriz"},
    };
    for (const Page& page : pages) {
        page.sheet = new QWidget;
        page.sheet->setObjectName(page.sheetName);
        page.grid =
            new CellGrid(page.columns, page.rows, page.cellWidth, page.cellHeight, page.sheet);
        page.grid->setObjectName(page.gridName);
        page.grid->setAccessibleName(QString::fromUtf8(page.gridSpoken));
        auto* layout = new QVBoxLayout(page.sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page.grid);

        page.ok = new QPushButton(QStringLiteral("OK"));
        page.ok->setObjectName(page.okName);
        page.ok->setFixedSize(page.okWidth, page.okHeight);
        page.ok->setDefault(true);
        page.ok->setToolTip(kova::ui::multiLineText(page.okHint));
        page.ok->setAccessibleName(QStringLiteral("OK"));
        page.ok->setAccessibleDescription(kova::ui::spokenText(page.okHint));
        page.grid->setCornerOverlay(page.ok);
        // The grid's interface lists only its cells and headers; the page lists the button.
        kova::platform::addAccessibleChild(page.sheet, page.ok);

        PageControl1->addTab(page.sheet, QString::fromUtf8(page.caption));
    }
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(BitBtn2); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(BitBtn1); });
}

void TMatrices::buildToolBar() {
    Panel3 = kova::ui::makePanel(Panel2, "Panel3", QFrame::Panel | QFrame::Sunken);
    Panel3->setFixedHeight(29);
    ToolBar1 = new QToolBar(Panel3);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->setMovable(false);
    ToolBar1->setAccessibleName(QStringLiteral("Barra de herramientas"));
    auto* layout = new QHBoxLayout(Panel3);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(ToolBar1);

    // A button with a menu gets it before anything else: what assistive technology is told of
    // the button depends on it.
    auto button = [this](const char* name, const char* pictureName, const char* hint,
                         QMenu* menu = nullptr) {
        auto* tool = new QToolButton(ToolBar1);
        if (menu) {
            tool->setMenu(menu);
            tool->setPopupMode(QToolButton::InstantPopup);
        }
        tool->setObjectName(name);
        tool->setIcon(picture(pictureName));
        tool->setText(kova::ui::spokenText(hint)); // the caption is not shown, only the picture
        tool->setToolTip(kova::ui::multiLineText(hint));
        tool->setAccessibleName(kova::ui::spokenText(hint));
        tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
        tool->setAutoRaise(true);
        tool->setFixedWidth(50);
        ToolBar1->addWidget(tool);
        return tool;
    };
    ToolButton1 = button("ToolButton1", "leer_archivo", "Leer Archivo");
    ToolButton1->setEnabled(false);
    ToolButton2 = button("ToolButton2", "guardar_archivo", "Guardar Archivo");
    ToolButton2->setEnabled(false);
    ToolButton3 = button("ToolButton3", "borrar", "Borrar");
    ToolButton4 = ToolBar1->addSeparator();
    ToolButton4->setObjectName(QStringLiteral("ToolButton4"));
    ToolButton5 = button("ToolButton5", "determinante", "Resolver \r\nDeterminante");
    ToolButton7 = button("ToolButton7", "matriz", "Resolver\r\nMatriz");
    ToolButton8 = ToolBar1->addSeparator();
    ToolButton8->setObjectName(QStringLiteral("ToolButton8"));
    ToolButton10 = button("ToolButton10", "calculadora", "Calculadora\r\nCientifica");
    ToolButton11 = ToolBar1->addSeparator();
    ToolButton11->setObjectName(QStringLiteral("ToolButton11"));
    buildOptionsMenu();
    ToolButton12 = button("ToolButton12", "opciones", "Opciones", PopupMenu1);
    // The tool bar's own button for the buttons that do not fit when the window is narrow.
    if (auto* more = ToolBar1->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("Más botones"));

    connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(ToolButton3); });
    connect(ToolButton5, &QToolButton::clicked, this, [this] { BitBtn2Click(ToolButton5); });
    connect(ToolButton7, &QToolButton::clicked, this, [this] { BitBtn1Click(ToolButton7); });
    connect(ToolButton10, &QToolButton::clicked, this, [this] { ToolButton10Click(ToolButton10); });
}

// Checkable entries in a menu of the tool bar's last button, which opens on a click or on Space
// once Tab has reached it; arrows and Enter (or Space) then toggle an entry. The rank and inverse,
// and the eigenvalues, are exact values only, so their entries can be used while fractions are on.
void TMatrices::buildOptionsMenu() {
    PopupMenu1 = new QMenu(QStringLiteral("Opciones"), this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setAccessibleName(QStringLiteral("Opciones"));
    const auto option = [this](const char* name, const char* caption) {
        QAction* entry = PopupMenu1->addAction(QString::fromUtf8(caption));
        entry->setObjectName(name);
        entry->setCheckable(true);
        entry->setChecked(false);
        return entry;
    };
    ResultadosenFracciones1 = option("ResultadosenFracciones1", "Resultados en fracciones");
    MostrarPasos1 = option("MostrarPasos1", "Mostrar pasos");
    InversayRango1 = option("InversayRango1", "Inversa y rango");
    InversayRango1->setEnabled(false);
    connect(ResultadosenFracciones1, &QAction::toggled, InversayRango1, &QAction::setEnabled);
    AutovaloresyDiagonalizacion1 =
        option("AutovaloresyDiagonalizacion1", "Autovalores y diagonalización");
    AutovaloresyDiagonalizacion1->setEnabled(false);
    connect(ResultadosenFracciones1, &QAction::toggled, AutovaloresyDiagonalizacion1,
            &QAction::setEnabled);

    PopupMenu1->addSeparator();
    CopiarcomoLaTeX1 = PopupMenu1->addAction(QStringLiteral("Copiar como LaTeX"));
    CopiarcomoLaTeX1->setObjectName(QStringLiteral("CopiarcomoLaTeX1"));
    CopiarcomoLaTeX1->setEnabled(false); // nothing computed yet
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1AboutToShow(PopupMenu1); });
    connect(CopiarcomoLaTeX1, &QAction::triggered, this,
            [this] { CopiarcomoLaTeX1Click(CopiarcomoLaTeX1); });
}

void TMatrices::buildBottomBar() {
    Panel1 = kova::ui::makePanel(this, "Panel1", QFrame::Panel | QFrame::Raised);
    Panel1->setFixedHeight(41);

    RxLabel1 = new kova::platform::ShadowLabel(QStringLiteral("Kovaline (KOVA)"), Panel1);
    RxLabel1->setObjectName(QStringLiteral("RxLabel1"));
    RxLabel1->setGeometry(6, 7, 352, 27);
    QFont banner(QStringLiteral("Times New Roman"));
    banner.setStyleHint(QFont::Serif);
    banner.setPixelSize(24);
    RxLabel1->setFont(banner);
    QPalette bannerColours = RxLabel1->palette();
    // Blue as the brand has it, lighter where a dark desktop draws the bar dark.
    bannerColours.setColor(
        QPalette::WindowText,
        kova::ui::readableOn(QColor(Qt::blue), Panel1->palette().color(QPalette::Window), 4.5));
    RxLabel1->setPalette(bannerColours);

    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("Regresar"));
    SpeedButton1->setIcon(picture("regresar"));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setGeometry(368, 8, 95, 22);
    SpeedButton1->setAccessibleName(QStringLiteral("Regresar"));
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
}

QPushButton* TMatrices::shownOkButton() const {
    return PageControl1->currentWidget() == TabSheet2 ? BitBtn1 : BitBtn2;
}

kova::ReportModes TMatrices::reportModes() const {
    const bool fractions = ResultadosenFracciones1->isChecked();
    return {fractions, MostrarPasos1->isChecked(), fractions && InversayRango1->isChecked(),
            fractions && AutovaloresyDiagonalizacion1->isChecked()};
}

void TMatrices::FormCreate(QObject* /*sender*/) {
    StringGrid1->numberHeaders();
    StringGrid2->numberHeaders();
}

void TMatrices::SpeedButton1Click(QObject* /*sender*/) {
    close(); // hides; the cells and the page shown stay for the next showing
}

void TMatrices::ToolButton3Click(QObject* /*sender*/) {
    StringGrid1->clearDataCells();
    StringGrid2->clearDataCells();
}

void TMatrices::ToolButton10Click(QObject* /*sender*/) {
    mainWindow_.runCalculator();
}

void TMatrices::BitBtn2Click(QObject* /*sender*/) {
    WindowProviders providers(*this, mainWindow_);
    const kova::DeterminantGridCommand command = kova::detectDeterminantGridCommand(providers);
    if (command != kova::DeterminantGridCommand::None) {
        rememberCommand(kova::GridId::Determinant);
        mainWindow_.runDeterminantGridCommand(command, this);
    }
}

void TMatrices::BitBtn1Click(QObject* /*sender*/) {
    rememberCommand(kova::GridId::System);
    WindowProviders providers(*this, mainWindow_);
    kova::gaussJordanCommand(providers, userNumberFormat());
}

// The LaTeX is worked out from the remembered cells when the menu opens: the entry is usable
// exactly when the last command gave a result, and an "OK" click costs nothing for it.
void TMatrices::PopupMenu1AboutToShow(QObject* /*sender*/) {
    lastLatex_.clear();
    if (lastCommand_) {
        const kova::GridProviders cells(lastCommand_->grid, lastCommand_->cells);
        if (const auto latex = kova::latexReport(lastCommand_->grid, cells, lastCommand_->modes,
                                                 userNumberFormat()))
            lastLatex_ = QString::fromStdString(*latex);
    }
    CopiarcomoLaTeX1->setEnabled(!lastLatex_.isEmpty());
}

void TMatrices::CopiarcomoLaTeX1Click(QObject* /*sender*/) {
    if (!lastLatex_.isEmpty())
        QGuiApplication::clipboard()->setText(lastLatex_);
}

void TMatrices::rememberCommand(kova::GridId grid) {
    WindowProviders providers(*this, mainWindow_);
    kova::CellGrid cells(grid);
    for (int row = 1; row < cells.rowCount(); ++row)
        for (int column = 1; column < cells.columnCount(); ++column)
            cells.setText(column, row, providers.cellText(grid, column, row));
    lastCommand_ =
        std::make_unique<LastCommand>(LastCommand{grid, std::move(cells), reportModes()});
}

void TMatrices::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Enter that no control took (an open cell editor, the tab strip): the default button of
    // the page shown. A focused flat button takes Enter as its own click.
    if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        button && isAncestorOf(button)) {
        button->click();
    } else {
        shownOkButton()->click();
    }
    event->accept();
}
