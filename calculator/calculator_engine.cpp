// SPDX-License-Identifier: GPL-2.0-or-later
// The calculator's arithmetic and its typing rules.
#include "calculator/calculator_engine.h"

#include "solvers/number_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kova {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

NumberFormat numberFormat(const std::string& separator) {
    NumberFormat format;
    format.decimalSeparator = separator;
    return format;
}

} // namespace

CalculatorEngine::CalculatorEngine(std::string decimalSeparator)
    : separator_(std::move(decimalSeparator)) {}

void CalculatorEngine::reset(double value, double memory) {
    clearAll();
    showResult(std::isfinite(value) ? value : 0.0);
    memory_ = std::isfinite(memory) ? memory : 0.0;
}

double CalculatorEngine::entry() const {
    if (typed_.empty())
        return shown_;
    // What typing produces always converts; the fallback only guards a broken separator.
    return textToNumber(typed_, numberFormat(separator_)).value_or(0.0) + 0.0; // + 0.0: no "-0"
}

double CalculatorEngine::value() const {
    return error_ ? 0.0 : entry();
}

std::string CalculatorEngine::display() const {
    if (error_)
        return "Error";
    return typed_.empty() ? numberToText(shown_, numberFormat(separator_)) : typed_;
}

void CalculatorEngine::clearAll() {
    error_ = false;
    typed_.clear();
    shown_ = 0;
    operand_ = 0;
    pending_ = Key::Equals;
    startNew_ = true;
    rightGiven_ = false;
}

void CalculatorEngine::fail() {
    clearAll();
    error_ = true;
}

// A division by zero, a square root below zero and an overflow all end here as a result that
// is not a finite number, which shows "Error".
void CalculatorEngine::showResult(double result) {
    if (!std::isfinite(result)) {
        fail();
        return;
    }
    typed_.clear();
    shown_ = result + 0.0;
}

// Square root, reciprocal, per cent, sign of a result, memory recall: the number shown becomes
// the operand the next key works on.
void CalculatorEngine::unaryResult(double result) {
    showResult(result);
    startNew_ = true;
    rightGiven_ = !error_;
}

void CalculatorEngine::typeDigit(int digit) {
    if (digit < 0 || digit > 9)
        return;
    if (error_)
        clearAll();
    const char c = char('0' + digit);
    rightGiven_ = true;
    if (startNew_ || typed_.empty()) {
        typed_ = std::string(1, c);
        startNew_ = false;
        return;
    }
    if (std::count_if(typed_.begin(), typed_.end(), isDigit) >= kMaxDigits)
        return;
    if (typed_ == "0")
        typed_ = std::string(1, c);
    else if (typed_ == "-0")
        typed_ = std::string("-") + c;
    else
        typed_ += c;
}

void CalculatorEngine::typeDecimal() {
    if (error_)
        clearAll();
    rightGiven_ = true;
    if (startNew_ || typed_.empty()) {
        typed_ = "0" + separator_;
        startNew_ = false;
    } else if (typed_.find(separator_) == std::string::npos) {
        typed_ += separator_;
    }
}

void CalculatorEngine::backspace() {
    if (startNew_ || typed_.empty())
        return;
    if (typed_.ends_with(separator_))
        typed_.resize(typed_.size() - separator_.size());
    else
        typed_.pop_back();
    if (typed_.empty() || typed_ == "-")
        typed_ = "0";
}

void CalculatorEngine::changeSign() {
    if (startNew_ || typed_.empty()) {
        unaryResult(-entry());
        return;
    }
    if (typed_.front() == '-')
        typed_.erase(0, 1);
    else if (typed_ != "0")
        typed_.insert(0, "-");
}

void CalculatorEngine::applyPending() {
    const double right = entry();
    switch (pending_) {
    case Key::Add:
        showResult(operand_ + right);
        return;
    case Key::Subtract:
        showResult(operand_ - right);
        return;
    case Key::Multiply:
        showResult(operand_ * right);
        return;
    case Key::Divide:
        showResult(operand_ / right);
        return;
    default:
        return;
    }
}

void CalculatorEngine::applyOperator(Key op) {
    if (pending_ == Key::Equals) {
        showResult(entry());
    } else if (rightGiven_) {
        applyPending();
        if (error_)
            return;
    }
    // Otherwise a second operator in a row only replaces the first.
    operand_ = shown_;
    pending_ = op;
    startNew_ = true;
    rightGiven_ = false;
}

// With + or - the per cent is of the left-hand side (200 + 10 % is 200 + 20); with × or ÷, or
// alone, it is the number divided by 100 (200 × 10 % is 200 × 0,1).
void CalculatorEngine::percent() {
    const double x = entry();
    const bool ofLeft = pending_ == Key::Add || pending_ == Key::Subtract;
    unaryResult(ofLeft ? operand_ * x / 100 : x / 100);
}

void CalculatorEngine::press(Key key) {
    switch (key) {
    case Key::Clear:
        clearAll();
        return;
    case Key::MemoryClear:
        memory_ = 0;
        return;
    case Key::Decimal:
        typeDecimal();
        return;
    default:
        break;
    }
    if (error_) {
        if (key == Key::ClearEntry)
            clearAll();
        return;
    }
    switch (key) {
    case Key::Add:
    case Key::Subtract:
    case Key::Multiply:
    case Key::Divide:
        applyOperator(key);
        return;
    case Key::Equals:
        // An operator without a right-hand side takes the left one again: 5 + = is 10.
        if (pending_ != Key::Equals)
            applyPending();
        pending_ = Key::Equals;
        startNew_ = true;
        rightGiven_ = false;
        return;
    case Key::Backspace:
        backspace();
        return;
    case Key::ClearEntry:
        typed_ = "0";
        startNew_ = false;
        rightGiven_ = true;
        return;
    case Key::ChangeSign:
        changeSign();
        return;
    case Key::Percent:
        percent();
        return;
    case Key::SquareRoot:
        unaryResult(std::sqrt(entry()));
        return;
    case Key::Reciprocal:
        unaryResult(1 / entry());
        return;
    case Key::MemoryRecall:
        unaryResult(memory_);
        return;
    case Key::MemoryStore:
        memory_ = entry();
        startNew_ = true;
        return;
    case Key::MemoryAdd:
        if (!std::isfinite(memory_ + entry()))
            fail();
        else
            memory_ += entry();
        startNew_ = true;
        return;
    case Key::Clear:
    case Key::MemoryClear:
    case Key::Decimal:
        return;
    }
}

} // namespace kova
