// SPDX-License-Identifier: GPL-2.0-or-later
// CalculatorEngine: the calculator's state machine, without widgets.
//
//   key presses -> press(Key) / typeDigit() -> display() text (15 significant digits)
//   left to right, no precedence: 2 + 3 × 4 = 20
//   value() and memory() are what the dialog keeps when the user confirms.
#pragma once

#include <string>

namespace kova {

class CalculatorEngine {
public:
    enum class Key {
        Add,
        Subtract,
        Multiply,
        Divide,
        Equals,
        Percent,
        SquareRoot,
        Reciprocal,
        ChangeSign,
        Decimal,
        Clear,      // C: everything but the memory
        ClearEntry, // CE: the number being typed
        Backspace,
        MemoryClear,
        MemoryRecall,
        MemoryStore,
        MemoryAdd,
    };

    static constexpr int kMaxDigits = 15;

    // decimalSeparator: UTF-8, the user's ("," or ".").
    explicit CalculatorEngine(std::string decimalSeparator = ".");

    // Starts afresh from a shown value and a memory, nothing pending.
    void reset(double value, double memory);
    void typeDigit(int digit); // 0..9
    void press(Key key);

    std::string display() const; // "Error" after a failed operation
    bool hasError() const { return error_; }
    // The number shown (0 while "Error" is shown).
    double value() const;
    double memory() const { return memory_; }

private:
    double entry() const; // the number on the display
    void showResult(double result);
    void applyOperator(Key op);
    void applyPending();
    void percent();
    void fail();
    void clearAll();
    void typeDecimal();
    void backspace();
    void changeSign();
    void unaryResult(double result);

    // The separator alone, not the numeric core's NumberFormat: the dialog that includes this
    // header then needs nothing of the core.
    std::string separator_;
    std::string typed_;         // digits being typed, with "-" and the separator; empty: a result
    double shown_ = 0;          // the result on the display when nothing is being typed
    double operand_ = 0;        // left-hand side of the pending operator
    Key pending_ = Key::Equals; // Equals: no operator pending
    bool startNew_ = true;      // the next digit replaces the display instead of extending it
    bool rightGiven_ = false;   // the pending operator has its right-hand side
    bool error_ = false;
    double memory_ = 0;
};

} // namespace kova
