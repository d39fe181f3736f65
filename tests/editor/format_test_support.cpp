// SPDX-License-Identifier: GPL-2.0-or-later
#include "format_test_support.h"

#include "editor/form1.h"
#include "platform/richedit/rich_edit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

// Fills and reads the document of Form1 and works its controls with simulated mouse clicks, so
// that the widgets' own handling runs as it does for a user. The windows must exist before a call,
// and click positions are asked of the view or the style, not fixed in pixels.
void setDocumentText(const QString& text) {
    Form1->RichEdit2->setPlainText(text);
    Form1->RichEdit2->moveCursor(QTextCursor::End);
}

void selectText(int anchor, int position) {
    QTextCursor cursor(Form1->RichEdit2->document());
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    Form1->RichEdit2->setTextCursor(cursor);
}

// A cursor without a selection reports the format of the character before it, hence the + 1:
// charAt(0) puts the cursor at 1 and reads the first character.
QTextCharFormat charAt(int position) {
    QTextCursor cursor(Form1->RichEdit2->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

void chooseInList(QComboBox* box, int index) {
    box->showPopup();
    QAbstractItemView* list = box->view();
    const QModelIndex entry = box->model()->index(index, 0);
    // Must come before visualRect is read, as an entry scrolled out of the viewport cannot be hit
    // by a click there.
    list->scrollTo(entry);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
}

QPoint arrowCentre(QSpinBox* box, bool up) {
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.rect = box->rect();
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    option.buttonSymbols = box->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect arrow = box->style()->subControlRect(
        QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, box);
    return arrow.center();
}

void clickArrow(QSpinBox* box, bool up) {
    QTest::mouseClick(box, Qt::LeftButton, {}, arrowCentre(box, up));
}
