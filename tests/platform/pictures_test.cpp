// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures: each kind decodes at its natural size, keeps its bytes in the document, and bad
// bytes are refused without touching the document.
#include "platform/document/document_model.h"
#include "platform/picture_fixtures.h"

#include "support/case_name.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <gtest/gtest.h>

namespace kova::platform {
namespace {

using test::readPictureFixture;

struct DecodeCase {
    const char* name;
    const char* file;
    PictureKind kind;
    QSize pixels;
    QSizeF natural;            // document pixels
    QPoint probe;              // a pixel whose colour is known
    QRgb colour;               // compared without alpha
    bool clearCorners = false; // metafiles draw on a transparent background
};

std::ostream& operator<<(std::ostream& os, const DecodeCase& c) {
    return os << c.name;
}

class PicturesDecode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(PicturesDecode, DrawsAtNaturalSizeWithItsColours) {
    const DecodeCase& c = GetParam();
    const QByteArray bytes = readPictureFixture(c.file);
    ASSERT_FALSE(bytes.isEmpty()) << c.file;
    const QImage image = decodePicture(bytes, c.kind);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), c.pixels);
    const QSizeF natural = naturalPictureSize(image);
    EXPECT_NEAR(natural.width(), c.natural.width(), 0.5);
    EXPECT_NEAR(natural.height(), c.natural.height(), 0.5);
    const QColor probe = image.pixelColor(c.probe);
    EXPECT_GT(probe.alpha(), 200) << "probe pixel is not drawn";
    EXPECT_EQ(probe.rgb() & 0xFFFFFF, c.colour & 0xFFFFFF)
        << std::hex << probe.rgb() << " at " << c.probe.x() << "," << c.probe.y();
    if (c.clearCorners) {
        EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0);
        EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() - 3).alpha(), 0);
    }
}

// The rectangle of both metafiles spans (10,10)-(90,40) in a 100 x 50 picture; icon rows are
// stored bottom-up, so the top-left pixel is the orange of the checkerboard.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PicturesDecode,
    ::testing::Values(
        DecodeCase{"Png5x3", "tiny.png", PictureKind::Png, {5, 3}, {5, 3}, {2, 0}, 0xFF0000},
        DecodeCase{
            "JpegGrey16x8", "tiny.jpg", PictureKind::Jpeg, {16, 8}, {16, 8}, {3, 3}, 0x909090},
        DecodeCase{
            "Bitmap3x2BottomUp", "tiny.bmp", PictureKind::Bitmap, {3, 2}, {3, 2}, {0, 1}, 0xFF0000},
        DecodeCase{"Icon8x8", "tiny.ico", PictureKind::Icon, {8, 8}, {8, 8}, {0, 0}, 0xFF8000},
        DecodeCase{"EmfRedRectangle",
                   "rect.emf",
                   PictureKind::Emf,
                   {100, 50},
                   {100, 50},
                   {50, 25},
                   0xFF0000,
                   true},
        DecodeCase{"WmfPlaceableBlueRectangle",
                   "rect.wmf",
                   PictureKind::Wmf,
                   {100, 50},
                   {100, 50},
                   {50, 25},
                   0x0000FF,
                   true}),
    kova::test::CaseName());

// A bitmap cut short shows its missing rows black at every load, not whatever memory held (which
// was also saved into the document's pictures).
TEST(PicturesBitmap, RowsMissingFromAShortFileAreBlack) {
    const QByteArray whole = readPictureFixture("tiny.bmp");
    const QImage full = decodePicture(whole, PictureKind::Bitmap);
    for (const int cut : {12, 20}) { // the top row (stored last) missing; and part of the bottom
        SCOPED_TRACE(cut);
        const QImage image = decodePicture(whole.left(whole.size() - cut), PictureKind::Bitmap);
        ASSERT_EQ(image.size(), QSize(3, 2));
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(image.pixel(x, 0) & 0xFFFFFF, 0u) << x;
            EXPECT_EQ(image.pixel(x, 1), x < 1 || cut == 12 ? full.pixel(x, 1) : qRgb(0, 0, 0))
                << x;
        }
    }
}

// Word processors write \wmetafile without the placeable header; the rest must still draw.
TEST(PicturesWmf, DrawsWithoutPlaceableHeader) {
    const QByteArray bytes = readPictureFixture("rect.wmf").mid(22);
    const QImage image = decodePicture(bytes, PictureKind::Wmf);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 0);
    EXPECT_GT(image.height(), 0);
}

struct BadCase {
    const char* name;
    QByteArray bytes;
    PictureKind kind;
};

std::ostream& operator<<(std::ostream& os, const BadCase& c) {
    return os << c.name;
}

class PicturesRefuse : public ::testing::TestWithParam<BadCase> {};

TEST_P(PicturesRefuse, GivesNullImageAndInsertsNothing) {
    const BadCase& c = GetParam();
    EXPECT_TRUE(decodePicture(c.bytes, c.kind).isNull());
    QTextDocument document;
    document.setPlainText(QStringLiteral("ab"));
    QTextCursor cursor(&document);
    cursor.setPosition(1);
    EXPECT_FALSE(insertPicture(cursor, Picture{c.bytes, c.kind, {}}));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("ab"));
}

QByteArray patched(QByteArray bytes, int at, quint32 value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
    return bytes;
}

std::vector<BadCase> badCases() {
    const QByteArray png = readPictureFixture("tiny.png");
    const QByteArray emf = readPictureFixture("rect.emf");
    const QByteArray wmf = readPictureFixture("rect.wmf");
    return {
        {"Empty", {}, PictureKind::Png},
        {"PngBytesNamedJpeg", png, PictureKind::Jpeg},
        {"TruncatedPng", png.left(30), PictureKind::Png},
        {"TextAsBitmap", "not a bitmap at all", PictureKind::Bitmap},
        // Its height is negative (rows top-down) and past the side limit once its sign is gone.
        {"TopDownBitmapTallerThanTheLimit", readPictureFixture("top_down_too_tall.bmp"),
         PictureKind::Bitmap},
        // 104 bytes declaring 67 million columns: refused before its rows are completed.
        {"ShortBitmapDeclaredPastTheLimit", readPictureFixture("declared_too_wide_short.bmp"),
         PictureKind::Bitmap},
        // 32 bytes declaring 11008 x 5186 pixels: 170 MB of rows missing.
        {"ShortBitmapMostlyMissing", readPictureFixture("short_bitmap_mostly_missing.bmp"),
         PictureKind::Bitmap},
        {"EmfWithoutEofRecord", emf.left(emf.size() - 20), PictureKind::Emf},
        {"EmfRecordSizePastTheEnd", patched(emf, 88 + 4, 0x7FFFFFF0), PictureKind::Emf},
        {"EmfRecordSizeZero", patched(emf, 88 + 4, 0), PictureKind::Emf},
        {"EmfWrongSignature", patched(emf, 40, 0x12345678), PictureKind::Emf},
        {"EmfHugeFrame", patched(patched(emf, 32, 0x7FFFFFFF), 16, 0x7FFFFFFF), PictureKind::Emf},
        {"WmfTruncated", wmf.left(wmf.size() - 6), PictureKind::Wmf},
        {"WmfRecordSizePastTheEnd", patched(wmf, 22 + 18, 0x00FFFFFF), PictureKind::Wmf},
        {"WmfLargestRecordPastTheEnd", patched(wmf, 22 + 12, 0x4B4B4B00), PictureKind::Wmf},
        {"WmfBytesNamedEmf", wmf, PictureKind::Emf},
        {"EmfBytesNamedWmf", emf, PictureKind::Wmf},
    };
}

INSTANTIATE_TEST_SUITE_P(Malformed, PicturesRefuse, ::testing::ValuesIn(badCases()),
                         kova::test::CaseName());

// A header asking for 8000 x 6000 pixels is drawn at a quarter of the memory, at its own size.
TEST(PicturesEmf, HugeFrameDrawsAtLowerResolutionWithItsNaturalSize) {
    const QByteArray huge =
        patched(patched(readPictureFixture("rect.emf"), 32, 211667), 36, 158750);
    const QImage image = decodePicture(huge, PictureKind::Emf);
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(qint64(image.width()) * image.height(), 16 * 1024 * 1024);
    const QSizeF natural = naturalPictureSize(image);
    EXPECT_NEAR(natural.width(), 8000, 80);
    EXPECT_NEAR(natural.height(), 6000, 60);
}

class PicturesInsert : public ::testing::TestWithParam<test::PictureFixture> {};

TEST_P(PicturesInsert, KeepsBytesKindAndRegistersTheImage) {
    const test::PictureFixture& f = GetParam();
    const QByteArray bytes = readPictureFixture(f.file);
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("x"));
    ASSERT_TRUE(insertPicture(cursor, Picture{bytes, f.kind, {}}));
    cursor.insertText(QStringLiteral("y"));
    ASSERT_EQ(document.characterCount(), 4); // x, picture, y and the final paragraph mark

    QTextCursor at(&document);
    at.setPosition(2); // the format of the character before position 2
    const QTextCharFormat format = at.charFormat();
    ASSERT_TRUE(format.isImageFormat());
    const std::optional<Picture> back = pictureFromFormat(format);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->bytes, bytes);
    EXPECT_EQ(back->kind, f.kind);
    const QSizeF natural = naturalPictureSize(decodePicture(bytes, f.kind));
    EXPECT_EQ(back->displaySize, natural);

    const QString name = format.toImageFormat().name();
    EXPECT_EQ(name, pictureResourceName(bytes));
    const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(name));
    EXPECT_FALSE(qvariant_cast<QImage>(resource).isNull());
}

TEST_P(PicturesInsert, UsesTheGivenDisplaySize) {
    const test::PictureFixture& f = GetParam();
    QTextDocument document;
    QTextCursor cursor(&document);
    ASSERT_TRUE(insertPicture(cursor, Picture{readPictureFixture(f.file), f.kind, {40, 30}}));
    cursor.setPosition(1);
    const std::optional<Picture> back = pictureFromFormat(cursor.charFormat());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->displaySize, QSizeF(40, 30));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PicturesInsert, ::testing::ValuesIn(test::pictureFixtures()),
                         kova::test::CaseName());

TEST(PicturesFormat, PlainCharactersAndForeignImagesAreNoPictures) {
    EXPECT_FALSE(pictureFromFormat(QTextCharFormat()).has_value());
    QTextImageFormat foreign; // e.g. from pasted HTML: no bytes of its own
    foreign.setName(QStringLiteral("http://example.invalid/a.png"));
    EXPECT_FALSE(pictureFromFormat(foreign).has_value());
}

TEST(PicturesResourceName, FollowsTheBytes) {
    const QByteArray a = readPictureFixture("tiny.png");
    QByteArray b = a;
    b[b.size() - 1] = char(b[b.size() - 1] ^ 1);
    EXPECT_EQ(pictureResourceName(a), pictureResourceName(QByteArray(a)));
    EXPECT_NE(pictureResourceName(a), pictureResourceName(b));
}

// A 192-dpi picture of 10 x 4 pixels covers 5 x 2 pixels of a 96-dpi document.
TEST(PicturesNaturalSize, FollowsTheResolutionOfTheFile) {
    QImage image(10, 4, QImage::Format_RGB32);
    image.setDotsPerMeterX(7559);
    image.setDotsPerMeterY(7559);
    const QSizeF size = naturalPictureSize(image);
    EXPECT_NEAR(size.width(), 5, 0.01);
    EXPECT_NEAR(size.height(), 2, 0.01);
}

} // namespace
} // namespace kova::platform
