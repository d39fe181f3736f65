// TMatrices: the matrix window.
#include "matrix_window/matrices.h"

#include "matrix_window/cell_grid.h"
#include "matrix_window/hint_text.h"
#include "matrix_window/main_window_link.h"
#include "matrix_window/window_fonts.h"
#include "matrix_window/window_providers.h"
#include "platform/widgets/shadow_label.h"
#include "solvers/commands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

TMatrices* Matrices = nullptr;

static void initMatrixWindowResources() {
    Q_INIT_RESOURCE(matrix_window);
}

namespace {

QIcon picture(const char* name) {
    return QIcon(QStringLiteral(":/matrix_window/%1.svg").arg(QLatin1String(name)));
}

QFrame* panel(const char* name, QFrame::Shadow bevel, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameStyle(QFrame::Panel | bevel);
    return frame;
}

} // namespace

TMatrices::TMatrices(MainWindowLink& mainWindow, QWidget* parent)
    : QWidget(parent, Qt::Window), mainWindow_(mainWindow) {
    initMatrixWindowResources();
    setObjectName("Matrices");
    setWindowTitle("Matrices");
    setWindowIcon(picture("matrices"));
    setFont(msSansSerif(11));
    move(246, 165);
    resize(468, 348);

    Panel2 = panel("Panel2", QFrame::Plain, this);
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

void TMatrices::buildPages() {
    PageControl1 = new QTabWidget(Panel2);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setTabPosition(QTabWidget::South);
    PageControl1->setAccessibleName("Páginas");
    PageControl1->tabBar()->setExpanding(false);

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
        page.grid->setAccessibleName(page.gridSpoken);
        auto* layout = new QVBoxLayout(page.sheet);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page.grid);

        page.ok = new QPushButton("OK");
        page.ok->setObjectName(page.okName);
        page.ok->setFixedSize(page.okWidth, page.okHeight);
        page.ok->setDefault(true);
        page.ok->setToolTip(multiLineText(page.okHint));
        page.ok->setAccessibleName("OK");
        page.ok->setAccessibleDescription(spokenText(page.okHint));
        page.grid->setCornerOverlay(page.ok);

        PageControl1->addTab(page.sheet, page.caption);
    }
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(BitBtn2); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(BitBtn1); });
}

void TMatrices::buildToolBar() {
    Panel3 = panel("Panel3", QFrame::Sunken, Panel2);
    Panel3->setFixedHeight(29);
    ToolBar1 = new QToolBar(Panel3);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->setMovable(false);
    ToolBar1->setAccessibleName("Barra de herramientas");
    auto* layout = new QHBoxLayout(Panel3);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(ToolBar1);

    auto button = [this](const char* name, const char* pictureName, const char* hint) {
        auto* tool = new QToolButton(ToolBar1);
        tool->setObjectName(name);
        tool->setIcon(picture(pictureName));
        tool->setText(spokenText(hint)); // the caption is not shown, only the picture
        tool->setToolTip(multiLineText(hint));
        tool->setAccessibleName(spokenText(hint));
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
    ToolButton4->setObjectName("ToolButton4");
    ToolButton5 = button("ToolButton5", "determinante", "Resolver \r\nDeterminante");
    ToolButton7 = button("ToolButton7", "matriz", "Resolver\r\nMatriz");
    ToolButton8 = ToolBar1->addSeparator();
    ToolButton8->setObjectName("ToolButton8");
    ToolButton10 = button("ToolButton10", "calculadora", "Calculadora\r\nCientifica");
    // The tool bar's own button for the buttons that do not fit when the window is narrow.
    if (auto* more = ToolBar1->findChild<QToolButton*>("qt_toolbar_ext_button"))
        more->setAccessibleName("Más botones");

    connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(ToolButton3); });
    connect(ToolButton5, &QToolButton::clicked, this, [this] { BitBtn2Click(ToolButton5); });
    connect(ToolButton7, &QToolButton::clicked, this, [this] { BitBtn1Click(ToolButton7); });
    connect(ToolButton10, &QToolButton::clicked, this, [this] { ToolButton10Click(ToolButton10); });
}

void TMatrices::buildBottomBar() {
    Panel1 = panel("Panel1", QFrame::Raised, this);
    Panel1->setFixedHeight(41);

    RxLabel1 = new kova::platform::ShadowLabel("Kovaline (KOVA)", Panel1);
    RxLabel1->setObjectName("RxLabel1");
    RxLabel1->setGeometry(6, 7, 352, 27);
    QFont banner(QStringLiteral("Times New Roman"));
    banner.setStyleHint(QFont::Serif);
    banner.setPixelSize(24);
    RxLabel1->setFont(banner);
    QPalette bannerColours = RxLabel1->palette();
    bannerColours.setColor(QPalette::WindowText, Qt::blue);
    RxLabel1->setPalette(bannerColours);

    SpeedButton1 = new QToolButton(Panel1);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText("Regresar");
    SpeedButton1->setIcon(picture("regresar"));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setGeometry(368, 8, 95, 22);
    SpeedButton1->setAccessibleName("Regresar");
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
}

QPushButton* TMatrices::shownOkButton() const {
    return PageControl1->currentWidget() == TabSheet2 ? BitBtn1 : BitBtn2;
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
    if (command != kova::DeterminantGridCommand::None)
        mainWindow_.runDeterminantGridCommand(command, this);
}

void TMatrices::BitBtn1Click(QObject* /*sender*/) {
    WindowProviders providers(*this, mainWindow_);
    kova::gaussJordanCommand(providers, userNumberFormat());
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
