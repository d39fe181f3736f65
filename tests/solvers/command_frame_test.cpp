// SPDX-License-Identifier: GPL-2.0-or-later
// The command frame: the order of the provider calls on success and on each kind of failure.
#include "solvers/command_frame.h"
#include "solvers/commands.h"
#include "solvers/failure.h"

#include "recording_providers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kova {
namespace {

using test::failureEvents;
using test::RecordingProviders;
using test::successEvents;

const NumberFormat kPoint{".", false};

TEST(SolversCommandFrame, BusyOnThenLinesThenBusyOff) {
    RecordingProviders providers;
    const CommandOutcome outcome = runInCommandFrame(providers, [&] {
        providers.appendLine("a");
        providers.appendLine("b");
    });
    EXPECT_EQ(outcome, CommandOutcome::Succeeded);
    EXPECT_EQ(providers.events(), successEvents({"a", "b"}));
}

TEST(SolversCommandFrame, FailureReportsErrorBeforeBusyOffAndKeepsLines) {
    RecordingProviders providers;
    const CommandOutcome outcome = runInCommandFrame(providers, [&] {
        providers.appendLine("kept");
        throw SolveFailure("division by zero");
    });
    EXPECT_EQ(outcome, CommandOutcome::Failed);
    EXPECT_EQ(providers.events(), failureEvents({"kept"}));
}

TEST(SolversCommandFrame, AnyExceptionIsAFailureThatGoesNoFurther) {
    RecordingProviders providers;
    EXPECT_EQ(runInCommandFrame(providers, [] { throw std::logic_error("unexpected"); }),
              CommandOutcome::Failed);
    EXPECT_EQ(providers.events(), failureEvents({}));
}

// The line sink refuses the third line of a 2 x 2 report: the two lines before it stay.
TEST(SolversCommandFrame, LineSinkFailureEndsTheCommandKeepingEarlierLines) {
    RecordingProviders providers;
    providers.setRow(GridId::Determinant, 1, {"1", "2"});
    providers.setRow(GridId::Determinant, 2, {"3", "4"});
    providers.failingAppend = 3;
    EXPECT_EQ(runDeterminantGrid(providers, kPoint), CommandOutcome::Failed);
    EXPECT_EQ(providers.events(), failureEvents({"[1 2", "3 4]"}));
}

// Two failures in a row each report once; nothing is carried from one run to the next.
TEST(SolversCommandFrame, EachRunStartsAfresh) {
    RecordingProviders providers;
    providers.setRow(GridId::Determinant, 1, {"1", "0"});
    providers.setRow(GridId::Determinant, 2, {"0", "x"});
    EXPECT_EQ(runDeterminantGrid(providers, kPoint), CommandOutcome::Failed);
    EXPECT_EQ(runDeterminantGrid(providers, kPoint), CommandOutcome::Failed);
    providers.setCell(GridId::Determinant, 2, 2, "1");
    EXPECT_EQ(runDeterminantGrid(providers, kPoint), CommandOutcome::Succeeded);
    std::vector<std::string> expected = failureEvents({});
    const std::vector<std::string> again = failureEvents({});
    expected.insert(expected.end(), again.begin(), again.end());
    const std::vector<std::string> success = successEvents({"[1 0", "0 1]", "Det A = ", "1"});
    expected.insert(expected.end(), success.begin(), success.end());
    EXPECT_EQ(providers.events(), expected);
}

} // namespace
} // namespace kova
