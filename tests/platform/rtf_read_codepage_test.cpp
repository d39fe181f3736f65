// SPDX-License-Identifier: GPL-2.0-or-later
// Decoding the 8-bit text of RTF by code page: single-byte pages go through a table of the
// decoder's own results, pages of two-byte characters through the decoder; both give what the
// code page says, however often a page is used.
#include "platform/rtf/rtf_read_codepage.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

namespace kova::test {
namespace {

// The bytes come from a string literal, which QByteArray reads up to the first zero byte, so a
// case cannot contain one; the loop test below covers byte 0.
struct CodePageCase {
    const char* name;
    int codePage;
    QByteArray bytes;
    QString text;
};

void PrintTo(const CodePageCase& c, std::ostream* os) {
    *os << c.name;
}

class RtfCodePage : public ::testing::TestWithParam<CodePageCase> {};

// The same object decodes twice, so the second result may come from what the first call has kept,
// and it must be equal.
TEST_P(RtfCodePage, DecodesTheSameTheFirstTimeAndLater) {
    platform::RtfCodePages pages;
    EXPECT_EQ(pages.decode(GetParam().codePage, GetParam().bytes), GetParam().text);
    EXPECT_EQ(pages.decode(GetParam().codePage, GetParam().bytes), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfCodePage,
    ::testing::Values(
        CodePageCase{"Windows1252EuroAndAccent", 1252, "\x80 \xe9", QString::fromUtf8("€ é")},
        CodePageCase{"Windows1251Cyrillic", 1251, "\xcf\xf0", QString::fromUtf8("Пр")},
        CodePageCase{"Windows1253Greek", 1253, "\xe1\xe2", QString::fromUtf8("αβ")},
        CodePageCase{"Ibm437Accent", 437, "\x82", QString::fromUtf8("é")},
        CodePageCase{"MacintoshAccent", 10000, "\x8e", QString::fromUtf8("é")},
        CodePageCase{"ShiftJisTwoBytes", 932, "a\x82\xa0", QString::fromUtf8("aあ")},
        CodePageCase{"GbkTwoBytes", 936, "\xc4\xe3", QString::fromUtf8("你")},
        CodePageCase{"Utf8TwoBytes", 65001, "\xc3\xa9", QString::fromUtf8("é")},
        CodePageCase{"AsciiOnly", 1252, "abc {}", QStringLiteral("abc {}")}),
    CaseName());

// In code page 932 the byte 82 begins a two-byte character. Left alone at the end of a run it must
// not stay pending, or the next run's "a" would be taken as its second half.
TEST(RtfCodePages, ALeadByteLeftOverDoesNotReachTheNextRun) {
    platform::RtfCodePages pages;
    pages.decode(932, "\x82");
    EXPECT_EQ(pages.decode(932, "a"), QStringLiteral("a"));
}

TEST(RtfCodePages, EveryByteOfASingleBytePageIsOneCharacter) {
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    platform::RtfCodePages pages;
    for (const int page : {1250, 1251, 1252, 1253, 1254, 437, 850, 866, 10000}) {
        const QString text = pages.decode(page, all);
        // Fatal, because the loop below takes slices up to position 255 of this text.
        ASSERT_EQ(text.size(), 256) << page;
        // A byte decoded alone has to give the character it gives within the full run.
        for (int byte = 0; byte < 256; ++byte)
            EXPECT_EQ(pages.decode(page, all.sliced(byte, 1)), text.sliced(byte, 1))
                << page << " byte " << byte;
    }
}

} // namespace
} // namespace kova::test
