// SPDX-License-Identifier: GPL-2.0-or-later
// The exact algebra module (solvers/algebra/), opened with its first use: from the package's
// library folder for an installed program (lib/<triplet>/kovaline beside its bin), from the build tree's
// module folder for a program run there.
#pragma once

#include "solvers/algebra/algebra_module.h"

namespace kova {

// The module's entry points; nullptr where it cannot be opened (the reason in
// exactAlgebraError()).
const algebra::Entry* exactAlgebra();
const char* exactAlgebraError();
// The module's entry points; raises ParameterRefused with the user's message where it cannot be
// opened.
const algebra::Entry& algebraModule();

} // namespace kova
