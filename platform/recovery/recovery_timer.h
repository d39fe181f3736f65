// SPDX-License-Identifier: GPL-2.0-or-later
// When the next recovery copy is due: a one-shot timer behind an interface, so that tests fire it
// themselves instead of waiting for the clock.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace kova::platform {

class RecoveryTimer {
public:
    virtual ~RecoveryTimer() = default;
    // Runs `due` once when the interval has passed; a running timer is not restarted.
    virtual void start(std::function<void()> due) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};

// A QTimer on the calling thread's event loop.
std::unique_ptr<RecoveryTimer> makeRecoveryTimer(std::chrono::milliseconds interval);

} // namespace kova::platform
