// SPDX-License-Identifier: GPL-2.0-or-later
// The find-next rule over a document with a report line and running text: the whole-word box
// alone decides case and word rules, the search starts after the selection or at the top, and
// it never wraps.
#include "platform/document/document_find.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace kova::platform {
namespace {

// "Det A = " is a report line; "determinante" and the Spanish words stand in running text.
const QString kReport = QStringLiteral("[2  0  1]\nDet A = \n18\nEl determinante de A es 18; "
                                       "camión, CAMIÓN, ñandú y pingüino.\ndet");

struct FindCase {
    const char* name;
    QString text;
    bool wholeWordBox;
    int selectionStart;
    int selectionLength;
    int expected; // -1: no match
};

std::ostream& operator<<(std::ostream& os, const FindCase& c) {
    return os << c.name;
}

int at(const QString& before) {
    return int(kReport.indexOf(before));
}

class FindNext : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindNext, SelectsTheExpectedMatch) {
    QTextDocument document;
    document.setPlainText(kReport);
    const FindCase& c = GetParam();
    const int found =
        findNextMatch(document, c.text, c.selectionStart, c.selectionLength, c.wholeWordBox);
    EXPECT_EQ(found, c.expected) << "found \"" << kReport.mid(found, 20).toStdString() << '"';
}

const int kDetLine = at(QStringLiteral("Det A"));
const int kDeterminante = at(QStringLiteral("determinante"));
const int kLastDet = int(kReport.lastIndexOf(QStringLiteral("det")));
const int kEnd = int(kReport.size());

INSTANTIATE_TEST_SUITE_P(
    DetReport, FindNext,
    ::testing::Values(
        FindCase{"WholeWordDetFindsReportLineIgnoringCase", "det", true, 0, 0, kDetLine},
        FindCase{"WholeWordNeverStartOfDeterminante", "det", true, kDetLine, 3, kLastDet},
        FindCase{"AnyOccurrenceDetSkipsReportLineByCase", "det", false, 0, 0, kDeterminante},
        FindCase{"AnyOccurrenceCapitalDetFindsReportLine", "Det", false, 0, 0, kDetLine},
        FindCase{"CaretInMiddleSearchesFromTop", "det", true, at(QStringLiteral("18;")), 0,
                 kDetLine},
        FindCase{"StartsRightAfterSelection", "det", false, kDeterminante, 3, kLastDet},
        FindCase{"AfterLastMatchNothing", "det", true, kLastDet, 3, -1},
        FindCase{"NoWrapToTop", "Det", false, kDetLine, 3, -1},
        FindCase{"SelectionAtEndNothing", "det", false, 0, kEnd, -1},
        FindCase{"NoSuchText", "matriz", true, 0, 0, -1},
        FindCase{"EmptyTextNothing", "", true, 0, 0, -1},
        FindCase{"AccentedLetterEndsNoWord", "cami", true, 0, 0, -1},
        FindCase{"AccentedWordIgnoresCase", "Camión", true, at(QStringLiteral("camión")), 6,
                 at(QStringLiteral("CAMIÓN"))},
        FindCase{"AccentedWordCaseCountsWithoutBox", "CAMIÓN", false, 0, 0,
                 at(QStringLiteral("CAMIÓN"))},
        FindCase{"EnyeIsALetter", "and", true, 0, 0, -1},
        FindCase{"EnyeWordIgnoresCase", "ÑANDÚ", true, 0, 0, at(QStringLiteral("ñandú"))},
        FindCase{"DiaeresisIsALetter", "ping", true, 0, 0, -1},
        FindCase{"AnyOccurrenceInsideWord", "güi", false, 0, 0, at(QStringLiteral("güi"))}),
    [](const auto& row) { return std::string(row.param.name); });

// The match lies wholly in the range; a paragraph break is one position, as the selection counts.
TEST(FindText, RangeAndParagraphPositions) {
    QTextDocument document;
    document.setPlainText(QStringLiteral("ab\ncd"));
    EXPECT_EQ(findText(document, QStringLiteral("cd"), 0, 5, {}), 3);
    EXPECT_EQ(findText(document, QStringLiteral("cd"), 0, 4, {}), -1);
    EXPECT_EQ(findText(document, QStringLiteral("b"), 2, 5, {}), -1);
}

// A decomposed ñ (n and a combining tilde) still belongs to its word.
TEST(FindText, CombiningMarkStaysInWord) {
    QTextDocument document;
    document.setPlainText(QStringLiteral("an\u0303o"));
    EXPECT_EQ(findText(document, QStringLiteral("an"), 0, 4, {.wholeWord = true}), -1);
}

} // namespace
} // namespace kova::platform
