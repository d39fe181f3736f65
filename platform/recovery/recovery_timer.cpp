// SPDX-License-Identifier: GPL-2.0-or-later
// The event loop's one-shot timer as a RecoveryTimer.
#include "platform/recovery/recovery_timer.h"

#include <QTimer>

namespace kova::platform {

namespace {

// Wraps a single-shot QTimer: the callback given to the start() that arms it runs when the
// interval ends, and stop() prevents that run.
class LoopTimer : public RecoveryTimer {
public:
    explicit LoopTimer(std::chrono::milliseconds interval) {
        timer_.setSingleShot(true);
        timer_.setInterval(interval);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (due_)
                due_();
        });
    }
    void start(std::function<void()> due) override {
        // Repeated calls must not push the deadline back: with a 30 s interval, starts at 0 s and
        // 29 s still fire at 30 s, with the first callback.
        if (timer_.isActive())
            return;
        due_ = std::move(due);
        timer_.start();
    }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

private:
    QTimer timer_;
    std::function<void()> due_;
};

} // namespace

std::unique_ptr<RecoveryTimer> makeRecoveryTimer(std::chrono::milliseconds interval) {
    return std::make_unique<LoopTimer>(interval);
}

} // namespace kova::platform
