// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures and embedded objects read from RTF: every picture format, hex and \bin data, the
// display size words, the picture pairs for old and new readers, our own objects and others'.
#include "rtf_reader_support.h"

#include "platform/document/document_model.h"
#include "platform/rtf/rtf_codec.h"

#include "support/case_name.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>

namespace kova::test {
namespace {

using platform::EmbeddedObject;
using platform::Picture;
using platform::PictureKind;

// Sample metafiles come from here and raster images from encoded(); the tests wrap such bytes in
// RTF, load it, collect the object characters with objectFormats and turn their formats back into
// pictures or objects to compare. A file that cannot be opened gives an empty array and no failure
// at this point, so a missing sample shows up later as a failed insert or comparison.
QByteArray pictureFile(const char* name) {
    QFile file(QStringLiteral(KOVA_TEST_DATA "/pictures/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Cases call this once for the input and again for the expected bytes, so they rely on the encoder
// giving the same output for the same image. The default 4 by 3 pixels match the \picw4\pich3
// words in the table.
QByteArray encoded(const char* format, int width = 4, int height = 3) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(10, 120, 200));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save needs a device that is open for writing; the buffer then fills the byte array
    // directly.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Every picture or object character of the document, in order.
std::vector<QTextCharFormat> objectFormats(const QTextDocument& document) {
    std::vector<QTextCharFormat> formats;
    // Goes character by character because neighbouring objects with equal formats can share one
    // run, and each must still count once.
    for (const TextRun& run : textRuns(document))
        for (const QChar c : run.text)
            if (c == QChar::ObjectReplacementCharacter)
                formats.push_back(run.format);
    return formats;
}

// Input and expected bytes are both functions, so images are encoded and sample files read only
// when a case runs.
struct PictureCase {
    const char* name;
    std::function<QByteArray()> rtf;
    PictureKind kind;
    std::function<QByteArray()> bytes; // what the document keeps
    QSizeF displaySize;                // empty: not checked
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class RtfReaderPicture : public ::testing::TestWithParam<PictureCase> {};

// The picture must be the only object character in the document, which is also how cases with two
// candidate pictures show that just one was taken.
TEST_P(RtfReaderPicture, KeepsTheBytesKindAndSize) {
    const RtfLoad load = loadRtf(GetParam().rtf());
    ASSERT_TRUE(load.ok) << load.error.toStdString();
    const std::vector<QTextCharFormat> formats = objectFormats(*load.document);
    // Stops the test before formats[0] is read from an empty vector.
    ASSERT_EQ(formats.size(), 1u);
    const std::optional<Picture> picture = platform::pictureFromFormat(formats[0]);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->kind, GetParam().kind);
    EXPECT_EQ(picture->bytes, GetParam().bytes());
    // Equal bytes alone would not show that the kind fits them, so the kept bytes must also decode
    // to an image.
    EXPECT_FALSE(platform::decodePicture(picture->bytes, picture->kind).isNull());
    // A default QSizeF counts as empty, so rows that give one skip the size check.
    if (!GetParam().displaySize.isEmpty()) {
        EXPECT_NEAR(picture->displaySize.width(), GetParam().displaySize.width(), 0.01);
        EXPECT_NEAR(picture->displaySize.height(), GetParam().displaySize.height(), 0.01);
    }
}

// The words follow \pict directly, so they must begin with a backslash. The line break ends the
// last control word; without it, hex digits could be read as part of that word's parameter. The
// letters a and b put text on both sides of the picture.
QByteArray pict(const QByteArray& words, const QByteArray& data) {
    return "{\\rtf1 a{\\pict" + words + "\n" + data.toHex() + "}b}";
}

// A DIB as RTF holds it: the BMP file without its 14-byte file header.
QByteArray dib() {
    return encoded("bmp").mid(14);
}

// Drops the 22-byte placeable header: the 20 bytes and the two checksum bytes that the bare
// metafile case below puts back.
QByteArray bareWmf() {
    return pictureFile("rect.wmf").mid(22);
}

// Display sizes are in pixels at 15 twips each, so a goal of 1500 by 750 twips must come back as
// 100 by 50. Rows with QSizeF() look only at kind and bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReaderPicture,
    ::testing::Values(
        PictureCase{"PngHexWithGoalSize",
                    [] {
                        // 900 / 15 = 60 and 450 / 15 = 30 pixels; the goal size wins over the 4 by
                        // 3 of the image itself.
                        return pict("\\pngblip\\picw4\\pich3\\picwgoal900\\pichgoal450",
                                    encoded("png"));
                    },
                    PictureKind::Png, [] { return encoded("png"); }, QSizeF(60, 30)},
        PictureCase{"JpegHexScaled",
                    [] {
                        // The scale is a percentage applied to the goal: 600 / 15 = 40 at 50 %
                        // gives 20, and 300 / 15 = 20 at 200 % gives 40.
                        return pict(
                            "\\jpegblip\\picwgoal600\\pichgoal300\\picscalex50\\picscaley200",
                            encoded("jpeg"));
                    },
                    PictureKind::Jpeg, [] { return encoded("jpeg"); }, QSizeF(20, 40)},
        PictureCase{"PngAsBinaryData",
                    [] {
                        const QByteArray png = encoded("png");
                        // The single space ends the \bin word and is not part of the count, so the
                        // raw bytes start right after it. A count that is off by one would swallow
                        // a closing brace or leave a picture byte to be parsed as RTF.
                        return "{\\rtf1{\\pict\\pngblip\\bin" + QByteArray::number(png.size()) +
                               " " + png + "}}";
                    },
                    PictureKind::Png, [] { return encoded("png"); }, QSizeF()},
        PictureCase{"HexSplitOverLinesWithUpperCase",
                    [] {
                        // The break comes after 20 digits, which is 10 whole bytes. The reader has
                        // to pass over the line end inside the data and take upper-case digits
                        // too.
                        const QByteArray hex = encoded("png").toHex().toUpper();
                        return "{\\rtf1{\\pict\\pngblip " + hex.left(20) + "\r\n" + hex.mid(20) +
                               "}}";
                    },
                    PictureKind::Png, [] { return encoded("png"); }, QSizeF()},
        PictureCase{"DeviceIndependentBitmapGetsItsFileHeader",
                    [] { return pict("\\dibitmap0\\picw4\\pich3", dib()); }, PictureKind::Bitmap,
                    [] { return encoded("bmp"); }, QSizeF()},
        PictureCase{
            "EnhancedMetafile",
            [] { return pict("\\emfblip\\picwgoal1500\\pichgoal750", pictureFile("rect.emf")); },
            PictureKind::Emf, [] { return pictureFile("rect.emf"); }, QSizeF(100, 50)},
        PictureCase{"BareWindowsMetafileGetsAPlaceableHeader",
                    [] { return pict("\\wmetafile8\\picw2646\\pich1323", bareWmf()); },
                    PictureKind::Wmf,
                    [] {
                        // 2646 x 1323 hundredths of a millimetre = 1500 x 750 twips.
                        const QByteArray header =
                            QByteArray::fromHex("d7cdc69a000000000000dc05ee02a00500000000");
                        // The checksum is the exclusive or of the ten little-endian 16-bit words
                        // in the first 20 bytes. It is added low byte first, which brings the
                        // header to 22 bytes.
                        quint16 sum = 0;
                        for (int i = 0; i < 20; i += 2)
                            sum ^= quint16(quint8(header[i]) | quint8(header[i + 1]) << 8);
                        return header + char(sum & 0xFF) + char(sum >> 8) + bareWmf();
                    },
                    QSizeF(100, 50)},
        PictureCase{
            "PlaceableMetafileKeepsItsOwnBytes",
            [] { return pict("\\wmetafile8\\picwgoal1500\\pichgoal750", pictureFile("rect.wmf")); },
            PictureKind::Wmf, [] { return pictureFile("rect.wmf"); }, QSizeF(100, 50)},
        PictureCase{"ShapePictureIsTakenAndItsFallbackLeftOut",
                    [] {
                        // The same place is described twice, as a PNG and as a JPEG fallback.
                        // Expecting one picture of kind Png shows that the \nonshppict group was
                        // skipped.
                        return "{\\rtf1{\\*\\shppict{\\pict\\pngblip " + encoded("png").toHex() +
                               "}}{\\nonshppict{\\pict\\jpegblip " + encoded("jpeg").toHex() +
                               "}}}";
                    },
                    PictureKind::Png, [] { return encoded("png"); }, QSizeF()},
        PictureCase{"ForeignObjectShowsItsResultPicture",
                    [] {
                        // The object data belongs to another program, so what the document keeps
                        // is the picture in \result, as an ordinary picture.
                        return "{\\rtf1{\\object\\objemb{\\*\\objclass Excel.Sheet.8}"
                               "{\\*\\objdata 0105000002000000}{\\result{\\pict\\pngblip " +
                               encoded("png").toHex() + "}}}}";
                    },
                    PictureKind::Png, [] { return encoded("png"); }, QSizeF()}),
    kova::test::CaseName());

TEST(RtfReaderPictureData, DamagedPictureIsLeftOutAndTheTextStays) {
    // The first data breaks off at characters that are not hex; the second is valid hex but no
    // PNG. Both must end the same way, with the load accepted and no object character between a
    // and b.
    for (const QByteArray& data : {QByteArray("89504eZZ47"), QByteArray("00112233")}) {
        const RtfLoad load = loadRtf("{\\rtf1 a{\\pict\\pngblip " + data + "}b}");
        ASSERT_TRUE(load.ok) << data.constData();
        EXPECT_EQ(blockTexts(*load.document), QStringList{"ab"});
    }
}

TEST(RtfReaderPictureData, MonochromeDeviceBitmapBecomesABitmapFile) {
    // Two rows of 8 pixels, each row padded to 16 bits: all set, then every other one.
    const RtfLoad load = loadRtf("{\\rtf1{\\pict\\wbitmap0\\picw8\\pich2\\wbmbitspixel1"
                                 "\\wbmplanes1\\wbmwidthbytes2 ff00aa00}}");
    ASSERT_TRUE(load.ok);
    const std::vector<QTextCharFormat> formats = objectFormats(*load.document);
    ASSERT_EQ(formats.size(), 1u);
    const std::optional<Picture> picture = platform::pictureFromFormat(formats[0]);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->kind, PictureKind::Bitmap);
    const QImage image = platform::decodePicture(picture->bytes, picture->kind);
    ASSERT_EQ(image.size(), QSize(8, 2));
    // The first byte of each row holds its 8 pixels and the second is padding. 0xff sets all of
    // them; 0xaa is 10101010 with the leftmost pixel in the high bit, so even columns are set. Set
    // bits come out white.
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(image.pixelColor(x, 0), QColor(Qt::white)) << x;
        EXPECT_EQ(image.pixelColor(x, 1), x % 2 == 0 ? QColor(Qt::white) : QColor(Qt::black)) << x;
    }
}

// A format the reader does not handle costs only the picture: the load still succeeds and the text
// closes up around the gap.
TEST(RtfReaderPictureData, UnsupportedPictureFormatIsLeftOut) {
    const RtfLoad load = loadRtf("{\\rtf1 a{\\pict\\macpict 0011aabb}b}");
    ASSERT_TRUE(load.ok);
    EXPECT_EQ(blockTexts(*load.document), QStringList{"ab"});
}

// Builds one object between x and y. A link carries \objlink, a path and no \kovadata; an embedded
// object carries \objemb, an empty \kovalink and its bytes in hex.
QByteArray ourObject(bool link) {
    QByteArray rtf = "{\\rtf1 x{\\object";
    rtf += link ? "\\objlink" : "\\objemb";
    rtf += "\\objw1500\\objh750{\\*\\objclass Documento \\u211?DF}"
           "{\\*\\kovaobject{\\*\\kovafile informe\\u241?.pdf}"
           "{\\*\\kovalink ";
    rtf += link ? "/home/ana/informe.pdf" : "";
    rtf += "}\\kovaicon0";
    if (!link)
        rtf += "{\\*\\kovadata 255044462d312e340a}";
    // The first brace closes \kovaobject. The \result group after it holds a picture for readers
    // that do not know our object, so ours must not load it as well.
    rtf +=
        "}{\\result{\\pict\\pngblip\\picwgoal1500\\pichgoal750 " + encoded("png").toHex() + "}}}y}";
    return rtf;
}

TEST(RtfReaderObject, OurEmbeddedObjectComesBackWithoutItsResultPicture) {
    const RtfLoad load = loadRtf(ourObject(false));
    ASSERT_TRUE(load.ok) << load.error.toStdString();
    const std::vector<QTextCharFormat> formats = objectFormats(*load.document);
    // One object character means the \result picture was not added beside the object.
    ASSERT_EQ(formats.size(), 1u);
    const std::optional<EmbeddedObject> object = platform::embeddedObjectFromFormat(formats[0]);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->typeName, QString::fromUtf8("Documento ÓDF"));
    EXPECT_EQ(object->fileName, QString::fromUtf8("informeñ.pdf"));
    EXPECT_TRUE(object->linkPath.isEmpty());
    EXPECT_EQ(object->bytes, QByteArray("%PDF-1.4\n"));
    EXPECT_FALSE(object->displayAsIcon);
    // 1500 by 750 twips at 15 to the pixel is exactly 100 by 50, so no tolerance is needed.
    EXPECT_EQ(object->displaySize, QSizeF(100, 50));
    EXPECT_EQ(load.document->toPlainText(), QString("x") + QChar::ObjectReplacementCharacter + "y");
}

TEST(RtfReaderObject, OurLinkedObjectKeepsItsPath) {
    const RtfLoad load = loadRtf(ourObject(true));
    ASSERT_TRUE(load.ok) << load.error.toStdString();
    const std::vector<QTextCharFormat> formats = objectFormats(*load.document);
    ASSERT_EQ(formats.size(), 1u);
    const std::optional<EmbeddedObject> object = platform::embeddedObjectFromFormat(formats[0]);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->linkPath, QStringLiteral("/home/ana/informe.pdf"));
    // The link case writes no \kovadata, so the object comes back with its path and without
    // contents.
    EXPECT_TRUE(object->bytes.isEmpty());
}

// Goes through writeRtf and loadRtf together, so a failure here can come from either side. The
// object is inserted after the four pictures, and the comparison below depends on that order.
TEST(RtfReaderObject, WrittenDocumentWithPicturesAndObjectReadsBackTheSame) {
    QTextDocument original;
    QTextCursor cursor(&original);
    cursor.insertText("antes ");
    ASSERT_TRUE(
        platform::insertPicture(cursor, {encoded("png"), PictureKind::Png, QSizeF(30, 20)}));
    ASSERT_TRUE(platform::insertPicture(cursor, {pictureFile("rect.emf"), PictureKind::Emf, {}}));
    ASSERT_TRUE(platform::insertPicture(cursor, {pictureFile("rect.wmf"), PictureKind::Wmf, {}}));
    ASSERT_TRUE(platform::insertPicture(cursor, {encoded("jpeg"), PictureKind::Jpeg, {}}));
    EmbeddedObject object;
    object.typeName = QStringLiteral("Texto");
    object.fileName = QStringLiteral("nota.txt");
    object.bytes = "hola";
    object.displaySize = QSizeF(64, 48);
    platform::insertEmbeddedObject(cursor, object);
    cursor.insertText(" despues");

    const RtfLoad load = loadRtf(platform::writeRtf(original));
    ASSERT_TRUE(load.ok) << load.error.toStdString();
    EXPECT_EQ(load.document->toPlainText(), original.toPlainText());
    const std::vector<QTextCharFormat> before = objectFormats(original);
    const std::vector<QTextCharFormat> after = objectFormats(*load.document);
    // Equal counts are what make after[i] and after.back() valid below.
    ASSERT_EQ(after.size(), before.size());
    // Stops one short because the last entry is the embedded object, not a picture. Writing i + 1
    // on the left avoids taking one from an unsigned size.
    for (size_t i = 0; i + 1 < before.size(); ++i) {
        const auto a = platform::pictureFromFormat(before[i]);
        const auto b = platform::pictureFromFormat(after[i]);
        ASSERT_TRUE(a && b) << i;
        EXPECT_EQ(b->kind, a->kind) << i;
        EXPECT_EQ(b->bytes, a->bytes) << i;
        // RTF parameters are whole numbers and a twip is 1/15 of a pixel, so a size may move by a
        // small fraction on the way; 0.1 allows for that.
        EXPECT_NEAR(b->displaySize.width(), a->displaySize.width(), 0.1) << i;
        EXPECT_NEAR(b->displaySize.height(), a->displaySize.height(), 0.1) << i;
    }
    const auto restored = platform::embeddedObjectFromFormat(after.back());
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->typeName, object.typeName);
    EXPECT_EQ(restored->fileName, object.fileName);
    EXPECT_EQ(restored->bytes, object.bytes);
    // Compared exactly, since 64 by 48 pixels is 960 by 720 twips with nothing to round.
    EXPECT_EQ(restored->displaySize, object.displaySize);
}

} // namespace
} // namespace kova::test
