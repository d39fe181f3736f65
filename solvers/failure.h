// SPDX-License-Identifier: GPL-2.0-or-later
// The solvers' failure signal: one exception type, raised by a conversion or an arithmetic
// operation and caught by the command frame, which turns it into the error report.
#pragma once

#include <stdexcept>

namespace kova {

// Nobody reads its message for the user (the error dialog's text is fixed); it helps tests.
class SolveFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A grid that cannot be discussed by cases (two parameters, a parameter in a denominator, …):
// its message names the cell and the reason, in Spanish, and the command frame writes it into
// the document instead of showing the error dialog, whose fixed text would not say why.
class ParameterRefused : public SolveFailure {
public:
    using SolveFailure::SolveFailure;
};

// Raised where an exact value of the fractions mode grows past its digit limit; the command then
// gives the standard report instead and says so.
class FractionLimitExceeded : public std::runtime_error {
public:
    FractionLimitExceeded() : std::runtime_error("exact value past the digit limit") {}
};

} // namespace kova
