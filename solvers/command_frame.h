// SPDX-License-Identifier: GPL-2.0-or-later
// The frame every solve command runs in: busy indicator on; read, compute, append; busy
// indicator off; on any failure the error report first, then busy indicator off.
#pragma once

#include "solvers/commands.h"
#include "solvers/providers.h"

#include <functional>

namespace kova {

// Runs `protectedRegion` in the frame. Failures (SolveFailure, or anything the line sink
// throws) never leave it: they end in the error report and the outcome Failed; a
// ParameterRefused ends in its message as the last line instead.
CommandOutcome runInCommandFrame(Providers& providers,
                                 const std::function<void()>& protectedRegion);

} // namespace kova
