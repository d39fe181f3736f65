// SPDX-License-Identifier: GPL-2.0-or-later
// The recovery copy's timer, fired by the test instead of by the clock.
#pragma once

#include "platform/recovery/recovery_timer.h"

#include <functional>
#include <utility>

namespace kova::testing {

class FakeRecoveryTimer : public kova::platform::RecoveryTimer {
public:
    void start(std::function<void()> due) override {
        if (!due_)
            due_ = std::move(due);
    }
    void stop() override { due_ = nullptr; }
    bool isActive() const override { return bool(due_); }
    // As if the interval had passed: runs what is due, once.
    void fire() {
        auto due = std::move(due_);
        due_ = nullptr;
        if (due)
            due();
    }

private:
    std::function<void()> due_;
};

} // namespace kova::testing
