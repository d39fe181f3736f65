// SPDX-License-Identifier: GPL-2.0-or-later
// The report options of the matrix window: three checkable entries in the tool bar's "Opciones"
// menu, off at start, reached by the keyboard, kept while the window is hidden, and passed to
// the commands of both grids; the rank and inverse entry only while fractions are on.
#include "matrix_window/matrix_window_fixture.h"
#include "matrix_window/window_driver.h"
#include "matrix_window/worked_examples.h"
#include "platform/widgets/window_accessibility.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace kova::testing;

namespace {

// The tests look at the options pop-up from three sides: the state of its entries, the flags
// reportModes() gives back, and the lines a solve command adds to mainWindow.lines. Entries are
// switched by trigger(), by setChecked() or by keys sent through openMenuWithKeyboard; the command
// tests then fill cells directly and click BitBtn1 for the system grid or BitBtn2 for the
// determinant grid. An entry has to be switched before the click, because the command runs within
// it. The inverse and eigen flags depend on the fractions entry as well as on their own.
class MatrixWindowOptions : public MatrixWindowFixture, public ::testing::Test {
protected:
    // Runs `inMenu` on the menu once it is open (it runs its own event loop), then opens it by
    // pressing Space on the focused options button.
    void openMenuWithKeyboard(const std::function<void(QMenu*)>& inMenu) {
        bool seen = false;
        // The callback is queued before the key press because the press does not return while the
        // menu is open; the zero timer then fires inside the menu's own loop. inMenu has to leave
        // the menu closed, by choosing an entry or by close(), or the key press below would not
        // come back.
        QTimer::singleShot(0, [&] {
            // With no pop-up open the cast gives nullptr, so seen stays false and inMenu is not
            // called with a null menu. Another menu would still be handed to inMenu, but seen
            // would be false and the expectation would fail.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            seen = menu == window->PopupMenu1;
            if (menu)
                inMenu(menu);
        });
        window->ToolButton12->setFocus();
        QTest::keyClick(window->ToolButton12, Qt::Key_Space);
        EXPECT_TRUE(seen) << "Space on the options button did not open its menu";
    }
};

TEST_F(MatrixWindowOptions, FourUncheckedEntriesWithTheirNames) {
    ASSERT_NE(window->ToolButton12, nullptr);
    EXPECT_EQ(window->ToolButton12->menu(), window->PopupMenu1);
    EXPECT_EQ(window->ToolButton12->popupMode(), QToolButton::InstantPopup);
    EXPECT_EQ(window->ToolButton12->accessibleName(), "Opciones");
    EXPECT_EQ(window->PopupMenu1->objectName(), "PopupMenu1");
    EXPECT_EQ(window->PopupMenu1->accessibleName(), "Opciones");
    const QList<QAction*> entries = window->PopupMenu1->actions();
    // The order and the count matter to the keyboard tests: n presses of Down are expected to land
    // on entries[n - 1], and one press of Up on the last entry. The size is an ASSERT because the
    // lines after it index the list up to 5.
    ASSERT_EQ(entries.size(), 6);
    EXPECT_EQ(entries[0], window->ResultadosenFracciones1);
    EXPECT_EQ(entries[1], window->MostrarPasos1);
    EXPECT_EQ(entries[2], window->InversayRango1);
    EXPECT_EQ(window->InversayRango1->objectName(), "InversayRango1");
    EXPECT_EQ(window->InversayRango1->text(), "Inversa y rango");
    EXPECT_EQ(window->ResultadosenFracciones1->objectName(), "ResultadosenFracciones1");
    EXPECT_EQ(window->ResultadosenFracciones1->text(), "Resultados en fracciones");
    EXPECT_EQ(window->MostrarPasos1->objectName(), "MostrarPasos1");
    EXPECT_EQ(window->MostrarPasos1->text(), "Mostrar pasos");
    EXPECT_EQ(entries[3], window->AutovaloresyDiagonalizacion1);
    EXPECT_EQ(window->AutovaloresyDiagonalizacion1->objectName(), "AutovaloresyDiagonalizacion1");
    EXPECT_EQ(window->AutovaloresyDiagonalizacion1->text(), "Autovalores y diagonalización");
    EXPECT_TRUE(entries[4]->isSeparator());
    EXPECT_EQ(entries[5], window->CopiarcomoLaTeX1);
    EXPECT_EQ(window->CopiarcomoLaTeX1->text(), "Copiar como LaTeX");
    EXPECT_FALSE(window->CopiarcomoLaTeX1->isCheckable());
    EXPECT_FALSE(window->CopiarcomoLaTeX1->isEnabled()) << "nothing computed yet";
    // mid(0, 4) stops before the separator at index 4 and the copy command at index 5, which is a
    // plain action and not a check box.
    for (QAction* entry : entries.mid(0, 4)) {
        EXPECT_TRUE(entry->isCheckable());
        EXPECT_FALSE(entry->isChecked());
    }
    EXPECT_FALSE(window->reportModes().fractions);
    EXPECT_FALSE(window->reportModes().steps);
    EXPECT_FALSE(window->reportModes().inverse);
    EXPECT_FALSE(window->reportModes().eigen);
}

// Qt leaves pop-up menus out of the windows assistive technology lists: the entries are found
// through the button, as a menu bar's are through the bar.
TEST_F(MatrixWindowOptions, AssistiveTechnologyFindsTheEntriesThroughTheButton) {
    // As at start-up: the program's interfaces are in place before the window is built.
    kova::platform::installWindowAccessibility();
    // The new window is built before the assignment destroys the fixture's first one, so the two
    // exist together for a moment. Matrices has to be set again afterwards, since it would
    // otherwise still hold the address of the destroyed window.
    window = std::make_unique<TMatrices>(mainWindow);
    Matrices = window.get();
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(window->ToolButton12);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::ButtonMenu);
    EXPECT_EQ(button->text(QAccessible::Name), "Opciones");
    // The button has the menu itself as its single child; the entries are one level further down,
    // as children of the menu. The separator counts among those six, which is why the copy command
    // is child 5.
    ASSERT_EQ(button->childCount(), 1);
    QAccessibleInterface* menu = button->child(0);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->object(), window->PopupMenu1);
    EXPECT_EQ(button->indexOfChild(menu), 0);
    ASSERT_EQ(menu->childCount(), 6);
    EXPECT_EQ(menu->child(0)->text(QAccessible::Name), "Resultados en fracciones");
    EXPECT_EQ(menu->child(1)->text(QAccessible::Name), "Mostrar pasos");
    EXPECT_EQ(menu->child(2)->text(QAccessible::Name), "Inversa y rango");
    EXPECT_EQ(menu->child(3)->text(QAccessible::Name), "Autovalores y diagonalización");
    EXPECT_EQ(menu->child(5)->text(QAccessible::Name), "Copiar como LaTeX");
    EXPECT_TRUE(menu->child(1)->state().checkable);

    bool opened = false;
    // Plays the user who closes the menu. aboutToShow comes before the menu is on screen, so the
    // close is put off with a zero timer until the menu's loop runs; without it the wait below
    // would be stuck in the open menu.
    QObject::connect(window->PopupMenu1, &QMenu::aboutToShow, window.get(), [&] {
        opened = true;
        QTimer::singleShot(0, window->PopupMenu1, &QMenu::close);
    });
    button->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    EXPECT_FALSE(opened) << "the caller is answered before the menu's own loop runs";
    // qWaitFor runs the event loop, where the postponed opening happens, and gives up after 2000
    // ms. Checking opened straight after doAction and again here tells a postponed menu from one
    // that blocks its caller.
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened; }, 2000)) << "the action opens the menu";
}

TEST_F(MatrixWindowOptions, TabReachesTheOptionsButton) {
    EXPECT_TRUE(window->ToolButton12->focusPolicy() & Qt::TabFocus);
    // In the tool bar just ToolButton11 stands between these two buttons, so a single Tab has to
    // be enough.
    window->ToolButton10->setFocus();
    QTest::keyClick(window->ToolButton10, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->ToolButton12);
}

TEST_F(MatrixWindowOptions, KeyboardTogglesEachEntry) {
    // The menu opens with no entry current: the first Down goes to the first entry, and Return
    // toggles it and closes the menu.
    openMenuWithKeyboard([](QMenu* menu) {
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    EXPECT_TRUE(window->ResultadosenFracciones1->isChecked());
    EXPECT_FALSE(window->MostrarPasos1->isChecked());

    // The second opening starts from the top again, so two presses reach the second entry although
    // the first was chosen last time. The first must stay checked, as the entries do not exclude
    // each other.
    openMenuWithKeyboard([](QMenu* menu) {
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    EXPECT_TRUE(window->ResultadosenFracciones1->isChecked());
    EXPECT_TRUE(window->MostrarPasos1->isChecked());
    EXPECT_TRUE(window->reportModes().fractions);
    EXPECT_TRUE(window->reportModes().steps);
}

TEST_F(MatrixWindowOptions, KeptWhileTheWindowIsHidden) {
    window->MostrarPasos1->trigger();
    // The click hides the window without destroying it, so the check mark kept in the action is
    // still there at the next show().
    window->SpeedButton1->click(); // "Regresar"
    EXPECT_FALSE(window->isVisible());
    window->show();
    EXPECT_TRUE(window->MostrarPasos1->isChecked());
    EXPECT_FALSE(window->ResultadosenFracciones1->isChecked());
}

TEST_F(MatrixWindowOptions, FractionsReachTheGaussJordanCommand) {
    window->ResultadosenFracciones1->trigger();
    // setCellText takes the column first, so these two calls make the single equation 3·x = 1.
    // Dividing the row by its pivot 3 gives 1 and 1/3, which the report must show as a fraction
    // and not as a rounded decimal.
    window->StringGrid2->setCellText(1, 1, "3");
    window->StringGrid2->setCellText(2, 1, "1");
    window->BitBtn1->click();
    EXPECT_EQ(mainWindow.lines,
              QStringList({"[", "3 1 ", "]", "Matriz escalonada reducida", "[", "1 1/3 ", "]",
                           "rango(A) = rango(A|b) = 1 = número de incógnitas: Sistema compatible "
                           "determinado",
                           "x[1] =", "1/3"}));
}

// The rank and inverse entry can be used only with fractions, and is reached by the keyboard as
// the third entry.
TEST_F(MatrixWindowOptions, InverseAndRankWithFractionsReachTheDeterminantCommand) {
    EXPECT_FALSE(window->InversayRango1->isEnabled());
    // setChecked() works on a disabled action, while trigger() does nothing there. That gives the
    // state checked but without fractions, in which the flag must still be false.
    window->InversayRango1->setChecked(true);
    EXPECT_FALSE(window->reportModes().inverse) << "without fractions it asks for nothing";
    // Taken back so that the Return sent later switches the entry on; left checked, it would be
    // switched off.
    window->InversayRango1->setChecked(false);

    window->ResultadosenFracciones1->trigger();
    EXPECT_TRUE(window->InversayRango1->isEnabled());
    openMenuWithKeyboard([](QMenu* menu) {
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    EXPECT_TRUE(window->InversayRango1->isChecked());
    EXPECT_TRUE(window->reportModes().inverse);

    // The determinant is 2·1 − 1·1 = 1, so the rank is 2 and the inverse is [1 −1; −1 2] with no
    // fractions left. The expected inverse uses the sign − and not the ASCII hyphen, and the
    // comparison is exact.
    setRows(*window->StringGrid1, {{"2", "1"}, {"1", "1"}});
    window->BitBtn2->click();
    EXPECT_EQ(mainWindow.lines, QStringList({"[2 1", "1 1]", "Det A = ", "1", "rango(A) = 2",
                                             "A⁻¹ =", "[1 −1", "−1 2]"}));
}

TEST_F(MatrixWindowOptions, EigenvaluesWithFractionsReachTheDeterminantCommand) {
    EXPECT_FALSE(window->AutovaloresyDiagonalizacion1->isEnabled());
    window->AutovaloresyDiagonalizacion1->setChecked(true);
    EXPECT_FALSE(window->reportModes().eigen) << "without fractions it asks for nothing";
    window->AutovaloresyDiagonalizacion1->setChecked(false);

    window->ResultadosenFracciones1->trigger();
    EXPECT_TRUE(window->AutovaloresyDiagonalizacion1->isEnabled());
    openMenuWithKeyboard([](QMenu* menu) {
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    EXPECT_TRUE(window->AutovaloresyDiagonalizacion1->isChecked());
    EXPECT_TRUE(window->reportModes().eigen);

    // λ² − 2·λ + 1 = (λ − 1)², so λ = 1 counts twice. A − I = [0 1; 0 0] has rank 1, which leaves
    // one independent eigenvector: geometric multiplicity 1 against algebraic 2.
    setRows(*window->StringGrid1, {{"1", "1"}, {"0", "1"}});
    window->BitBtn2->click();
    // Indexes 0 to 3 hold the two matrix rows, "Det A = " and its value, so the polynomial is the
    // fifth line.
    ASSERT_GE(mainWindow.lines.size(), 5);
    EXPECT_EQ(mainWindow.lines[4], "p(λ) = |A − λ·I| = λ² − 2·λ + 1");
    EXPECT_EQ(mainWindow.lines.last(),
              "A no es diagonalizable: para λ = 1 la multiplicidad algebraica es 2 y la "
              "geométrica 1");
}

TEST_F(MatrixWindowOptions, StepsReachTheCramerCommand) {
    window->MostrarPasos1->trigger();
    setRows(*window->StringGrid1, typed(kova::test::kCramer2, false).rows);
    window->BitBtn2->click();
    ASSERT_GT(mainWindow.lines.size(), cramer2Example.size());
    // After the two matrix rows the steps begin with Δ = 2·(−1) − 3·1 = −5. The last six lines
    // must equal the standard report without its matrix rows, so the steps are added between input
    // and result and change neither.
    EXPECT_EQ(mainWindow.lines.mid(2, 5), QStringList({"", "Δ =", "[2 3", "1 -1]", "-5"}));
    EXPECT_EQ(mainWindow.lines.mid(mainWindow.lines.size() - 6), cramer2Example.mid(2));
}

TEST_F(MatrixWindowOptions, BothOffGiveTheStandardReport) {
    // Two triggers switch fractions on and off again, so this covers an option that was used and
    // withdrawn, not just one left alone.
    window->ResultadosenFracciones1->trigger();
    window->ResultadosenFracciones1->trigger();
    setRows(*window->StringGrid2, typed(kova::test::kGaussJordan, false).rows);
    window->BitBtn1->click();
    EXPECT_EQ(mainWindow.lines, gaussJordanExample);
}

// "Copiar como LaTeX" is usable once a command has given a result, and copies that command's
// input and result, whatever was typed since.
TEST_F(MatrixWindowOptions, CopyAsLatexCopiesTheLastResult) {
    // Starts as true so that a callback that never runs makes the expectation below fail.
    bool enabled = true;
    openMenuWithKeyboard([&](QMenu* menu) {
        enabled = window->CopiarcomoLaTeX1->isEnabled();
        menu->close();
    });
    EXPECT_FALSE(enabled) << "nothing computed yet";

    const char* rows[2][2] = {{"1", "2"}, {"3", "4"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            window->StringGrid1->setCellText(c + 1, r + 1, rows[r][c]);
    window->BitBtn2->click();
    window->StringGrid1->setCellText(1, 1, "9"); // typed after the command: not copied
    // Emptied first, so that the text found later can come from the menu entry alone.
    QGuiApplication::clipboard()->clear();
    openMenuWithKeyboard([&](QMenu* menu) {
        enabled = window->CopiarcomoLaTeX1->isEnabled();
        QTest::keyClick(menu, Qt::Key_Up); // the last entry
        QTest::keyClick(menu, Qt::Key_Return);
    });
    EXPECT_TRUE(enabled);
    // 1·4 − 2·3 = −2. Had the 9 typed later been read, the matrix would begin with 9 and the value
    // would be 30.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              "\\[\n\\det\\begin{pmatrix}\n1 & 2 \\\\\n3 & 4\n\\end{pmatrix} = -2\n\\]\n");

    // The letter makes the next command fail, which must disable the entry again even though an
    // earlier result existed.
    window->StringGrid1->setCellText(2, 2, "x");
    {
        // It has to exist before the click, because the click does not return until the error
        // dialog is answered.
        ModalAnswerer answerer; // the error dialog of the failure
        window->BitBtn2->click();
        EXPECT_EQ(answerer.seen().size(), 1u);
    }
    openMenuWithKeyboard([&](QMenu* menu) {
        enabled = window->CopiarcomoLaTeX1->isEnabled();
        menu->close();
    });
    EXPECT_FALSE(enabled) << "the last command gave no result";
}

} // namespace
