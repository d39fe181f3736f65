// SPDX-License-Identifier: GPL-2.0-or-later
// The error dialog on its own: its fixed texts, and which keys and buttons close it.
#include "matrix_window/ok_bottom_dlg.h"
#include "matrix_window/window_driver.h"

#include "support/case_name.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

using namespace kova::testing;

namespace {

// Drives one dialog at a time, first unshown to read its texts and geometry, then through exec()
// to see how it closes. Since exec() blocks until the dialog closes, a ModalAnswerer built
// beforehand carries the lambda that works on the open dialog. That lambda has to close the dialog
// itself, and what it saw is kept in locals and checked once exec() has returned.
TEST(ErrorDialog, FixedTextsAndLayout) {
    TOKBottomDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "Error");
    EXPECT_EQ(dialog.size(), QSize(210, 207));
    // Equal minimum and maximum sizes keep the user from resizing the dialog, so the fixed
    // positions checked below stay valid.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);

    EXPECT_EQ(dialog.Error->text(), "Error de sintaxis");
    // 24 pixels high, or less where the desktop's face would not fit the text in the label.
    EXPECT_LE(dialog.Error->font().pixelSize(), 24);
    // With the check above, this allows 18 to 24 pixels: the face may shrink to fit, but not below
    // a readable title.
    EXPECT_GE(dialog.Error->font().pixelSize(), 18);
    // No line of either label is cut off at its fixed width.
    for (QLabel* label : {dialog.Error, dialog.Label1})
        EXPECT_LE(QFontMetrics(label->font())
                      .boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft, label->text())
                      .width(),
                  label->width())
            << label->objectName().toStdString();
    // The spaces before the first two line breaks belong to the text, and the comparison is exact,
    // so trimming them fails the test.
    const QString expected = "Unicamente se pueden usar valores \n"
                             "numericos sin dejar ninguna casilla \n"
                             "vacia.\n"
                             "\n"
                             "Posiblemente\n"
                             "div/0\n"
                             "\n"
                             "R = t.";
    EXPECT_EQ(dialog.Label1->text(), expected);
    // Seven line breaks give eight parts, because split() keeps the two blank lines as empty
    // strings.
    EXPECT_EQ(dialog.Label1->text().split('\n').size(), 8);
    // The frame holds the title, the text and the picture; the OK button stands below it,
    // whole inside the dialog.
    const QRect bevel = dialog.Bevel1->geometry();
    EXPECT_TRUE(dialog.rect().contains(bevel));
    // geometry() is in the parent's coordinates, so this comparison means something only while
    // these widgets and Bevel1 share a parent.
    for (QWidget* inside :
         std::initializer_list<QWidget*>{dialog.Error, dialog.Label1, dialog.Image1})
        EXPECT_TRUE(bevel.contains(inside->geometry())) << inside->objectName().toStdString();
    EXPECT_FALSE(dialog.Image1->pixmap().isNull());
    EXPECT_EQ(dialog.OKBtn->text(), "OK");
    EXPECT_TRUE(dialog.rect().contains(dialog.OKBtn->geometry()));
    // bottom() is the last pixel row inside the frame, so the button may start right below it but
    // may not overlap it.
    EXPECT_GT(dialog.OKBtn->y(), bevel.bottom());
    EXPECT_LT(dialog.OKBtn->fontMetrics().horizontalAdvance("OK"), dialog.OKBtn->width());
    EXPECT_TRUE(dialog.OKBtn->isDefault());
    // The picture lies over the label's short lines.
    const QObjectList& children = dialog.children();
    // Siblings are painted in the order of children(), later ones on top, so a higher index puts
    // the picture above the label.
    EXPECT_GT(children.indexOf(dialog.Image1), children.indexOf(dialog.Label1));
}

// One way to close the dialog: the answer gets the open dialog, and expectedResult is what exec()
// must return for it.
struct CloseCase {
    const char* name;
    ModalAnswerer::Answer answer;
    int expectedResult;
};

// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class ErrorDialogClose : public ::testing::TestWithParam<CloseCase> {};

TEST_P(ErrorDialogClose, ClosesAndReturns) {
    TOKBottomDlg dialog;
    ModalAnswerer answerer(GetParam().answer);
    bool focusOnOk = false;
    // The focus has to be read while the dialog is open, before the answer closes it, so it is
    // stored here and checked after exec().
    answerer.onOpen = [&](QWidget*) { focusOnOk = dialog.focusWidget() == dialog.OKBtn; };
    EXPECT_EQ(dialog.exec(), GetParam().expectedResult);
    // Exactly one window was answered, so closing the dialog opened no second one.
    EXPECT_EQ(answerer.seen().size(), 1u);
    EXPECT_TRUE(focusOnOk);
    EXPECT_FALSE(dialog.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    ErrorDialogWays, ErrorDialogClose,
    ::testing::Values(CloseCase{"Enter", [](QWidget* d) { QTest::keyClick(d, Qt::Key_Return); },
                                QDialog::Accepted},
                      CloseCase{
                          "KeypadEnter",
                          [](QWidget* d) { QTest::keyClick(d, Qt::Key_Enter, Qt::KeypadModifier); },
                          QDialog::Accepted},
                      CloseCase{"OkClick",
                                [](QWidget* d) {
                                    // The cast holds because the dialog run by this suite is a
                                    // TOKBottomDlg.
                                    QTest::mouseClick(static_cast<TOKBottomDlg*>(d)->OKBtn,
                                                      Qt::LeftButton);
                                },
                                QDialog::Accepted},
                      CloseCase{"CloseBox", [](QWidget* d) { d->close(); }, QDialog::Rejected}),
    kova::test::CaseName());

// A plain QDialog rejects on Escape, so this dialog has to swallow the key. It is sent to the
// dialog and to the focused button, since a key the button ignores travels up to its parent. The
// closing Return lets exec() end.
TEST(ErrorDialog, EscapeDoesNotCloseIt) {
    TOKBottomDlg dialog;
    bool stillOpenAfterEscape = false;
    ModalAnswerer answerer([&](QWidget* d) {
        QTest::keyClick(d, Qt::Key_Escape);
        QTest::keyClick(static_cast<TOKBottomDlg*>(d)->OKBtn, Qt::Key_Escape);
        stillOpenAfterEscape = d->isVisible();
        QTest::keyClick(d, Qt::Key_Return);
    });
    // Accepted shows that Return closed the dialog; an Escape that got through would have given
    // Rejected.
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(stillOpenAfterEscape);
}

TEST(ErrorDialog, CentredOnTheScreenEachTimeItIsShown) {
    TOKBottomDlg dialog;
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QPoint centreWhileOpen[2];
    // The loop variable is a reference, so the lambda writes straight into the array slot for this
    // showing.
    for (QPoint& centre : centreWhileOpen) {
        ModalAnswerer answerer([&](QWidget* d) {
            centre = d->frameGeometry().center();
            QTest::keyClick(d, Qt::Key_Return);
        });
        dialog.exec();
        // Without this move a dialog centred just once would still be in place at the second
        // showing and pass.
        dialog.move(3, 4); // somewhere else before the next showing
    }
    for (const QPoint& centre : centreWhileOpen) {
        // One pixel of slack takes up the rounding of center(), which works in whole pixels.
        EXPECT_LE(std::abs(centre.x() - screenCentre.x()), 1);
        EXPECT_LE(std::abs(centre.y() - screenCentre.y()), 1);
    }
}

} // namespace
