// SPDX-License-Identifier: GPL-2.0-or-later
// TForm1: every event connected to its handler, in one place so that each can be found.
#include "editor/form1.h"

#include "editor/size_spin_box.h"
#include "platform/richedit/rich_edit.h"
#include "platform/widgets/font_name_box.h"

#include <QAction>
#include <QComboBox>
#include <QTimer>
#include <QToolButton>

// Routes the window's signals to its handler methods. A handler runs inside runCommand, so an
// error it does not handle goes to the default error report instead of escaping through Qt's
// signal delivery. The connectCommand overloads do this for actions and buttons and pass the wired
// object as sender; connectHandlers writes the same pattern out for the other signals. Buttons
// that share a command with an action only trigger that action, which then leads to the handler.
void TForm1::connectCommand(QAction* action, void (TForm1::*handler)(QObject*)) {
    // The inner lambda borrows the outer one's captures by reference, so runCommand has to call it
    // before returning and must not store it for later.
    connect(action, &QAction::triggered, this,
            [this, action, handler] { runCommand([&] { (this->*handler)(action); }); });
}

void TForm1::connectCommand(QToolButton* button, void (TForm1::*handler)(QObject*)) {
    // clicked comes from the user or click(), not from setChecked(), so code can update a toggle
    // button without running its command. On a checkable button the new state is already set when
    // the handler runs.
    connect(button, &QToolButton::clicked, this,
            [this, button, handler] { runCommand([&] { (this->*handler)(button); }); });
}

// Needs the actions, menus, tool rows, editor and timer to exist already, since the class gives
// their pointers no initial value. A second call would double the connections and run each command
// twice.
void TForm1::connectHandlers() {
    // Actions
    connectCommand(Action1, &TForm1::Action1Execute);
    connectCommand(Action2, &TForm1::Action2Execute);
    connectCommand(Action3, &TForm1::Action3Execute);
    connectCommand(Action4, &TForm1::Action4Execute);
    connectCommand(Action5, &TForm1::Action5Execute);
    connectCommand(Action6, &TForm1::Action6Execute);
    connectCommand(Action7, &TForm1::Action7Execute);
    connectCommand(Action15, &TForm1::Action15Execute);
    connectCommand(Action16, &TForm1::Action16Execute);
    connectCommand(Action17, &TForm1::Action17Execute);
    connectCommand(Action18, &TForm1::Action18Execute);
    connectCommand(Action19, &TForm1::Action19Execute);
    connectCommand(Action20, &TForm1::Action20Execute);

    // Menu entries with handlers of their own (the others run their actions)
    connectCommand(ExportarPDF1, &TForm1::ExportarPDF1Click);
    connectCommand(ExportarODT1, &TForm1::ExportarODT1Click);
    connectCommand(SeleccionarTodo1, &TForm1::SeleccionarTodo1Click);
    connectCommand(PropiedadesdelObjeto1, &TForm1::PropiedadesdelObjeto1Click);
    connectCommand(Objeto1, &TForm1::Objeto1Click);
    connectCommand(Imagen1, &TForm1::Imagen1Click);
    // The context menu's entry shares the main menu's handler; only the sender differs.
    connectCommand(InsertarImagen1, &TForm1::Imagen1Click);
    connectCommand(Colordefondodeedicin1, &TForm1::Colordefondodeedicin1Click);
    connectCommand(Fonts1, &TForm1::Fonts1Click);
    // Qt switches a checkable entry before it reports the click; the handler does that itself.
    connect(BarradeHerramientas1, &QAction::triggered, this, [this] {
        // Undoes Qt's switch: a checked entry arrives here unchecked, is checked again, and the
        // handler starts from the state before the click. setChecked() emits toggled, not
        // triggered, so this does not call itself.
        BarradeHerramientas1->setChecked(!BarradeHerramientas1->isChecked());
        runCommand([this] { BarradeHerramientas1Click(BarradeHerramientas1); });
    });
    connect(WordWarp1, &QAction::triggered, this, [this] {
        // Same reversal as for the tool bar entry; without it WordWarp1Click would start from the
        // state after the click.
        WordWarp1->setChecked(!WordWarp1->isChecked());
        runCommand([this] { WordWarp1Click(WordWarp1); });
    });

    // Tool buttons linked to actions
    const std::pair<QToolButton*, QAction*> linked[] = {
        {SpeedButton4, Action1},   {SpeedButton5, Action2},   {SpeedButton6, Action3},
        {SpeedButton2, Action18},  {SpeedButton29, Action19}, {SpeedButton30, Action20},
        {SpeedButton26, Action15}, {SpeedButton27, Action16}, {SpeedButton28, Action17},
    };
    // A click on SpeedButton4 triggers Action1, which runs Action1Execute with Action1, not the
    // button, as sender. A disabled action ignores the trigger.
    for (const auto& [button, action] : linked)
        connect(button, &QToolButton::clicked, action, &QAction::trigger);

    // Tool buttons with handlers of their own
    connectCommand(SpeedButton21, &TForm1::SpeedButton21Click);
    connectCommand(SpeedButton33, &TForm1::SpeedButton33Click);
    connectCommand(SpeedButton34, &TForm1::SpeedButton34Click);
    connectCommand(SpeedButton35, &TForm1::SpeedButton35Click);
    connectCommand(SpeedButton8, &TForm1::SpeedButton8Click);
    connectCommand(SpeedButton7, &TForm1::SpeedButton7Click);
    connectCommand(SpeedButton22, &TForm1::SpeedButton22Click);
    connectCommand(SpeedButton24, &TForm1::SpeedButton24Click);
    connectCommand(SpeedButton25, &TForm1::SpeedButton25Click);

    // Format boxes
    connect(FontComboBox1, &kova::platform::FontNameBox::fontNameChanged, this,
            [this] { runCommand([this] { FontComboBox1Change(FontComboBox1); }); });
    // valueChanged also fires when code sets a different value, so showing another size in the box
    // runs the handler too unless signals are blocked.
    connect(RxSpinEdit1, &QSpinBox::valueChanged, this,
            [this] { runCommand([this] { RxSpinEdit1Change(RxSpinEdit1); }); });
    connect(RxSpinEdit1, &SizeSpinBox::steppedUp, this,
            [this] { runCommand([this] { RxSpinEdit1TopClick(RxSpinEdit1); }); });
    connect(RxSpinEdit1, &SizeSpinBox::steppedDown, this,
            [this] { runCommand([this] { RxSpinEdit1BottomClick(RxSpinEdit1); }); });
    // Also fires when code changes the selection, with index -1 when none is left; the index is
    // dropped here, so the handler has to read it from the box.
    connect(ColorComboBox1, &QComboBox::currentIndexChanged, this,
            [this] { runCommand([this] { ColorComboBox1Change(ColorComboBox1); }); });

    // Document and clock
    connect(RichEdit2, &kova::platform::RichEdit::OnChange, this,
            [this] { runCommand([this] { RichEdit2Change(RichEdit2); }); });
    connect(Timer1, &QTimer::timeout, this,
            [this] { runCommand([this] { Timer1Timer(Timer1); }); });
}
