// SPDX-License-Identifier: GPL-2.0-or-later
// A clock the test moves by hand. It takes a window's timer over: Qt's real clock for that
// timer is stopped, and advance(ms) fires the timer once for every whole interval that passes,
// reading the interval anew at each tick (the windows change it when they become active).
#pragma once

#include <QMetaObject>
#include <QTimer>
#include <gtest/gtest.h>

namespace kova::testing {

class FakeTimerClock {
public:
    explicit FakeTimerClock(QTimer& timer) : timer_(timer) { timer_.stop(); }

    void advance(int milliseconds) {
        elapsed_ += milliseconds;
        while (timer_.interval() > 0 && elapsed_ >= timer_.interval()) {
            elapsed_ -= timer_.interval();
            tick();
        }
    }

    // The time n ticks take at the timer's present interval.
    int ticks(int n) const { return n * timer_.interval(); }

private:
    void tick() {
        // timeout() is a private signal; through the meta-object it runs every connected slot.
        ASSERT_TRUE(QMetaObject::invokeMethod(&timer_, "timeout", Qt::DirectConnection));
    }

    QTimer& timer_;
    int elapsed_ = 0;
};

} // namespace kova::testing
