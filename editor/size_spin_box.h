// SPDX-License-Identifier: GPL-2.0-or-later
// SizeSpinBox: the font-size box. Whole numbers 1 to 99 changed only by its arrows and the Up
// and Down keys; typed characters, Backspace, Delete, cut and paste are refused with a beep.
#pragma once

#include <QSpinBox>

class SizeSpinBox : public QSpinBox {
    Q_OBJECT
public:
    explicit SizeSpinBox(QWidget* parent = nullptr);

    void stepBy(int steps) override;

signals:
    // After each step, also one that stayed at a bound and changed nothing.
    void steppedUp();
    void steppedDown();

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool arrowHeld_ = false;
    bool focusOutDeferred_ = false;
};
