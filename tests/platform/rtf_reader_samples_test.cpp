// SPDX-License-Identifier: GPL-2.0-or-later
// Files in the styles that other word processors write (samples under tests/data/rtf, written by
// hand in each style) load with their text, formats, bullets, tables and pictures.
#include "rtf_reader_support.h"

#include "platform/document/document_model.h"
#include "platform/rtf/rtf_codec.h"

#include "support/case_name.h"

#include <QTextBlock>
#include <QTextList>
#include <gtest/gtest.h>

namespace kova::test {
namespace {

// Each sample file is loaded whole and the text of its blocks compared in order; further tests
// load the same files again and look at formats by block number and offset, through formatAt.
// Those numbers count along the block lists in the table, so a changed sample needs both updated.
// The last test needs no file: it writes a document with our own writer and reads it back.
struct SampleCase {
    const char* name;
    const char* file;
    QStringList blocks;
};

void PrintTo(const SampleCase& c, std::ostream* os) {
    *os << c.name;
}

class RtfReaderSample : public ::testing::TestWithParam<SampleCase> {};

TEST_P(RtfReaderSample, LoadsItsParagraphs) {
    const QByteArray data = readRtfSample(QString::fromLatin1(GetParam().file));
    // Tells a missing or empty sample apart from a reader that refused it.
    ASSERT_FALSE(data.isEmpty());
    const RtfLoad load = loadRtf(data);
    ASSERT_TRUE(load.ok) << load.error.toStdString();
    EXPECT_EQ(blockTexts(*load.document), GetParam().blocks);
}

// Each table cell counts as a block of its own, as a11 to a22 do. Bullets that the reader turns
// into a list leave no trace in the text, as in "primera fila", while in the Pandoc sample the
// bullet and tab are plain text and stay. A picture appears as one object character.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReaderSample,
    ::testing::Values(
        SampleCase{"WordPadStyle",
                   "wordpad_style.rtf",
                   {"Matrices", QString::fromUtf8("Determinante de A es 18, y B tiene tamaño 3."),
                    "primera fila", "segunda fila", "Subrayado y tachado.",
                    QString::fromUtf8("Sangría")}},
        SampleCase{"LibreOfficeStyle",
                   "libreoffice_style.rtf",
                   {QString::fromUtf8("Solución"), "Texto con cursiva y azul", "Uno", "Dos",
                    "derecha", "a11", "a12", "a21", "a22",
                    QString("Imagen: ") + QChar::ObjectReplacementCharacter}},
        SampleCase{"PandocStyle",
                   "pandoc_style.rtf",
                   {"Resultados", QString::fromUtf8("Texto en negrita y cursiva con á acento."),
                    QString::fromUtf8("•\tPrimero"), QString::fromUtf8("•\tSegundo"), "x", "y",
                    "Ver enlace."}}),
    kova::test::CaseName());

// The offset counts QChars from the start of the block. An offset past the text gives a default
// format, which fails a check for a set property but would pass a check that one is absent, so
// offsets must point at real characters.
QTextCharFormat formatAt(const QTextDocument& document, int blockNumber, int offset) {
    const QTextBlock block = document.findBlockByNumber(blockNumber);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        // Fragment positions count from the start of the document, so the block's position is
        // taken off first. The end is exclusive: a fragment at 21 of length 2 covers 21 and 22,
        // and 23 belongs to the next one.
        if (offset >= f.position() - block.position() &&
            offset < f.position() - block.position() + f.length())
            return f.charFormat();
    }
    return {};
}

TEST(RtfReaderSampleFormats, WordPadStyleKeepsFormatsAndBullets) {
    const RtfLoad load = loadRtf(readRtfSample("wordpad_style.rtf"));
    ASSERT_TRUE(load.ok);
    const QTextDocument& d = *load.document;
    EXPECT_EQ(d.findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(formatAt(d, 0, 0).fontWeight(), QFont::Bold);
    // value(0) gives an empty string when no family is set, so the check fails instead of reading
    // past the list.
    EXPECT_EQ(formatAt(d, 0, 0).fontFamilies().toStringList().value(0), "Arial");
    EXPECT_DOUBLE_EQ(formatAt(d, 0, 0).fontPointSize(), 10);
    EXPECT_TRUE(formatAt(d, 1, 16).fontItalic());                          // "A"
    EXPECT_EQ(formatAt(d, 1, 21).foreground().color(), QColor(255, 0, 0)); // "18"
    // The comma right after 18. Going back to the default colour must leave the brush unset, not
    // set it to black.
    EXPECT_FALSE(formatAt(d, 1, 23).hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(formatAt(d, 1, 38).fontFamilies().toStringList().value(0), "Times New Roman");
    EXPECT_DOUBLE_EQ(formatAt(d, 1, 38).fontPointSize(), 12);
    for (int b : {2, 3}) {
        const QTextBlock block = d.findBlockByNumber(b);
        ASSERT_TRUE(block.textList());
        // Margins are in pixels at 15 twips each, so 200 twips is about 13.33.
        EXPECT_DOUBLE_EQ(block.blockFormat().leftMargin(), 200 / 15.0);
    }
    // The same list object, not just two lists that look alike: neighbouring items must join one
    // list.
    EXPECT_EQ(d.findBlockByNumber(2).textList(), d.findBlockByNumber(3).textList());
    EXPECT_EQ(d.findBlockByNumber(4).textList(), nullptr);
    EXPECT_EQ(d.findBlockByNumber(4).blockFormat().alignment(), Qt::AlignRight);
    EXPECT_TRUE(formatAt(d, 4, 0).fontUnderline());
    // Offset 12 is the first letter of "tachado", after "Subrayado y ".
    EXPECT_TRUE(formatAt(d, 4, 12).fontStrikeOut());
    EXPECT_DOUBLE_EQ(d.findBlockByNumber(5).blockFormat().leftMargin(), 48);
    EXPECT_DOUBLE_EQ(d.findBlockByNumber(5).blockFormat().rightMargin(), 24);
}

TEST(RtfReaderSampleFormats, LibreOfficeStyleKeepsFormatsListsAndThePicture) {
    const RtfLoad load = loadRtf(readRtfSample("libreoffice_style.rtf"));
    ASSERT_TRUE(load.ok);
    const QTextDocument& d = *load.document;
    EXPECT_EQ(d.findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(formatAt(d, 0, 0).fontFamilies().toStringList().value(0), "Arial");
    EXPECT_DOUBLE_EQ(formatAt(d, 0, 0).fontPointSize(), 16);
    EXPECT_EQ(formatAt(d, 1, 0).fontFamilies().toStringList().value(0), "Liberation Serif");
    EXPECT_DOUBLE_EQ(d.findBlockByNumber(1).blockFormat().leftMargin(), 567 / 15.0);
    // A negative indent pulls the first line to the left of the margin: 567 twips is 37.8 pixels,
    // and the first line starts about 18.9 pixels before that.
    EXPECT_DOUBLE_EQ(d.findBlockByNumber(1).blockFormat().textIndent(), -283 / 15.0);
    EXPECT_TRUE(formatAt(d, 1, 10).fontItalic());
    EXPECT_EQ(formatAt(d, 1, 20).foreground().color(), QColor(0, 0, 255));
    ASSERT_TRUE(d.findBlockByNumber(2).textList());
    EXPECT_EQ(d.findBlockByNumber(2).textList(), d.findBlockByNumber(3).textList());
    EXPECT_DOUBLE_EQ(d.findBlockByNumber(2).blockFormat().leftMargin(), 48);
    EXPECT_EQ(d.findBlockByNumber(4).blockFormat().alignment(), Qt::AlignRight);
    EXPECT_TRUE(formatAt(d, 4, 0).fontUnderline());
    // The four cells are blocks 5 to 8, so the picture's paragraph is block 9. "Imagen: " fills
    // offsets 0 to 7, which puts the object character at 8.
    const auto picture = platform::pictureFromFormat(formatAt(d, 9, 8)); // after the table's cells
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->kind, platform::PictureKind::Png);
    EXPECT_EQ(picture->displaySize, QSizeF(60, 45));
}

TEST(RtfReaderSampleFormats, PandocStyleKeepsFormats) {
    const RtfLoad load = loadRtf(readRtfSample("pandoc_style.rtf"));
    ASSERT_TRUE(load.ok);
    const QTextDocument& d = *load.document;
    EXPECT_EQ(d.findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(formatAt(d, 0, 0).fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(formatAt(d, 0, 0).fontPointSize(), 18);
    EXPECT_EQ(formatAt(d, 1, 0).fontFamilies().toStringList().value(0), "Helvetica");
    EXPECT_EQ(formatAt(d, 1, 9).fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatAt(d, 1, 19).fontItalic());
    EXPECT_DOUBLE_EQ(d.findBlockByNumber(2).blockFormat().leftMargin(), 24);
    // The margin of 24 and the indent of -24 cancel out for the first line, so the bullet
    // character starts at the edge and wrapped lines align at 24.
    EXPECT_DOUBLE_EQ(d.findBlockByNumber(2).blockFormat().textIndent(), -24);
    // The cells x and y are blocks 4 and 5. Offset 5 falls inside "enlace", which starts at 4.
    EXPECT_TRUE(formatAt(d, 6, 5).fontUnderline()); // after the table's cells
}

// What this program writes comes back the same, the empty last paragraph of a report included.
TEST(RtfReaderSampleFormats, OwnWriterOutputReadsBackTheSame) {
    QTextDocument original;
    QTextCursor cursor(&original);
    QTextCharFormat bold;
    bold.setFontFamilies(QStringList{"Arial"});
    bold.setFontPointSize(8);
    bold.setFontWeight(QFont::Bold);
    bold.setForeground(QColor(0, 128, 0));
    // The last three characters are outside ASCII and come from different ranges, so they show
    // that the writer's encoding and the reader's decoding agree.
    cursor.insertText(QString::fromUtf8("Det A = ñ€Ж"), bold);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // The cursor is still in the first block, so this centres the text already inserted.
    cursor.setBlockFormat(centred);
    QTextCharFormat plain;
    plain.setFontFamilies(QStringList{"Times New Roman"});
    plain.setFontPointSize(14);
    plain.setFontUnderline(true);
    // The fresh block format keeps the centring of the first paragraph from carrying over to this
    // one.
    cursor.insertBlock(QTextBlockFormat(), plain);
    cursor.insertText("uno\tdos", plain);
    QTextBlockFormat hanging;
    hanging.setLeftMargin(20);
    cursor.insertBlock(hanging, plain);
    QTextListFormat list;
    list.setStyle(QTextListFormat::ListDisc);
    // A list format starts with an indent of 1; zero leaves the 20 pixel margin as the only
    // indentation, which is the value checked after loading.
    list.setIndent(0);
    // Makes the current block the first item of a new list, so the hanging block has to exist
    // before this call.
    cursor.createList(list);
    cursor.insertText("punto");
    // The default block format also takes the new paragraph out of the list, as the last check
    // expects.
    cursor.insertBlock(QTextBlockFormat(), plain); // the empty last paragraph

    const RtfLoad load = loadRtf(platform::writeRtf(original));
    ASSERT_TRUE(load.ok) << load.error.toStdString();
    const QTextDocument& d = *load.document;
    EXPECT_EQ(blockTexts(d), blockTexts(original));
    EXPECT_EQ(d.findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
    const QTextCharFormat first = formatAt(d, 0, 0);
    EXPECT_EQ(first.fontFamilies().toStringList().value(0), "Arial");
    EXPECT_DOUBLE_EQ(first.fontPointSize(), 8);
    EXPECT_EQ(first.fontWeight(), QFont::Bold);
    EXPECT_EQ(first.foreground().color(), QColor(0, 128, 0));
    const QTextCharFormat second = formatAt(d, 1, 0);
    EXPECT_EQ(second.fontFamilies().toStringList().value(0), "Times New Roman");
    EXPECT_TRUE(second.fontUnderline());
    // The second paragraph never had a colour, so the green of the first must not spill into it.
    EXPECT_FALSE(second.hasProperty(QTextFormat::ForegroundBrush));
    ASSERT_TRUE(d.findBlockByNumber(2).textList());
    EXPECT_DOUBLE_EQ(d.findBlockByNumber(2).blockFormat().leftMargin(), 20);
    EXPECT_EQ(d.findBlockByNumber(3).textList(), nullptr);
}

} // namespace
} // namespace kova::test
