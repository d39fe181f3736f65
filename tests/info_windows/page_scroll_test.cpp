// SPDX-License-Identifier: GPL-2.0-or-later
// One step of the self-scrolling page: the move, the ends of the page and the turns.
#include "info_windows/page_scroll.h"

#include <gtest/gtest.h>

namespace {

using kova::info::PageScroll;
using kova::info::scrollStep;
using enum kova::info::ScrollDirection;

// Checks scrollStep one step at a time and then over a full round trip. Each row holds a state,
// the greatest position, the bound above which the page turns up, and the state expected after one
// step. The run test feeds every result back in as the next input.
struct StepCase {
    const char* name;
    PageScroll before;
    int greatest;
    int turnUpAbove;
    PageScroll after;
};

class ScrollStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(ScrollStep, MovesAndTurns) {
    const StepCase& c = GetParam();
    const PageScroll after = scrollStep(c.before, c.greatest, c.turnUpAbove);
    EXPECT_EQ(after.position, c.after.position);
    EXPECT_EQ(after.direction, c.after.direction);
}

// The turn is judged on the position after the move: from 820 going down the page lands on 821,
// above the bound 820, so that same step already returns Up. In the last row the page is held at
// 0, which is not above 820, so it stays Down.
INSTANTIATE_TEST_SUITE_P(
    CreditsAndInstitutionPages, ScrollStep,
    ::testing::Values(
        StepCase{"TopMovingDownGoesDownOne", {0, Down}, 821, 820, {1, Down}},
        StepCase{"MiddleMovingUpGoesUpOne", {400, Up}, 821, 820, {399, Up}},
        StepCase{"OneBeforeTheBoundStaysDown", {819, Down}, 821, 820, {820, Down}},
        StepCase{"ReachingTheBottomTurnsUp", {820, Down}, 821, 820, {821, Up}},
        StepCase{"FirstStepUpFromTheBottom", {821, Up}, 821, 820, {820, Up}},
        StepCase{"AtTheBottomMovingDownStaysAndTurns", {821, Down}, 821, 820, {821, Up}},
        StepCase{"ReachingTheTopTurnsDown", {1, Up}, 821, 820, {0, Down}},
        StepCase{"AtTheTopMovingUpStaysAndTurns", {0, Up}, 821, 820, {0, Down}},
        StepCase{"InstitutionPageTurnsAtItsBottom", {458, Down}, 459, 458, {459, Up}},
        StepCase{"InstitutionPageKeepsGoingBeforeIt", {457, Down}, 459, 458, {458, Down}},
        StepCase{"PageShorterThanTheBoxStaysAtTheTop", {0, Down}, 0, 820, {0, Down}}),
    [](const ::testing::TestParamInfo<StepCase>& row) { return std::string(row.param.name); });

// The whole round trip of the credits page: 821 steps down, the turn, 821 steps back up.
TEST(ScrollStepRun, CreditsPageRunsDownTurnsAndComesBack) {
    // A default PageScroll has to stand at 0 and move down, or the first step would not give 1.
    PageScroll scroll;
    for (int step = 1; step <= 821; ++step) {
        scroll = scrollStep(scroll, 821, 820);
        ASSERT_EQ(scroll.position, step);
    }
    EXPECT_EQ(scroll.direction, Up);
    for (int step = 1; step <= 821; ++step)
        scroll = scrollStep(scroll, 821, 820);
    EXPECT_EQ(scroll, (PageScroll{0, Down}));
}

} // namespace
