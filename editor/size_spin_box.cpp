// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/size_spin_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

SizeSpinBox::SizeSpinBox(QWidget* parent) : QSpinBox(parent) {
    setRange(1, 99);
    setSingleStep(1);
    setAccelerated(false);
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    lineEdit()->setAcceptDrops(false);
    // The text changes only by steps; this also refuses the middle-button paste of X11.
    lineEdit()->setReadOnly(true);
}

void SizeSpinBox::stepBy(int steps) {
    // Page Up/Down and Ctrl with the wheel ask for ten; every step of this box is one.
    steps = steps > 0 ? 1 : (steps < 0 ? -1 : 0);
    QSpinBox::stepBy(steps);
    if (steps > 0)
        emit steppedUp();
    else if (steps < 0)
        emit steppedDown();
}

// Both arrows stay usable at the bounds: a step there changes nothing but still counts.
QAbstractSpinBox::StepEnabled SizeSpinBox::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

void SizeSpinBox::keyPressEvent(QKeyEvent* event) {
    // The box hands keys to its line edit itself, so they are refused here.
    const bool edits = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
                       event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Paste) ||
                       event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
                       (!event->text().isEmpty() && event->text().at(0).isPrint());
    if (edits) {
        QApplication::beep();
        event->accept();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

// Presses on the text go to the line edit; what reaches the box itself is on its arrows.
void SizeSpinBox::mousePressEvent(QMouseEvent* event) {
    arrowHeld_ = event->button() == Qt::LeftButton;
    QSpinBox::mousePressEvent(event);
}

void SizeSpinBox::mouseReleaseEvent(QMouseEvent* event) {
    QSpinBox::mouseReleaseEvent(event);
    arrowHeld_ = false;
    if (focusOutDeferred_ && !hasFocus()) {
        focusOutDeferred_ = false;
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        QSpinBox::focusOutEvent(&out);
    }
}

// Every step gives the focus to the document, and the spin box stops repeating when it loses
// the focus: an arrow held down keeps repeating until it is released, and only then does the
// box take note that the focus has gone.
void SizeSpinBox::focusOutEvent(QFocusEvent* event) {
    if (arrowHeld_) {
        focusOutDeferred_ = true;
        return;
    }
    QSpinBox::focusOutEvent(event);
}
