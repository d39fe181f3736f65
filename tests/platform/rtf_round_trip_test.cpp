// SPDX-License-Identifier: GPL-2.0-or-later
// Written and read back: the document's text, formats, paragraphs, bullets, pictures (their
// own bytes where RTF carries them) and embedded objects come back as they were.
#include "platform/document/document_model.h"
#include "platform/picture_fixtures.h"
#include "platform/rtf/rtf_codec.h"
#include "platform/sample_document.h"

#include "support/case_name.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <gtest/gtest.h>

namespace kova::platform {
namespace {

// Writes documents with writeRtf, reads the result into a second document with readRtf and
// compares the two. The sample document covers formats, pictures and objects through descriptions
// and raw bytes, and the parameterised cases cover plain text that could be mistaken for RTF. One
// test spoils the file between writing and reading, and another writes a second time to show that
// the output has settled. Lists are joined by newlines before comparing, so a mismatch is shown as
// text, line by line.
void expectSameLines(const QStringList& expected, const QStringList& actual) {
    EXPECT_EQ(expected.join(u'\n').toStdString(), actual.join(u'\n').toStdString());
}

TEST(RtfWriterRoundTrip, SampleDocumentComesBackWhole) {
    QTextDocument original;
    test::buildSampleDocument(original);
    const QByteArray rtf = writeRtf(original);

    QTextDocument back;
    // Set on the receiving document before the read fills it with objects. The picture tests
    // compare only pictures and do without it.
    registerEmbeddedObjectHandler(&back);
    QString error;
    ASSERT_TRUE(readRtf(rtf, back, &error)) << error.toStdString();
    expectSameLines(test::describeDocument(original), test::describeDocument(back));
    // Counted separately, so a paragraph gained or lost shows whatever the descriptions contain.
    EXPECT_EQ(back.blockCount(), original.blockCount());
}

// Every kind comes back byte for byte; BMP and ICO ride beside the PNG that other readers show.
TEST(RtfWriterRoundTrip, PicturesKeepTheirBytes) {
    QTextDocument original;
    test::buildSampleDocument(original);
    QTextDocument back;
    ASSERT_TRUE(readRtf(writeRtf(original), back));
    const std::vector<Picture> before = test::picturesOf(original);
    const std::vector<Picture> after = test::picturesOf(back);
    // Fatal, because the loop indexes both lists by the first one's size.
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(after[i].kind, before[i].kind);
        EXPECT_EQ(after[i].bytes, before[i].bytes);
    }
}

// A damaged copy of the bitmap's own bytes leaves the PNG that every reader shows.
TEST(RtfWriterRoundTrip, DamagedOwnBytesFallBackToThePng) {
    QTextDocument original;
    QTextCursor cursor(&original);
    const auto& fixtures = test::pictureFixtures();
    const auto bmp = std::find_if(fixtures.begin(), fixtures.end(),
                                  [](const auto& f) { return f.kind == PictureKind::Bitmap; });
    ASSERT_NE(bmp, fixtures.end());
    ASSERT_TRUE(insertPicture(
        cursor, Picture{test::readPictureFixture(bmp->file), PictureKind::Bitmap, {}}));
    QByteArray rtf = writeRtf(original);
    // The insertion below needs the position of this word; without the check, -1 would damage some
    // other place.
    const qsizetype at = rtf.indexOf("kovaoriginal");
    ASSERT_GE(at, 0);
    // sizeof counts the terminating null, so this is 12 letters plus one: past the character that
    // ends the control word. Right after the letters, zz would make a different word,
    // kovaoriginalzz, instead of bad hex data.
    rtf.insert(at + int(sizeof("kovaoriginal")), "zz");

    QTextDocument back;
    ASSERT_TRUE(readRtf(rtf, back));
    const std::vector<Picture> pictures = test::picturesOf(back);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].kind, PictureKind::Png);
    EXPECT_FALSE(decodePicture(pictures[0].bytes, pictures[0].kind).isNull());
}

TEST(RtfWriterRoundTrip, WritingWhatWasReadGivesTheSameFile) {
    QTextDocument original;
    test::buildSampleDocument(original);
    const QByteArray first = writeRtf(original);
    QTextDocument back;
    registerEmbeddedObjectHandler(&back);
    ASSERT_TRUE(readRtf(first, back));
    // Compares the files themselves, so the order of tables and the numbering must also be stable
    // from one pass to the next.
    EXPECT_EQ(writeRtf(back).toStdString(), first.toStdString());
}

struct TextCase {
    const char* name;
    const char16_t* text; // paragraphs separated by \n
};

// GoogleTest prints parameters with this operator, so messages show the case's name.
std::ostream& operator<<(std::ostream& os, const TextCase& c) {
    return os << c.name;
}

class RtfWriterRoundTripText : public ::testing::TestWithParam<TextCase> {};

TEST_P(RtfWriterRoundTripText, SameParagraphsAndCharacters) {
    QTextDocument original;
    original.setPlainText(QString::fromUtf16(GetParam().text));
    QTextDocument back;
    ASSERT_TRUE(readRtf(writeRtf(original), back));
    EXPECT_EQ(back.blockCount(), original.blockCount());
    // toRawText keeps the separators and special spaces that toPlainText would turn into newlines
    // and plain spaces.
    EXPECT_EQ(back.toRawText().toStdString(), original.toRawText().toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RtfWriterRoundTripText,
    ::testing::Values(TextCase{"EmptyDocument", u""}, TextCase{"OneLine", u"abc"},
                      TextCase{"EmptyLastParagraph", u"abc\n"},
                      TextCase{"OnlyEmptyParagraphs", u"\n\n"},
                      TextCase{"ThreeReportLines", u"a\nb\nc\n"},
                      TextCase{"SpacesAroundAndDouble", u"  dos  espacios  \n "},
                      TextCase{"RtfSpecials", u"\\par {\\b no} \\'41 \\u65?"},
                      TextCase{"SpanishAndSymbols", u"¿Qué año? ñ € – — “” ‰ • ™ œ Ÿ"},
                      TextCase{"OutsideTheCodePage", u"中文 Ωμ ∑ ≤ 😀 𝔸"},
                      TextCase{"DigitsAfterEscapes", u"ñ1 €2 \t3"}),
    kova::test::CaseName());

} // namespace
} // namespace kova::platform
