// TForm1: the two tool rows (CoolBar1) with the file buttons, the character format boxes and
// the editing, style and alignment buttons.
#include "editor/form1.h"

#include "editor/size_spin_box.h"
#include "platform/richedit/rich_edit.h"
#include "platform/widgets/font_name_box.h"
#include "platform/widgets/text_colours.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A flat button showing a picture and its hint as a tool tip; a screen reader reads the hint.
QToolButton* toolButton(QWidget* row, const char* name, const char* iconName, const QString& hint,
                        int left, int width, int height) {
    auto* button = new QToolButton(row);
    button->setObjectName(QLatin1String(name));
    button->setAutoRaise(true);
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(iconName))));
    button->setIconSize(QSize(16, 16));
    button->setToolTip(hint);
    button->setAccessibleName(
        QString(hint).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified());
    button->setGeometry(left, 1, width, height);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QToolButton* toggleButton(QWidget* row, const char* name, const char* iconName, const QString& hint,
                          int left) {
    QToolButton* button = toolButton(row, name, iconName, hint, left, 23, 17);
    button->setCheckable(true);
    return button;
}

} // namespace

void TForm1::buildToolRows() {
    CoolBar1 = new QWidget(Panel11);
    CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
    auto* bands = new QVBoxLayout(CoolBar1);
    bands->setContentsMargins(0, 2, 0, 2);
    bands->setSpacing(2);

    Panel6 = new QWidget(CoolBar1);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setFixedHeight(24);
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

    Panel10 = new QWidget(CoolBar1);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    Panel10->setFixedHeight(20);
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

    bands->addWidget(Panel6);
    bands->addWidget(Panel10);
    auto* layout = new QVBoxLayout(Panel11);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(CoolBar1);
    layout->addWidget(RichEdit2, 1);
}
