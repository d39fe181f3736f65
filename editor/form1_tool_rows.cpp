// SPDX-License-Identifier: GPL-2.0-or-later
// TForm1: the two tool rows (CoolBar1) with the file buttons, the character format boxes and
// the editing, style and alignment buttons.
#include "editor/form1.h"

#include "editor/size_spin_box.h"
#include "platform/richedit/rich_edit.h"
#include "platform/widgets/cool_bar_rows.h"
#include "platform/widgets/font_name_box.h"
#include "platform/widgets/readable_colours.h"
#include "platform/widgets/text_colours.h"
#include "platform/widgets/wheel_guard.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLayout>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The widths the two rows' controls need.
constexpr int kRow1Width = 416;
constexpr int kRow2Width = 414;

// A flat button showing a picture and its hint as a tool tip; a screen reader reads the hint.
QToolButton* toolButton(QWidget* row, const char* name, const char* iconName, const QString& hint,
                        int left, int width, int height) {
    auto* button = new QToolButton(row);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setIcon(kova::ui::toolPicture(QLatin1String(iconName), row->palette()));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(hint);
    button->setAccessibleName(
        QString(hint).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified());
    button->setGeometry(left, 1, width, height);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// A band's row of controls fills the band up to its full width and, when the user narrows the
// band by dragging a neighbour's grip, shows its left part down to the first group of buttons,
// as a cool bar band clips its row; a chevron then opens the rest (CoolBarRows). (A fixed width
// would make Qt refuse two bands in one row.)
void fitToBand(QWidget* row, int shortest, int full, int height) {
    row->setMinimumSize(shortest, height);
    row->setMaximumSize(full, height);
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// A band of the cool bar: a grip to drag it by, kept in the cool bar's one row area.
QToolBar* coolBand(QMainWindow* coolBar, const char* name, const QString& title) {
    auto* band = new QToolBar(title, coolBar);
    band->setObjectName(QLatin1String(name));
    band->setAccessibleName(title);
    band->setMovable(true);
    band->setFloatable(false);
    band->setAllowedAreas(Qt::TopToolBarArea);
    band->setContentsMargins(0, 0, 0, 0);
    band->layout()->setContentsMargins(0, 0, 0, 0);
    band->layout()->setSpacing(0);
    return band;
}

QToolButton* toggleButton(QWidget* row, const char* name, const char* iconName, const QString& hint,
                          int left) {
    QToolButton* button = toolButton(row, name, iconName, hint, left, 23, 17);
    button->setCheckable(true);
    return button;
}

} // namespace

void TForm1::buildToolRows() {
    // The cool bar is a main window of its own inside the editor panel: Qt's tool bar area is
    // what lets the two bands be dragged by their grips, side by side or one under the other,
    // in either order and sharing a row's width, while the header stays above them.
    auto* coolBar = new QMainWindow(Panel11);
    coolBar->setWindowFlags(Qt::Widget); // a main window is a window of its own otherwise
    coolBar->setObjectName(QStringLiteral("CoolBar1"));
    coolBar->setAccessibleName(QStringLiteral("Barras de herramientas"));
    coolBar->setAnimated(false);
    // The tool bar area's own menu would show and hide the bands one by one; the rows are shown
    // and hidden together, by "Barra de Herramientas" alone.
    coolBar->setContextMenuPolicy(Qt::PreventContextMenu);
    coolBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    CoolBar1 = coolBar;
    CoolBand1 = coolBand(coolBar, "CoolBand1", QStringLiteral("Archivo y fuente"));
    CoolBand2 = coolBand(coolBar, "CoolBand2", QStringLiteral("Edición y párrafo"));

    buildFileAndFontRow();
    buildEditAndParagraphRow();

    // The band's item for the row: named like the band, for a screen reader and the band's
    // overflow button.
    CoolBand1->addWidget(Panel6)->setText(CoolBand1->windowTitle());
    CoolBand2->addWidget(Panel10)->setText(CoolBand2->windowTitle());
    coolBar->addToolBar(Qt::TopToolBarArea, CoolBand1);
    coolBar->addToolBarBreak(Qt::TopToolBarArea);
    coolBar->addToolBar(Qt::TopToolBarArea, CoolBand2);
    coolBarRows_ = new kova::platform::CoolBarRows(coolBar, {CoolBand1, CoolBand2},
                                                   {Panel6, Panel10}, {kRow1Width, kRow2Width});
    auto* layout = new QVBoxLayout(Panel11);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CoolBar1);
    layout->addWidget(RichEdit2, 1);
}

// The first band: the file buttons and the character format boxes.
void TForm1::buildFileAndFontRow() {
    Panel6 = new QWidget(CoolBand1);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    fitToBand(Panel6, 98, kRow1Width, 24);
    SpeedButton4 =
        toolButton(Panel6, "SpeedButton4", "save", QStringLiteral("Guardar Archivo"), 1, 31, 20);
    SpeedButton5 =
        toolButton(Panel6, "SpeedButton5", "open", QStringLiteral("Leer Archivo"), 34, 31, 20);
    SpeedButton6 =
        toolButton(Panel6, "SpeedButton6", "print", QStringLiteral("Imprimir"), 67, 31, 20);

    FontComboBox1 = new kova::platform::FontNameBox(Panel6);
    FontComboBox1->setObjectName(QStringLiteral("FontComboBox1"));
    FontComboBox1->setFrame(false);
    FontComboBox1->setAccessibleName(QStringLiteral("Fuente"));
    FontComboBox1->setGeometry(103, 1, 163, 20);

    RxSpinEdit1 = new SizeSpinBox(Panel6);
    RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
    RxSpinEdit1->setFrame(false);
    RxSpinEdit1->setAccessibleName(QStringLiteral("Tamaño"));
    RxSpinEdit1->setGeometry(270, 1, 41, 19);

    ColorComboBox1 = new QComboBox(Panel6);
    ColorComboBox1->setObjectName(QStringLiteral("ColorComboBox1"));
    ColorComboBox1->setFrame(false);
    ColorComboBox1->setAccessibleName(QStringLiteral("Color del texto"));
    for (const kova::platform::NamedColour& colour : kova::platform::textColours())
        ColorComboBox1->addItem(kova::platform::colourSwatch(colour.colour),
                                QString::fromUtf8(colour.name), colour.colour);
    ColorComboBox1->setCurrentIndex(0);
    ColorComboBox1->setGeometry(316, 0, 98, 22);

    for (QWidget* box : {static_cast<QWidget*>(FontComboBox1), static_cast<QWidget*>(RxSpinEdit1),
                         static_cast<QWidget*>(ColorComboBox1)})
        kova::platform::wheelOnlyWithFocus(box);
}

// The second band: clearing, finding, undo and the clipboard, the style toggles, the calculator
// and the alignment group.
void TForm1::buildEditAndParagraphRow() {
    Panel10 = new QWidget(CoolBand2);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    fitToBand(Panel10, 67, kRow2Width, 20);
    SpeedButton2 =
        toolButton(Panel10, "SpeedButton2", "clear",
                   QStringLiteral("Borra el contenido\nde la pantalla de\nedición."), 2, 65, 17);
    SpeedButton29 =
        toolButton(Panel10, "SpeedButton29", "find", QStringLiteral("Buscar"), 82, 23, 17);
    SpeedButton30 =
        toolButton(Panel10, "SpeedButton30", "undo", QStringLiteral("Deshacer"), 105, 23, 17);
    SpeedButton26 =
        toolButton(Panel10, "SpeedButton26", "cut", QStringLiteral("Cortar"), 128, 23, 17);
    SpeedButton27 =
        toolButton(Panel10, "SpeedButton27", "copy", QStringLiteral("Copiar"), 151, 23, 17);
    SpeedButton28 =
        toolButton(Panel10, "SpeedButton28", "paste", QStringLiteral("Pegar"), 174, 23, 17);
    SpeedButton33 = toggleButton(Panel10, "SpeedButton33", "bold", QStringLiteral("Negritas"), 206);
    SpeedButton34 =
        toggleButton(Panel10, "SpeedButton34", "italic", QStringLiteral("Cursiva"), 229);
    SpeedButton35 =
        toggleButton(Panel10, "SpeedButton35", "underline", QStringLiteral("Subrayado"), 252);
    SpeedButton8 = toggleButton(Panel10, "SpeedButton8", "bullets", QStringLiteral("Biñetas"), 284);
    SpeedButton7 = toolButton(Panel10, "SpeedButton7", "calculator",
                              QStringLiteral("Calculadora\nCientifica"), 315, 23, 17);
    SpeedButton22 = toggleButton(Panel10, "SpeedButton22", "align_left",
                                 QStringLiteral("Alinear a la Izquierda"), 343);
    SpeedButton24 =
        toggleButton(Panel10, "SpeedButton24", "align_center", QStringLiteral("Centrar"), 366);
    SpeedButton25 = toggleButton(Panel10, "SpeedButton25", "align_right",
                                 QStringLiteral("Alinear a la derecha"), 389);
    AlignmentGroup = new QButtonGroup(this);
    AlignmentGroup->setObjectName(QStringLiteral("AlignmentGroup"));
    AlignmentGroup->setExclusive(true);
    for (QToolButton* button : {SpeedButton22, SpeedButton24, SpeedButton25})
        AlignmentGroup->addButton(button);
    SpeedButton22->setChecked(true);
}
