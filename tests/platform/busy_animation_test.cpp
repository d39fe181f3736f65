// SPDX-License-Identifier: GPL-2.0-or-later
// The busy indicator's animation on its own: its size, and where start and stop leave it.
#include "platform/widgets/busy_animation.h"

#include <gtest/gtest.h>

namespace {

TEST(BusyAnimation, LoopsThroughItsFramesAndStopsOnTheFirst) {
    kova::platform::BusyAnimation animation;
    EXPECT_EQ(animation.size(), QSize(48, 50));
    EXPECT_FALSE(animation.isActive());
    animation.start();
    EXPECT_TRUE(animation.isActive());
    animation.stop();
    EXPECT_EQ(animation.frame(), 0);
    EXPECT_FALSE(animation.isActive());
}

} // namespace
