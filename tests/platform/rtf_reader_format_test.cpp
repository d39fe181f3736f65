// SPDX-License-Identifier: GPL-2.0-or-later
// Character and paragraph formats the reader gives the document: fonts, sizes, styles, colours
// (explicit and automatic), alignment, indents and bullets.
#include "rtf_reader_support.h"

#include "support/case_name.h"

#include <QTextBlock>
#include <QTextList>
#include <gtest/gtest.h>

#include <optional>

namespace kova::test {
namespace {

// What one run of the document should look like. Runs are listed in document order, and neighbours
// with equal formats count as one.
struct RunFormat {
    QString text;
    QString family; // empty: no family set
    double points;
    bool bold, italic, underline, strike;
    // Automatic means that the run has no foreground property, which differs from explicit black:
    // the text is then free to follow the colours of the view.
    std::optional<QColor> colour; // nullopt: the automatic colour
};

struct CharCase {
    const char* name;
    QByteArray rtf;
    std::vector<RunFormat> runs;
};

void PrintTo(const CharCase& c, std::ostream* os) {
    *os << c.name;
}

class RtfReaderCharFormat : public ::testing::TestWithParam<CharCase> {};

// Reads the RTF and compares its runs with the expected ones in order. The number of runs must
// match first, since the loop indexes both lists with one counter; the trace then names the run in
// which a check fails.
TEST_P(RtfReaderCharFormat, GivesEachRunItsFormat) {
    const RtfLoad load = loadRtf(GetParam().rtf);
    ASSERT_TRUE(load.ok) << load.error.toStdString();
    const std::vector<TextRun> runs = textRuns(*load.document);
    const std::vector<RunFormat>& expected = GetParam().runs;
    ASSERT_EQ(runs.size(), expected.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(expected[i].text.toStdString());
        const QTextCharFormat& f = runs[i].format;
        EXPECT_EQ(runs[i].text, expected[i].text);
        // The property is a variant that gives an empty list when no family was set, so the first
        // name is taken just when there is one.
        const QStringList families = f.fontFamilies().toStringList();
        EXPECT_EQ(families.isEmpty() ? QString() : families.first(), expected[i].family);
        EXPECT_DOUBLE_EQ(f.fontPointSize(), expected[i].points);
        // Any weight from bold upwards counts as bold.
        EXPECT_EQ(f.fontWeight() >= QFont::Bold, expected[i].bold);
        EXPECT_EQ(f.fontItalic(), expected[i].italic);
        EXPECT_EQ(f.fontUnderline(), expected[i].underline);
        EXPECT_EQ(f.fontStrikeOut(), expected[i].strike);
        // Asks for the property and not just the colour, because a brush that was not set also
        // returns a colour and would pass for black.
        if (expected[i].colour) {
            ASSERT_TRUE(f.hasProperty(QTextFormat::ForegroundBrush));
            EXPECT_EQ(f.foreground().color(), *expected[i].colour);
        } else {
            EXPECT_FALSE(f.hasProperty(QTextFormat::ForegroundBrush));
        }
    }
}

// Joined into the cases below: \f0 is Arial and \f1 Times New Roman, so \deff1 makes a text
// without \f start in Times New Roman.
const QByteArray fonts = R"({\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman Times New Roman;}})";
// The table opens with an empty entry, index 0, which is the automatic colour. So \cf1 is red,
// \cf2 dark blue and \cf0 goes back to automatic.
const QByteArray colours = R"({\colortbl;\red255\green0\blue0;\red0\green0\blue128;})";

// Sizes are in half points: \fs21 gives 10.5 and \fs16 gives 8. In the last case the huge size is
// cut to 1638 points, while -8 and 0 leave it as it is, so a, b and c share one format and form
// one run. In the depth case the closing braces past the limit still have to be counted, or the
// bold would not end before "e".
INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReaderCharFormat,
    ::testing::Values(
        CharCase{"NoFontTableGivesTwelvePointsAndNoFamily",
                 R"({\rtf1 texto})",
                 {{"texto", "", 12, false, false, false, false, std::nullopt}}},
        CharCase{"DefaultFontAndHalfPointSize",
                 R"({\rtf1\deff1)" + fonts + R"(\fs21 a\f0\fs16 b})",
                 {{"a", "Times New Roman", 10.5, false, false, false, false, std::nullopt},
                  {"b", "Arial", 8, false, false, false, false, std::nullopt}}},
        CharCase{"StylesOnAndOff",
                 R"({\rtf1 \b a\b0\i b\i0\ul c\ulnone\strike d\strike0\uldb e\ul0 f})",
                 {{"a", "", 12, true, false, false, false, std::nullopt},
                  {"b", "", 12, false, true, false, false, std::nullopt},
                  {"c", "", 12, false, false, true, false, std::nullopt},
                  {"d", "", 12, false, false, false, true, std::nullopt},
                  {"e", "", 12, false, false, true, false, std::nullopt},
                  {"f", "", 12, false, false, false, false, std::nullopt}}},
        CharCase{"GroupEndRestoresTheFormat",
                 R"({\rtf1 a{\b\i b}c})",
                 {{"a", "", 12, false, false, false, false, std::nullopt},
                  {"b", "", 12, true, true, false, false, std::nullopt},
                  {"c", "", 12, false, false, false, false, std::nullopt}}},
        CharCase{"PlainResetsToTheDefaultFont",
                 R"({\rtf1\deff0)" + fonts + R"(\f1\fs40\b\cf1 a\plain b})",
                 {{"a", "Times New Roman", 20, true, false, false, false, std::nullopt},
                  {"b", "Arial", 12, false, false, false, false, std::nullopt}}},
        CharCase{"ExplicitAndAutomaticColours",
                 R"({\rtf1)" + colours + R"(\cf1 rojo\cf2 azul\cf0 auto})",
                 {{"rojo", "", 12, false, false, false, false, QColor(255, 0, 0)},
                  {"azul", "", 12, false, false, false, false, QColor(0, 0, 128)},
                  {"auto", "", 12, false, false, false, false, std::nullopt}}},
        CharCase{"ColourOutsideTheTableIsAutomatic",
                 R"({\rtf1)" + colours + R"(\cf9 x})",
                 {{"x", "", 12, false, false, false, false, std::nullopt}}},
        CharCase{"FontTableWithoutInnerGroups",
                 R"({\rtf1{\fonttbl\f0\fnil Courier New;\f1\fnil Arial;}\f1 x})",
                 {{"x", "Arial", 12, false, false, false, false, std::nullopt}}},
        CharCase{"FontNameInItsCodePage",
                 R"({\rtf1{\fonttbl{\f0\fcharset128 \'82\'6c\'82\'72 Gothic;}}\f0 x})",
                 {{"x", QString::fromUtf8("ＭＳ Gothic"), 12, false, false, false, false,
                   std::nullopt}}},
        // Past the reader's depth limit, text keeps the formats of the deepest group it has: the
        // italic there would outlive its group; a destination there is skipped whole.
        CharCase{"PastTheDepthLimitTheDeepestGroupsFormatsHold",
                 R"({\rtf1 a{\b )" + QByteArray("{").repeated(1200) +
                     R"(\i b{\*\nada oculto}{\fonttbl{\f0 Arial;}}\par c)" +
                     QByteArray("}").repeated(1200) + R"(d}e})",
                 {{"a", "", 12, false, false, false, false, std::nullopt},
                  {"b", "", 12, true, false, false, false, std::nullopt},
                  {"cd", "", 12, true, false, false, false, std::nullopt},
                  {"e", "", 12, false, false, false, false, std::nullopt}}},
        CharCase{"GiantAndNegativeSizesAreBounded",
                 R"({\rtf1\fs2000000000 a\fs-8 b\fs0 c})",
                 {{"abc", "", 1638, false, false, false, false, std::nullopt}}}),
    kova::test::CaseName());

// Expected paragraph. Margins and indent are in pixels, 15 twips each, and the style matters just
// when bullet is set.
struct ParaFormat {
    QString text;
    Qt::Alignment alignment;
    double left, indent, right;
    bool bullet; // a list item
    QTextListFormat::Style style = QTextListFormat::ListDisc;
};

struct ParaCase {
    const char* name;
    QByteArray rtf;
    std::vector<ParaFormat> blocks;
};

void PrintTo(const ParaCase& c, std::ostream* os) {
    *os << c.name;
}

class RtfReaderParagraphFormat : public ::testing::TestWithParam<ParaCase> {};

// The count is compared first, so that stepping with next() below stays within the document. A
// \par at the very end of the RTF adds no empty paragraph: four texts, each closed by \par, are
// four blocks.
TEST_P(RtfReaderParagraphFormat, GivesEachParagraphItsFormat) {
    const RtfLoad load = loadRtf(GetParam().rtf);
    ASSERT_TRUE(load.ok) << load.error.toStdString();
    const std::vector<ParaFormat>& expected = GetParam().blocks;
    ASSERT_EQ(load.document->blockCount(), int(expected.size()));
    QTextBlock block = load.document->begin();
    for (const ParaFormat& e : expected) {
        SCOPED_TRACE(e.text.toStdString());
        const QTextBlockFormat f = block.blockFormat();
        EXPECT_EQ(block.text(), e.text);
        EXPECT_EQ(f.alignment(), e.alignment);
        EXPECT_DOUBLE_EQ(f.leftMargin(), e.left);
        EXPECT_DOUBLE_EQ(f.textIndent(), e.indent);
        EXPECT_DOUBLE_EQ(f.rightMargin(), e.right);
        // Fatal, because the lines below use the list when one is expected.
        ASSERT_EQ(block.textList() != nullptr, e.bullet);
        if (e.bullet) {
            EXPECT_EQ(block.textList()->format().style(), e.style);
            // The paragraph's own left margin carries the indent. Qt gives a new list format an
            // indent of 1, which would push the items in a second time.
            EXPECT_EQ(block.textList()->format().indent(), 0);
        }
        block = block.next();
    }
}

// In the indent case 300, -150 and 600 twips become 20, -10 and 40 px. For list items the hanging
// first line is dropped: \fi-360\li720 gives a margin of 48 and a text indent of 0, as the bullet
// takes that room. Indents are held between 0 and 31680 twips in the last case, so the huge left
// one becomes 2112 px and the negative right one 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReaderParagraphFormat,
    ::testing::Values(
        ParaCase{"AlignmentsHoldUntilPard",
                 R"({\rtf1\qc a\par\qr b\par\qj c\par\pard d\par})",
                 {{"a", Qt::AlignHCenter, 0, 0, 0, false},
                  {"b", Qt::AlignRight, 0, 0, 0, false},
                  {"c", Qt::AlignJustify, 0, 0, 0, false},
                  {"d", Qt::AlignLeft, 0, 0, 0, false}}},
        ParaCase{"IndentsInTwipsBecomePixels",
                 R"({\rtf1\li300\fi-150\ri600 a\par\pard\fi450 b})",
                 {{"a", Qt::AlignLeft, 20, -10, 40, false}, {"b", Qt::AlignLeft, 0, 30, 0, false}}},
        ParaCase{
            "FormatAtTheParagraphMarkCountsForTheWholeParagraph",
            R"({\rtf1 a\qc\par b})",
            {{"a", Qt::AlignHCenter, 0, 0, 0, false}, {"b", Qt::AlignHCenter, 0, 0, 0, false}}},
        ParaCase{"GroupedParagraphFormatEndsWithItsGroup",
                 R"({\rtf1{\pard\qc a\par}b})",
                 {{"a", Qt::AlignHCenter, 0, 0, 0, false}, {"b", Qt::AlignLeft, 0, 0, 0, false}}},
        ParaCase{"OldStyleBulletsKeepTheirHangingIndent",
                 R"({\rtf1{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt\pnf1\pnindent0{\pntxtb\'b7}})"
                 R"(\fi-200\li200 uno\par{\pntext\f1\'b7\tab}dos\par\pard tres\par})",
                 {{"uno", Qt::AlignLeft, 200 / 15.0, 0, 0, true},
                  {"dos", Qt::AlignLeft, 200 / 15.0, 0, 0, true},
                  {"tres", Qt::AlignLeft, 0, 0, 0, false}}},
        ParaCase{"NumberedOldStyleListIsNumbered",
                 R"({\rtf1{\*\pn\pnlvlbody\pndec\pnstart1{\pntxta.}}\fi-360\li720 uno\par})",
                 {{"uno", Qt::AlignLeft, 48, 0, 0, true, QTextListFormat::ListDecimal}}},
        ParaCase{
            "NewStyleListParagraphsAreBullets",
            R"({\rtf1{\*\listtable{\list\listid1{\listlevel\levelnfc23{\leveltext\'01\u8226 ?;}}}})"
            R"({\*\listoverridetable{\listoverride\listid1\ls1}})"
            R"(\pard\ls1\ilvl0\fi-360\li720{\listtext\'95\tab}uno\par)"
            R"({\listtext\'95\tab}dos\par\pard tres\par})",
            {{"uno", Qt::AlignLeft, 48, 0, 0, true},
             {"dos", Qt::AlignLeft, 48, 0, 0, true},
             {"tres", Qt::AlignLeft, 0, 0, 0, false}}},
        ParaCase{"ContinuationLevelIsNoBullet",
                 R"({\rtf1{\*\pn\pnlvlcont}a\par})",
                 {{"a", Qt::AlignLeft, 0, 0, 0, false}}},
        ParaCase{"TruncatedFileKeepsTheFormatInForce",
                 R"({\rtf1 a\par{\qc\li150 b)",
                 {{"a", Qt::AlignLeft, 0, 0, 0, false}, {"b", Qt::AlignHCenter, 10, 0, 0, false}}},
        ParaCase{"HugeIndentsAreBounded",
                 R"({\rtf1\li2147483647\ri-99999999 a})",
                 {{"a", Qt::AlignLeft, 31680 / 15.0, 0, 0, false}}}),
    kova::test::CaseName());

// Lists are compared by pointer, that is by identity, since two lists of the same style would
// otherwise look equal. The plain paragraph c ends the first list, so d has to open another
// although it names the same \ls1.
TEST(RtfReaderBullets, SeparateRunsOfBulletsAreSeparateLists) {
    const RtfLoad load = loadRtf(R"({\rtf1\ls1 a\par b\par\pard c\par\ls1 d\par})");
    ASSERT_TRUE(load.ok);
    const QTextBlock a = load.document->findBlockByNumber(0);
    const QTextBlock b = load.document->findBlockByNumber(1);
    const QTextBlock d = load.document->findBlockByNumber(3);
    ASSERT_TRUE(a.textList() && b.textList() && d.textList());
    EXPECT_EQ(a.textList(), b.textList());
    EXPECT_NE(a.textList(), d.textList());
    // Two items, a and b: neither c nor d was added to the first list.
    EXPECT_EQ(a.textList()->count(), 2);
}

} // namespace
} // namespace kova::test
