#include "editor/size_spin_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

SizeSpinBox::SizeSpinBox(QWidget* parent) : QSpinBox(parent) {
    setRange(1, 99);
    setSingleStep(1);
    setAccelerated(false);
    lineEdit()->installEventFilter(this);
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    lineEdit()->setAcceptDrops(false);
}

void SizeSpinBox::stepBy(int steps) {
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

bool SizeSpinBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool edits = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
                           key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Paste) ||
                           key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                           (!key->text().isEmpty() && key->text().at(0).isPrint());
        if (edits) {
            QApplication::beep();
            return true;
        }
    }
    return QSpinBox::eventFilter(watched, event);
}
