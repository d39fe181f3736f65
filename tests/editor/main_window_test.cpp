// SPDX-License-Identifier: GPL-2.0-or-later
// The main window as the user meets it: the five windows, the menus and their keys, the tool
// buttons, the busy indicator, the tool rows, the clock and what a screen reader finds.
#include "editor_test_support.h"

#include "editor/clock_text.h"
#include "editor/form1.h"
#include "editor/size_spin_box.h"
#include "info_windows/creditos.h"
#include "info_windows/obrin.h"
#include "matrix_window/matrices.h"
#include "matrix_window/ok_bottom_dlg.h"
#include "platform/richedit/rich_edit.h"
#include "platform/widgets/busy_animation.h"
#include "platform/widgets/font_name_box.h"

#include "support/case_name.h"
#include "support/fake_timer_clock.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPropertyAnimation>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

using kova::testing::FakeTimerClock;
using MainWindowStart = WindowsTest;

// Drives the main window through its widgets and checks what a user or a screen reader would find.
// Each test gets new windows from SetUp and reaches them through globals such as Form1; tests that
// depend on layout or visibility call showMainWindow first, while others read the properties of
// hidden windows. Two tables of cases feed the parameterised tests for menu entries and tool
// buttons. Dialogs are kept from blocking a test by replacing the callbacks in Form1->dialogs, or
// by whenModalOpens, which has to be called before the step that opens the modal window.
TEST_F(MainWindowStart, CreatesTheFiveWindowsHiddenWithTheirNames) {
    ASSERT_NE(Form1, nullptr);
    ASSERT_NE(Creditos, nullptr);
    ASSERT_NE(OKBottomDlg, nullptr);
    ASSERT_NE(OBRIN, nullptr);
    ASSERT_NE(Matrices, nullptr);
    const QWidget* windows[] = {Form1, Creditos, OKBottomDlg, OBRIN, Matrices};
    for (const QWidget* window : windows) {
        EXPECT_TRUE(window->isWindow());
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    }
    EXPECT_EQ(Form1->objectName(), "Form1");
    EXPECT_EQ(Form1->windowTitle(), "KOVA");
    EXPECT_EQ(Creditos->windowTitle(), "Creditos");
    EXPECT_EQ(OBRIN->windowTitle(), "OBRIN");
    EXPECT_EQ(QApplication::applicationName(), "Kovaline");
    EXPECT_FALSE(Form1->unsavedText());
    EXPECT_EQ(Form1->RxSpinEdit1->value(), 8);
    // An index of -1 means that no font is picked in the list at start, even though the font
    // dialog already holds Arial at 8 points.
    EXPECT_EQ(Form1->FontComboBox1->currentIndex(), -1);
    EXPECT_EQ(Form1->ColorComboBox1->currentText(), "Negro");
    EXPECT_EQ(Form1->FontDialog1Font.family(), "Arial");
    EXPECT_EQ(Form1->FontDialog1Font.pointSize(), 8);
    EXPECT_TRUE(takeQtWarnings().isEmpty());
}

TEST_F(MainWindowStart, KovaButtonShowsTheMatrixWindowBesideTheMainWindow) {
    showMainWindow();
    Form1->SpeedButton21->click();
    EXPECT_TRUE(Matrices->isVisible());
    // The matrix window must not block the main one: both stay usable side by side, which the next
    // check confirms from the main window's end.
    EXPECT_FALSE(Matrices->isModal());
    EXPECT_TRUE(Form1->isEnabled());
    Form1->SpeedButton21->click(); // again: only brought to the front
    EXPECT_TRUE(Matrices->isVisible());
}

TEST_F(MainWindowStart, LogoDoubleClickAndCreditsEntryOpenTheCreditsWindowModally) {
    showMainWindow();
    // Both ways in are put through the same steps, one after the other, so the window has to open
    // again after having been closed once.
    for (const auto& open : std::initializer_list<std::function<void()>>{
             [] { QTest::mouseDClick(Form1->Image1, Qt::LeftButton); },
             [] { Form1->Creditos2->trigger(); }}) {
        QWidget* seen = nullptr;
        // Set up before open(), which does not return while the modal window's own loop runs. The
        // polling timer fires inside that loop and closes the window, and this lets open() come
        // back.
        whenModalOpens([&](QWidget* modal) {
            seen = modal;
            modal->close();
        });
        open();
        // seen is still null if no modal window came up, so this fails in that case as well as
        // when a different window opened.
        EXPECT_EQ(seen, Creditos);
        EXPECT_FALSE(Creditos->isVisible());
    }
}

// ---- menus ----

struct MenuEntryCase {
    // Object name by which the action is looked up, also printed by PrintTo.
    const char* name;
    // Object name of the menu that must list the entry; it may be a sub-menu or the context menu.
    const char* menu;
    // Full text in UTF-8, with the & that marks the mnemonic letter.
    const char* caption;
    const char* shortcut;
    // Compared both ways: a missing icon fails, and so does one that is not expected.
    bool icon;
};

// GoogleTest finds this overload through the argument's namespace and prints the name in its
// messages; without it a failure would show the raw bytes of the struct.
void PrintTo(const MenuEntryCase& c, std::ostream* os) {
    *os << c.name;
}

class MainMenuEntry : public WindowsTest, public ::testing::WithParamInterface<MenuEntryCase> {};

TEST_P(MainMenuEntry, HasItsCaptionShortcutAndPlace) {
    const MenuEntryCase& c = GetParam();
    auto* entry = Form1->findChild<QAction*>(QLatin1String(c.name));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QString::fromUtf8(c.caption));
    EXPECT_EQ(entry->shortcut(), QKeySequence(QString::fromLatin1(c.shortcut)));
    EXPECT_EQ(!entry->icon().isNull(), c.icon);
    auto* menu = Form1->findChild<QMenu*>(QLatin1String(c.menu));
    ASSERT_NE(menu, nullptr);
    // Finding the action by name only shows that it exists somewhere under Form1. This shows that
    // the user meets it in the right menu.
    EXPECT_TRUE(menu->actions().contains(entry));
}

// One row per entry. Actions and menus are found by object name, so renaming either one in the
// window needs the same change here. The rows for Editor1 belong to a sub-menu of Opciones1, and
// those for PopupMenu1 to the editor's context menu. The order of rows has no effect;
// MenuBarAndMenusInOrder checks the order of entries.
const MenuEntryCase MainMenuCases[] = {
    {"GuardarArchivo1", "Archivo1", "&Guardar Archivo", "", true},
    {"LeerArchivo1", "Archivo1", "&Leer Archivo", "", true},
    {"Imprimir1", "Archivo1", "&Imprimir", "", true},
    {"ExportarPDF1", "Archivo1", "Exportar como PDF…", "", false},
    {"ExportarODT1", "Archivo1", "Exportar como ODT…", "", false},
    {"Salir1", "Archivo1", "&Salir", "Ctrl+X", false},
    {"Buscar1", "Edicin1", "&Buscar", "Ctrl+F", true},
    {"Cortar2", "Edicin1", "&Cortar", "Ctrl+X", true},
    {"Copiar1", "Edicin1", "C&opiar", "Ctrl+C", true},
    {"Pegar2", "Edicin1", "&Pegar", "Ctrl+V", true},
    {"Deshacer2", "Edicin1", "&Deshacer", "Ctrl+Z", true},
    {"SeleccionarTodo1", "Edicin1", "&Seleccionar Todo", "", false},
    {"PropiedadesdelObjeto1", "Edicin1", "Propiedades del Objeto", "Ctrl+Return", false},
    {"Objeto1", "Insetar1", "&Objeto", "", true},
    {"Imagen1", "Insetar1", "&Imagen", "", true},
    {"Fonts2", "Opciones1", "&Fonts", "", true},
    {"SelecionarImpresora1", "Opciones1", "&Configuración de la Impresora", "", true},
    {"BarradeHerramientas1", "Opciones1", "&Barra de Herramientas", "", false},
    {"WordWarp1", "Editor1", "&WordWrap (Procesador de Textos)", "", false},
    {"Colordefondodeedicin1", "Editor1", "Color de fondo de edición", "", false},
    {"Creditos2", "Creditos1", "&Creditos", "", true},
    {"Resolver1", "PopupMenu1", "Copiar", "Ctrl+C", false},
    {"Pegar1", "PopupMenu1", "Pegar", "Ctrl+V", false},
    {"Cortar1", "PopupMenu1", "Cortar", "Ctrl+X", false},
    {"Borrar1", "PopupMenu1", "Borrar", "", false},
    {"Deshacer1", "PopupMenu1", "Deshacer", "Ctrl+Z", false},
    {"Fonts1", "PopupMenu1", "Fonts", "Ctrl+F", false},
    {"InsertarImagen1", "PopupMenu1", "Insertar Imagen", "", false},
};

// Makes a test of its own from each row, with its own windows, so one wrong entry does not hide
// the others.
INSTANTIATE_TEST_SUITE_P(Entries, MainMenuEntry, ::testing::ValuesIn(MainMenuCases),
                         kova::test::CaseName());

TEST_F(MainWindowStart, MenuBarAndMenusInOrder) {
    QStringList captions;
    for (QAction* menu : Form1->menuBar()->actions())
        captions << menu->text();
    EXPECT_EQ(captions,
              (QStringList{"&Archivo", "&Edición", "&Insetar", "&Opciones", "&Creditos"}));
    // Lists the object names of a menu's entries in order. An entry that opens a sub-menu is
    // listed under the name of that QMenu, which is how "Editor1" gets into the list for
    // Opciones1. Separators are listed too, under names such as N1, so moving one breaks the
    // comparison.
    const auto names = [](QMenu* menu) {
        QStringList found;
        for (QAction* entry : menu->actions())
            found << (entry->menu() ? entry->menu()->objectName() : entry->objectName());
        return found;
    };
    EXPECT_EQ(names(Form1->Archivo1),
              (QStringList{"GuardarArchivo1", "LeerArchivo1", "N4", "Imprimir1", "ExportarPDF1",
                           "ExportarODT1", "N2", "Salir1"}));
    EXPECT_EQ(names(Form1->Edicin1),
              (QStringList{"Buscar1", "Cortar2", "Copiar1", "Pegar2", "Deshacer2",
                           "SeleccionarTodo1", "N6", "PropiedadesdelObjeto1"}));
    EXPECT_EQ(names(Form1->Opciones1), (QStringList{"Fonts2", "SelecionarImpresora1", "N3",
                                                    "BarradeHerramientas1", "N5", "Editor1"}));
    EXPECT_EQ(names(Form1->PopupMenu1),
              (QStringList{"Resolver1", "Pegar1", "Cortar1", "Borrar1", "Deshacer1", "N1", "Fonts1",
                           "N7", "InsertarImagen1"}));
    EXPECT_EQ(Form1->Action4->shortcut(), QKeySequence("Ctrl+X"));
    EXPECT_EQ(Form1->Action6->text(), "Configuración");
}

TEST_F(MainWindowStart, LinkedEntriesAndButtonsRunTheirActions) {
    // The first member is a plain QObject because the sources are of two kinds, menu actions and
    // tool buttons. Several sources share one action, for example Cortar2, SpeedButton26 and
    // Cortar1 with Action15.
    const std::pair<QObject*, QAction*> links[] = {
        {Form1->GuardarArchivo1, Form1->Action1},
        {Form1->SpeedButton4, Form1->Action1},
        {Form1->LeerArchivo1, Form1->Action2},
        {Form1->SpeedButton5, Form1->Action2},
        {Form1->Imprimir1, Form1->Action3},
        {Form1->SpeedButton6, Form1->Action3},
        {Form1->Salir1, Form1->Action4},
        {Form1->Fonts2, Form1->Action5},
        {Form1->SelecionarImpresora1, Form1->Action6},
        {Form1->Creditos2, Form1->Action7},
        {Form1->Cortar2, Form1->Action15},
        {Form1->SpeedButton26, Form1->Action15},
        {Form1->Cortar1, Form1->Action15},
        {Form1->Copiar1, Form1->Action16},
        {Form1->Resolver1, Form1->Action16},
        {Form1->SpeedButton27, Form1->Action16},
        {Form1->Pegar2, Form1->Action17},
        {Form1->Pegar1, Form1->Action17},
        {Form1->SpeedButton28, Form1->Action17},
        {Form1->SpeedButton2, Form1->Action18},
        {Form1->Borrar1, Form1->Action18},
        {Form1->Buscar1, Form1->Action19},
        {Form1->SpeedButton29, Form1->Action19},
        {Form1->Deshacer2, Form1->Action20},
        {Form1->Deshacer1, Form1->Action20},
        {Form1->SpeedButton30, Form1->Action20},
    };
    for (const auto& [source, action] : links) {
        int runs = 0;
        // Counts runs of the shared action, not of the source: 0 would mean a missing link and 2 a
        // doubled one. The lambda refers to runs, a local of this pass, so the connection has to
        // be cut before the pass ends, on the early continue as well.
        auto counter = QObject::connect(action, &QAction::triggered, [&] { ++runs; });
        // Keep the commands from opening dialogs or closing the window.
        Form1->dialogs.askSaveFileName = [] { return QString(); };
        // A null string is also what Qt's file dialogs return when the user cancels.
        Form1->dialogs.askOpenFileName = [] { return QString(); };
        Form1->dialogs.askPrint = [](QPrinter&) { return false; };
        Form1->dialogs.askPrinterSetup = [](QPrinter&) { return false; };
        // Printer set-up without a printer reports it instead of asking.
        Form1->dialogs.reportError = [](const QString&) {};
        if (action == Form1->Action4 || action == Form1->Action7) {
            QObject::disconnect(counter);
            continue; // exit and credits have tests of their own
        }
        // Set only for the action that opens a modal window. A poll with nothing to answer would
        // go on running and could close a window opened in a later pass.
        if (action == Form1->Action5) // the font dialog: cancelled as soon as it shows
            whenModalOpens([](QWidget* modal) { modal->close(); });
        // The cast gives null for a tool button. The table holds only actions and tool buttons,
        // and the static_cast in the other branch relies on that.
        if (auto* entry = qobject_cast<QAction*>(source))
            entry->trigger();
        else
            static_cast<QToolButton*>(source)->click();
        QObject::disconnect(counter);
        EXPECT_EQ(runs, 1) << source->objectName().toStdString();
    }
}

// ---- tool buttons ----

struct ToolButtonCase {
    // Object name by which the button is looked up, also printed by PrintTo.
    const char* name;
    // The whole tool tip, with its line breaks: the text must match exactly, spaces before a break
    // included.
    const char* hint;
    // True for a button that stays down when clicked, such as bold; false for one that only runs a
    // command.
    bool toggle;
    // True only for SpeedButton22, as a new document starts aligned to the left.
    bool downAtStart;
};

void PrintTo(const ToolButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class ToolButton : public WindowsTest, public ::testing::WithParamInterface<ToolButtonCase> {};

TEST_P(ToolButton, ShowsItsHintAndPicture) {
    const ToolButtonCase& c = GetParam();
    auto* button = Form1->findChild<QToolButton*>(QLatin1String(c.name));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.hint));
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_TRUE(button->autoRaise());
    EXPECT_EQ(button->isCheckable(), c.toggle);
    EXPECT_EQ(button->isChecked(), c.downAtStart);
    // The buttons are known by their pictures, so a screen reader needs a name in words. Only its
    // presence is checked here, not its wording.
    EXPECT_FALSE(button->accessibleName().isEmpty());
}

// One row per button. A row whose toggle is false must have downAtStart false too, since Qt does
// not let a button be checked unless it is checkable.
const ToolButtonCase ToolButtonCases[] = {
    {"SpeedButton4", "Guardar Archivo", false, false},
    {"SpeedButton5", "Leer Archivo", false, false},
    {"SpeedButton6", "Imprimir", false, false},
    {"SpeedButton2", "Borra el contenido\nde la pantalla de\nedición.", false, false},
    {"SpeedButton29", "Buscar", false, false},
    {"SpeedButton30", "Deshacer", false, false},
    {"SpeedButton26", "Cortar", false, false},
    {"SpeedButton27", "Copiar", false, false},
    {"SpeedButton28", "Pegar", false, false},
    {"SpeedButton33", "Negritas", true, false},
    {"SpeedButton34", "Cursiva", true, false},
    {"SpeedButton35", "Subrayado", true, false},
    {"SpeedButton8", "Biñetas", true, false},
    {"SpeedButton7", "Calculadora\nCientifica", false, false},
    {"SpeedButton22", "Alinear a la Izquierda", true, true},
    {"SpeedButton24", "Centrar", true, false},
    {"SpeedButton25", "Alinear a la derecha", true, false},
    {"SpeedButton21", "Solución de Matrices \ny Determinantes", false, false},
};

INSTANTIATE_TEST_SUITE_P(Buttons, ToolButton, ::testing::ValuesIn(ToolButtonCases),
                         kova::test::CaseName());

TEST_F(MainWindowStart, StyleButtonsToggleAloneAlignmentButtonsKeepOneDown) {
    // Bold, italic and bullets are independent of each other: a second click lifts a button, and
    // pressing SpeedButton8 leaves SpeedButton34 down.
    Form1->SpeedButton33->click();
    EXPECT_TRUE(Form1->SpeedButton33->isChecked());
    Form1->SpeedButton33->click();
    EXPECT_FALSE(Form1->SpeedButton33->isChecked());
    Form1->SpeedButton34->click();
    Form1->SpeedButton8->click();
    EXPECT_TRUE(Form1->SpeedButton34->isChecked());
    EXPECT_TRUE(Form1->SpeedButton8->isChecked());

    // The three alignment buttons exclude each other. SpeedButton22 is down at start; clicking 24
    // lifts it, clicking 24 again changes nothing, and clicking 25 lifts 24, so that one of them
    // is down after each click.
    Form1->SpeedButton24->click();
    EXPECT_TRUE(Form1->SpeedButton24->isChecked());
    EXPECT_FALSE(Form1->SpeedButton22->isChecked());
    Form1->SpeedButton24->click(); // the down one stays down
    EXPECT_TRUE(Form1->SpeedButton24->isChecked());
    Form1->SpeedButton25->click();
    EXPECT_FALSE(Form1->SpeedButton24->isChecked());
    EXPECT_TRUE(Form1->SpeedButton25->isChecked());
}

TEST_F(MainWindowStart, SizeBoxRefusesTypingWithinOneToNinetyNine) {
    QSpinBox* size = Form1->RxSpinEdit1;
    size->setFocus();
    // If the box took these keys, the 8 would turn into something like 58 or 85, or be deleted.
    // Text and value are both checked afterwards, because a spin box can show typed text that its
    // value does not follow yet.
    QTest::keyClicks(size, "5");
    QTest::keyClick(size, Qt::Key_Backspace);
    QTest::keyClick(size, Qt::Key_Delete);
    EXPECT_EQ(size->value(), 8);
    EXPECT_EQ(size->text(), "8");
    // Tries one step past each end of the range: 99 must stay 99 and 1 must stay 1, so the box
    // neither leaves the range nor wraps round to the other end.
    size->setValue(99);
    size->stepUp();
    EXPECT_EQ(size->value(), 99);
    size->setValue(1);
    size->stepDown();
    EXPECT_EQ(size->value(), 1);
}

TEST_F(MainWindowStart, ColourBoxListsTheSixteenNamedColours) {
    QComboBox* colours = Form1->ColorComboBox1;
    // Fatal, because the checks below read entries up to index 15. The order of the list matters
    // beyond this test, since chooseInList picks colours by index.
    ASSERT_EQ(colours->count(), 16);
    EXPECT_EQ(colours->itemText(0), "Negro");
    // Each entry carries its colour as item data next to the Spanish name, so name and colour are
    // checked separately for the same index.
    EXPECT_EQ(colours->itemData(4).value<QColor>(), QColor(0, 0, 128));
    EXPECT_EQ(colours->itemText(4), "Azul Marino");
    EXPECT_EQ(colours->itemText(15), "Blanco");
    EXPECT_EQ(colours->itemData(15).value<QColor>(), QColor(255, 255, 255));
    EXPECT_FALSE(Form1->FontComboBox1->isEditable());
}

// ---- busy indicator, tool rows, clock ----

TEST_F(MainWindowStart, BusyIndicatorShowsAndHidesTheAnimationAndText) {
    showMainWindow();
    EXPECT_FALSE(Form1->Animate1->isVisible());
    EXPECT_TRUE(Form1->Label5->text().isEmpty());
    // Work sets a state and does not count calls: a second Work(true) changes nothing, and after
    // two of them the first Work(false) already hides the animation and clears the text.
    for (int twice = 0; twice < 2; ++twice) {
        Form1->Work(true);
        EXPECT_TRUE(Form1->Animate1->isVisible());
        EXPECT_TRUE(Form1->Animate1->isActive());
        EXPECT_EQ(Form1->Label5->text(), "Calculando...");
    }
    // The frames turn on the animation's own timer: wait for one, as long as a loaded machine
    // needs, instead of a fixed time.
    (void)QTest::qWaitFor([] { return Form1->Animate1->frame() != 0; }, kSlowMachineDeadline);
    // The result of the wait is thrown away, so a time-out shows up here, as a frame that is still
    // 0.
    EXPECT_NE(Form1->Animate1->frame(), 0);
    for (int twice = 0; twice < 2; ++twice) {
        Form1->Work(false);
        EXPECT_FALSE(Form1->Animate1->isVisible());
        EXPECT_FALSE(Form1->Animate1->isActive());
        // Stopping also goes back to the first frame, so the next calculation does not start in
        // the middle of the animation.
        EXPECT_EQ(Form1->Animate1->frame(), 0);
        EXPECT_TRUE(Form1->Label5->text().isEmpty());
    }
}

TEST_F(MainWindowStart, ToolRowsFollowTheCheckMarkTwiceOverBackToStart) {
    showMainWindow();
    QAction* entry = Form1->BarradeHerramientas1;
    // Measured while the tool rows are shown, as the height to beat once they are hidden.
    const int editorHeight = Form1->RichEdit2->height();
    EXPECT_TRUE(entry->isChecked());
    EXPECT_TRUE(Form1->CoolBar1->isVisible());
    for (int round = 0; round < 2; ++round) {
        entry->trigger();
        EXPECT_FALSE(entry->isChecked());
        EXPECT_FALSE(Form1->CoolBar1->isVisible());
        // Hiding the rows only posts a request for a new layout. The editor's height is still the
        // old one until the events have been handled.
        QApplication::processEvents();
        EXPECT_GT(Form1->RichEdit2->height(), editorHeight); // the editor takes the space
        entry->trigger();
        EXPECT_TRUE(entry->isChecked());
        EXPECT_TRUE(Form1->CoolBar1->isVisible());
        EXPECT_TRUE(Form1->Panel6->isVisible());
        EXPECT_TRUE(Form1->Panel10->isVisible());
    }
}

// The menu bar on top, the document area right below it, the status bar at the bottom, and the
// whole window on the smallest screen the program is made for, where it opens.
// The pictures of the main window are drawn, at the size shown and sharp at double scaling; the
// window system gets the program's icon in the sizes it was given for the scalable one.
TEST_F(MainWindowStart, PicturesAreDrawnAndSharpAtDoubleScaling) {
    // Returns true at the first pixel that is not fully transparent. An empty image has no rows to
    // look at and counts as not drawn.
    const auto drawn = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0)
                    return true;
        return false;
    };
    const QPixmap logo = Form1->Image1->pixmap();
    EXPECT_EQ(logo.size(), QSize(139, 59));
    EXPECT_TRUE(drawn(logo.toImage()));
    const std::pair<QAbstractButton*, QSize> buttons[] = {
        {Form1->SpeedButton21, {24, 24}}, {Form1->SpeedButton33, {16, 16}},
        {Form1->SpeedButton4, {16, 16}}, {Form1->SpeedButton25, {16, 16}}};
    for (const auto& [button, shown] : buttons) {
        // At scale 2 a 16 by 16 icon has to deliver 32 by 32 pixels. QIcon does not enlarge a
        // pixmap that is too small, so an icon holding only the small picture would fail the size
        // check.
        for (const double scale : {1.0, 2.0}) {
            const QPixmap picture = button->icon().pixmap(shown, scale);
            EXPECT_EQ(picture.size(), shown * scale) << button->objectName().toStdString();
            EXPECT_TRUE(drawn(picture.toImage())) << button->objectName().toStdString();
        }
    }
    // Compared as a list, so the order counts as well as the sizes.
    EXPECT_EQ(Form1->windowIcon().availableSizes(),
              (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
}

TEST_F(MainWindowStart, ClientAreaBelowTheMenuBarIs432By466AndFitsTheScreen) {
    showMainWindow();
    const QRect menu = Form1->menuBar()->geometry();
    EXPECT_EQ(menu.top(), 0);
    // The menu bar's height depends on the font and the style, so it is taken off before
    // comparing: only the area below it has a fixed size.
    EXPECT_EQ(QSize(Form1->width(), Form1->height() - menu.height()), QSize(432, 466));
    EXPECT_TRUE(QRect(0, 0, 800, 600).contains(QRect(Form1->pos(), Form1->size())));
    // QRect::bottom() is top + height - 1, the last row inside the rectangle. The central widget
    // therefore starts at bottom() + 1, and the status bar's last row is the window's height - 1.
    EXPECT_EQ(Form1->centralWidget()->y(), menu.bottom() + 1);
    EXPECT_EQ(Form1->StatusBar1->geometry().bottom(), Form1->height() - 1);
}

// The clock's text must not widen the window: the bar's last panel takes what is left of it.
TEST_F(MainWindowStart, ClockTicksKeepTheClientArea432Wide) {
    showMainWindow();
    const int width = Form1->width();
    EXPECT_EQ(width, 432);
    // Calls the timer's handler directly, so the panel is filled once by the program itself
    // without waiting for a tick.
    Form1->Timer1Timer(Form1->Timer1);
    for (const char* shown : {"18:26:32      ", "12:59:59 a. m.      "}) {
        Form1->StatusPanel1->setText(QString::fromUtf8(shown)); // as a tick in another locale
        // Lets the layout react to the new text; before that the sizes read below would still be
        // those for the previous one.
        QApplication::processEvents();
        // The minimum size hint is what would push the window wider, so it is checked next to the
        // width itself. A failure here names the text that needs too much room.
        EXPECT_LE(Form1->minimumSizeHint().width(), width) << shown;
        EXPECT_EQ(Form1->width(), width) << shown;
    }
}

// Drags `band` by its grip with the mouse through the screen points `path`, as a user does. A
// first move along the band's row slides the band in its row; a first move out of the row
// takes the band out, to be dropped where the mouse is released.
void dragBand(QToolBar* band, const std::vector<QPoint>& path) {
    // The width of the grip is asked of the style, because it differs from one style to another.
    // The press has to land on the grip, at mid height: with a grip of 10 pixels the point is at x
    // = 6.
    const int grip = band->style()->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, band);
    const QPoint start(grip / 2 + 1, band->height() / 2);
    QTest::mousePress(band, Qt::LeftButton, Qt::NoModifier, start);
    // The path is followed in screen coordinates because the band moves under the mouse. Each step
    // is mapped back to the band just before it is sent, as the band may have shifted since the
    // step before.
    const QPoint offset = band->mapToGlobal(start);
    QPoint from = offset;
    for (const QPoint& to : path) {
        // Splits each leg into four moves, so that the band sees a drag and not one jump. A leg
        // from x = 0 to x = 100 goes through 25, 50, 75 and 100, and the next leg starts where
        // this one ended.
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = from + (to - from) * step / 4;
            QTest::mouseMove(band, band->mapFromGlobal(at));
        }
        from = to;
    }
    // from now holds the last point of the path, which is where the band is dropped; with an empty
    // path it is still the point of the press.
    QTest::mouseRelease(band, Qt::LeftButton, Qt::NoModifier, band->mapFromGlobal(from));
    // The style moves the bands to their places through (zero-length) animations that end on
    // the event loop's next turn.
    QWidget* coolBar = band->parentWidget();
    // A band that is taken out becomes a window of its own while it is dragged. Its position in
    // the bar means something only once it is docked again and no animation is left to move it.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !band->isWindow() && coolBar->findChildren<QPropertyAnimation*>().isEmpty();
    }));
    QApplication::processEvents();
}

TEST_F(MainWindowStart, CoolBarBandsAreDraggedByTheirGripsIntoOneRowReorderedAndResized) {
    showMainWindow();
    QToolBar* band1 = Form1->CoolBand1;
    QToolBar* band2 = Form1->CoolBand2;
    ASSERT_TRUE(band1->isMovable());
    ASSERT_TRUE(band2->isMovable());
    EXPECT_EQ(band1->parentWidget(), Form1->CoolBar1);
    // The controls sit on panels inside the bands, so a band that is dragged takes its controls
    // along.
    EXPECT_EQ(Form1->Panel6->parentWidget(), band1);
    EXPECT_EQ(Form1->Panel10->parentWidget(), band2);
    EXPECT_FALSE(band1->accessibleName().isEmpty());
    EXPECT_FALSE(band2->accessibleName().isEmpty());
    // At start: two rows, band 1 on top, above the editor.
    EXPECT_GT(band2->y(), band1->y());
    EXPECT_LT(Form1->CoolBar1->mapTo(Form1, QPoint()).y(),
              Form1->RichEdit2->mapTo(Form1, QPoint()).y());
    // Both heights are taken while the bands are on two rows. The later checks compare against
    // them and not against pixel counts, which would depend on the style and the font.
    const int twoRows = Form1->CoolBar1->height();
    const int editorHeight = Form1->RichEdit2->height();

    // Band 2 dragged up into band 1's row: one row, the editor takes the freed height.
    const int grip = band2->style()->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, band2);
    // The first leg leaves band 2's own row, which takes the band out. The second ends 30 pixels
    // short of band 1's right edge, so the band is dropped to the right of band 1.
    dragBand(band2, {band1->mapToGlobal(QPoint(grip / 2, band1->height() / 2)),
                     band1->mapToGlobal(QPoint(band1->width() - 30, band1->height() / 2))});
    EXPECT_EQ(band2->y(), band1->y());
    EXPECT_GT(band2->x(), band1->x());
    EXPECT_LT(Form1->CoolBar1->height(), twoRows);
    EXPECT_GT(Form1->RichEdit2->height(), editorHeight);

    // Band 2's grip dragged along the row: band 1 widens and band 2 gives up the width.
    const int band1Width = band1->width();
    const int band2Width = band2->width();
    // The path is a single point at the band's own mid height, about 150 pixels to the right, so
    // the band slides in its row and is not taken out.
    dragBand(band2, {band2->mapToGlobal(QPoint(grip / 2 + 150, band2->height() / 2))});
    EXPECT_EQ(band2->y(), band1->y());
    EXPECT_GT(band1->width(), band1Width);
    EXPECT_LT(band2->width(), band2Width);

    // Band 2 dragged out of the row and in again before band 1: the order changes.
    dragBand(band2, {band2->mapToGlobal(QPoint(grip / 2, band2->height() + 15)),
                     band1->mapToGlobal(QPoint(grip / 2, band1->height() / 2))});
    // Still one row, but now with band 2 on the left: the drop on band 1's grip put it in front.
    EXPECT_EQ(band2->y(), band1->y());
    EXPECT_LT(band2->x(), band1->x());

    // "Barra de Herramientas" still hides and shows both bands together.
    Form1->BarradeHerramientas1->trigger();
    EXPECT_FALSE(band1->isVisible());
    EXPECT_FALSE(band2->isVisible());
    Form1->BarradeHerramientas1->trigger();
    EXPECT_TRUE(band1->isVisible());
    EXPECT_TRUE(band2->isVisible());
}

// Looks among the direct children only, so that it finds the chevron of this row and not one
// nested deeper. It returns null if the row has none, and the callers use the result at once, so
// pass a row that has one, such as Panel6 or Panel10.
QToolButton* chevronOf(QWidget* row) {
    return row->findChild<QToolButton*>(QStringLiteral("Chevron"), Qt::FindDirectChildrenOnly);
}

// Two bands in one row cut each other's controls off: each shows a chevron that opens the rest;
// dragged down past the bar's lower edge, a band goes back to a row of its own; hiding and
// showing the rows puts them back as at start.
TEST_F(MainWindowStart, ToolRowControlsStayReachableAndRowsComeBack) {
    showMainWindow();
    QToolBar* band1 = Form1->CoolBand1;
    QToolBar* band2 = Form1->CoolBand2;
    const int grip = band2->style()->pixelMetric(QStyle::PM_ToolBarHandleExtent, nullptr, band2);
    // Runs twice below, and each time the bands must be on separate rows beforehand: the drag
    // relies on leaving band 2's own row to take the band out.
    const auto intoOneRow = [&] {
        dragBand(band2, {band1->mapToGlobal(QPoint(grip / 2, band1->height() / 2)),
                         band1->mapToGlobal(QPoint(band1->width() - 30, band1->height() / 2))});
        ASSERT_EQ(band2->y(), band1->y());
    };
    ASSERT_FALSE(chevronOf(Form1->Panel6)->isVisible()) << "nothing is cut off at start";
    ASSERT_FALSE(chevronOf(Form1->Panel10)->isVisible());
    intoOneRow();

    QToolButton* chevron = chevronOf(Form1->Panel6);
    ASSERT_TRUE(chevron->isVisible()) << "band 1 is narrower than its controls";
    EXPECT_FALSE(chevron->accessibleName().isEmpty());
    QTest::mouseClick(chevron, Qt::LeftButton);
    // Opening the rest moves the colour box out of its row, so its window() is now the pop-up. Had
    // the box stayed in the row, this would be Form1, which the next check rules out.
    QWidget* rest = Form1->ColorComboBox1->window();
    ASSERT_TRUE(rest->isVisible() && rest != Form1) << "the chevron opens the rest of the row";
    EXPECT_TRUE(rest->rect().contains(Form1->ColorComboBox1->geometry()));
    EXPECT_TRUE(Form1->ColorComboBox1->isVisible());
    rest->close();
    // The box may return to its row only on a later turn of the event loop, so its parent is
    // polled and not read once.
    EXPECT_TRUE(
        QTest::qWaitFor([] { return Form1->ColorComboBox1->parentWidget() == Form1->Panel6; }));

    // Let go below the bar: band 2 is on a row of its own again, nothing cut off.
    const int below = Form1->CoolBar1->mapToGlobal(QPoint(0, Form1->CoolBar1->height() + 20)).y();
    // x stays on band 2's grip and y is 20 pixels past the lower edge of the bar, so the band is
    // pulled straight down and let go outside the bar.
    dragBand(band2, {QPoint(band2->mapToGlobal(QPoint(grip / 2, 0)).x(), below)});
    EXPECT_GT(band2->y(), band1->y());
    EXPECT_FALSE(chevronOf(Form1->Panel6)->isVisible());
    EXPECT_FALSE(chevronOf(Form1->Panel10)->isVisible());

    // Merged again, then "Barra de Herramientas" off and on: the rows as at start.
    intoOneRow();
    Form1->BarradeHerramientas1->trigger();
    Form1->BarradeHerramientas1->trigger();
    // Gives the bar time to lay the rows out again before positions are compared.
    QApplication::processEvents();
    EXPECT_GT(band2->y(), band1->y());
    // Each band is the first in its row again, so both begin at the same left edge.
    EXPECT_EQ(band1->x(), band2->x());
    EXPECT_FALSE(chevronOf(Form1->Panel6)->isVisible());
    EXPECT_FALSE(chevronOf(Form1->Panel10)->isVisible());
}

TEST_F(MainWindowStart, ClockIsEmptyAtFirstThenShowsTheTimeEverySecond) {
    // Nothing is shown until the timer has fired for the first time, one interval after the start.
    EXPECT_TRUE(Form1->StatusPanel1->text().isEmpty());
    EXPECT_TRUE(Form1->Timer1->isActive());
    EXPECT_EQ(Form1->Timer1->interval(), 1000);
    EXPECT_FALSE(Form1->StatusPanel0->text().isEmpty());
    EXPECT_TRUE(Form1->StatusPanel1->alignment() & Qt::AlignRight);
    FakeTimerClock clock(*Form1->Timer1);
    // Goes through one timer interval on the fake clock in place of a real wait of a second.
    clock.advance(clock.ticks(1));
    const QString shown = Form1->StatusPanel1->text();
    // The time is followed by six spaces, which trimmed() takes off again before the text is
    // parsed.
    EXPECT_TRUE(shown.endsWith("      "));
    // Reads the text back with the system locale's own long format, less the time zone, so the
    // test holds for 12-hour and 24-hour locales alike.
    const QTime time =
        QLocale::system().toTime(shown.trimmed(), longTimeFormatWithoutZone(QLocale::system()));
    ASSERT_TRUE(time.isValid()) << shown.toStdString();
    // Leaves two seconds of play, because the clock goes on between the tick and this comparison.
    EXPECT_LE(std::abs(time.secsTo(QTime::currentTime())), 2);
}

// ---- accessibility ----

TEST_F(MainWindowStart, EveryControlHasAnAccessibleNameAndTheEditorItsText) {
    // A choice of controls of different kinds, found by object name. StatusPanel1 shows no text
    // until the clock has ticked, so its name cannot come from what it displays.
    const char* controls[] = {"Image1",       "Label1",        "Label2",        "SpeedButton21",
                              "Animate1",     "FontComboBox1", "RxSpinEdit1",   "ColorComboBox1",
                              "SpeedButton4", "SpeedButton2",  "SpeedButton25", "RichEdit2",
                              "StatusPanel0", "StatusPanel1"};
    for (const char* name : controls) {
        auto* widget = Form1->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(widget, nullptr) << name;
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(access, nullptr) << name;
        // Asks the accessibility interface and not accessibleName(), so a name that Qt derives by
        // itself, such as a label's text, counts as well.
        EXPECT_FALSE(access->text(QAccessible::Name).isEmpty()) << name;
    }
    // A drop-down list is found by its own name; what it shows is its value.
    QAccessibleInterface* colours = QAccessible::queryAccessibleInterface(Form1->ColorComboBox1);
    EXPECT_EQ(colours->text(QAccessible::Name), "Color del texto");
    EXPECT_EQ(colours->text(QAccessible::Value), "Negro");
    EXPECT_EQ(colours->childCount(), 1) << "its list";
    for (QToolButton* button : Form1->findChildren<QToolButton*>()) {
        if (button->objectName().startsWith("qt_")) // Qt's own, e.g. the menu bar's extension
            continue;
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).isEmpty())
            << button->objectName().toStdString();
    }
    for (QAction* entry : Form1->findChildren<QAction*>()) {
        // Leaves out separators, actions that only stand for a sub-menu, and the actions owned by
        // ActionList1. What remains are entries a user can choose, and those need a text to be
        // read out.
        if (!entry->isSeparator() && !entry->menu() && entry->parent() != Form1->ActionList1) {
            EXPECT_FALSE(entry->text().isEmpty()) << entry->objectName().toStdString();
        }
    }

    // Puts known text in the editor through the report function, so the check below also shows
    // that added lines reach assistive technology.
    Form1->addReportLine("Det A = ");
    Form1->addReportLine("18");
    QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(Form1->RichEdit2);
    ASSERT_NE(editor->textInterface(), nullptr);
    // Reads the whole document as a screen reader would, from 0 up to the character count, through
    // the text interface and not through the widget.
    const QString text =
        editor->textInterface()->text(0, editor->textInterface()->characterCount());
    EXPECT_TRUE(text.contains("Det A = ")) << text.toStdString();
    EXPECT_TRUE(text.contains("18"));
}

// Screen readers and test tools list every window of the program as a window with its title.
TEST_F(MainWindowStart, EveryWindowIsAWindowToAssistiveTechnologyWithItsTitle) {
    // Pairs each window with the title it must have. The title is not always the object's name:
    // OKBottomDlg is titled "Error".
    const std::pair<QWidget*, const char*> windows[] = {
        {Form1, "KOVA"},        {Matrices, "Matrices"}, {Creditos, "Creditos"},
        {OKBottomDlg, "Error"}, {OBRIN, "OBRIN"},
    };
    for (const auto& entry : windows) {
        QWidget* window = entry.first;
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(window);
        ASSERT_NE(access, nullptr) << entry.second;
        // Either role will do, since Qt gives a dialog the Dialog role and both are announced as
        // windows of their own.
        EXPECT_TRUE(access->role() == QAccessible::Window || access->role() == QAccessible::Dialog)
            << entry.second << " has role " << access->role();
        EXPECT_EQ(window->windowTitle(), QLatin1String(entry.second));
        EXPECT_EQ(access->text(QAccessible::Name), QLatin1String(entry.second));
    }
    // A plain widget inside a window keeps Qt's own role.
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(Form1->Panel1);
    EXPECT_NE(panel->role(), QAccessible::Window);
}

} // namespace

namespace {

// Qt lists pop-up menus nowhere in the accessibility tree: the editor's panel lists the context
// menu, so its entries are found by their names once it is open.
TEST_F(MainWindowStart, AssistiveTechnologyFindsTheContextMenuBesideTheDocument) {
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(Form1->Panel11);
    ASSERT_NE(panel, nullptr);
    QAccessibleInterface* menu = nullptr;
    // Looks for the menu by the object behind each child, not by position, so other children of
    // the panel may come and go. A child can be null and is tested before use. If the menu is not
    // listed, menu stays null and the check below stops the test.
    for (int i = 0; i < panel->childCount(); ++i)
        if (QAccessibleInterface* child = panel->child(i);
            child && child->object() == Form1->PopupMenu1)
            menu = child;
    ASSERT_NE(menu, nullptr) << "the context menu is not in the tree";
    // Checks the link in the other direction: indexOfChild gives -1 for an interface the panel
    // does not take for its child, even if child() returned it.
    EXPECT_GE(panel->indexOfChild(menu), 0);
    EXPECT_EQ(menu->text(QAccessible::Name), "Menú del documento");
    QStringList entries;
    // Separators have nothing to be read out, so N1 and N7 are passed over and only the seven
    // commands are collected.
    for (int i = 0; i < menu->childCount(); ++i)
        if (menu->child(i)->role() != QAccessible::Separator)
            entries << menu->child(i)->text(QAccessible::Name);
    // Joined into one string so that a failure shows both lists whole; the order of the entries is
    // compared too.
    EXPECT_EQ(entries.join('|').toStdString(),
              "Copiar|Pegar|Cortar|Borrar|Deshacer|Fonts|Insertar Imagen");
}

} // namespace
