// SPDX-License-Identifier: GPL-2.0-or-later
// The self-scrolling pages driven by their own timers, with a clock the test moves by hand:
// the run to the bottom and the turn, the restart at the top on every activation, the "Movie"
// box, the scroll bar in the user's hand, and the timers' pace before and after activation.
#include "info_windows_fixture.h"
#include "support/fake_timer_clock.h"

#include <QCheckBox>
#include <QToolButton>

namespace {

using kova::testing::FakeTimerClock;

// Runs both information windows through the same tests, using function pointers that fetch each
// window and its controls from the globals. A test shows the window until it is active, then moves
// a hand-driven clock over its timer and reads the scroll bar; 50 ms make one step of one pixel.
// The two tests after the table-driven ones open the institution window from the credits window,
// so they arm their answer before the click.
struct PageCase {
    const char* name;
    QDialog* (*window)();
    QScrollArea* (*box)();
    QTimer* (*timer)();
    QCheckBox* (*movie)();
    QToolButton* (*accept)();
    int greatest; // greatest scroll position of the page
};

// GoogleTest finds this overload by argument lookup and prints the row's name in failure messages
// instead of its raw bytes.
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

// The lambdas read the globals only when a test calls them. The table is built before SetUp has
// made the windows, so storing the pointers themselves would not work.
const PageCase kPages[] = {
    {"Credits", []() -> QDialog* { return Creditos; }, [] { return Creditos->ScrollBox1; },
     [] { return Creditos->Timer1; }, [] { return Creditos->CheckBox1; },
     [] { return Creditos->SpeedButton1; }, 821},
    {"Institution", []() -> QDialog* { return OBRIN; }, [] { return OBRIN->ScrollBox1; },
     [] { return OBRIN->Timer1; }, [] { return OBRIN->CheckBox1; },
     [] { return OBRIN->SpeedButton1; }, 459},
};

// WithParamInterface adds only the parameter, because InfoWindowsTest already brings the
// ::testing::Test base that TestWithParam would bring a second time.
class SelfScrollingPage : public kova::testing::InfoWindowsTest,
                          public ::testing::WithParamInterface<PageCase> {
protected:
    QScrollBar& bar() { return pageBar(GetParam().box()); }
};

TEST_P(SelfScrollingPage, TimerTicksFromCreationEverySecondUntilTheWindowIsActive) {
    QTimer* timer = GetParam().timer();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    showActive(GetParam().window());
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 50);
    GetParam().accept()->click();
    EXPECT_FALSE(GetParam().window()->isVisible());
    EXPECT_TRUE(timer->isActive()) << "the timer is never stopped";
    EXPECT_EQ(timer->interval(), 50);
}

TEST_P(SelfScrollingPage, RunsToTheBottomOnePixelEvery50MillisecondsAndTurns) {
    showActive(GetParam().window());
    // Made once the window is active, when the interval is already 50 ms, so the counts below are
    // in steps of 50.
    FakeTimerClock clock(*GetParam().timer());
    const int greatest = GetParam().greatest;
    ASSERT_EQ(bar().maximum(), greatest);
    EXPECT_EQ(bar().value(), 0);
    clock.advance(49);
    EXPECT_EQ(bar().value(), 0);
    clock.advance(1);
    EXPECT_EQ(bar().value(), 1);
    // One step is already done, so greatest - 1 more reach the bottom: 1 + 820 = 821 for the
    // credits. The step that arrives also turns the direction, which is why the next one already
    // moves up.
    clock.advance(50 * (greatest - 1));
    EXPECT_EQ(bar().value(), greatest) << "the bottom after as many steps as pixels";
    clock.advance(50);
    EXPECT_EQ(bar().value(), greatest - 1) << "turned at the bottom";
    clock.advance(50 * (greatest - 1));
    EXPECT_EQ(bar().value(), 0);
    clock.advance(50);
    EXPECT_EQ(bar().value(), 1) << "turned at the top";
}

TEST_P(SelfScrollingPage, ClosedWhileMovingUpStartsAgainAtTheTop) {
    showActive(GetParam().window());
    FakeTimerClock clock(*GetParam().timer());
    // For the credits this is 831 steps: 821 down to the bottom and 10 back up, leaving the bar at
    // 811.
    clock.advance(50 * (GetParam().greatest + 10));
    ASSERT_EQ(bar().value(), GetParam().greatest - 10); // on its way up
    GetParam().accept()->click();
    ASSERT_FALSE(GetParam().window()->isVisible());

    showActive(GetParam().window());
    EXPECT_EQ(bar().value(), 0);
    clock.advance(50);
    // Activation resets the position but not the direction, so the page still moves up from 0.
    // That step is spent on the turn and only the next one reaches 1.
    EXPECT_EQ(bar().value(), 0) << "the first step tries to go above the top and turns";
    clock.advance(50);
    EXPECT_EQ(bar().value(), 1);
}

TEST_P(SelfScrollingPage, CloseBoxClosesLikeAceptar) {
    showActive(GetParam().window());
    FakeTimerClock clock(*GetParam().timer());
    clock.advance(50 * 30);
    ASSERT_EQ(bar().value(), 30);
    GetParam().window()->close(); // the close box
    EXPECT_FALSE(GetParam().window()->isVisible());
    showActive(GetParam().window());
    EXPECT_EQ(bar().value(), 0);
}

TEST_P(SelfScrollingPage, MovieUntickedStandsStillAndTheScrollBarStillWorks) {
    showActive(GetParam().window());
    FakeTimerClock clock(*GetParam().timer());
    clock.advance(50 * 20);
    ASSERT_EQ(bar().value(), 20);

    // The point lies near the left edge, halfway down the 17-pixel-high box, rather than at the
    // centre where mouseClick aims by default.
    QTest::mouseClick(GetParam().movie(), Qt::LeftButton, {}, QPoint(6, 8));
    ASSERT_FALSE(GetParam().movie()->isChecked());
    clock.advance(50 * 100);
    EXPECT_EQ(bar().value(), 20);
    bar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // The size of a single bar step is left open; the test only keeps where the bar ended up.
    const int moved = bar().value();
    EXPECT_GT(moved, 20);
    clock.advance(50 * 100);
    EXPECT_EQ(bar().value(), moved);

    QTest::mouseClick(GetParam().movie(), Qt::LeftButton, {}, QPoint(6, 8));
    ASSERT_TRUE(GetParam().movie()->isChecked());
    clock.advance(50);
    // The step starts from the bar's present value, not from the 20 reached before the user moved
    // it.
    EXPECT_EQ(bar().value(), moved + 1) << "goes on from where it stands, in the same direction";
}

TEST_P(SelfScrollingPage, DraggedToTheBottomWhileMovingDownTurnsAtTheNextStep) {
    showActive(GetParam().window());
    FakeTimerClock clock(*GetParam().timer());
    clock.advance(50 * 5);
    // The bar jumps to the end while the direction is still down, so one step is held at the
    // greatest position and turns, and the second one moves up.
    bar().triggerAction(QAbstractSlider::SliderToMaximum);
    ASSERT_EQ(bar().value(), GetParam().greatest);
    clock.advance(50);
    EXPECT_EQ(bar().value(), GetParam().greatest) << "stays at the bottom and turns";
    clock.advance(50);
    EXPECT_EQ(bar().value(), GetParam().greatest - 1);
}

INSTANTIATE_TEST_SUITE_P(BothWindows, SelfScrollingPage, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& row) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of letters and digits.
                             return std::string(row.param.name);
                         });

using CreditsPage = kova::testing::InfoWindowsTest;

TEST_F(CreditsPage, ReturningFromTheInstitutionWindowStartsAgainAtTheTop) {
    showActive(Creditos);
    FakeTimerClock credits(*Creditos->Timer1);
    credits.advance(50 * 100);
    ASSERT_EQ(pageBar(Creditos->ScrollBox1).value(), 100);

    QWidget* shown = nullptr;
    bool creditsStillShown = false;
    // No scroll position is -1, so finding 0 later proves that the answer ran.
    int institutionStart = -1;
    // Armed before the click, since the click returns only after the modal window has closed. That
    // also keeps the locals captured by reference alive while the answer runs.
    whenModalOpens([&](QWidget* modal) {
        shown = modal;
        creditsStillShown = Creditos->isVisible();
        institutionStart = pageBar(OBRIN->ScrollBox1).value();
        // Takes the credits page from 100 to 107, so the 0 found afterwards can only come from the
        // new activation.
        credits.advance(50 * 7); // the credits page moves on below the modal window
        OBRIN->SpeedButton1->click();
    });
    QTest::mouseClick(Creditos->SpeedButton2, Qt::LeftButton);

    EXPECT_EQ(shown, OBRIN);
    EXPECT_TRUE(creditsStillShown);
    EXPECT_EQ(institutionStart, 0);
    EXPECT_FALSE(OBRIN->isVisible());
    // Activation arrives through the event loop, so the position is read only after waiting for
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Creditos));
    EXPECT_EQ(pageBar(Creditos->ScrollBox1).value(), 0);
    credits.advance(50);
    EXPECT_EQ(pageBar(Creditos->ScrollBox1).value(), 1);
}

TEST_F(CreditsPage, InstitutionWindowIsModal) {
    showActive(Creditos);
    bool modal = false;
    whenModalOpens([&](QWidget* window) {
        modal = window == OBRIN && OBRIN->isModal();
        // Without this the click below would not return.
        window->close();
    });
    Creditos->SpeedButton2->click();
    EXPECT_TRUE(modal);
}

} // namespace
