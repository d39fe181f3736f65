// SPDX-License-Identifier: GPL-2.0-or-later
// Keys as the user presses them: which entry a shared shortcut runs where the focus is, and
// which help topic F1 shows.
#include "editor_test_support.h"

#include "editor/form1.h"
#include "matrix_window/cell_grid.h"
#include "matrix_window/matrices.h"
#include "matrix_window/ok_bottom_dlg.h"
#include "platform/richedit/rich_edit.h"
#include "platform/widgets/font_name_box.h"
#include "platform/widgets/help_viewer.h"
#include "platform/widgets/multi_row_tab_bar.h"

#include "support/case_name.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// MatrixWindow: the page tabs; MatrixGrid: a grid with its cell editor closed; MatrixOk: the
// OK button that lies over the grid's corner.
enum class Focus { Editor, FontBox, MatrixWindow, MatrixGrid, MatrixCellEditor, MatrixOk };

struct ShortcutCase {
    const char* name;
    Focus focus;
    QKeyCombination key;
    const char* entry; // the entry that must run
};

// GoogleTest finds this overload by the type of its argument and prints the case's name in place
// of the raw bytes of the struct.
void PrintTo(const ShortcutCase& c, std::ostream* os) {
    *os << c.name;
}

// Shows the matrix window and puts the focus where `focus` says; returns the focused widget.
QWidget* focusInMatrixWindow(Focus focus) {
    // Key events are only meaningful once the window is active, so a window that does not become
    // active in time gives null, and the callers assert on that.
    Matrices->show();
    Matrices->activateWindow();
    if (!QTest::qWaitForWindowActive(Matrices))
        return nullptr;
    CellGrid* grid = Matrices->StringGrid1;
    // The tab bar is the default target, standing for a place in the window that is neither grid
    // nor editor.
    QWidget* target = Matrices->PageControl1->tabBar();
    if (focus == Focus::MatrixOk)
        target = Matrices->BitBtn2;
    if (focus == Focus::MatrixGrid || focus == Focus::MatrixCellEditor) {
        grid->setFocus();
        // Position (0, 0) here is the cell that setCellText() and cellText() call (1, 1), which is
        // the one the tests below check.
        grid->setCurrentCell(0, 0);
        target = grid;
    }
    if (focus == Focus::MatrixCellEditor) {
        // Return opens the cell editor, a widget that did not exist before, so it is found through
        // the focus. If the editor did not open, the focus is on something other than a line edit
        // and the cast rejects it.
        QTest::keyClick(grid, Qt::Key_Return);
        target = QApplication::focusWidget();
        if (!qobject_cast<QLineEdit*>(target))
            return nullptr;
    }
    target->setFocus();
    // Asking for the focus does not guarantee getting it, so the result is checked before any test
    // sends a key.
    return QApplication::focusWidget() == target ? target : nullptr;
}

class SharedShortcut : public WindowsTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(SharedShortcut, RunsTheEntryOfWhereTheFocusIs) {
    const ShortcutCase& c = GetParam();
    showMainWindow();
    // Refusing the confirmation keeps the main window open in the cases where Ctrl+X runs the exit
    // entry.
    Form1->dialogs.confirm = [](const QString&) { return false; };
    QWidget* target = nullptr;
    switch (c.focus) {
    case Focus::Editor:
        target = Form1->RichEdit2;
        break;
    case Focus::FontBox:
        target = Form1->FontComboBox1;
        break;
    case Focus::MatrixWindow:
    case Focus::MatrixGrid:
    case Focus::MatrixCellEditor:
    case Focus::MatrixOk:
        target = focusInMatrixWindow(c.focus);
        ASSERT_NE(target, nullptr);
        break;
    }
    // The matrix window's targets already have their focus checked by focusInMatrixWindow(), so
    // only the two widgets of the main window are handled here.
    if (c.focus == Focus::Editor || c.focus == Focus::FontBox) {
        target->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), target);
    }

    QList<QAction*> entries = Form1->findChildren<QAction*>();
    // Held by pointer because a spy cannot be copied or moved. spies[i] watches entries[i], and
    // the loop further down relies on that shared index.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QAction* entry : entries)
        spies.push_back(std::make_unique<QSignalSpy>(entry, &QAction::triggered));
    // Drops the warnings raised so far, so that the last check sees only those caused by the key.
    // Qt warns in this way when a shortcut is ambiguous.
    takeQtWarnings();
    // Registered before the key is sent, because the key click does not return while the font
    // dialog is open.
    if (QLatin1String(c.entry) == QLatin1String("Fonts1")) // the font dialog: cancelled at once
        whenModalOpens([](QWidget* modal) { modal->close(); });

    QTest::keyClick(target, c.key.key(), c.key.keyboardModifiers());

    QStringList ran;
    // Actions whose object name starts with "Action" are left out, so a case names only the menu
    // entry.
    for (size_t i = 0; i < spies.size(); ++i)
        if (spies[i]->count() > 0 && !entries[i]->objectName().startsWith("Action"))
            ran << entries[i]->objectName();
    // Comparing the whole list catches a key that runs nothing as well as one that runs two
    // entries.
    EXPECT_EQ(ran, QStringList{QString::fromLatin1(c.entry)});
    EXPECT_TRUE(takeQtWarnings().isEmpty());
}

// The same key appears with different focus to show that the place decides: Ctrl+X runs Cortar1 in
// the editor and Salir1 elsewhere, and Ctrl+C runs Resolver1 in the editor but Copiar1 from the
// matrix window.
const ShortcutCase ShortcutCases[] = {
    {"CtrlXInEditorCuts", Focus::Editor, Qt::CTRL | Qt::Key_X, "Cortar1"},
    {"CtrlXElsewhereExits", Focus::FontBox, Qt::CTRL | Qt::Key_X, "Salir1"},
    {"CtrlXInMatrixWindowExits", Focus::MatrixWindow, Qt::CTRL | Qt::Key_X, "Salir1"},
    {"CtrlFInEditorOpensFonts", Focus::Editor, Qt::CTRL | Qt::Key_F, "Fonts1"},
    {"CtrlFElsewhereFinds", Focus::FontBox, Qt::CTRL | Qt::Key_F, "Buscar1"},
    {"CtrlFInMatrixWindowFinds", Focus::MatrixWindow, Qt::CTRL | Qt::Key_F, "Buscar1"},
    {"CtrlCInEditorCopies", Focus::Editor, Qt::CTRL | Qt::Key_C, "Resolver1"},
    {"CtrlCInMatrixWindowCopiesDocument", Focus::MatrixWindow, Qt::CTRL | Qt::Key_C, "Copiar1"},
    {"CtrlVInMatrixWindowPastesDocument", Focus::MatrixWindow, Qt::CTRL | Qt::Key_V, "Pegar2"},
    {"CtrlZInMatrixWindowUndoesDocument", Focus::MatrixWindow, Qt::CTRL | Qt::Key_Z, "Deshacer2"},
    {"CtrlZElsewhereUndoes", Focus::FontBox, Qt::CTRL | Qt::Key_Z, "Deshacer2"},
    // A grid keeps copy and paste for itself (tests below); its other keys stay the menus'.
    {"CtrlXInMatrixGridExits", Focus::MatrixGrid, Qt::CTRL | Qt::Key_X, "Salir1"},
    {"CtrlZInMatrixGridUndoesDocument", Focus::MatrixGrid, Qt::CTRL | Qt::Key_Z, "Deshacer2"},
    {"CtrlFInMatrixGridFinds", Focus::MatrixGrid, Qt::CTRL | Qt::Key_F, "Buscar1"},
    {"CtrlFInCellEditorFinds", Focus::MatrixCellEditor, Qt::CTRL | Qt::Key_F, "Buscar1"},
    {"CtrlCOnTheGridsOkButtonCopiesDocument", Focus::MatrixOk, Qt::CTRL | Qt::Key_C, "Copiar1"},
    {"CtrlVOnTheGridsOkButtonPastesDocument", Focus::MatrixOk, Qt::CTRL | Qt::Key_V, "Pegar2"},
    {"CtrlEnterObjectProperties", Focus::Editor, Qt::CTRL | Qt::Key_Return,
     "PropiedadesdelObjeto1"},
};

INSTANTIATE_TEST_SUITE_P(Keys, SharedShortcut, ::testing::ValuesIn(ShortcutCases),
                         kova::test::CaseName());

// With the focus in a grid or its open cell editor, the editing keys act on the cells and no
// entry of the main window runs.
struct GridKeyCase {
    const char* name;
    Focus focus;
    QKeyCombination key;
    const char* cellBefore; // cell (1, 1) before the key; in the editor its text is all selected
    // In the copy and cut cases this is "x", so a key that left the clipboard alone would be
    // noticed.
    const char* clipboardBefore;
    const char* cellAfter;
    const char* clipboardAfter;
};

void PrintTo(const GridKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class GridKey : public WindowsTest, public ::testing::WithParamInterface<GridKeyCase> {};

TEST_P(GridKey, ActsOnTheCellsAndRunsNoMenuEntry) {
    const GridKeyCase& c = GetParam();
    showMainWindow();
    Form1->dialogs.confirm = [](const QString&) { return false; };
    // Gives the document some text, so that an editing key reaching it by mistake has something to
    // change.
    Form1->addReportLine("documento");
    // Has to come before the focus moves, since the cell editor takes its text from the cell when
    // it opens.
    Matrices->StringGrid1->setCellText(1, 1, QString::fromUtf8(c.cellBefore));
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboardBefore));
    QWidget* target = focusInMatrixWindow(c.focus);
    ASSERT_NE(target, nullptr);
    // With everything selected, copy takes the whole text and paste replaces it: "42" becomes
    // "-3/4" and not "42-3/4". For the grid the cast gives null and nothing is selected here.
    if (auto* editor = qobject_cast<QLineEdit*>(target))
        editor->selectAll();

    QList<QAction*> entries = Form1->findChildren<QAction*>();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QAction* entry : entries)
        spies.push_back(std::make_unique<QSignalSpy>(entry, &QAction::triggered));
    const QString document = Form1->RichEdit2->toPlainText();

    QTest::keyClick(target, c.key.key(), c.key.keyboardModifiers());

    // Unlike the test above, this one counts the "Action" objects too: no action of the main
    // window may run.
    for (size_t i = 0; i < spies.size(); ++i)
        EXPECT_EQ(spies[i]->count(), 0) << entries[i]->objectName().toStdString();
    // The cell editor is still open at this point, so cellText() must already reflect what it
    // holds, without Return being pressed.
    EXPECT_EQ(Matrices->StringGrid1->cellText(1, 1), QString::fromUtf8(c.cellAfter));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(c.clipboardAfter));
    EXPECT_EQ(Form1->RichEdit2->toPlainText(), document);
    EXPECT_TRUE(Form1->isVisible());
}

// In the block "1,5\t2\n" the tab separates two cells, so only "1,5" arrives in the checked cell.
// Pasting leaves the clipboard as it was.
const GridKeyCase GridKeyCases[] = {
    {"CtrlCInGridCopiesTheCell", Focus::MatrixGrid, Qt::CTRL | Qt::Key_C, "7", "x", "7", "7"},
    {"CtrlVInGridPastesTheBlock", Focus::MatrixGrid, Qt::CTRL | Qt::Key_V, "7", "1,5\t2\n", "1,5",
     "1,5\t2\n"},
    {"CtrlCInCellEditorCopiesItsText", Focus::MatrixCellEditor, Qt::CTRL | Qt::Key_C, "42", "x",
     "42", "42"},
    {"CtrlVInCellEditorPastesAtTheCaret", Focus::MatrixCellEditor, Qt::CTRL | Qt::Key_V, "42",
     "-3/4", "-3/4", "-3/4"},
    {"CtrlXInCellEditorCutsItsText", Focus::MatrixCellEditor, Qt::CTRL | Qt::Key_X, "42", "x", "",
     "42"},
};

INSTANTIATE_TEST_SUITE_P(Keys, GridKey, ::testing::ValuesIn(GridKeyCases), kova::test::CaseName());

TEST_F(WindowsTest, CtrlZInACellEditorUndoesTheTypingNotTheDocument) {
    showMainWindow();
    Form1->addReportLine("documento");
    QWidget* target = focusInMatrixWindow(Focus::MatrixCellEditor);
    ASSERT_NE(target, nullptr);
    QSignalSpy undo(Form1->Deshacer2, &QAction::triggered);
    QTest::keyClicks(target, "12");
    ASSERT_EQ(Matrices->StringGrid1->cellText(1, 1), "12");
    // A single undo empties the cell, because a line edit joins characters typed in a row into one
    // undo step.
    QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Matrices->StringGrid1->cellText(1, 1), "");
    EXPECT_EQ(undo.count(), 0);
    EXPECT_TRUE(Form1->RichEdit2->toPlainText().contains("documento"));
}

TEST_F(WindowsTest, CtrlXOutsideTheEditorExitsAfterTheCloseConfirmation) {
    showMainWindow();
    QStringList questions;
    Form1->dialogs.confirm = [&](const QString& q) {
        questions << q;
        return false;
    };
    // The unsaved line is what makes the exit ask. Comparing the whole list also shows that it
    // asks exactly once.
    Form1->addReportLine("sin guardar");
    Form1->FontComboBox1->setFocus();
    QTest::keyClick(Form1->FontComboBox1, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(questions, QStringList{"El texto no a sido guardado desea salir de todas formas?"});
    EXPECT_TRUE(Form1->isVisible());
}

// ---- F1 ----

class ContextHelp : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        // The viewer is shared and may still be open from an earlier test, which would make
        // shownTopic() report an old topic. It may also not exist yet.
        if (auto* viewer = kova::platform::HelpViewer::instance())
            viewer->hide();
    }
    // Gives 0 both when there is no viewer and when it is hidden, so the tests use 0 to mean that
    // no help is shown.
    static int shownTopic() {
        auto* viewer = kova::platform::HelpViewer::instance();
        return viewer && viewer->isVisible() ? viewer->topic() : 0;
    }
};

TEST_F(ContextHelp, F1InTheMainWindowShowsTopicOne) {
    showMainWindow();
    Form1->RichEdit2->setFocus();
    QTest::keyClick(Form1->RichEdit2, Qt::Key_F1);
    EXPECT_EQ(shownTopic(), 1);
    EXPECT_TRUE(
        kova::platform::HelpViewer::instance()->pageText().contains("Cómo escribir una matriz"));
}

TEST_F(ContextHelp, F1OnTheHighlightedSaveEntryShowsTopicThreeOtherEntriesNothing) {
    showMainWindow();
    QMenu* menu = Form1->Archivo1;
    menu->popup(Form1->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // The entry without help goes first. Once topic 3 is on screen it stays there, and a check for
    // 0 after it could not succeed.
    menu->setActiveAction(Form1->LeerArchivo1);
    QTest::keyClick(menu, Qt::Key_F1);
    EXPECT_EQ(shownTopic(), 0);
    menu->setActiveAction(Form1->GuardarArchivo1);
    QTest::keyClick(menu, Qt::Key_F1);
    EXPECT_EQ(shownTopic(), 3);
    EXPECT_TRUE(
        kova::platform::HelpViewer::instance()->pageText().contains("OK para sobreescribir"));
    // An open menu would go on receiving the keys meant for other widgets.
    menu->close();
}

// F1 on what the keyboard highlighted in the menu bar: its entry's number, or its enclosing
// entry's, or nothing at all (never the window's topic 1).
struct MenuKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// One path by keyboard to an entry, and the help expected there.
struct MenuHelpCase {
    const char* name;
    std::vector<MenuKey> keys; // from the editor, as a user presses them
    const char* highlighted;   // objectName of the highlighted entry or menu title
    int topic;                 // 0: no help shown
};

void PrintTo(const MenuHelpCase& c, std::ostream* os) {
    *os << c.name;
}

// Where a key the user presses goes: an open menu, else the focused widget.
QWidget* keyReceiver() {
    // QTest delivers a key straight to the widget it is given, so the choice that the window
    // system would make has to be repeated here.
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::focusWidget() ? QApplication::focusWidget() : Form1;
}

QString highlightedEntry() {
    // With a submenu open, the active popup is the submenu, so its entry wins over the one that
    // opened it. With no popup the highlight can only be a title in the menu bar. An empty string
    // means that nothing is highlighted.
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        return menu->activeAction() ? menu->activeAction()->objectName() : QString();
    const QAction* title = Form1->menuBar()->activeAction();
    return title ? title->objectName() : QString();
}

class MenuContextHelp : public ContextHelp, public ::testing::WithParamInterface<MenuHelpCase> {};

TEST_P(MenuContextHelp, F1AsksForTheHighlightedEntrysTopic) {
    const MenuHelpCase& c = GetParam();
    showMainWindow();
    Form1->RichEdit2->setFocus();
    for (const MenuKey& key : c.keys) {
        // The receiver is worked out again for each key, since the previous one may have opened or
        // closed a menu. Processing events lets that finish first.
        QTest::keyClick(keyReceiver(), key.key, key.modifiers);
        QApplication::processEvents();
    }
    // Most cases expect topic 0, which would also come out if the keys had led to a wrong entry,
    // so the highlight is confirmed before F1.
    ASSERT_EQ(highlightedEntry(), QString::fromLatin1(c.highlighted));

    QTest::keyClick(keyReceiver(), Qt::Key_F1);
    EXPECT_EQ(shownTopic(), c.topic);

    // Escape goes back one level at a time, from submenu to menu to menu bar. The limit of four
    // keeps a menu that refuses to close from hanging the test.
    for (int i = 0; i < 4 && (QApplication::activePopupWidget() || Form1->menuBar()->hasFocus());
         ++i)
        QTest::keyClick(keyReceiver(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Alt with a letter opens a menu with its first entry highlighted. Down moves to the second and Up
// wraps round to the last, which under Alt+O is a submenu that Right then opens. Alt alone
// highlights the first title and opens nothing.
const MenuHelpCase MenuHelpCases[] = {
    {"SaveEntryHasTopicThree", {{Qt::Key_A, Qt::AltModifier}}, "GuardarArchivo1", 3},
    {"LoadEntryHasNone", {{Qt::Key_A, Qt::AltModifier}, {Qt::Key_Down}}, "LeerArchivo1", 0},
    {"ExitEntryHasNone", {{Qt::Key_A, Qt::AltModifier}, {Qt::Key_Up}}, "Salir1", 0},
    {"EditEntryHasNone", {{Qt::Key_E, Qt::AltModifier}}, "Buscar1", 0},
    {"OptionsEntryHasNone",
     {{Qt::Key_O, Qt::AltModifier}, {Qt::Key_Down}},
     "SelecionarImpresora1",
     0},
    {"SubmenuEntryHasNone",
     {{Qt::Key_O, Qt::AltModifier}, {Qt::Key_Up}, {Qt::Key_Right}},
     "WordWarp1",
     0},
    {"MenuTitleAfterAltHasNone", {{Qt::Key_Alt, Qt::AltModifier}}, "Archivo1Entry", 0},
    {"NextMenuTitleHasNone", {{Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_Right}}, "Edicin1Entry", 0},
    {"SaveEntryOpenedWithArrowsHasTopicThree",
     {{Qt::Key_Alt, Qt::AltModifier}, {Qt::Key_Down}},
     "GuardarArchivo1",
     3},
};

INSTANTIATE_TEST_SUITE_P(Entries, MenuContextHelp, ::testing::ValuesIn(MenuHelpCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ContextHelp, HelpOverTheErrorDialogIsUsableAndStandsBesideIt) {
    showMainWindow();
    // These stay empty unless the help appears, which is what the assertion after exec() tests.
    QRect helpFrame, dialogFrame;
    bool helpClosedByClick = false;
    bool dialogStillOpen = false;
    // The handler must be in place before exec(), which returns only when the dialog ends. Results
    // are stored in the locals and checked afterwards.
    whenModalOpens([&](QWidget* modal) {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : modal;
        QTest::keyClick(focus, Qt::Key_F1);
        auto* viewer = kova::platform::HelpViewer::instance();
        // The frame geometry is read only once the window is exposed, when its place on the screen
        // is settled.
        if (viewer && viewer->isVisible() && QTest::qWaitForWindowExposed(viewer)) {
            helpFrame = viewer->frameGeometry();
            dialogFrame = modal->frameGeometry();
            auto* close = viewer->findChild<QPushButton*>("HelpClose");
            // Through the window system, as a mouse click comes: a window that the modal
            // dialog blocks never receives it.
            if (close)
                QTest::mouseClick(viewer->windowHandle(), Qt::LeftButton, {},
                                  close->mapTo(viewer, close->rect().center()));
            helpClosedByClick = !viewer->isVisible();
        }
        // Read before accept(), which closes the dialog itself and lets exec() return.
        dialogStillOpen = modal->isVisible();
        OKBottomDlg->accept();
    });
    OKBottomDlg->exec();
    ASSERT_FALSE(helpFrame.isEmpty()) << "no help shown";
    EXPECT_FALSE(helpFrame.intersects(dialogFrame));
    EXPECT_TRUE(helpClosedByClick);
    EXPECT_TRUE(dialogStillOpen);
}

TEST_F(ContextHelp, F1InTheErrorDialogShowsTopicSix) {
    showMainWindow();
    // Starts at -1 so that a handler that never ran can be told from help that was not shown,
    // which is 0.
    int topic = -1;
    whenModalOpens([&](QWidget* modal) {
        // The dialog takes the focus a moment after it opens; F1 before that is the main window's.
        EXPECT_TRUE(
            QTest::qWaitFor([modal] { return modal->isAncestorOf(QApplication::focusWidget()); }));
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : modal;
        QTest::keyClick(focus, Qt::Key_F1);
        // Read while the dialog is still open, before accept() ends it.
        topic = shownTopic();
        OKBottomDlg->accept();
    });
    OKBottomDlg->exec();
    EXPECT_EQ(topic, 6);
}

TEST_F(ContextHelp, F1InTheMatrixWindowShowsNothing) {
    Matrices->show();
    Matrices->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Matrices));
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : Matrices;
    QTest::keyClick(focus, Qt::Key_F1);
    // SetUp() has hidden the viewer, so a 0 here means that this F1 opened nothing, not even the
    // main window's topic 1.
    EXPECT_EQ(shownTopic(), 0);
}

} // namespace
