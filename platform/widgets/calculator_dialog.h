// SPDX-License-Identifier: GPL-2.0-or-later
// CalculatorDialog: the calculator "Calculadora", a fixed-size modal dialog centred on the screen
// with a display and a keypad over a CalculatorEngine. It keeps a value and a memory between
// openings: OK keeps what the opening left, Cancel and the close box keep neither.
#pragma once

#include "calculator/calculator_engine.h"

#include <QDialog>
#include <QLocale>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kova::platform {

class CalculatorDialog : public QDialog {
    Q_OBJECT
public:
    explicit CalculatorDialog(QWidget* parent = nullptr, const QLocale& locale = QLocale::system());

    // Runs the dialog modally from the kept value and memory; true when closed with OK.
    bool Execute();
    double value() const { return value_; }
    double memory() const { return memory_; }
    void setValue(double value) { value_ = value; }
    void setMemory(double memory) { memory_ = memory; }

    QString displayText() const;
    // The keypad's keys as the keyboard reaches them: true when `event` was a calculator key.
    bool handleKey(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildKeypad();
    QPushButton* key(const QString& caption, const char* name, const QString& accessibleName,
                     const QString& keys);
    void press(CalculatorEngine::Key key);
    void typeDigit(int digit);
    void refresh();

    QLocale locale_;
    CalculatorEngine engine_;
    double value_ = 0;
    double memory_ = 0;
    QLineEdit* display_ = nullptr;
    QLabel* memoryMark_ = nullptr;
};

} // namespace kova::platform
