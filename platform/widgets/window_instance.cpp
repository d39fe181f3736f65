// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/widgets/window_instance.h"

#include <utility>

namespace kova::platform {

namespace {

std::function<void()>& pending() {
    static std::function<void()> make;
    return make;
}

} // namespace

void putOffWindows(std::function<void()> make) {
    pending() = std::move(make);
}

void makePutOffWindows() {
    // Taken out first: a window made here that reaches for a later one finds it not made yet
    // rather than starting the making again.
    if (std::function<void()> make = std::exchange(pending(), {}))
        make();
}

void dropPutOffWindows() {
    pending() = {};
}

} // namespace kova::platform
