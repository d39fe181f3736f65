// SPDX-License-Identifier: GPL-2.0-or-later
// Plain text: line ends of every convention, UTF-8 with or without BOM, the Windows-1252
// fallback, and what a picture or an object leaves behind when written.
#include "platform/document/document_model.h"
#include "platform/files/plain_text.h"
#include "platform/picture_fixtures.h"

#include "support/case_name.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>

namespace kova::platform {
namespace {

QStringList paragraphsOf(const QTextDocument& document) {
    QStringList paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        paragraphs << block.text();
    return paragraphs;
}

struct ReadCase {
    const char* name;
    QByteArray data;
    QStringList paragraphs;
};

std::ostream& operator<<(std::ostream& os, const ReadCase& c) {
    return os << c.name;
}

class PlainTextRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PlainTextRead, GivesTheParagraphs) {
    QTextDocument document;
    ASSERT_TRUE(readPlainText(GetParam().data, document));
    EXPECT_EQ(paragraphsOf(document).join(u'|').toStdString(),
              GetParam().paragraphs.join(u'|').toStdString());
}

QStringList ps(std::initializer_list<const char16_t*> texts) {
    QStringList list;
    for (const char16_t* t : texts)
        list << QString::fromUtf16(t);
    return list;
}

INSTANTIATE_TEST_SUITE_P(
    Data, PlainTextRead,
    ::testing::Values(ReadCase{"Empty", "", ps({u""})},
                      ReadCase{"CrLf", "a\r\nb", ps({u"a", u"b"})},
                      ReadCase{"LoneCr", "a\rb", ps({u"a", u"b"})},
                      ReadCase{"LoneLf", "a\nb", ps({u"a", u"b"})},
                      ReadCase{"MixedEnds", "a\r\nb\rc\nd", ps({u"a", u"b", u"c", u"d"})},
                      ReadCase{"LfCrIsTwoBreaks", "a\n\rb", ps({u"a", u"", u"b"})},
                      ReadCase{"TrailingCrLf", "a\r\n", ps({u"a", u""})},
                      ReadCase{"OnlyCrLfs", "\r\n\r\n", ps({u"", u"", u""})},
                      ReadCase{"Utf8", "a\xc3\xb1o \xe2\x82\xac", ps({u"año €"})},
                      ReadCase{"Utf8WithBom",
                               "\xef\xbb\xbf"
                               "a\xc3\xb1o",
                               ps({u"año"})},
                      ReadCase{"OnlyBom", "\xef\xbb\xbf", ps({u""})},
                      ReadCase{"Windows1252", "a\xf1o \x80 \x93x\x94", ps({u"año € “x”"})},
                      ReadCase{"Windows1252UndefinedByte",
                               "a\x81"
                               "b",
                               ps({u"a\u0081b"})},
                      ReadCase{"TruncatedUtf8IsWindows1252", "a\xc3", ps({u"aÃ"})},
                      ReadCase{"Utf8OverlongIsWindows1252", "\xc0\xaf", ps({u"À¯"})},
                      ReadCase{"TabsKept", "a\tb", ps({u"a\tb"})}),
    kova::test::CaseName());

TEST(PlainTextRead, NulByteIsNoPlainText) {
    QTextDocument document;
    document.setPlainText(QStringLiteral("kept"));
    EXPECT_FALSE(readPlainText(QByteArray("a\0b", 3), document));
}

struct WriteCase {
    const char* name;
    const char16_t* text; // paragraphs separated by \n
    QByteArray file;
};

std::ostream& operator<<(std::ostream& os, const WriteCase& c) {
    return os << c.name;
}

class PlainTextWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(PlainTextWrite, WritesUtf8WithCrLf) {
    QTextDocument document;
    document.setPlainText(QString::fromUtf16(GetParam().text));
    EXPECT_EQ(writePlainText(document).toStdString(), GetParam().file.toStdString());
}

TEST_P(PlainTextWrite, ReadsBackTheSameParagraphs) {
    QTextDocument document;
    document.setPlainText(QString::fromUtf16(GetParam().text));
    QTextDocument back;
    ASSERT_TRUE(readPlainText(writePlainText(document), back));
    EXPECT_EQ(paragraphsOf(back), paragraphsOf(document));
}

INSTANTIATE_TEST_SUITE_P(
    Documents, PlainTextWrite,
    ::testing::Values(WriteCase{"Empty", u"", ""}, WriteCase{"OneLine", u"abc", "abc"},
                      WriteCase{"ThreeLinesEmptyLast", u"a\nb\nc\n", "a\r\nb\r\nc\r\n"},
                      WriteCase{"EmptyParagraphs", u"\n\n", "\r\n\r\n"},
                      WriteCase{"NonAscii", u"año € 中", "a\xc3\xb1o \xe2\x82\xac \xe4\xb8\xad"}),
    kova::test::CaseName());

// Half a surrogate pair (no character at all) is written as '?', as files always had it.
TEST(PlainTextWrite, LoneSurrogateIsAQuestionMark) {
    QTextDocument document;
    QTextCursor(&document).insertText(QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b\n") +
                                      QChar(0xDC00));
    EXPECT_EQ(writePlainText(document).toStdString(), "a?b\r\n?");
}

// Pictures and objects have no text: nothing stands in their place. A line break inside a
// paragraph becomes a line end, as every text editor shows it.
TEST(PlainTextWrite, PicturesObjectsAndLineBreaks) {
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("a"));
    ASSERT_TRUE(
        insertPicture(cursor, Picture{test::readPictureFixture("tiny.png"), PictureKind::Png, {}}));
    EmbeddedObject object;
    object.typeName = QStringLiteral("Documento");
    object.fileName = QStringLiteral("x.txt");
    object.bytes = "x";
    insertEmbeddedObject(cursor, object);
    cursor.insertText(QStringLiteral("b") + QChar(QChar::LineSeparator) + QStringLiteral("c"));
    EXPECT_EQ(writePlainText(document).toStdString(), "ab\r\nc");
}

// Raised and lowered runs read as Unicode's superscript and subscript characters, a run at a time:
// one with a character Unicode has no such form for stays as typed rather than half raised.
TEST(PlainTextWrite, RaisedAndLoweredTextAsScriptCharacters) {
    struct Case {
        const char16_t* text;
        QTextCharFormat::VerticalAlignment alignment;
        qreal offset; // percent, with AlignNormal
        const char16_t* expected;
    };
    for (const Case& c : {Case{u"2", QTextCharFormat::AlignSuperScript, 0, u"x²"},
                          Case{u"-(n+1)", QTextCharFormat::AlignSuperScript, 0, u"x⁻⁽ⁿ⁺¹⁾"},
                          Case{u"T", QTextCharFormat::AlignSuperScript, 0, u"xᵀ"},
                          Case{u"ij", QTextCharFormat::AlignSubScript, 0, u"xᵢⱼ"},
                          Case{u"k 1", QTextCharFormat::AlignSubScript, 0, u"xₖ ₁"},
                          Case{u"31", QTextCharFormat::AlignNormal, 25, u"x³¹"},
                          Case{u"0", QTextCharFormat::AlignNormal, -25, u"x₀"},
                          Case{u"2,5", QTextCharFormat::AlignSuperScript, 0, u"x2,5"},
                          Case{u"q", QTextCharFormat::AlignSuperScript, 0, u"xq"},
                          Case{u"b", QTextCharFormat::AlignSubScript, 0, u"xb"}}) {
        SCOPED_TRACE(QString::fromUtf16(c.expected).toStdString());
        QTextDocument document;
        QTextCursor cursor(&document);
        cursor.insertText(QStringLiteral("x"));
        QTextCharFormat raised;
        raised.setVerticalAlignment(c.alignment);
        if (c.offset != 0)
            raised.setBaselineOffset(c.offset);
        cursor.insertText(QString::fromUtf16(c.text), raised);
        EXPECT_EQ(QString::fromUtf8(writePlainText(document)), QString::fromUtf16(c.expected));
    }
}

// List items carry the number or bullet the editor shows, so the text says the same.
TEST(PlainTextWrite, ListItemsBeginWithTheirNumberOrBullet) {
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextListFormat numbered;
    numbered.setStyle(QTextListFormat::ListDecimal);
    cursor.insertText(QStringLiteral("uno"));
    cursor.createList(numbered);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("dos"));
    cursor.insertBlock(QTextBlockFormat());
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    cursor.createList(bullets);
    cursor.insertText(QStringLiteral("punto"));
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText(QStringLiteral("fin"));
    EXPECT_EQ(QString::fromUtf8(writePlainText(document)),
              QStringLiteral("1.\tuno\r\n2.\tdos\r\n\u2022\tpunto\r\nfin"));
}

// A list read from a file that starts at 5 (or at "iv") says so in the text too.
TEST(PlainTextWrite, NumberedItemsCountFromTheirListsFirstNumber) {
    struct Case {
        QTextListFormat::Style style;
        int start;
        const char* expected;
    };
    for (const Case& c : {Case{QTextListFormat::ListDecimal, 5, "5.\tuno\r\n6.\tdos"},
                          Case{QTextListFormat::ListLowerRoman, 4, "iv.\tuno\r\nv.\tdos"},
                          Case{QTextListFormat::ListUpperAlpha, 26, "Z.\tuno\r\nAA.\tdos"},
                          Case{QTextListFormat::ListUpperRoman, 0, "0.\tuno\r\nI.\tdos"}}) {
        SCOPED_TRACE(c.expected);
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextListFormat numbered;
        numbered.setStyle(c.style);
        numbered.setProperty(ListStart, c.start);
        cursor.insertText(QStringLiteral("uno"));
        cursor.createList(numbered);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("dos"));
        EXPECT_EQ(writePlainText(document).toStdString(), c.expected);
    }
}

// A table's rows are lines of tab-separated cells, as before tables were kept as tables: a cell
// that spans columns is one cell, one under a cell that spans rows an empty one, and a cell's own
// paragraphs lines of their own.
TEST(PlainTextWrite, TableRowsAreTabSeparatedLines) {
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextTable* table = cursor.insertTable(3, 3);
    const auto put = [table](int row, int column, const QString& text) {
        table->cellAt(row, column).firstCursorPosition().insertText(text);
    };
    put(0, 0, QStringLiteral("a"));
    put(0, 1, QStringLiteral("b"));
    put(0, 2, QStringLiteral("c"));
    put(1, 0, QStringLiteral("alta"));
    put(1, 1, QStringLiteral("ancha"));
    put(2, 2, QStringLiteral("f"));
    table->cellAt(2, 2).lastCursorPosition().insertBlock();
    table->cellAt(2, 2).lastCursorPosition().insertText(QStringLiteral("g"));
    table->mergeCells(1, 1, 1, 2);
    table->mergeCells(1, 0, 2, 1);
    QTextCursor after(&document);
    after.movePosition(QTextCursor::End);
    after.insertText(QStringLiteral("fin"));
    EXPECT_EQ(writePlainText(document).toStdString(),
              "a\tb\tc\r\nalta\tancha\r\n\t\tf\r\ng\r\nfin");
}

// A table inside a cell is lines of its own, and the outer row goes on after it: the cell after
// the inner table is still the outer row's next cell.
TEST(PlainTextWrite, TableInsideACellKeepsBothRows) {
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextTable* outer = cursor.insertTable(1, 2);
    QTextCursor inCell = outer->cellAt(0, 0).firstCursorPosition();
    inCell.insertText(QStringLiteral("a"));
    QTextTable* inner = inCell.insertTable(1, 2);
    inner->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("x"));
    inner->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("y"));
    outer->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("b"));
    QTextCursor after(&document);
    after.movePosition(QTextCursor::End);
    after.insertText(QStringLiteral("fin"));
    EXPECT_EQ(writePlainText(document).toStdString(), "a\r\nx\ty\r\n\tb\r\nfin");
}

} // namespace
} // namespace kova::platform
