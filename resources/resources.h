// SPDX-License-Identifier: GPL-2.0-or-later
// The program's embedded pictures and help file (kovaline.qrc and the windows' own .qrc files).
#pragma once

namespace kova::ui {

// Registers them; safe to call more than once. The library is static, so nothing registers
// them unless called.
void initResources();

} // namespace kova::ui
