// SPDX-License-Identifier: GPL-2.0-or-later
// TForm1: the actions, the main menu, the editor's context menu and their shortcut keys.
//
// A menu entry or tool button is its own named object linked to an action, so that each keeps
// its specified name for the handlers and the accessibility tree: it runs the action and takes
// the action's caption, shortcut, hint and picture where it does not set its own.
#include "editor/form1.h"

#include "editor/shortcut_router.h"
#include "platform/richedit/rich_edit.h"
#include "platform/widgets/drawn_pictures.h"
#include "platform/widgets/help_context.h"
#include "platform/widgets/window_accessibility.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

namespace {

// Builds the form's actions, the main menu and the editor's context menu, then registers the
// entries' keys. setupActions has to run first, because the menu builders read each action's
// caption and shortcut while creating the entries linked to it. Choosing a linked entry triggers
// its action, while the remaining entries are only created and named here. setupShortcuts has to
// run last: it walks the finished menus and hands their entries to the ShortcutRouter in two
// groups, the context menu's and the main menu's.
QIcon icon(const char* name) {
    return kova::ui::drawnPicture(QLatin1String(name), QSize(16, 16));
}

// The list object owns the action, so all of them go with ActionList1. An action may have no
// caption or keys; an entry linked to it then has to bring its own.
QAction* makeAction(QObject* list, const char* name, const QString& caption = {},
                    const QKeySequence& shortcut = {}) {
    auto* action = new QAction(caption, list);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    // Actions live in no widget; their entries carry the keys.
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

// An entry linked to `action`: runs it; its own caption and shortcut win over the action's.
QAction* linkedEntry(QMenu* menu, const char* name, QAction* action, const QString& caption = {},
                     const QKeySequence& shortcut = {}, const char* iconName = nullptr) {
    // Caption and shortcut are copied once, at creation. A later change to the action's text, keys
    // or enabled state does not reach the entry, so both have to be changed together.
    auto* entry = new QAction(caption.isEmpty() ? action->text() : caption, menu);
    entry->setObjectName(QLatin1String(name));
    // An empty shortcut means "take the action's", so it cannot be used to leave an entry without
    // keys. Salir1 passes none and gets Ctrl+X from Action4; Fonts2 passes none and stays without,
    // as Action5 has none.
    entry->setShortcut(shortcut.isEmpty() ? action->shortcut() : shortcut);
    if (iconName)
        entry->setIcon(icon(iconName));
    // With the action as the connection's context object, Qt drops the connection if the action is
    // destroyed first, so the lambda cannot run with a dangling pointer.
    QObject::connect(entry, &QAction::triggered, action, [action] { action->trigger(); });
    menu->addAction(entry);
    return entry;
}

// An entry with a handler of its own (connected by the caller).
QAction* entry(QMenu* menu, const char* name, const QString& caption,
               const QKeySequence& shortcut = {}, const char* iconName = nullptr) {
    auto* entry = new QAction(caption, menu);
    entry->setObjectName(QLatin1String(name));
    entry->setShortcut(shortcut);
    if (iconName)
        entry->setIcon(icon(iconName));
    menu->addAction(entry);
    return entry;
}

QAction* separator(QMenu* menu, const char* name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    return separator;
}

// The parent owns the menu, because adding a menu to a menu bar or to another menu does not
// transfer ownership. What appears there is its menuAction, a separate object that needs its own
// name: "Archivo1" gives "Archivo1Entry".
QMenu* menu(QWidget* parent, const char* name, const QString& caption) {
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name) + QStringLiteral("Entry"));
    return menu;
}

// The same keys can stand on several entries: Ctrl+X is on Cortar1, Cortar2 and, through Action4,
// Salir1; Ctrl+F is on Buscar1 and Fonts1.
const QKeySequence CtrlX(Qt::CTRL | Qt::Key_X);
const QKeySequence CtrlC(Qt::CTRL | Qt::Key_C);
const QKeySequence CtrlV(Qt::CTRL | Qt::Key_V);
const QKeySequence CtrlZ(Qt::CTRL | Qt::Key_Z);
const QKeySequence CtrlF(Qt::CTRL | Qt::Key_F);
// Key_Return is the Enter key of the main keyboard. The keypad's is Qt::Key_Enter, which this
// sequence does not match.
const QKeySequence CtrlEnter(Qt::CTRL | Qt::Key_Return);

constexpr int kSaveEntryHelpContext = 3;

} // namespace

void TForm1::setupActions() {
    ActionList1 = new QObject(this);
    ActionList1->setObjectName(QStringLiteral("ActionList1"));
    Action1 = makeAction(ActionList1, "Action1", QStringLiteral("&Guardar Archivo"));
    Action2 = makeAction(ActionList1, "Action2", QStringLiteral("&Leer Archivo"));
    Action3 = makeAction(ActionList1, "Action3", QStringLiteral("&Imprimir"));
    Action4 = makeAction(ActionList1, "Action4", QStringLiteral("&Salir"), CtrlX);
    Action5 = makeAction(ActionList1, "Action5", QStringLiteral("&Fonts"));
    Action6 = makeAction(ActionList1, "Action6", QStringLiteral("Configuración"));
    Action7 = makeAction(ActionList1, "Action7", QStringLiteral("&Creditos"));
    // From here on the actions have no caption, so every entry linked to one must pass its own or
    // it would show blank.
    Action15 = makeAction(ActionList1, "Action15");
    Action16 = makeAction(ActionList1, "Action16");
    Action17 = makeAction(ActionList1, "Action17");
    Action18 = makeAction(ActionList1, "Action18");
    Action19 = makeAction(ActionList1, "Action19");
    Action20 = makeAction(ActionList1, "Action20");
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
}

// Entries appear in the order of these calls, since each helper appends to the menu.
void TForm1::setupFileMenu() {
    Archivo1 = menu(this, "Archivo1", QStringLiteral("&Archivo"));
    GuardarArchivo1 = linkedEntry(Archivo1, "GuardarArchivo1", Action1, {}, {}, "save");
    kova::platform::setHelpContext(GuardarArchivo1, kSaveEntryHelpContext);
    LeerArchivo1 = linkedEntry(Archivo1, "LeerArchivo1", Action2, {}, {}, "open");
    N4 = separator(Archivo1, "N4");
    Imprimir1 = linkedEntry(Archivo1, "Imprimir1", Action3, {}, {}, "print");
    // No underlined letter: both would want the E; the arrow keys reach them.
    ExportarPDF1 = entry(Archivo1, "ExportarPDF1", QStringLiteral("Exportar como PDF…"));
    ExportarODT1 = entry(Archivo1, "ExportarODT1", QStringLiteral("Exportar como ODT…"));
    N2 = separator(Archivo1, "N2");
    Salir1 = linkedEntry(Archivo1, "Salir1", Action4);
    menuBar()->addMenu(Archivo1);
}

void TForm1::setupEditMenu() {
    Edicin1 = menu(this, "Edicin1", QStringLiteral("&Edición"));
    Buscar1 = linkedEntry(Edicin1, "Buscar1", Action19, QStringLiteral("&Buscar"), CtrlF, "find");
    Cortar2 = linkedEntry(Edicin1, "Cortar2", Action15, QStringLiteral("&Cortar"), CtrlX, "cut");
    // The underlined letter is the O because Cortar2 already uses the C; letters within one menu
    // have to stay distinct.
    Copiar1 = linkedEntry(Edicin1, "Copiar1", Action16, QStringLiteral("C&opiar"), CtrlC, "copy");
    Pegar2 = linkedEntry(Edicin1, "Pegar2", Action17, QStringLiteral("&Pegar"), CtrlV, "paste");
    Deshacer2 =
        linkedEntry(Edicin1, "Deshacer2", Action20, QStringLiteral("&Deshacer"), CtrlZ, "undo");
    SeleccionarTodo1 = entry(Edicin1, "SeleccionarTodo1", QStringLiteral("&Seleccionar Todo"));
    N6 = separator(Edicin1, "N6");
    PropiedadesdelObjeto1 = entry(Edicin1, "PropiedadesdelObjeto1",
                                  QStringLiteral("Propiedades del Objeto"), CtrlEnter);
    menuBar()->addMenu(Edicin1);
}

void TForm1::setupInsertMenu() {
    Insetar1 = menu(this, "Insetar1", QStringLiteral("&Insetar"));
    Objeto1 = entry(Insetar1, "Objeto1", QStringLiteral("&Objeto"), {}, "object");
    Imagen1 = entry(Insetar1, "Imagen1", QStringLiteral("&Imagen"), {}, "image");
    menuBar()->addMenu(Insetar1);
}

void TForm1::setupOptionsMenu() {
    Opciones1 = menu(this, "Opciones1", QStringLiteral("&Opciones"));
    Fonts2 = linkedEntry(Opciones1, "Fonts2", Action5, {}, {}, "fonts");
    SelecionarImpresora1 =
        linkedEntry(Opciones1, "SelecionarImpresora1", Action6,
                    QStringLiteral("&Configuración de la Impresora"), {}, "printer_setup");
    N3 = separator(Opciones1, "N3");
    BarradeHerramientas1 =
        entry(Opciones1, "BarradeHerramientas1", QStringLiteral("&Barra de Herramientas"));
    BarradeHerramientas1->setCheckable(true);
    // setChecked emits toggled but not triggered, so setting the first mark does not run a handler
    // connected to triggered.
    BarradeHerramientas1->setChecked(true);
    N5 = separator(Opciones1, "N5");
    Editor1 = menu(this, "Editor1", QStringLiteral("Editor"));
    // WordWarp1Click sets the mark from the editor's state, not from the click. With wrap on and
    // no mark at the start, the first click turns wrap off and leaves the entry unmarked; the
    // second turns wrap on and marks it.
    WordWarp1 = entry(Editor1, "WordWarp1", QStringLiteral("&WordWrap (Procesador de Textos)"));
    WordWarp1->setCheckable(true); // unmarked at start although word wrap is on
    Colordefondodeedicin1 =
        entry(Editor1, "Colordefondodeedicin1", QStringLiteral("Color de fondo de edición"));
    Opciones1->addMenu(Editor1);
    menuBar()->addMenu(Opciones1);
}

void TForm1::setupCreditsMenu() {
    Creditos1 = menu(this, "Creditos1", QStringLiteral("&Creditos"));
    Creditos2 = linkedEntry(Creditos1, "Creditos2", Action7, {}, {}, "credits");
    menuBar()->addMenu(Creditos1);
}

// Panel11 and RichEdit2 must exist by now, and setupObjectCommands and setupShortcuts both need
// the menu made here.
void TForm1::setupPopupMenu() {
    PopupMenu1 = menu(this, "PopupMenu1", QString());
    Resolver1 = linkedEntry(PopupMenu1, "Resolver1", Action16, QStringLiteral("Copiar"), CtrlC);
    Pegar1 = linkedEntry(PopupMenu1, "Pegar1", Action17, QStringLiteral("Pegar"), CtrlV);
    Cortar1 = linkedEntry(PopupMenu1, "Cortar1", Action15, QStringLiteral("Cortar"), CtrlX);
    Borrar1 = linkedEntry(PopupMenu1, "Borrar1", Action18, QStringLiteral("Borrar"));
    Deshacer1 = linkedEntry(PopupMenu1, "Deshacer1", Action20, QStringLiteral("Deshacer"), CtrlZ);
    N1 = separator(PopupMenu1, "N1");
    // Not linked to Action5, but Fonts1Click opens the same dialog as Action5Execute.
    Fonts1 = entry(PopupMenu1, "Fonts1", QStringLiteral("Fonts"), CtrlF);
    N7 = separator(PopupMenu1, "N7");
    InsertarImagen1 = entry(PopupMenu1, "InsertarImagen1", QStringLiteral("Insertar Imagen"));
    // Qt lists pop-up menus nowhere in the accessibility tree; the editor's panel lists it, so
    // that assistive technology finds the open menu's entries by their names.
    PopupMenu1->setAccessibleName(QStringLiteral("Menú del documento"));
    kova::platform::addAccessibleChild(Panel11, PopupMenu1);
    // For a scroll area Qt reports this point in viewport coordinates, hence the mapping from the
    // viewport. exec emits aboutToShow before the menu appears, which lets addObjectMenuEntries
    // refresh the object entries.
    connect(RichEdit2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->exec(RichEdit2->viewport()->mapToGlobal(at)); });
}

// Takes the entries as they are now. Those that addObjectMenuEntries adds at each opening of the
// context menu are not registered.
void TForm1::setupShortcuts() {
    shortcuts_ = new ShortcutRouter(RichEdit2, this);
    for (QAction* entry : PopupMenu1->actions())
        if (!entry->isSeparator())
            shortcuts_->addEditorEntry(entry);
    // Editor1 is listed by itself because the loop does not descend: its entry within Opciones1
    // has a menu and is skipped. A new submenu has to be added to this list.
    for (QMenu* menu : {Archivo1, Edicin1, Insetar1, Opciones1, Editor1, Creditos1})
        for (QAction* entry : menu->actions())
            if (!entry->isSeparator() && !entry->menu())
                shortcuts_->addMenuEntry(entry);
    shortcuts_->attachWindow(this);
}
