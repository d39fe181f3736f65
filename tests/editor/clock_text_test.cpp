// SPDX-License-Identifier: GPL-2.0-or-later
// The status bar clock's text: the locale's long time without its zone, then six blanks.
#include "editor/clock_text.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

namespace {

struct ClockCase {
    const char* name;
    QLocale locale;
    QTime time;
    // The expected text in UTF-8 with its six trailing blanks. The comparison takes the whole
    // string, so a missing or extra blank fails.
    const char* shown;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.name;
}

class ClockText : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockText, IsTheLongTimeWithoutZoneAndSixBlanks) {
    EXPECT_EQ(clockText(GetParam().locale, GetParam().time), QString::fromUtf8(GetParam().shown));
}

// The locales differ in the hour: the same 9:05:09 has no leading zero in Spain, 14 becomes "2 ...
// PM" in the United States, and midnight stays "00" in Germany. The zone goes while "PM" has to
// stay.
const ClockCase ClockCases[] = {
    {"MexicanAfternoon", QLocale(QLocale::Spanish, QLocale::Mexico), QTime(14, 5, 9),
     "14:05:09      "},
    {"SpainMorningZoneInBrackets", QLocale(QLocale::Spanish, QLocale::Spain), QTime(9, 5, 9),
     "9:05:09      "},
    {"UnitedStatesTwelveHour", QLocale(QLocale::English, QLocale::UnitedStates), QTime(14, 5, 9),
     "2:05:09 PM      "},
    {"GermanMidnight", QLocale(QLocale::German, QLocale::Germany), QTime(0, 0, 0),
     "00:00:00      "},
};

INSTANTIATE_TEST_SUITE_P(Locales, ClockText, ::testing::ValuesIn(ClockCases),
                         kova::test::CaseName());

} // namespace
