// Keys as the user presses them: which entry a shared shortcut runs where the focus is, and
// which help topic F1 shows.
#include "editor_test_support.h"

#include "editor/form1.h"
#include "matrix_window/matrices.h"
#include "matrix_window/ok_bottom_dlg.h"
#include "platform/richedit/rich_edit.h"
#include "platform/widgets/font_name_box.h"
#include "platform/widgets/help_viewer.h"

#include "support/case_name.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

enum class Focus { Editor, FontBox, MatrixWindow };

struct ShortcutCase {
    const char* name;
    Focus focus;
    QKeyCombination key;
    const char* entry; // the entry that must run
};

void PrintTo(const ShortcutCase& c, std::ostream* os) {
    *os << c.name;
}

class SharedShortcut : public WindowsTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(SharedShortcut, RunsTheEntryOfWhereTheFocusIs) {
    const ShortcutCase& c = GetParam();
    showMainWindow();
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
        Matrices->show();
        Matrices->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Matrices));
        target = QApplication::focusWidget() ? QApplication::focusWidget() : Matrices;
        break;
    }
    if (c.focus != Focus::MatrixWindow) {
        target->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), target);
    }

    QList<QAction*> entries = Form1->findChildren<QAction*>();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QAction* entry : entries)
        spies.push_back(std::make_unique<QSignalSpy>(entry, &QAction::triggered));
    takeQtWarnings();
    if (QLatin1String(c.entry) == QLatin1String("Fonts1")) // the font dialog: cancelled at once
        whenModalOpens([](QWidget* modal) { modal->close(); });

    QTest::keyClick(target, c.key.key(), c.key.keyboardModifiers());

    QStringList ran;
    for (size_t i = 0; i < spies.size(); ++i)
        if (spies[i]->count() > 0 && !entries[i]->objectName().startsWith("Action"))
            ran << entries[i]->objectName();
    EXPECT_EQ(ran, QStringList{QString::fromLatin1(c.entry)});
    EXPECT_TRUE(takeQtWarnings().isEmpty());
}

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
    {"CtrlEnterObjectProperties", Focus::Editor, Qt::CTRL | Qt::Key_Return,
     "PropiedadesdelObjeto1"},
};

INSTANTIATE_TEST_SUITE_P(Keys, SharedShortcut, ::testing::ValuesIn(ShortcutCases),
                         kova::test::CaseName());

TEST_F(WindowsTest, CtrlXOutsideTheEditorExitsAfterTheCloseConfirmation) {
    showMainWindow();
    QStringList questions;
    Form1->dialogs.confirm = [&](const QString& q) {
        questions << q;
        return false;
    };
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
        if (auto* viewer = kova::platform::HelpViewer::instance())
            viewer->hide();
    }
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
    menu->setActiveAction(Form1->LeerArchivo1);
    QTest::keyClick(menu, Qt::Key_F1);
    EXPECT_EQ(shownTopic(), 0);
    menu->setActiveAction(Form1->GuardarArchivo1);
    QTest::keyClick(menu, Qt::Key_F1);
    EXPECT_EQ(shownTopic(), 3);
    EXPECT_TRUE(
        kova::platform::HelpViewer::instance()->pageText().contains("OK para sobreescribir"));
    menu->close();
}

// F1 on what the keyboard highlighted in the menu bar: its entry's number, or its enclosing
// entry's, or nothing at all (never the window's topic 1).
struct MenuKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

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
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::focusWidget() ? QApplication::focusWidget() : Form1;
}

QString highlightedEntry() {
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
        QTest::keyClick(keyReceiver(), key.key, key.modifiers);
        QApplication::processEvents();
    }
    ASSERT_EQ(highlightedEntry(), QString::fromLatin1(c.highlighted));

    QTest::keyClick(keyReceiver(), Qt::Key_F1);
    EXPECT_EQ(shownTopic(), c.topic);

    for (int i = 0; i < 4 && (QApplication::activePopupWidget() || Form1->menuBar()->hasFocus());
         ++i)
        QTest::keyClick(keyReceiver(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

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
    QRect helpFrame, dialogFrame;
    bool helpClosedByClick = false;
    bool dialogStillOpen = false;
    whenModalOpens([&](QWidget* modal) {
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : modal;
        QTest::keyClick(focus, Qt::Key_F1);
        auto* viewer = kova::platform::HelpViewer::instance();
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
    int topic = -1;
    whenModalOpens([&](QWidget* modal) {
        // The dialog takes the focus a moment after it opens; F1 before that is the main window's.
        EXPECT_TRUE(QTest::qWaitFor([modal] { return modal->isAncestorOf(QApplication::focusWidget()); }));
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : modal;
        QTest::keyClick(focus, Qt::Key_F1);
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
    EXPECT_EQ(shownTopic(), 0);
}

} // namespace
