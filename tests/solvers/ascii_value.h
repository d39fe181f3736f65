// SPDX-License-Identifier: GPL-2.0-or-later
// An evaluator of the ASCII texts at a rational value of the parameter, written apart from the
// program's own texts so that it checks them: numbers, the letter, + - * / ^ and parentheses.
#pragma once

#include "solvers/algebra/parametric_analysis.h"

#include <gmpxx.h>

#include <string>

namespace kova::test {

// The value of `text` with `letter` standing for `value`; a text it cannot read fails the test.
mpq_class valueOf(const std::string& text, const std::string& letter, const mpq_class& value);

// The value of an expression's ASCII form.
mpq_class at(const algebra::Expression& e, const std::string& letter, const mpq_class& value);

} // namespace kova::test
