// SPDX-License-Identifier: GPL-2.0-or-later
// The clipboard with LibreOffice Writer, whose window is not needed: a copy here is converted
// by LibreOffice from the RTF the copy offers (the form Writer takes first), and RTF that
// LibreOffice wrote is offered to a paste here under the names Writer offers it on the desktop
// clipboard. Bold, colour and a picture must survive both ways. Skipped, with a note, where
// LibreOffice is not installed.
#include "platform/document/document_model.h"
#include "platform/interop_tools.h"
#include "platform/picture_fixtures.h"
#include "platform/richedit/rich_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace kova::platform {
namespace {

using test::formatAt;

// Declares `variable` in the caller's scope and leaves the test when it is empty. GTEST_SKIP()
// returns from the function it stands in, so this goes directly in a test's body, as a statement
// of its own and not under an unbraced `if`.
#define KOVA_REQUIRE_OFFICE(variable)                                                              \
    const QString variable = test::findTool(QStringLiteral("soffice"));                            \
    if (variable.isEmpty())                                                                        \
    GTEST_SKIP() << "LibreOffice (soffice) is not installed: the clipboard with it is not checked"

// False when the file cannot be opened or fewer bytes than given were accepted. The file is closed
// on return, so LibreOffice can read it straight away.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

TEST(ClipboardWithLibreOffice, CopiedHerePastesThereWithBoldColourAndPicture) {
    KOVA_REQUIRE_OFFICE(office);
    RichEdit edit;
    QTextCursor cursor(edit.document());
    cursor.insertText(QStringLiteral("Det A = "));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("negrita"), bold);
    // A cursor goes on with the format of the text before it, so the space gets an explicit empty
    // format; without it the bold would spread past "negrita". The space after the red word
    // follows the same rule.
    cursor.insertText(QStringLiteral(" "), QTextCharFormat());
    QTextCharFormat red;
    red.setForeground(QColor(255, 0, 0));
    cursor.insertText(QStringLiteral("rojo"), red);
    cursor.insertText(QStringLiteral(" "), QTextCharFormat());
    ASSERT_TRUE(
        insertPicture(cursor, Picture{test::readPictureFixture("tiny.png"), PictureKind::Png, {}}));
    edit.selectAll();
    // From here on the test sees only what the copy left on the clipboard, not the document.
    edit.copy();

    // The clipboard owns this object, so it is neither deleted here nor kept beyond the next
    // change of the clipboard.
    const QMimeData* offered = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(offered && offered->hasFormat(QStringLiteral("text/rtf")));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("copiado.rtf")),
                          offered->data(QStringLiteral("text/rtf"))));
    QString error;
    // An empty result means that the conversion failed, and `error` then holds the reason. Flat
    // ODF is a single XML file, so text, styles and pictures can be read without unpacking an
    // archive.
    const QByteArray fodt = test::convertWithOffice(
        office, dir.path(), QStringLiteral("copiado.rtf"), QStringLiteral("fodt"), {}, &error);
    ASSERT_FALSE(fodt.isEmpty()) << error.toStdString();
    const test::OdfDocument odf = test::readFlatOdf(fodt);
    const test::OdfRun* strong = odf.runWith(QStringLiteral("negrita"));
    const test::OdfRun* coloured = odf.runWith(QStringLiteral("rojo"));
    // Both pointers are null when no run holds the word, so this has to stop the test before they
    // are used.
    ASSERT_TRUE(strong && coloured);
    EXPECT_EQ(strong->properties.value(QStringLiteral("fo:font-weight")), "bold");
    // The colour set above as QColor(255, 0, 0) comes back in ODF's notation, two hex digits for
    // each channel.
    EXPECT_EQ(coloured->properties.value(QStringLiteral("fo:color")), "#ff0000");
    // An ASSERT, since the next line reads the first element.
    ASSERT_EQ(odf.images.size(), 1u);
    // The picture must come back byte for byte: its PNG data passes through the RTF and
    // LibreOffice without being encoded again.
    EXPECT_EQ(odf.images[0].bytes, test::readPictureFixture("tiny.png"));
}

// A Writer document with bold, red text and a picture, written by hand as flat ODF.
QByteArray writerSource(const QByteArray& png) {
    // The literal opens right at the XML declaration, which must be the first thing in the file.
    // The picture is spliced in as base64 between the two halves. The spaces stand outside the
    // styled spans, so the line reads "De Writer negrita azul", and the "as-char" anchor keeps the
    // picture in that line like a letter.
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:xlink="http://www.w3.org/1999/xlink" office:version="1.2"
 office:mimetype="application/vnd.oasis.opendocument.text">
 <office:automatic-styles>
  <style:style style:name="T1" style:family="text"><style:text-properties fo:font-weight="bold"/></style:style>
  <style:style style:name="T2" style:family="text"><style:text-properties fo:color="#0000ff"/></style:style>
 </office:automatic-styles>
 <office:body><office:text>
  <text:p>De Writer <text:span text:style-name="T1">negrita</text:span> <text:span text:style-name="T2">azul</text:span> <draw:frame draw:name="Imagen1" text:anchor-type="as-char" svg:width="0.5in" svg:height="0.5in"><draw:image><office:binary-data>)") +
           png.toBase64() + QByteArray(R"(</office:binary-data></draw:image></draw:frame></text:p>
 </office:text></office:body>
</office:document>
)");
}

// The other direction: LibreOffice turns the ODF source into RTF, and that RTF is pasted. The
// coloured word is blue here and red in the copy test.
TEST(ClipboardWithLibreOffice, CopiedTherePastesHereWithBoldColourAndPicture) {
    KOVA_REQUIRE_OFFICE(office);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray png = test::readPictureFixture("tiny.png");
    ASSERT_TRUE(writeFile(dir.filePath(QStringLiteral("writer.fodt")), writerSource(png)));
    QString error;
    const QByteArray rtf = test::convertWithOffice(
        office, dir.path(), QStringLiteral("writer.fodt"), QStringLiteral("rtf"), {}, &error);
    ASSERT_FALSE(rtf.isEmpty()) << error.toStdString();

    // Writer's selection on the desktop clipboard: RTF under two names, and plain text.
    auto* offered = new QMimeData;
    // Both names carry the same bytes, so the paste may take either one. The plain text has no
    // bold, colour or picture, so a paste that fell back on it would fail the checks below.
    offered->setData(QStringLiteral("text/rtf"), rtf);
    offered->setData(QStringLiteral("text/richtext"), rtf);
    offered->setData(QStringLiteral("text/plain;charset=utf-8"), "De Writer negrita azul");
    offered->setText(QStringLiteral("De Writer negrita azul"));
    // The clipboard takes ownership of `offered`, so it must not be deleted here.
    QApplication::clipboard()->setMimeData(offered);

    RichEdit edit;
    edit.paste();
    const QTextDocument& document = *edit.document();
    // Looks for the words inside the text instead of comparing all of it, because the picture also
    // takes up a character in the document.
    EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("De Writer negrita azul")));
    // At least bold, so a heavier weight passes too.
    EXPECT_GE(formatAt(document, QStringLiteral("negrita")).fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(document, QStringLiteral("azul")).foreground().color(), QColor(0, 0, 255));
    // A picture is a character with a special format, so it is found by walking the fragments of
    // each block and asking each format for its picture.
    int pictures = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (pictureFromFormat(it.fragment().charFormat()))
                ++pictures;
    EXPECT_EQ(pictures, 1);
    // The editor was empty before the paste, so a single undo must leave it empty again. Text,
    // formats and picture all have to belong to one edit block.
    edit.undo();
    EXPECT_TRUE(document.isEmpty()) << "the paste is one undoable step";
}

} // namespace
} // namespace kova::platform
