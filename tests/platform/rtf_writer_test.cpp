// SPDX-License-Identifier: GPL-2.0-or-later
// What the RTF writer puts in the file: the words other readers rely on, escaping, the code-page
// fallback, pictures with their own bytes and the embedded-object group.
#include "platform/document/document_model.h"
#include "platform/picture_fixtures.h"
#include "platform/rtf/rtf_codec.h"

#include "support/case_name.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>
#include <QUrl>
#include <gtest/gtest.h>

#include <functional>

namespace kova::platform {
namespace {

using test::readPictureFixture;

// Builds small documents through a QTextCursor, writes them with writeRtf and looks for exact
// pieces of RTF in the bytes; only the foreign-image test also reads its file back. Most cases are
// rows of writerCases: a function fills the document, and lists name what must and must not
// appear. Runs start from this plain format, Arial 8, which is also the default font of the
// table's documents, so that a change of one property shows up alone. Paragraph marks, line
// length, control characters and images without bytes of their own have separate tests.
QTextCharFormat plain() {
    QTextCharFormat format;
    format.setFontFamilies({QStringLiteral("Arial")});
    format.setFontPointSize(8);
    return format;
}

struct WriterCase {
    const char* name;
    // Gets a cursor at the start of an empty document and leaves the content in it.
    std::function<void(QTextCursor&)> build;
    // Each entry is searched for on its own and the order of entries isn't checked. Where order
    // matters, as between a word and its text, it has to be within one string.
    std::vector<const char*> present; // substrings of the output
    std::vector<const char*> absent;
};

// Keeps GoogleTest's messages to the case's name; the function member has no useful printed form.
std::ostream& operator<<(std::ostream& os, const WriterCase& c) {
    return os << c.name;
}

class RtfWriterOutput : public ::testing::TestWithParam<WriterCase> {};

TEST_P(RtfWriterOutput, HoldsTheExpectedWords) {
    QTextDocument document;
    // Same family and size as plain(), so plain text brings no second font into the font table.
    document.setDefaultFont(QFont(QStringLiteral("Arial"), 8));
    QTextCursor cursor(&document);
    GetParam().build(cursor);
    const QByteArray rtf = writeRtf(document);
    // Fatal: if the header is wrong, the searches below say little. \ansicpg1252 also fixes the
    // code page of the \'xx fallbacks the cases expect.
    ASSERT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0")) << rtf.left(60).constData();
    for (const char* word : GetParam().present)
        EXPECT_TRUE(rtf.contains(word)) << "missing " << word << " in\n" << rtf.constData();
    for (const char* word : GetParam().absent)
        EXPECT_FALSE(rtf.contains(word)) << "unexpected " << word << " in\n" << rtf.constData();
}

// Starts from plain() and changes only what the caller sets, so a case can expect just the words
// for that property.
QTextCharFormat with(const std::function<void(QTextCharFormat&)>& change) {
    QTextCharFormat format = plain();
    change(format);
    return format;
}

void alignedCentre(QTextCursor& c) {
    QTextBlockFormat block;
    block.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(block);
    c.insertText(QStringLiteral("medio"), plain());
}

void bulleted(QTextCursor& c) {
    QTextBlockFormat block;
    block.setLeftMargin(20); // 300 twips
    c.setBlockFormat(block);
    QTextListFormat list;
    list.setStyle(QTextListFormat::ListDisc);
    c.createList(list);
    c.insertText(QStringLiteral("punto"), plain());
}

// Pixels are written as 15 twips each: 30 gives \li450, -10 gives \fi-150 and 4 gives \ri60.
void indented(QTextCursor& c) {
    QTextBlockFormat block;
    block.setLeftMargin(30);
    block.setTextIndent(-10);
    block.setRightMargin(4);
    c.setBlockFormat(block);
    c.insertText(QStringLiteral("sangría"), plain());
}

// An empty link makes an embedded object with bytes; any other link makes a linked object, which
// carries none.
void objectOf(QTextCursor& c, const QString& link) {
    EmbeddedObject object;
    object.typeName = QStringLiteral("Documento PDF");
    object.fileName = QStringLiteral("año.pdf");
    object.linkPath = link;
    if (link.isEmpty())
        object.bytes = QByteArray("%PDF-1.4 \x01\xff", 11);
    object.displaySize = QSizeF(32, 32);
    insertEmbeddedObject(c, object);
}

// The picture is shown at 20 by 10 pixels, so the cases expect \picwgoal300 and \pichgoal150
// whatever the image's own size. A failed assertion here leaves only this helper, and the test
// goes on to write the document.
void picture(QTextCursor& c, const char* file, PictureKind kind) {
    ASSERT_TRUE(insertPicture(c, Picture{readPictureFixture(file), kind, {20, 10}}));
}

// The strings are held as plain pointers, which works because each one is a literal that lives as
// long as the program.
std::vector<WriterCase> writerCases() {
    return {
        {"BoldThenNotBold",
         [](QTextCursor& c) {
             c.insertText(QStringLiteral("a "), plain());
             c.insertText(QStringLiteral("b"), with([](auto& f) { f.setFontWeight(QFont::Bold); }));
             // The text begins with a space of its own, so \b0 is followed by two: the first ends
             // the control word and the second is text.
             c.insertText(QStringLiteral(" c"), plain());
         },
         {"\\b b\\b0  c"},
         {}},
        {"ItalicUnderlineStrike",
         [](QTextCursor& c) {
             c.insertText(QStringLiteral("x"), with([](auto& f) {
                              f.setFontItalic(true);
                              f.setFontUnderline(true);
                              f.setFontStrikeOut(true);
                          }));
             // The plain run has to switch off each property by its own word, or y would inherit
             // all three from x.
             c.insertText(QStringLiteral("y"), plain());
         },
         {"\\i", "\\ul", "\\strike", "\\i0", "\\ulnone", "\\strike0"},
         {}},
        {"RaisedLoweredAndBackToTheBaseline",
         [](QTextCursor& c) {
             c.insertText(QStringLiteral("x"), plain());
             c.insertText(QStringLiteral("2"), with([](auto& f) {
                              f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
                          }));
             c.insertText(QStringLiteral("i"), with([](auto& f) {
                              f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
                          }));
             // A quarter of 8 points: 2 points, 4 half-points.
             c.insertText(QStringLiteral("3"), with([](auto& f) { f.setBaselineOffset(25); }));
             c.insertText(QStringLiteral("0"), with([](auto& f) { f.setBaselineOffset(-25); }));
             c.insertText(QStringLiteral("y"), plain());
         },
         {"x\\super 2\\sub i\\nosupersub\\up4 3\\dn4 0\\up0 y"},
         {}},
        {"AllCapitalsThenSmallCapitalsThenNeither",
         [](QTextCursor& c) {
             c.insertText(QStringLiteral("a"),
                          with([](auto& f) { f.setFontCapitalization(QFont::AllUppercase); }));
             // All capitals must be turned off before small capitals start; the two are separate
             // switches in RTF.
             c.insertText(QStringLiteral("b"),
                          with([](auto& f) { f.setFontCapitalization(QFont::SmallCaps); }));
             c.insertText(QStringLiteral("c"), plain());
         },
         {"\\caps a\\caps0\\scaps b\\scaps0 c"},
         {}},
        // Stops are counted from where the first line starts (20 - 10 px in: 150 twips).
        {"TabStopsWithTheirKindsAndLeaders",
         [](QTextCursor& c) {
             QTextBlockFormat block;
             block.setLeftMargin(20);
             block.setTextIndent(-10);
             // With the 150 twips of offset added, the stop at 100 pixels is 1500 + 150 = 1650,
             // and the others follow as 3150, 4650 and 6150.
             block.setTabPositions({QTextOption::Tab(100, QTextOption::LeftTab),
                                    QTextOption::Tab(200, QTextOption::RightTab),
                                    QTextOption::Tab(300, QTextOption::CenterTab),
                                    QTextOption::Tab(400, QTextOption::DelimiterTab, u'.')});
             // One character per stop, in the same order: dot, hyphen, underscore, and a space for
             // the stop without a leader, which gets no \tl word.
             block.setProperty(TabLeaders, QStringLiteral(".-_ "));
             c.setBlockFormat(block);
             c.insertText(QStringLiteral("a\tb"), plain());
         },
         {"\\tldot\\tx1650\\tlhyph\\tqr\\tx3150\\tlul\\tqc\\tx4650\\tqdec\\tx6150"},
         {}},
        {"FourteenPointsIsFs28",
         [](QTextCursor& c) {
             // \fs counts half-points, so 14 points are written as 28.
             c.insertText(QStringLiteral("x"), with([](auto& f) { f.setFontPointSize(14); }));
         },
         {"\\fs28"},
         {}},
        {"FontTableNamesEachFamilyOnce",
         [](QTextCursor& c) {
             c.insertText(QStringLiteral("a"), plain());
             c.insertText(QStringLiteral("b"), with([](auto& f) {
                              f.setFontFamilies({QStringLiteral("Times New Roman")});
                          }));
             // Going back to the first family must reuse \f0; a third table entry would mean the
             // family was added twice.
             c.insertText(QStringLiteral("c"), plain());
         },
         {"{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 Times New Roman;}", "\\f1", "\\f0"},
         {"{\\f2"}},
        {"ExplicitColourThenAutomatic",
         [](QTextCursor& c) {
             c.insertText(QStringLiteral("r"),
                          with([](auto& f) { f.setForeground(QColor(200, 10, 0)); }));
             // No foreground is set here, so the text returns to colour 0, the empty first entry
             // of the table. That is why the first explicit colour is number 1.
             c.insertText(QStringLiteral("a"), plain());
         },
         {"{\\colortbl;\\red200\\green10\\blue0;}", "\\cf1 r\\cf0 a"},
         {}},
        {"CentredParagraph", alignedCentre, {"\\pard", "\\qc"}, {}},
        {"BulletWithHangingIndent",
         bulleted,
         {"{\\pntext\\f1\\'b7\\tab}", "{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}",
          "\\fi-300\\li300", "\\fcharset2 Symbol;"},
         {"\\listtable", "\\ls"}},
        {"Indents", indented, {"\\fi-150", "\\li450", "\\ri60"}, {"\\pntext"}},
        {"NumberedFromTheListsFirstNumber",
         [](QTextCursor& c) {
             QTextListFormat list;
             list.setStyle(QTextListFormat::ListLowerRoman);
             // Both list forms must start at 4: the older \pn words with \pnstart4 and the list
             // table with \levelstartat4. The spelled-out numbers start there too, so iv. and v.
             // are expected and i. and ii. must be absent.
             list.setProperty(ListStart, 4);
             c.createList(list);
             c.insertText(QStringLiteral("cuarto"), plain());
             // The new block takes over the current block's format, list included, so it becomes
             // the second item.
             c.insertBlock();
             c.insertText(QStringLiteral("quinto"), plain());
         },
         {"{\\pntext iv.\\tab}", "{\\pntext v.\\tab}", "\\pnlcrm\\pnstart4",
          "{\\listlevel\\levelnfc2\\levelstartat4\\levelfollow0{\\leveltext\\'02\\'00.;}"
          "{\\levelnumbers\\'01;}",
          "{\\listoverride\\listid1\\listoverridecount0\\ls1}", "}}\\ls1\\ilvl0\\fi"},
         {"{\\pntext i.\\tab}", "{\\pntext ii."}},
        // A list indented under another is a level of its own; text at the margin ends them.
        {"NestedListsAreLevels",
         [](QTextCursor& c) {
             const auto at = [](qreal margin) {
                 QTextBlockFormat format;
                 format.setLeftMargin(margin);
                 return format;
             };
             const auto numbered = [](QTextListFormat::Style style) {
                 QTextListFormat format;
                 format.setStyle(style);
                 return format;
             };
             // Margins decide the levels: 40 pixels is level 0 with \li600, and 80 is level 1 with
             // \li1200. Each Qt list has its own \ls number, three in all, so \ls4 must not
             // appear.
             c.setBlockFormat(at(40));
             QTextList* outer = c.createList(numbered(QTextListFormat::ListDecimal));
             c.insertText(QStringLiteral("uno"), plain());
             c.insertBlock(at(80));
             c.createList(numbered(QTextListFormat::ListLowerAlpha));
             c.insertText(QStringLiteral("uno a"), plain());
             c.insertBlock(at(40));
             // A block inserted with a fresh format belongs to no list, so it is added to the
             // outer one by hand. It must then be numbered 2, carrying on after the nested item.
             outer->add(c.block());
             c.insertText(QStringLiteral("dos"), plain());
             // This paragraph at the margin separates the lists, so the one after it starts again
             // at level 0 as \ls3.
             c.insertBlock(at(0));
             c.insertText(QStringLiteral("texto"), plain());
             c.insertBlock(at(40));
             c.createList(numbered(QTextListFormat::ListDecimal));
             c.insertText(QStringLiteral("otra"), plain());
         },
         {"\\ls1\\ilvl0\\fi-600\\li600\\ql\\f0\\fs16 uno\\par",
          "\\ls2\\ilvl1\\fi-1200\\li1200\\ql uno a\\par", "\\ls1\\ilvl0\\fi-600\\li600\\ql dos",
          "\\ls3\\ilvl0\\fi-600\\li600\\ql otra", "{\\pntext 2.\\tab}", "{\\pntext a.\\tab}",
          "\\levelnfc4\\levelstartat1\\levelfollow0{\\leveltext\\'02\\'01.;}"},
         {"\\ls4"}},
        {"EscapedBracesAndBackslash",
         [](QTextCursor& c) { c.insertText(QStringLiteral("a\\b{c}"), plain()); },
         {"a\\\\b\\{c\\}"},
         {}},
        {"TabAndLineBreak",
         [](QTextCursor& c) {
             // U+2028 breaks the line without ending the paragraph, so it is expected as \line and
             // not as \par.
             c.insertText(QStringLiteral("a\tb") + QChar(QChar::LineSeparator) +
                              QStringLiteral("c"),
                          plain());
         },
         {"a\\tab b\\line c"},
         {}},
        {"NonAsciiWithCodePageFallback",
         [](QTextCursor& c) { c.insertText(QStringLiteral("ñ€中"), plain()); },
         {"\\u241\\'f1\\u8364\\'80\\u20013?"},
         {}},
        {"SurrogatePairAsTwoSignedUnits",
         [](QTextCursor& c) { c.insertText(QStringLiteral("😀"), plain()); },
         {"\\u-10179?\\u-8704?"},
         {}},
        {"PngWithItsBytes",
         [](QTextCursor& c) { picture(c, "tiny.png", PictureKind::Png); },
         {"{\\pict\\pngblip\\picw5\\pich3\\picwgoal300\\pichgoal150", "89504e470d0a1a0a"},
         {}},
        {"JpegWithItsBytes",
         [](QTextCursor& c) { picture(c, "tiny.jpg", PictureKind::Jpeg); },
         {"\\jpegblip\\picw16\\pich8", "ffd8ffdb"},
         {"\\pngblip"}},
        {"BitmapAsPngBesideItsOwnBytes",
         [](QTextCursor& c) { picture(c, "tiny.bmp", PictureKind::Bitmap); },
         {"\\pngblip\\picw3\\pich2", "{\\*\\kovaoriginal", "424d", "89504e47"},
         {}},
        {"IconAsPngBesideItsOwnBytes",
         [](QTextCursor& c) { picture(c, "tiny.ico", PictureKind::Icon); },
         {"\\pngblip\\picw8\\pich8", "{\\*\\kovaoriginal", "00000100"},
         {}},
        {"EmfWithFrameInHundredthsOfMillimetre",
         [](QTextCursor& c) { picture(c, "rect.emf", PictureKind::Emf); },
         {"\\emfblip\\picw2646\\pich1323\\picwgoal300\\pichgoal150", "01000000580000"},
         {}},
        {"WmfWithFrameInHundredthsOfMillimetre",
         [](QTextCursor& c) { picture(c, "rect.wmf", PictureKind::Wmf); },
         {"\\wmetafile8\\picw2645\\pich1322", "d7cdc69a"},
         {}},
        {"EmbeddedObjectGroup",
         [](QTextCursor& c) { objectOf(c, {}); },
         {"{\\object\\objemb\\objw480\\objh480{\\*\\objclass Documento PDF}{\\*\\kovaobject"
          "{\\*\\kovafile a\\u241\\'f1o.pdf}{\\*\\kovalink}\\kovaicon1{\\*\\kovadata ",
          "255044462d312e342001ff}}{\\result{\\pict\\pngblip\\picwgoal480\\pichgoal480 "},
         {"\\objlink"}},
        {"LinkedObjectHasNoData",
         [](QTextCursor& c) { objectOf(c, QStringLiteral("/tmp/a.pdf")); },
         {"{\\object\\objlink", "{\\*\\kovalink /tmp/a.pdf}"},
         {"\\kovadata"}},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, RtfWriterOutput, ::testing::ValuesIn(writerCases()),
                         kova::test::CaseName());

// N paragraphs are written with N - 1 paragraph marks, so an empty last paragraph survives.
struct ParagraphCase {
    const char* name;
    const char* text;
    // Paragraph marks expected, one fewer than the document's blocks.
    int marks;
};

// Shows the case's name in GoogleTest's messages.
std::ostream& operator<<(std::ostream& os, const ParagraphCase& c) {
    return os << c.name;
}

class RtfWriterParagraphs : public ::testing::TestWithParam<ParagraphCase> {};

TEST_P(RtfWriterParagraphs, OneMarkBetweenParagraphs) {
    QTextDocument document;
    document.setPlainText(QString::fromUtf8(GetParam().text));
    const QByteArray rtf = writeRtf(document);
    // The line end belongs to the search: \par alone would also match the start of every \pard.
    EXPECT_EQ(rtf.count("\\par\r\n"), GetParam().marks) << rtf.constData();
    // Every paragraph opens with its own \pard, so there is one more of them than there are marks.
    EXPECT_EQ(rtf.count("\\pard"), GetParam().marks + 1);
}

// setPlainText turns each newline into a new block: "a\nb\nc\n" has four, the last one empty,
// which gives three marks and four \pard. Even the empty text has one block.
INSTANTIATE_TEST_SUITE_P(Texts, RtfWriterParagraphs,
                         ::testing::Values(ParagraphCase{"Empty", "", 0},
                                           ParagraphCase{"OneLine", "abc", 0},
                                           ParagraphCase{"LineAndEmptyLast", "abc\n", 1},
                                           ParagraphCase{"ThreeLinesEmptyLast", "a\nb\nc\n", 3},
                                           ParagraphCase{"TwoEmpty", "\n", 1}),
                         kova::test::CaseName());

TEST(RtfWriterHex, LinesStayShort) {
    QTextDocument document;
    QTextCursor cursor(&document);
    ASSERT_TRUE(
        insertPicture(cursor, Picture{readPictureFixture("rect.emf"), PictureKind::Emf, {}}));
    const QByteArray rtf = writeRtf(document);
    // Splitting at \n leaves the \r of each line in place, so it counts towards the 200.
    for (const QByteArray& line : rtf.split('\n'))
        EXPECT_LE(line.size(), 200) << line.left(80).constData();
}

// Control characters never reach the file raw, where readers would drop them.
TEST(RtfWriterText, ControlCharactersAreEscaped) {
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("a") + QChar(0x01) + QChar(0x1F) + QStringLiteral("b"));
    const QByteArray rtf = writeRtf(document);
    EXPECT_TRUE(rtf.contains("a\\u1\\'01\\u31\\'1fb")) << rtf.constData();
    EXPECT_FALSE(rtf.contains('\x01'));
}

} // namespace
} // namespace kova::platform

namespace kova::platform {
namespace {

// An image the document holds without bytes of its own (pasted from a web page) is saved as
// PNG from the document's resource, and loads back as a picture of the same pixels.
TEST(RtfWriterForeignImage, SavedAsPngOfItsResource) {
    QTextDocument document;
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 200, 30));
    const QString name = QStringLiteral("http://example.invalid/pegada.png");
    // Registered under the same name that the image format uses below; that name is all that ties
    // the two together.
    document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextCursor cursor(&document);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(8);
    format.setHeight(4);
    cursor.insertImage(format);

    // \picw and \pich are the image's own 4 by 2 pixels. The goal is the display size in twips: 8
    // × 15 = 120 and 4 × 15 = 60.
    const QByteArray rtf = writeRtf(document);
    EXPECT_TRUE(rtf.contains("{\\pict\\pngblip\\picw4\\pich2\\picwgoal120\\pichgoal60"))
        << rtf.constData();
    QTextDocument back;
    ASSERT_TRUE(readRtf(rtf, back));
    cursor = QTextCursor(&back);
    // charFormat looks at the character before the cursor, so position 1 reaches the image, which
    // is the document's first character.
    cursor.setPosition(1);
    const std::optional<Picture> picture = pictureFromFormat(cursor.charFormat());
    ASSERT_TRUE(picture.has_value());
    // QImage compares formats as well as pixels, and a decoded PNG may use another format than the
    // original, so it is converted first.
    EXPECT_EQ(decodePicture(picture->bytes, picture->kind).convertToFormat(QImage::Format_ARGB32),
              image);
    EXPECT_EQ(picture->displaySize, QSizeF(8, 4));
}

} // namespace
} // namespace kova::platform
