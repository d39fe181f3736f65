// SPDX-License-Identifier: GPL-2.0-or-later
// The last bits of each command on inputs where the rounding points matter. The expected values
// were computed apart from this code, with exact rational arithmetic rounded to a 64-bit
// significand after every extended operation and to a double where a value is stored; each
// comment names the bits a wrong rounding point gives instead.
#include "solvers/commands.h"

#include "recording_providers.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kova {
namespace {

using test::RecordingProviders;

const NumberFormat kExact{".", true};

struct LastBitsCase {
    const char* name;
    GridId grid;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::pair<std::size_t, std::string>> expectedLines; // (index from 0, text)
};

void PrintTo(const LastBitsCase& c, std::ostream* os) {
    *os << c.name;
}

class SolversLastBits : public testing::TestWithParam<LastBitsCase> {};

TEST_P(SolversLastBits, MatchIndependentReference) {
    const LastBitsCase& c = GetParam();
    RecordingProviders providers;
    providers.setRows(c.grid, c.rows);
    const CommandOutcome outcome = c.grid == GridId::System ? gaussJordanCommand(providers, kExact)
                                                            : runDeterminantGrid(providers, kExact);
    ASSERT_EQ(outcome, CommandOutcome::Succeeded);
    const std::vector<std::string> lines = providers.lines();
    for (const auto& [index, text] : c.expectedLines) {
        ASSERT_LT(index, lines.size());
        EXPECT_EQ(lines[index], text) << "line " << index + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Solvers, SolversLastBits,
    testing::Values(
        // Unrounded terms: -506.59800000000024; minors rounded to double: -506.5980000000003;
        // plain doubles: -506.59800000000064.
        LastBitsCase{"order4_terms_rounded_minors_extended",
                     GridId::Determinant,
                     {{"-6.9", "-4.6", "-7.2", "-7.9"},
                      {"5.3", "-5.8", "1.1", "-0.9"},
                      {"-5.6", "4.2", "-6.6", "2.6"},
                      {"-6.9", "-1.4", "-5.2", "-4.1"}},
                     {{5, "-506.5980000000002"}}},
        // Unrounded terms: 594.1667400000019.
        LastBitsCase{"order5_terms_rounded",
                     GridId::Determinant,
                     {{"8.5", "5.5", "-3.5", "6.9", "-5.2"},
                      {"-1.9", "6.4", "2.6", "-7.2", "8.8"},
                      {"-5.2", "-4.4", "4.9", "-3.1", "-3.7"},
                      {"-7.7", "-7.4", "1.5", "-4.6", "1.8"},
                      {"-2.3", "-0.8", "8.3", "-0.3", "1.3"}},
                     {{6, "594.1667400000056"}}},
        // Unrounded terms: 95199.49560599997.
        LastBitsCase{"order6_terms_rounded",
                     GridId::Determinant,
                     {{"6.6", "-5.7", "-6.2", "7.4", "5.7", "-4.5"},
                      {"-5.6", "4.3", "7.9", "-5.5", "8.1", "6.9"},
                      {"1.9", "-1.4", "-7.1", "-8.3", "8.3", "-4.7"},
                      {"3.7", "-4.4", "5.8", "1.7", "-3.7", "-5.8"},
                      {"4.0", "-7.8", "-4.9", "1.1", "6.3", "2.1"},
                      {"-4.0", "7.5", "-5.3", "-8.7", "-4.2", "-1.0"}},
                     {{7, "95199.49560599998"}}},
        // Extended intermediates as in the rule of three: Delta -27.654000000000003,
        // x -19.031134736385333, y 1.5337383380342806, z -1.7073841035654878.
        LastBitsCase{"cramer3_every_step_rounded",
                     GridId::Determinant,
                     {{"0.8", "6.7", "-1.2", "-2.9"},
                      {"0.4", "5.8", "4.5", "-6.4"},
                      {"-0.2", "6.4", "3.0", "8.5"}},
                     {{4, "-27.65400000000001"},
                      {6, "-19.031134736385326"},
                      {8, "1.5337383380342802"},
                      {10, "-1.7073841035654875"}}},
        // Product rounded before the difference: -0.3288416362354184, 0.21186886041152908,
        // -1.2459338912021123; plain doubles: -0.3288416362354187, 0.2118688604115292.
        LastBitsCase{"gauss_update_product_and_difference_extended",
                     GridId::System,
                     {{"-6.6", "-5.5", "4.9", "-5.1"},
                      {"3.6", "7.7", "0.6", "-0.3"},
                      {"-5.1", "7.8", "5.0", "-2.9"}},
                     {{12, "-0.3288416362354186"},
                      {14, "0.21186886041152916"},
                      {16, "-1.2459338912021125"}}}),
    kova::test::CaseName());

} // namespace
} // namespace kova
