// SPDX-License-Identifier: GPL-2.0-or-later
// The command frame.
#include "solvers/command_frame.h"

#include "solvers/failure.h"

namespace kova {

CommandOutcome runInCommandFrame(Providers& providers,
                                 const std::function<void()>& protectedRegion) {
    providers.setBusy(true);
    try {
        protectedRegion();
        // Still inside the protected region: a failure here is reported like any other.
        providers.setBusy(false);
        return CommandOutcome::Succeeded;
    } catch (const ParameterRefused& refusal) {
        // The reason goes where the user reads the results; a failing line sink ends in the
        // error dialog as any failure does.
        try {
            providers.appendLine(refusal.what());
        } catch (...) {
            providers.reportError();
        }
        providers.setBusy(false);
        return CommandOutcome::Failed;
    } catch (...) {
        // Every failure, the line sink's own included, ends here; which one it was is never
        // shown, the error dialog's text is fixed.
        providers.reportError();
        providers.setBusy(false);
        return CommandOutcome::Failed;
    }
}

} // namespace kova
