// SPDX-License-Identifier: GPL-2.0-or-later
// Interop with the word processors teachers use: our RTF read by LibreOffice and pandoc keeps
// text, styles, colours, alignment, bullets and pictures; RTF they write loads here with its
// text and formats. Skipped, with a note, where a program is not installed.
#include "platform/document/document_model.h"
#include "platform/files/document_append.h"
#include "platform/interop_tools.h"
#include "platform/picture_fixtures.h"
#include "platform/rtf/rtf_codec.h"
#include "platform/sample_document.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace kova::platform {
namespace {

using test::formatAt;

using test::OdfDocument;
using test::OdfParagraph;
using test::OdfRun;

// Each test sends a document through an outside program and examines what arrives. Outgoing tests
// write a QTextDocument with writeRtf, have the program convert the file, and query the result as
// an OdfDocument or as HTML text. Incoming tests let the program make RTF out of HTML or Markdown,
// load it with readRtf and query formats, blocks and pictures. The files pass through a
// QTemporaryDir that belongs to the one test, so no state is shared. The tool lookup is a macro
// because GTEST_SKIP returns from the function it stands in, which has to be the test body.
#define KOVA_REQUIRE_TOOL(variable, name)                                                          \
    const QString variable = test::findTool(QStringLiteral(name));                                 \
    if (variable.isEmpty())                                                                        \
    GTEST_SKIP() << name " is not installed: interop with it is not checked"

// The write is tried only if the file opened, and a short write counts as failure. The QFile
// closes on return, so the outside program started next can read the file.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A missing run gives a visible marker instead of a null access, so a failed comparison tells lost
// text from a lost format. A run that lacks the property gives an empty string.
QString prop(const OdfRun* run, const char* key) {
    return run ? run->properties.value(QLatin1String(key)) : QStringLiteral("<no such text>");
}

// Any piece of the paragraph will do as `text`, since paragraphWith matches substrings and returns
// the first hit.
QString alignmentOf(const OdfDocument& odf, const char16_t* text) {
    const OdfParagraph* p = odf.paragraphWith(QString::fromUtf16(text));
    return p ? p->alignment : QStringLiteral("<no such paragraph>");
}

// The document as our RTF file `name` in `dir`, read by LibreOffice as flat ODF; empty, with
// `error` set, when either step fails.
QByteArray officeOdfOf(const QString& office, const QTemporaryDir& dir, const QString& name,
                       const QTextDocument& document, QString* error) {
    // `name` is a plain file name: the file is written under `dir`, and LibreOffice later gets the
    // same name with `dir` as its working directory.
    if (!writeFile(dir.filePath(name), writeRtf(document))) {
        *error = QStringLiteral("cannot write ") + dir.filePath(name);
        return {};
    }
    // The empty filter name leaves it to LibreOffice to detect that the input is RTF.
    return test::convertWithOffice(office, dir.path(), name, QStringLiteral("fodt"), {}, error);
}

// The search starts at the top, ignores case and stays within one paragraph, so `text` must not
// span a paragraph break. If nothing is found the block is invalid, which callers test with
// isValid().
QTextBlock blockWith(const QTextDocument& document, const QString& text) {
    const QTextCursor found = document.find(text);
    return found.isNull() ? QTextBlock() : found.block();
}

std::vector<Picture> picturesIn(const QTextDocument& document) {
    return test::picturesOf(document);
}

// The words, sizes and picture order expected here are those of buildSampleDocument, so a change
// to the sample must be matched here. Lookups take the first run or paragraph that contains the
// text, so each search text should be distinctive.
TEST(InteropLibreOffice, OurRtfKeepsFormatsAndPictures) {
    KOVA_REQUIRE_TOOL(office, "soffice");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QTextDocument document;
    test::buildSampleDocument(document);

    QString error;
    const QByteArray fodt =
        officeOdfOf(office, dir, QStringLiteral("ours.rtf"), document, &error);
    ASSERT_FALSE(fodt.isEmpty()) << error.toStdString();
    const OdfDocument odf = test::readFlatOdf(fodt);

    EXPECT_EQ(prop(odf.runWith(QStringLiteral("negrita")), "fo:font-weight"), "bold");
    EXPECT_EQ(prop(odf.runWith(QStringLiteral("cursiva")), "fo:font-style"), "italic");
    EXPECT_EQ(prop(odf.runWith(QStringLiteral("subrayado")), "style:text-underline-style"),
              "solid");
    EXPECT_EQ(prop(odf.runWith(QStringLiteral("tachado")), "style:text-line-through-style"),
              "solid");
    // This also holds when the run is missing, as the marker differs from "bold"; the font size
    // expected of the same text below fails in that case.
    EXPECT_NE(prop(odf.runWith(QStringLiteral("Simple")), "fo:font-weight"), "bold");
    // One run carries font, size and weight together, which shows that combined formats survive
    // and not just single ones.
    const OdfRun* all = odf.runWith(QStringLiteral("todo"));
    EXPECT_EQ(prop(all, "style:font-name"), "Times New Roman");
    EXPECT_EQ(prop(all, "fo:font-size"), "14pt");
    EXPECT_EQ(prop(all, "fo:font-weight"), "bold");
    EXPECT_EQ(prop(odf.runWith(QStringLiteral("Simple")), "fo:font-size"), "8pt");
    EXPECT_EQ(prop(odf.runWith(QStringLiteral("rojo")), "fo:color"), "#ff0000");
    const OdfRun* green = odf.runWith(QStringLiteral("verde oscuro"));
    EXPECT_EQ(prop(green, "fo:color"), "#008000");
    EXPECT_EQ(prop(green, "style:font-name"), "Courier New");

    // Braces and the backslash are RTF's own syntax and must be escaped by the writer, and the
    // emoji needs two UTF-16 units. Finding the whole string in one paragraph shows that none of
    // them was lost or split.
    EXPECT_TRUE(odf.paragraphWith(
        QStringLiteral("Centrado: ñÑáéíóú ü ¿¡ € “comillas” 中文 😀 {llaves} \\barra")));
    EXPECT_EQ(alignmentOf(odf, u"Centrado"), "center");
    // ODF names this side relative to the text direction, so right alignment in left-to-right text
    // reads "end" and not "right".
    EXPECT_EQ(alignmentOf(odf, u"A la derecha"), "end");
    EXPECT_EQ(alignmentOf(odf, u"Justificado"), "justify");
    const OdfParagraph* first = odf.paragraphWith(QStringLiteral("Viñeta uno"));
    const OdfParagraph* second = odf.paragraphWith(QStringLiteral("Viñeta dos"));
    // Both pointers are dereferenced next, so the test has to stop here if either paragraph is
    // missing.
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->inList);
    EXPECT_TRUE(second->inList);
    EXPECT_FALSE(odf.paragraphWith(QStringLiteral("Imágenes"))->inList);

    // Seven pictures and the picture that stands for the embedded object.
    ASSERT_EQ(odf.images.size(), 8u);
    // readFlatOdf lists images in document order, so the index picks the picture. Equal bytes show
    // that PNG and JPEG data passed through both programs without being encoded again.
    EXPECT_EQ(odf.images[0].bytes, test::readPictureFixture("tiny.png"));
    EXPECT_EQ(odf.images[1].bytes, test::readPictureFixture("tiny.jpg"));
    // For these two only the size is compared: 100 pixels at 96 per inch are about 1.042 inches,
    // and 50 are about 0.521. The tolerance of 0.01 inch is just under one pixel. The trace adds
    // the index to a failure message.
    for (int metafile : {4, 5}) {
        SCOPED_TRACE(metafile);
        EXPECT_NEAR(odf.images[metafile].widthInches, 100 / 96.0, 0.01);
        EXPECT_NEAR(odf.images[metafile].heightInches, 50 / 96.0, 0.01);
    }
    EXPECT_NEAR(odf.images[6].widthInches, 50 / 96.0, 0.01);
    EXPECT_NEAR(odf.images[7].widthInches, 64 / 96.0, 0.01);
    EXPECT_NEAR(odf.images[7].heightInches, 48 / 96.0, 0.01);
}

// The signs of row operations and of Cramer's determinants reach LibreOffice, and come back in
// the RTF it writes.
TEST(InteropLibreOffice, ReportSignsGoThereAndBack) {
    KOVA_REQUIRE_TOOL(office, "soffice");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList lines{QStringLiteral("F2 \u2192 F2 \u2212 1/2\u00b7F1"),
                            QStringLiteral("F1 \u2194 F3"), QStringLiteral("\u0394x ="),
                            QStringLiteral("-1/3")};
    QTextDocument document;
    appendLines(document, lines);

    QString error;
    const QByteArray fodt =
        officeOdfOf(office, dir, QStringLiteral("pasos.rtf"), document, &error);
    ASSERT_FALSE(fodt.isEmpty()) << error.toStdString();
    const OdfDocument odf = test::readFlatOdf(fodt);
    for (const QString& line : lines)
        EXPECT_TRUE(odf.paragraphWith(line)) << line.toStdString();

    // The input is the file that officeOdfOf wrote above. The result has the same name, pasos.rtf,
    // but lands in the out directory, so it does not replace its source.
    const QByteArray theirs = test::convertWithOffice(
        office, dir.path(), QStringLiteral("pasos.rtf"), QStringLiteral("rtf"), {}, &error);
    ASSERT_FALSE(theirs.isEmpty()) << error.toStdString();
    QTextDocument back;
    ASSERT_TRUE(readRtf(theirs, back));
    // toPlainText separates paragraphs with '\n', so one comparison covers the characters, the
    // order and the paragraph breaks. Trimming forgives empty paragraphs at either end, but not
    // one in the middle.
    EXPECT_EQ(back.toPlainText().trimmed(), lines.join('\n'));
}

TEST(InteropLibreOffice, TheirRtfLoadsWithItsFormats) {
    KOVA_REQUIRE_TOOL(office, "soffice");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray png = test::readPictureFixture("tiny.png");
    // The hex escapes are the UTF-8 bytes of ñ, € and the curly quotes, matching the charset
    // declared in the head. An escape runs on through any hex digit, so the character after each
    // one must not be such a digit. The picture is embedded as a data URL, so the page needs no
    // second file.
    const QByteArray html =
        "<html><head><meta charset=\"utf-8\"></head><body>"
        "<p><b>negrita</b> <i>cursiva</i> <u>subrayado</u> <s>tachado</s> "
        "<font color=\"#ff0000\">rojo</font> normal</p>"
        "<p align=\"center\">Centrado \xc3\xb1 \xe2\x82\xac \xe2\x80\x9cx\xe2\x80\x9d</p>"
        "<p align=\"right\">Derecha</p><ul><li>Uno</li><li>Dos</li></ul>"
        "<p>Foto <img src=\"data:image/png;base64," +
        png.toBase64() + "\" width=\"50\" height=\"30\"></p></body></html>";
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("theirs.html")), html));
    QString error;
    // The named import filter makes LibreOffice load the page as a Writer document, the kind it
    // can save as RTF.
    const QByteArray rtf =
        test::convertWithOffice(office, dir.path(), QStringLiteral("theirs.html"),
                                QStringLiteral("rtf"), QStringLiteral("HTML (StarWriter)"), &error);
    ASSERT_FALSE(rtf.isEmpty()) << error.toStdString();

    QTextDocument document;
    ASSERT_TRUE(readRtf(rtf, document, &error)) << error.toStdString();
    EXPECT_TRUE(formatAt(document, QStringLiteral("negrita")).fontWeight() >= QFont::Bold);
    // This word follows the formatted ones in the same paragraph, so it catches a format that is
    // not ended where it should be.
    EXPECT_FALSE(formatAt(document, QStringLiteral("normal")).fontWeight() >= QFont::Bold);
    EXPECT_TRUE(formatAt(document, QStringLiteral("cursiva")).fontItalic());
    EXPECT_TRUE(formatAt(document, QStringLiteral("subrayado")).fontUnderline());
    EXPECT_TRUE(formatAt(document, QStringLiteral("tachado")).fontStrikeOut());
    EXPECT_EQ(formatAt(document, QStringLiteral("rojo")).foreground().color(), QColor(Qt::red));
    // Uncoloured text may load with no brush at all or with an explicit one; only red, carried
    // over from the word before, is an error.
    EXPECT_FALSE(
        formatAt(document, QStringLiteral("normal")).hasProperty(QTextFormat::ForegroundBrush) &&
        formatAt(document, QStringLiteral("normal")).foreground().color() == QColor(Qt::red));
    const QTextBlock centred = blockWith(document, QStringLiteral("Centrado ñ € “x”"));
    ASSERT_TRUE(centred.isValid()) << document.toPlainText().toStdString();
    // Alignment is a set of flags that can include a vertical part, so the bit is masked out
    // instead of comparing the whole value.
    EXPECT_TRUE(centred.blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(blockWith(document, QStringLiteral("Derecha")).blockFormat().alignment() &
                Qt::AlignRight);
    for (const char* item : {"Uno", "Dos"}) {
        const QTextBlock block = blockWith(document, QString::fromLatin1(item));
        ASSERT_TRUE(block.isValid()) << item;
        EXPECT_NE(block.textList(), nullptr) << item << " is no bullet";
        // RTF can hold the bullet as literal text beside the list definition, for readers without
        // list support. Comparing the whole paragraph shows that this text was not loaded as
        // content.
        EXPECT_EQ(block.text(), QString::fromLatin1(item)) << "bullet text in the paragraph";
    }
    const std::vector<Picture> pictures = picturesIn(document);
    ASSERT_EQ(pictures.size(), 1u);
    // The picture has 5 by 3 pixels but the page shows it at 50 by 30, so pixel size and display
    // size have to be kept apart. The display size may be off by one, which leaves room for
    // rounding between units.
    EXPECT_EQ(decodePicture(pictures[0].bytes, pictures[0].kind).size(), QSize(5, 3));
    EXPECT_NEAR(pictures[0].displaySize.width(), 50, 1);
    EXPECT_NEAR(pictures[0].displaySize.height(), 30, 1);
}

TEST(InteropPandoc, OurRtfKeepsTextStylesAndPictures) {
    KOVA_REQUIRE_TOOL(pandoc, "pandoc");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QTextDocument document;
    test::buildSampleDocument(document);
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("ours.rtf")), writeRtf(document)));
    // The file names are relative and resolve in the temporary directory, which runTool makes the
    // working directory.
    const std::optional<QString> failed = test::runTool(
        pandoc,
        {QStringLiteral("-f"), QStringLiteral("rtf"), QStringLiteral("-t"), QStringLiteral("html"),
         QStringLiteral("-o"), QStringLiteral("ours.html"), QStringLiteral("ours.rtf")},
        dir.path());
    ASSERT_FALSE(failed) << failed->toStdString();
    QFile out(dir.filePath(QStringLiteral("ours.html")));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // pandoc breaks lines inside runs; one space stands for any run of blanks.
    const QString html = QString::fromUtf8(out.readAll()).simplified();
    // The blank before each closing tag belongs to the styled run, so it is expected inside the
    // tag. The last entry checks a line break within a paragraph.
    for (const char* expected :
         {"<strong>negrita </strong>", "<em>cursiva </em>", "<u>subrayado </u>",
          "<del>tachado </del>", "A la derecha", "Viñeta uno", "Viñeta dos", "tab dentro<br />"}) {
        EXPECT_TRUE(html.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                                << html.toStdString();
    }
    // pandoc's reader splits characters beyond the BMP; up to them the text is whole.
    EXPECT_TRUE(html.contains(QStringLiteral("Centrado: ñÑáéíóú ü ¿¡ € “comillas” 中文")));
    // pandoc has no WMF reader: the other five pictures and the object's picture remain.
    EXPECT_GE(html.count(QStringLiteral("<img")), 7) << html.toStdString();
}

TEST(InteropPandoc, TheirRtfLoadsWithItsFormats) {
    KOVA_REQUIRE_TOOL(pandoc, "pandoc");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray png = test::readPictureFixture("tiny.png");
    // The Markdown names the picture by a relative path, so it has to lie in the directory where
    // pandoc runs.
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("tiny.png")), png));
    // The blank line before the first item is needed: without it pandoc reads the dashes as more
    // text of the paragraph above.
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("theirs.md")),
                          "**negrita** *cursiva* ~~tachado~~ normal \xc3\xb1 \xe2\x82\xac\n\n"
                          "- Uno\n- Dos\n\nFoto ![](tiny.png)\n"));
    // With -s pandoc writes a complete RTF file including its header; without it the output is
    // only a fragment of the body.
    const std::optional<QString> failed =
        test::runTool(pandoc,
                      {QStringLiteral("-s"), QStringLiteral("-f"), QStringLiteral("markdown"),
                       QStringLiteral("-t"), QStringLiteral("rtf"), QStringLiteral("-o"),
                       QStringLiteral("theirs.rtf"), QStringLiteral("theirs.md")},
                      dir.path());
    ASSERT_FALSE(failed) << failed->toStdString();
    QFile rtf(dir.filePath(QStringLiteral("theirs.rtf")));
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));

    QTextDocument document;
    QString error;
    ASSERT_TRUE(readRtf(rtf.readAll(), document, &error)) << error.toStdString();
    EXPECT_TRUE(formatAt(document, QStringLiteral("negrita")).fontWeight() >= QFont::Bold);
    EXPECT_TRUE(formatAt(document, QStringLiteral("cursiva")).fontItalic());
    EXPECT_TRUE(formatAt(document, QStringLiteral("tachado")).fontStrikeOut());
    EXPECT_FALSE(formatAt(document, QStringLiteral("normal")).fontItalic());
    // The phrase crosses no paragraph break, so this checks in one step that both characters were
    // decoded and stayed beside their word.
    EXPECT_TRUE(blockWith(document, QStringLiteral("normal ñ €")).isValid())
        << document.toPlainText().toStdString();
    // Only the presence of the items is checked here; nothing is asked about list membership.
    EXPECT_TRUE(blockWith(document, QStringLiteral("Uno")).isValid());
    EXPECT_TRUE(blockWith(document, QStringLiteral("Dos")).isValid());
    const std::vector<Picture> pictures = picturesIn(document);
    ASSERT_EQ(pictures.size(), 1u);
    // The PNG goes into the RTF as it is, so the bytes that come back can be compared with the
    // fixture itself.
    EXPECT_EQ(pictures[0].bytes, png);
}

} // namespace
} // namespace kova::platform
