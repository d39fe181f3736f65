// SPDX-License-Identifier: GPL-2.0-or-later
// The editor on the clipboard: the forms a copy offers, the form a paste prefers, the limits a
// paste keeps, and the picture command's clipboard content.
#include "platform/document/document_error.h"
#include "platform/document/document_limits.h"
#include "platform/document/document_model.h"
#include "platform/picture_fixtures.h"
#include "platform/rich_edit_test_support.h"
#include "platform/richedit/rich_edit.h"
#include "platform/richedit/rich_edit_clipboard.h"
#include "platform/rtf/rtf_codec.h"

#include <QMimeData>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace kova::platform {
namespace {

// "Det A = 18" with "18" bold and red, then a picture.
void buildReport(QTextDocument& document) {
    // The tests rely on these positions: "Det A = " is 0 to 7, "18" is 8 and 9, the space is 10
    // and the picture is 11. A change to the text moves the numbers used below.
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("Det A = "));
    QTextCharFormat strong;
    strong.setFontWeight(QFont::Bold);
    strong.setForeground(QColor(Qt::red));
    cursor.insertText(QStringLiteral("18"), strong);
    // The explicit empty format ends the bold red run; otherwise the cursor would go on inserting
    // in the format of "18".
    cursor.insertText(QStringLiteral(" "), QTextCharFormat());
    // ASSERT_TRUE needs a function that returns void, so the helper fills a document passed in
    // instead of returning one.
    ASSERT_TRUE(
        insertPicture(cursor, Picture{test::readPictureFixture("tiny.png"), PictureKind::Png, {}}));
}

// Positions lie between characters, so from 11 to 12 selects the one character at 11, and equal
// numbers select nothing.
QTextCursor selection(QTextDocument& document, int from, int to) {
    QTextCursor cursor(&document);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    return cursor;
}

// QTextCursor::charFormat() describes the character before the cursor. Standing at position + 1
// therefore gives the format of the character at position: 8 reads the "1" of "18".
QTextCharFormat formatAfter(const QTextDocument& document, int position) {
    // QTextCursor takes a non-const document even for reading; nothing is changed through it here.
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

TEST(ClipboardCopy, OffersRtfHtmlTextAndOurWriterKeepsFormatsAndPicture) {
    QTextDocument document;
    buildReport(document);
    // characterCount() includes the closing paragraph separator, which no cursor can stand behind.
    // The report counts 13, so the last valid position is 12, just after the picture.
    const auto data = mimeDataFromSelection(selection(document, 0, document.characterCount() - 1));
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->hasFormat(QStringLiteral("text/rtf")));
    // The same RTF is offered under two type names, since programs differ in which one they ask
    // for.
    EXPECT_EQ(data->data(QStringLiteral("application/rtf")),
              data->data(QStringLiteral("text/rtf")));
    EXPECT_TRUE(data->hasHtml());
    // The picture travels inside the HTML, so the receiver needs no file to show it.
    EXPECT_TRUE(data->html().contains(QStringLiteral("data:image/png;base64,")));
    EXPECT_TRUE(data->text().startsWith(QStringLiteral("Det A = 18")));
    EXPECT_FALSE(data->hasImage()) << "only a selection of one picture offers the image";

    // Reading our own RTF into a fresh document shows that the formats and the picture went
    // through the bytes and not through anything shared with the source.
    QTextDocument back;
    ASSERT_TRUE(readRtf(data->data(QStringLiteral("text/rtf")), back));
    EXPECT_TRUE(back.toPlainText().startsWith(QStringLiteral("Det A = 18")));
    const QTextCharFormat eighteen = formatAfter(back, 8);
    EXPECT_GE(eighteen.fontWeight(), QFont::Bold);
    EXPECT_EQ(eighteen.foreground().color(), QColor(Qt::red));
    const auto picture = pictureFromFormat(formatAfter(back, 11));
    ASSERT_TRUE(picture);
    // The original file's bytes come back unchanged, so the picture is not encoded anew on the
    // way.
    EXPECT_EQ(picture->bytes, test::readPictureFixture("tiny.png"));
}

TEST(ClipboardCopy, SinglePictureOffersTheImage) {
    QTextDocument document;
    buildReport(document);
    // From 11 to 12 is the picture alone, without the space before it.
    const auto data = mimeDataFromSelection(selection(document, 11, 12));
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->hasImage());
    EXPECT_FALSE(qvariant_cast<QImage>(data->imageData()).isNull());
}

// Position 3 to 3 has no extent. The result is then empty as a whole, rather than data holding
// empty forms.
TEST(ClipboardCopy, EmptySelectionOffersNothing) {
    QTextDocument document;
    buildReport(document);
    EXPECT_FALSE(mimeDataFromSelection(selection(document, 3, 3)));
}

// Filled with one colour throughout, so a single pixel is enough to tell which picture arrived.
QImage square(Qt::GlobalColor colour) {
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Each form carries a different text, so the text pasted tells which form was read.
struct PasteCase {
    const char* name;
    // Which forms are put on the clipboard data for this row.
    bool rtf, html, image, text;
    QString expected; // the document afterwards; U+FFFC for a picture
};
KOVA_PRINTS_AS_NAME(PasteCase)

class ClipboardPaste : public ::testing::TestWithParam<PasteCase> {};

TEST_P(ClipboardPaste, TakesTheRichestReadableForm) {
    const PasteCase& c = GetParam();
    QMimeData data;
    if (c.rtf)
        data.setData(QStringLiteral("text/rtf"), "{\\rtf1\\ansi {\\b rtf}}");
    if (c.html)
        data.setHtml(QStringLiteral("<b>html</b>"));
    if (c.image)
        data.setImageData(square(Qt::blue));
    if (c.text)
        data.setText(QStringLiteral("texto"));
    QTextDocument document;
    QTextCursor cursor(&document);
    // The return value says whether anything was inserted, so it must be false exactly where the
    // row expects an empty document.
    EXPECT_EQ(pasteMimeData(cursor, data), !c.expected.isEmpty());
    EXPECT_EQ(document.toRawText().toStdString(), c.expected.toStdString());
}

// Each row drops the form that won in the row before, which fixes the order as RTF, HTML, image,
// text. With no form left, the paste reports failure and the document stays empty.
INSTANTIATE_TEST_SUITE_P(
    Forms, ClipboardPaste,
    ::testing::Values(PasteCase{"AllFormsRtfWins", true, true, true, true, QStringLiteral("rtf")},
                      PasteCase{"HtmlBeforeImage", false, true, true, true, QStringLiteral("html")},
                      PasteCase{"ImageBeforeText", false, false, true, true,
                                QStringLiteral("\uFFFC")},
                      PasteCase{"TextAlone", false, false, false, true, QStringLiteral("texto")},
                      PasteCase{"NothingUsable", false, false, false, false, QString()}),
    [](const auto& row) { return std::string(row.param.name); });

// The type name alone does not settle the choice. These bytes claim to be RTF but do not start as
// RTF, so the paste must go on to the text and still report success.
TEST(ClipboardPaste, RtfTheReaderRefusesFallsBackToTheNextForm) {
    QMimeData data;
    data.setData(QStringLiteral("text/rtf"), "Hola, esto no es RTF");
    data.setText(QStringLiteral("texto"));
    QTextDocument document;
    QTextCursor cursor(&document);
    ASSERT_TRUE(pasteMimeData(cursor, data));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("texto"));
}

TEST(ClipboardPaste, PlainTextTakesTheFormatAtTheCursor) {
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("a"), bold);
    QMimeData data;
    // The CR LF pair must become one paragraph break, not two.
    data.setText(QStringLiteral("b\r\nc"));
    ASSERT_TRUE(pasteMimeData(cursor, data));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("ab\nc"));
    // Character 1 is the pasted "b"; its bold can have come from the cursor alone, as plain text
    // carries no format.
    EXPECT_GE(formatAfter(document, 1).fontWeight(), QFont::Bold);
}

TEST(ClipboardPaste, ReplacesTheSelectionAsOneUndoStep) {
    QTextDocument document;
    document.setPlainText(QStringLiteral("uno dos tres"));
    // Characters 4 to 6 are "dos", the middle word.
    QTextCursor cursor = selection(document, 4, 7);
    QMimeData data;
    // The closing \par ends the pasted paragraph, yet the result must stay on one line: " tres"
    // follows directly without a break.
    data.setData(QStringLiteral("text/rtf"), "{\\rtf1\\ansi {\\b DOS}\\par}");
    ASSERT_TRUE(pasteMimeData(cursor, data));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("uno DOS tres"));
    // One undo has to bring back the removed word and take out the new one together, so both
    // changes must share an edit block.
    document.undo();
    EXPECT_EQ(document.toPlainText(), QStringLiteral("uno dos tres"));
}

TEST(ClipboardPaste, RtfPicturesArriveWithTheirImage) {
    QTextDocument source;
    buildReport(source);
    QMimeData data;
    data.setData(QStringLiteral("text/rtf"), writeRtf(source));
    QTextDocument document;
    QTextCursor cursor(&document);
    ASSERT_TRUE(pasteMimeData(cursor, data));
    const auto picture = pictureFromFormat(formatAfter(document, 11));
    ASSERT_TRUE(picture);
    // The format holds the picture's bytes, but drawing looks up an image resource by the format's
    // name. Both must arrive, or the picture would be there without being shown.
    const QString name = formatAfter(document, 11).toImageFormat().name();
    EXPECT_FALSE(qvariant_cast<QImage>(document.resource(QTextDocument::ImageResource, QUrl(name)))
                     .isNull());
}

TEST(ClipboardPaste, HtmlPicturesOnlyFromTheHtmlItself) {
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("secreto.png"));
    // The file really exists and is readable, so its absence from the result comes from the paste
    // refusing it and not from a failed load.
    ASSERT_TRUE(square(Qt::red).save(local));
    const QString inline_ = QStringLiteral("data:image/png;base64,") +
                            QString::fromLatin1(pngBytes(square(Qt::green)).toBase64());
    QMimeData data;
    // The red picture from the file stands between "a" and "b", the green one carried inline
    // between "b" and "c".
    data.setHtml(QStringLiteral("a<img src=\"file://%1\">b<img src=\"%2\">c").arg(local, inline_));
    QTextDocument document;
    QTextCursor cursor(&document);
    ASSERT_TRUE(pasteMimeData(cursor, data));
    // The file's picture is left out; the carried one becomes a picture of ours.
    EXPECT_EQ(document.toRawText(), QStringLiteral("ab\uFFFCc"));
    const auto picture = pictureFromFormat(formatAfter(document, 2));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->kind, PictureKind::Png);
    // Green proves that the picture kept is the inline one, as the local file is red.
    EXPECT_EQ(decodePicture(picture->bytes, PictureKind::Png).pixelColor(0, 0), QColor(Qt::green));
}

TEST(ClipboardPaste, NeverPassesTheDocumentLimit) {
    QTextDocument document;
    // Leaves room for exactly three more characters.
    document.setPlainText(QString(kMaxDocumentCharacters - 3, u'x'));
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    QMimeData data;
    data.setText(QStringLiteral("abcd"));
    // Four characters would pass the limit by one. The paste is refused whole and not cut to fit,
    // so the count below stays where it was.
    EXPECT_FALSE(pasteMimeData(cursor, data));
    EXPECT_EQ(document.characterCount() - 1, kMaxDocumentCharacters - 3);
    // Three characters fill the document to the limit itself, which is still allowed.
    data.setText(QStringLiteral("abc"));
    EXPECT_TRUE(pasteMimeData(cursor, data));
    EXPECT_EQ(document.characterCount() - 1, kMaxDocumentCharacters);
}

TEST(PictureClipboard, BitmapsAndJpegGoAsABitmap) {
    for (const char* file : {"tiny.jpg", "tiny.bmp"}) {
        SCOPED_TRACE(file);
        const PictureKind kind =
            QByteArray(file).endsWith("jpg") ? PictureKind::Jpeg : PictureKind::Bitmap;
        const auto data = pictureMimeData(Picture{test::readPictureFixture(file), kind, {}});
        ASSERT_TRUE(data->hasImage());
        // Only the dimensions are compared: the clipboard image must be as large as the decoded
        // fixture.
        EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).size(),
                  decodePicture(test::readPictureFixture(file), kind).size());
        EXPECT_FALSE(data->hasText());
        EXPECT_FALSE(data->hasFormat(QStringLiteral("text/rtf")));
    }
}

// A metafile is offered twice, as its own bytes and as an image for programs that read nothing
// else.
TEST(PictureClipboard, MetafilesKeepTheirBytes) {
    const QByteArray emf = test::readPictureFixture("rect.emf");
    const auto data = pictureMimeData(Picture{emf, PictureKind::Emf, {}});
    EXPECT_EQ(data->data(QStringLiteral("image/x-emf")), emf);
    EXPECT_TRUE(data->hasImage());
    QTextDocument document;
    QTextCursor cursor(&document);
    // Pasting the same data back must pick the metafile over the image offered beside it, or the
    // kind and bytes below would be those of a bitmap.
    ASSERT_TRUE(pasteMimeData(cursor, *data));
    const auto picture = pictureFromFormat(formatAfter(document, 0));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->kind, PictureKind::Emf);
    EXPECT_EQ(picture->bytes, emf);
}

TEST(PictureClipboard, IconsAreRefused) {
    try {
        pictureMimeData(Picture{test::readPictureFixture("tiny.ico"), PictureKind::Icon, {}});
        // Reached only if no exception came; a quiet return would count as accepting the icon.
        FAIL() << "an icon was accepted";
    } catch (const DocumentError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Clipboard does not support Icons"));
    }
}

} // namespace
} // namespace kova::platform
