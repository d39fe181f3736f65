// SPDX-License-Identifier: GPL-2.0-or-later
// What text the reader makes of RTF: escapes, special characters, code pages, Unicode with its
// skip count, paragraph marks, cells outside tables, fields and destinations that are not text.
#include "rtf_reader_support.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

namespace kova::test {
namespace {

// Checks the plain text the reader extracts, one small RTF string per case. Each case goes through
// loadRtf, and blockTexts turns the document into a list with one string per paragraph. Comparing
// whole lists catches text that should have been skipped as well as paragraphs gained, lost or out
// of order. Formats play no part here, so a case passes whatever fonts or styles the reader sets.
struct TextCase {
    const char* name;
    QByteArray rtf;
    // Every block counts, so an empty paragraph needs its own "" entry.
    QStringList blocks;
};

// Lets GoogleTest name the case in its messages rather than dump the struct.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class RtfReaderText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfReaderText, GivesTheParagraphTexts) {
    const RtfLoad load = loadRtf(GetParam().rtf);
    // Stops here on failure and shows the reader's own error, since the texts of a half-read
    // document would only confuse.
    ASSERT_TRUE(load.ok) << load.error.toStdString();
    EXPECT_EQ(blockTexts(*load.document), GetParam().blocks);
}

// Named because in a literal it would look just like an ordinary space.
const QString nbsp = QString(QChar(0x00A0));

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReaderText,
    ::testing::Values(
        TextCase{"PlainWord", R"({\rtf1 Hola})", {"Hola"}},
        TextCase{"NestedGroupsAddNoText", R"({\rtf1 a{b{c}}d})", {"abcd"}},
        TextCase{"SpaceAfterControlWordIsItsDelimiter",
                 R"({\rtf1\b Negrita\b0  sigue})",
                 {"Negrita sigue"}},
        TextCase{"LineEndsInTheFileAreNotText", "{\\rtf1 uno\r\ndos\nfin}", {"unodosfin"}},
        TextCase{"EscapedBracesAndBackslash", R"({\rtf1 \{a\}\\b})", {"{a}\\b"}},
        TextCase{"TabAndLineBreak",
                 R"({\rtf1 a\tab b\line c})",
                 {QString("a\tb") + QChar(0x2028) + "c"}},
        TextCase{"NonBreakingSpaceHyphenAndSoftHyphen",
                 R"({\rtf1 a\~b\_c\-d})",
                 {"a" + nbsp + "b" + QChar(0x2011) + "c" + QChar(0x00AD) + "d"}},
        TextCase{"QuotesAndDashes",
                 R"({\rtf1 \lquote a\rquote  \ldblquote b\rdblquote  c\emdash d\endash e\bullet})",
                 {QString::fromUtf8("‘a’ “b” c—d–e•")}},
        TextCase{"Windows1252ByDefault",
                 R"({\rtf1\ansi ma\'f1ana \'80})",
                 {QString::fromUtf8("mañana €")}},
        TextCase{"AnsiCodePage1252",
                 R"({\rtf1\ansi\ansicpg1252 \'e1rbol})",
                 {QString::fromUtf8("árbol")}},
        TextCase{"AnsiCodePage1251",
                 R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0 Arial;}}\f0 \'cf\'f0\'e8\'e2\'e5\'f2})",
                 {QString::fromUtf8("Привет")}},
        TextCase{"CyrillicFontCharsetInA1252Document",
                 R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0 Arial;}{\f1\fcharset204 Arial;}})"
                 R"(\f0 \'e1\f1 \'e1})",
                 {QString::fromUtf8("áб")}},
        TextCase{"ShiftJisTwoByteCharacter",
                 R"({\rtf1\ansi{\fonttbl{\f0\fcharset128 MS Gothic;}}\f0 \'82\'a0})",
                 {QString::fromUtf8("あ")}},
        TextCase{"UnicodeWithDefaultSkipOfOne", R"({\rtf1 \u241?o})", {QString::fromUtf8("ño")}},
        TextCase{"UnicodeSkipZero", R"({\rtf1\uc0 \u241 o})", {QString::fromUtf8("ño")}},
        TextCase{"UnicodeSkipTwo", R"({\rtf1\uc2 \u241??o})", {QString::fromUtf8("ño")}},
        TextCase{"UnicodeSkipCountsAHexEscapeAsOne",
                 R"({\rtf1 \u8364\'80 x})",
                 {QString::fromUtf8("€ x")}},
        TextCase{"UnicodeSkipTwoOverTwoHexEscapes",
                 R"({\rtf1\uc2\u12354\'82\'a0!})",
                 {QString::fromUtf8("あ!")}},
        TextCase{"UnicodeNegativeValue", R"({\rtf1 \u-3913?})", {QString(QChar(0xF0B7))}},
        TextCase{"UnicodeSurrogatePair", R"({\rtf1 \u-10179?\u-8704?})", {QString::fromUtf8("😀")}},
        TextCase{"UnicodeSkipCountIsScopedToTheGroup",
                 R"({\rtf1 {\uc2 a}\u241?b})",
                 {QString::fromUtf8("añb")}},
        TextCase{"LoneSurrogateBecomesReplacement",
                 R"({\rtf1 \u-10179?a})",
                 {QString(QChar(0xFFFD)) + "a"}},
        TextCase{
            "ParagraphMarksSplitBlocks", R"({\rtf1 uno\par dos\par tres})", {"uno", "dos", "tres"}},
        TextCase{"FinalParagraphMarkEndsTheLastParagraph",
                 "{\\rtf1 uno\\par dos\\par\n}",
                 {"uno", "dos"}},
        TextCase{"EmptyParagraphBeforeTheFinalMark", R"({\rtf1 uno\par\par })", {"uno", ""}},
        TextCase{"PardAfterTheLastMarkOpensAnEmptyLastParagraph",
                 R"({\rtf1 uno\par dos\par\pard\ql})",
                 {"uno", "dos", ""}},
        TextCase{"BackslashNewlineIsAParagraphMark", "{\\rtf1 uno\\\ndos}", {"uno", "dos"}},
        TextCase{"PageAndSectionBreaksEndParagraphsWithText",
                 R"({\rtf1 uno\page dos\par\sect tres\sect})",
                 {"uno", "dos", "tres"}},
        TextCase{"TableRowsBecomeTabSeparatedParagraphs",
                 R"({\rtf1\trowd\cellx1000\cellx2000\cellx3000 a\cell b\cell c\cell\row)"
                 R"(\trowd\cellx1000\cellx2000\cellx3000 d\cell\cell f\cell\row fin})",
                 {"a\tb\tc", "d\t\tf", "fin"}},
        // Cells without \intbl are not in a table (rtf_reader_table_test.cpp has the tables).
        TextCase{
            "FieldShowsItsResult",
            R"({\rtf1 Ver {\field{\*\fldinst{HYPERLINK "http://x.es"}}{\fldrslt{\ul x.es}}}.})",
            {"Ver x.es."}},
        TextCase{"UnknownStarredDestinationIsSkipped",
                 R"({\rtf1 a{\*\madeup {nested} text\par}b})",
                 {"ab"}},
        TextCase{"UnknownWordOutsideStarKeepsItsText", R"({\rtf1 a{\madeup b}c})", {"abc"}},
        TextCase{"TablesOfFontsColoursStylesAndInfoAreNotText",
                 R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;})"
                 R"({\stylesheet{\s0 Normal;}}{\info{\title T}{\author A}}x})",
                 {"x"}},
        TextCase{"HeadersBeforeTheTextFootnotesAndFootersAfterIt",
                 R"({\rtf1{\header cabecera}{\footer pie}a{\footnote nota}b})",
                 {"cabecera", "ab", "nota", "pie"}},
        TextCase{"BulletTextOfOldAndNewListsIsSkipped",
                 R"({\rtf1{\pntext\f1\'b7\tab}{\*\pn\pnlvlblt{\pntxtb\'b7}}uno\par)"
                 R"({\listtext\pard\plain\f2 \'b7\tab}\ls1 dos\par})",
                 {"uno", "dos"}},
        TextCase{"HiddenTextIsLeftOut", R"({\rtf1 a{\v oculto}b\v c\v0 d})", {"abd"}},
        TextCase{"ObjectReplacementCharacterInTextIsNotAnObject",
                 R"({\rtf1 a\u65532?b})",
                 {QString("a") + QChar(0xFFFD) + "b"}},
        TextCase{"ParagraphSeparatorInTextStaysInItsParagraph",
                 R"({\rtf1 a\u8233?b})",
                 {QString("a") + QChar(0x2028) + "b"}},
        TextCase{"ShapeTextAlternativeTakesTheFirst",
                 R"({\rtf1 a{\*\shppict x}{\nonshppict y}b{\nonshppict z}{\*\shppict w}c})",
                 {"axbzc"}}),
    kova::test::CaseName());

} // namespace
} // namespace kova::test
