// SPDX-License-Identifier: GPL-2.0-or-later
// Damaged and hostile RTF: each case must return (accepted with what could be read, or refused
// with a reason) without crashing, hanging or taking memory beyond a multiple of the input.
#include "rtf_reader_support.h"

#include "support/case_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace kova::test {
namespace {

// Each row is fed through loadRtf, and the test compares whether it was accepted, whether a reason
// came with a refusal and, where the row asks for it, the text of each block. The input is a
// function, so the large inputs are built when their case runs and not while the table is set up.
// The two tests at the end go the same way with one damaged sample file and one refused picture.
struct MalformedCase {
    const char* name;
    std::function<QByteArray()> rtf;
    bool accepted;
    // An unset value and a list holding one empty string mean different things: the first skips
    // the comparison, the second demands a document with exactly one empty block.
    std::optional<QStringList> blocks; // checked when given
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MalformedCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class RtfReaderMalformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(RtfReaderMalformed, ReturnsWithinBounds) {
    const RtfLoad load = loadRtf(GetParam().rtf());
    // A plain expectation, so the error check that follows still runs when the verdict is wrong;
    // the reader's own reason is printed with the failure.
    EXPECT_EQ(load.ok, GetParam().accepted) << load.error.toStdString();
    // Holds in both directions: an accepted load must leave no error text, and a refused one must
    // give some.
    EXPECT_EQ(load.error.isEmpty(), load.ok);
    // The refused rows leave blocks unset, so only rows that expect acceptance look into the
    // document.
    if (GetParam().blocks) {
        EXPECT_EQ(blockTexts(*load.document), *GetParam().blocks);
    }
}

// nested(2) gives {\rtf1 {{x}}}. The opening must open exactly one group, because one closing
// brace is added for each copy; the outer \rtf1 group adds one more level to depth.
QByteArray nested(int depth, const QByteArray& opening = "{") {
    return "{\\rtf1 " + opening.repeated(depth) + "x" + QByteArray("}").repeated(depth) + "}";
}

// The length comes from the first NUL byte, so this suits only input that has none inside.
QByteArray fixed(const char* rtf) {
    return QByteArray(rtf);
}

// Input that merely stops early is accepted with the text read so far, while a \bin count in a
// picture that the data cannot satisfy is refused: \bin100 is followed by only the five bytes
// abc}}. Outside a picture the counted bytes are skipped without being parsed: in \bin4 {}\b} the
// four bytes {}\b are passed over, and the last brace closes the document.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReaderMalformed,
    ::testing::Values(
        MalformedCase{"NotRtfAtAll", [] { return fixed("Hola mundo"); }, false, std::nullopt},
        MalformedCase{"EmptyData", [] { return QByteArray(); }, false, std::nullopt},
        MalformedCase{"RtfAfterLeadingBlanks", [] { return fixed("  {\\rtf1 a}"); }, false,
                      std::nullopt},
        MalformedCase{"HeaderOnly", [] { return fixed("{\\rtf"); }, true, QStringList{""}},
        MalformedCase{"NestingOf200000Groups", [] { return nested(200000); }, true,
                      QStringList{"x"}},
        MalformedCase{"NestingOf100000InsideASkippedDestination",
                      [] { return nested(100000, "{\\*\\nada "); }, true, QStringList{""}},
        MalformedCase{"NestingOf100000UnclosedGroups",
                      [] { return "{\\rtf1 " + QByteArray("{").repeated(100000); }, true,
                      QStringList{""}},
        MalformedCase{"NestingOf900Groups", [] { return nested(900); }, true, QStringList{"x"}},
        MalformedCase{"TruncatedInText",
                      [] { return fixed("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\b uno\\par dos"); },
                      true, QStringList({"uno", "dos"})},
        MalformedCase{"TruncatedInsideFontTable",
                      [] { return fixed("{\\rtf1{\\fonttbl{\\f0 Ari"); }, true, QStringList{""}},
        MalformedCase{"TruncatedInsidePicture",
                      [] { return fixed("{\\rtf1 a{\\pict\\pngblip 89504e470d0a"); }, true,
                      QStringList{"a"}},
        MalformedCase{"TruncatedAfterBackslash", [] { return fixed("{\\rtf1 ab\\"); }, true,
                      QStringList{"ab"}},
        MalformedCase{"TruncatedHexEscape", [] { return fixed("{\\rtf1 ab\\'"); }, true,
                      QStringList{"ab"}},
        MalformedCase{"BinLongerThanTheData",
                      [] { return fixed("{\\rtf1{\\pict\\pngblip\\bin100 abc}}"); }, false,
                      std::nullopt},
        MalformedCase{"BinOfMaximumLength",
                      [] { return fixed("{\\rtf1{\\pict\\bin2147483647 abc}}"); }, false,
                      std::nullopt},
        MalformedCase{"BinLengthOverflowingDigits",
                      [] { return fixed("{\\rtf1{\\pict\\bin99999999999999999999999 a}}"); }, false,
                      std::nullopt},
        MalformedCase{"BinNegativeLength", [] { return fixed("{\\rtf1{\\pict\\bin-5 abc}}"); },
                      false, std::nullopt},
        MalformedCase{"BinOutsideAPictureIsSkipped", [] { return fixed("{\\rtf1 a\\bin4 {}\\b}"); },
                      true, QStringList{"a"}},
        MalformedCase{"OddHexDigitCount",
                      [] { return fixed("{\\rtf1 a{\\pict\\pngblip 0a1b2c3}b}"); }, true,
                      QStringList{"ab"}},
        MalformedCase{"BadHexCharacters",
                      [] { return fixed("{\\rtf1 a{\\pict\\pngblip 0a1bxyz!3}b}"); }, true,
                      QStringList{"ab"}},
        MalformedCase{"BadHexInObjectData",
                      [] {
                          // The g is no hex digit, so the object is dropped whole: the expected
                          // text is ab, with no object character between the letters.
                          return fixed("{\\rtf1 a{\\object\\objemb{\\*\\kovaobject"
                                       "{\\*\\kovadata 0g}}}b}");
                      },
                      true, QStringList{"ab"}},
        MalformedCase{"UnknownDestinationsEverywhere",
                      [] {
                          // Unknown starred groups stand at the top level, in the font table, in a
                          // picture and after the text. None may leak text, and the picture, left
                          // with no data of its own, must not leave a character either.
                          return fixed("{\\rtf1{\\*\\a{\\*\\b x}}{\\fonttbl{\\*\\c y}{\\f0 "
                                       "Arial;}}{\\pict{\\*\\d 00}}ok{\\*\\e}}");
                      },
                      true, QStringList{"ok"}},
        MalformedCase{"ExtraClosingBracesEndTheDocument",
                      [] { return fixed("{\\rtf1 a}}}}b{\\b c}"); }, true, QStringList{"a"}},
        MalformedCase{"ExtraClosingBracesInside", [] { return fixed("{\\rtf1{a}}}b}"); }, true,
                      QStringList{"a"}},
        MalformedCase{"NegativeNumbersEverywhere",
                      [] {
                          return fixed("{\\rtf1\\ansicpg-1\\deff-2\\f-3\\fs-24\\cf-1\\li-500"
                                       "\\fi-99999\\ri-1\\uc-5\\ls-1\\u-70000 a\\par}");
                      },
                      true, std::nullopt},
        MalformedCase{"HugeUnicodeValue", [] { return fixed("{\\rtf1\\u99999999?x}"); }, true,
                      QStringList{QString(QChar::ReplacementCharacter) + "x"}},
        MalformedCase{"HugeSkipCount", [] { return fixed("{\\rtf1\\uc2147483647\\u65 abc}"); },
                      true, QStringList{"A"}},
        MalformedCase{"ControlWordOf10000Letters",
                      [] { return "{\\rtf1 \\" + QByteArray(10000, 'q') + " x}"; }, true,
                      QStringList{"x"}},
        MalformedCase{"ParameterOf10000Digits",
                      [] { return "{\\rtf1 \\fs" + QByteArray(10000, '9') + " x}"; }, true,
                      QStringList{"x"}},
        MalformedCase{"NulBytesInText", [] { return QByteArray("{\\rtf1 a\0b\\b\0 c}\0\0", 20); },
                      true, QStringList{"ab c"}},
        MalformedCase{"ControlCharactersInText",
                      [] {
                          // The literal is split because a hex escape takes every hex digit that
                          // follows, and b is one: unsplit, \x7fb would be a single escape. The
                          // bytes 0x01 and 0x1f are expected to vanish, while 0x7f stays in the
                          // text.
                          return QByteArray("{\\rtf1 a\x01\x1f\x7f"
                                            "b}");
                      },
                      true, QStringList{QString("a") + QChar(0x7f) + "b"}},
        MalformedCase{"StarAtTheEndOfAGroup", [] { return fixed("{\\rtf1 a{\\*}b}"); }, true,
                      QStringList{"ab"}},
        MalformedCase{"OptionalDestinationInsideThePictureGroup",
                      [] { return fixed("{\\rtf1 a{\\pict\\*\\x 00}b{\\pict\\pngblip 00}c}"); },
                      true, QStringList{"abc"}},
        MalformedCase{"OptionalDestinationInTheDocumentGroup",
                      [] { return fixed("{\\rtf1\\*\\x a}{\\rtf1 b}"); }, true, QStringList{"a"}},
        MalformedCase{"PictureInsidePicture",
                      [] { return fixed("{\\rtf1 a{\\pict\\pngblip{\\pict 00}11}b}"); }, true,
                      QStringList{"ab"}},
        MalformedCase{"ObjectInsideObject",
                      [] {
                          // The inner object has a \kovaobject group with nothing in it, and the
                          // outer one has its own with one byte of data. Only acceptance is
                          // checked, not which object survives.
                          return fixed("{\\rtf1 a{\\object{\\object{\\*\\kovaobject}}"
                                       "{\\*\\kovaobject{\\*\\kovadata 00}}}b}");
                      },
                      true, std::nullopt},
        // A list that Qt deleted when a table cell formatted its only paragraph again.
        MalformedCase{"ListAfterACellShortened",
                      [] { return fixed("{\\rtf{\\cellx\\cellx\\pn\\pnlvl}\\intbl\\cell\\"); },
                      true, std::nullopt},
        MalformedCase{"MoreCharactersThanADocumentHolds",
                      [] { return "{\\rtf1 " + QByteArray(16777216, 'a') + "}"; }, false,
                      std::nullopt}),
    kova::test::CaseName());

TEST(RtfReaderMalformedFile, AListAfterACellInADamagedFileKeepsTheText) {
    const RtfLoad load = loadRtf(readRtfSample(QStringLiteral("list_after_cell.rtf")));
    // Has to stop the test here, since the text below is read from the document of a successful
    // load.
    ASSERT_TRUE(load.ok) << load.error.toStdString();
    const QString text = load.document->toPlainText();
    // Looks for pieces of the text and not the whole of it, so the layout recovered from the
    // damaged file is free to change as long as these words stay.
    for (const char* kept : {"Det A = 18", "punto", "a21", "a22"})
        EXPECT_TRUE(text.contains(QLatin1String(kept))) << kept;
}

TEST(RtfReaderMalformedError, RefusalSaysWhy) {
    // \bin50 promises fifty bytes and only the three of x}} follow, so the load has to be refused.
    const RtfLoad load = loadRtf("{\\rtf1{\\pict\\bin50 x}}");
    ASSERT_FALSE(load.ok);
    EXPECT_FALSE(load.error.isEmpty());
}

} // namespace
} // namespace kova::test
