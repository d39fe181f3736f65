// SPDX-License-Identifier: GPL-2.0-or-later
// The module's one exported symbol: the table of the room's entry points.
#include "solvers/algebra/algebra_module.h"

extern "C" __attribute__((visibility("default"))) const kova::algebra::Entry* kova_algebra_entry() {
    static const kova::algebra::Entry entry{
        &kova::algebra::discussSystem,         &kova::algebra::discussMatrix,
        &kova::algebra::reducedRowEchelonForm, &kova::algebra::determinantSteps,
        &kova::algebra::analyseEigen,          &kova::algebra::discussEigen};
    return &entry;
}
