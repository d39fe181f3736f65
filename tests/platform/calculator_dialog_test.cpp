// SPDX-License-Identifier: GPL-2.0-or-later
// The calculator dialog: its keyboard, its keypad and what an opening keeps.
#include "platform/widgets/calculator_dialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace kova::platform {
namespace {

// Runs `steps` inside the dialog's modal loop, then lets Execute() return.
bool executeWith(CalculatorDialog& dialog, std::function<void(CalculatorDialog&)> steps) {
    // The timer is queued before Execute() blocks, so it fires from inside the modal loop. `steps`
    // is copied into the lambda, while the dialog is held by reference, which works because this
    // function does not return before the loop ends.
    QTimer::singleShot(0, &dialog, [&dialog, steps] {
        // Keyboard focus belongs to the active window, so the steps that read
        // QApplication::focusWidget() depend on this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        steps(dialog);
        // Steps that closed the dialog themselves keep the result they gave it. Otherwise it is
        // rejected here, since the modal loop would never end and the test would hang.
        if (dialog.isVisible())
            dialog.reject();
    });
    return dialog.Execute();
}

// Found by object name at each call; a renamed display gives null here, and the steps that type
// into it fail.
QLineEdit* display(CalculatorDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("CalculatorDisplay"));
}

// Callers use the result without checking it, so `name` must match a button's object name exactly.
QPushButton* button(CalculatorDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

TEST(CalculatorDialog, FixedSizeTitledCalculadoraAndCentredOnTheScreen) {
    CalculatorDialog dialog;
    executeWith(dialog, [](CalculatorDialog& shown) {
        EXPECT_EQ(shown.windowTitle(), "Calculadora");
        EXPECT_TRUE(shown.isModal());
        // Equal minimum and maximum sizes are what makes the window impossible to resize.
        EXPECT_EQ(shown.minimumSize(), shown.maximumSize());
        const QRect screen = shown.screen()->availableGeometry();
        // The distance is |dx| + |dy|, which leaves room for rounding and window placement: 2
        // pixels off both ways passes, 3 and 2 does not.
        EXPECT_LE((shown.geometry().center() - screen.center()).manhattanLength(), 4);
        EXPECT_EQ(QApplication::focusWidget(), display(shown)) << "typing works at once";
    });
}

TEST(CalculatorDialog, TypedKeysReachTheDisplay) {
    // The German locale makes the comma the decimal sign, which the "1,5" typed below relies on.
    CalculatorDialog dialog(nullptr, QLocale(QLocale::German, QLocale::Germany));
    executeWith(dialog, [](CalculatorDialog& shown) {
        QTest::keyClicks(display(shown), "12+30");
        QTest::keyClick(display(shown), Qt::Key_Return);
        EXPECT_EQ(shown.displayText(), "42");
        EXPECT_TRUE(shown.isVisible()) << "Enter is =, not OK";
        // A digit typed after a result starts a new number: the 42 is dropped and 1,5 × 2 gives 3.
        // The typed "=" works as Return does.
        QTest::keyClicks(display(shown), "1,5*2=");
        EXPECT_EQ(shown.displayText(), "3");
        QTest::keyClicks(display(shown), "7/0");
        // The numeric keypad's Enter is a different key code from Return, so it is tried
        // separately.
        QTest::keyClick(display(shown), Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(shown.displayText(), "Error");
        // A plain QDialog closes on Escape; here the key has to clear the error and leave the
        // dialog open.
        QTest::keyClick(display(shown), Qt::Key_Escape);
        EXPECT_EQ(shown.displayText(), "0");
        EXPECT_TRUE(shown.isVisible()) << "Escape clears";
        QTest::keyClicks(display(shown), "123");
        QTest::keyClick(display(shown), Qt::Key_Backspace);
        EXPECT_EQ(shown.displayText(), "12");
        QTest::keyClick(display(shown), Qt::Key_Delete);
        EXPECT_EQ(shown.displayText(), "0");
        // "@" takes the square root of the number shown at once, without "=": 9 becomes 3.
        QTest::keyClicks(display(shown), "9@");
        EXPECT_EQ(shown.displayText(), "3");
        // Ctrl+M stores the 3 on display and Ctrl+R brings it back as the second operand, so the
        // sum is 1 + 3 = 4.
        QTest::keyClick(display(shown), Qt::Key_M, Qt::ControlModifier);
        QTest::keyClicks(display(shown), "1+");
        QTest::keyClick(display(shown), Qt::Key_R, Qt::ControlModifier);
        QTest::keyClick(display(shown), Qt::Key_Return);
        EXPECT_EQ(shown.displayText(), "4");
    });
}

TEST(CalculatorDialog, KeypadButtonsWork) {
    CalculatorDialog dialog;
    executeWith(dialog, [](CalculatorDialog& shown) {
        // The keys pressed are 4 × 2 % =, that is 4 times two hundredths, or 0.08.
        for (const char* name : {"CalculatorDigit4", "CalculatorMultiply", "CalculatorDigit2",
                                 "CalculatorPercent", "CalculatorEquals"})
            button(shown, name)->click();
        EXPECT_EQ(shown.displayText(), "0.08");
        // Goes through every push button in the dialog, so a key added without an accessible name
        // fails here, and the message gives its object name.
        for (QPushButton* key : shown.findChildren<QPushButton*>())
            EXPECT_FALSE(key->accessibleName().isEmpty()) << key->objectName().toStdString();
    });
}

TEST(CalculatorDialog, OkKeepsValueAndMemoryForTheNextOpening) {
    CalculatorDialog dialog;
    EXPECT_TRUE(executeWith(dialog, [](CalculatorDialog& shown) {
        QTest::keyClicks(display(shown), "5");
        QTest::keyClick(display(shown), Qt::Key_M, Qt::ControlModifier);
        // Storing 5 must also end its entry: 40 starts a new number, or the sum would be 542.
        QTest::keyClicks(display(shown), "40+2=");
        button(shown, "CalculatorOk")->click();
    }));
    EXPECT_EQ(dialog.value(), 42);
    EXPECT_EQ(dialog.memory(), 5);
    // The same dialog object opens again, so what it shows now can only come from what OK kept.
    // This opening ends in a reject, and its result is not looked at.
    executeWith(dialog, [](CalculatorDialog& shown) {
        EXPECT_EQ(shown.displayText(), "42");
        QTest::keyClick(display(shown), Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(shown.displayText(), "5");
    });
}

// One way of leaving the dialog without OK. `name` also becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores; `close` has to hide the dialog by
// itself.
struct DiscardCase {
    const char* name;
    std::function<void(CalculatorDialog&)> close;
};

void PrintTo(const DiscardCase& c, std::ostream* out) {
    *out << c.name;
}

class CalculatorDiscard : public ::testing::TestWithParam<DiscardCase> {};

// The opening starts with 42 and memory 1, then puts 7 in both. Afterwards the old pair must be
// back, in the getters and on the display of the next opening.
TEST_P(CalculatorDiscard, KeepsNeitherValueNorMemoryOfThatOpening) {
    CalculatorDialog dialog;
    dialog.setValue(42);
    dialog.setMemory(1);
    EXPECT_FALSE(executeWith(dialog, [](CalculatorDialog& shown) {
        QTest::keyClicks(display(shown), "7");
        QTest::keyClick(display(shown), Qt::Key_M, Qt::ControlModifier);
        GetParam().close(shown);
        // Checked before executeWith() gets to reject the dialog, or a `close` that did nothing
        // would pass unnoticed.
        EXPECT_FALSE(shown.isVisible());
    }));
    EXPECT_EQ(dialog.value(), 42);
    EXPECT_EQ(dialog.memory(), 1);
    executeWith(dialog, [](CalculatorDialog& shown) { EXPECT_EQ(shown.displayText(), "42"); });
}

INSTANTIATE_TEST_SUITE_P(
    Closing, CalculatorDiscard,
    ::testing::Values(DiscardCase{"CancelButton",
                                  [](CalculatorDialog& shown) {
                                      button(shown, "CalculatorCancel")->click();
                                  }},
                      DiscardCase{"CloseBox", [](CalculatorDialog& shown) { shown.close(); }},
                      DiscardCase{"CancelByKeyboard",
                                  [](CalculatorDialog& shown) {
                                      // The focus goes from the display to OK with the first Tab
                                      // and to Cancel with the second.
                                      QTest::keyClick(display(shown), Qt::Key_Tab);
                                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                                      // A failed ASSERT leaves only this lambda. The dialog then
                                      // stays open until executeWith() rejects it, so the test
                                      // still ends.
                                      ASSERT_EQ(QApplication::focusWidget(),
                                                button(shown, "CalculatorCancel"));
                                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                                  }}),
    [](const auto& row) { return std::string(row.param.name); });

// Return means "=" in the display but presses the button once OK has the focus. The 6 is accepted
// as typed, with no "=" before it.
TEST(CalculatorDialog, EnterOnTheFocusedOkButtonConfirms) {
    CalculatorDialog dialog;
    EXPECT_TRUE(executeWith(dialog, [](CalculatorDialog& shown) {
        QTest::keyClicks(display(shown), "6");
        QTest::keyClick(display(shown), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), button(shown, "CalculatorOk"));
        QTest::keyClick(button(shown, "CalculatorOk"), Qt::Key_Return);
    }));
    EXPECT_EQ(dialog.value(), 6);
}

} // namespace
} // namespace kova::platform
