// SPDX-License-Identifier: GPL-2.0-or-later
// Large photos: a 36-megapixel JPEG is read, inserted and saved with its own bytes while its
// pixels are held scaled down; one whose header asks for more than a picture may have is
// refused as too large, not as invalid.
#include "platform/document/document_error.h"
#include "platform/document/document_limits.h"
#include "platform/document/document_model.h"
#include "platform/document/picture_file.h"
#include "platform/rtf/rtf_codec.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace kova::platform {
namespace {

// 6000 x 6000 pixels: 144 MB once decoded at full size, over Qt's own limit of 128 MB.
const QByteArray& largeJpeg() {
    // The photo is encoded once, on first use, and then shared by the tests, since filling and
    // compressing 36 million pixels takes time.
    static const QByteArray bytes = [] {
        QImage image(6000, 6000, QImage::Format_RGB888);
        image.fill(QColor(40, 120, 200));
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "jpeg", 50);
        return encoded;
    }();
    return bytes;
}

// A small JPEG whose frame header claims `width` x `height` pixels.
QByteArray jpegClaiming(int width, int height) {
    QImage image(16, 8, QImage::Format_RGB888);
    image.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpeg");
    // FF C0 marks the frame header of a baseline JPEG. Counted from the marker, height is at
    // offsets 5 and 6 and width at 7 and 8, high byte first.
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    EXPECT_GT(frame, 0);
    // A height of 12000 is 0x2EE0 and is stored as 2E, then E0. The compressed data still
    // describes 16 by 8 pixels; only the claim changes.
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height & 0xFF);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width & 0xFF);
    return bytes;
}

QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// A picture sits in the text as a fragment with a picture format, so each fragment of each block
// is asked in document order until one yields a picture.
std::optional<Picture> firstPicture(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (auto picture = pictureFromFormat(it.fragment().charFormat()))
                return picture;
    return std::nullopt;
}

TEST(LargePictures, PhotoIsShownScaledDownAtItsNaturalSize) {
    const QImage image = decodePicture(largeJpeg(), PictureKind::Jpeg);
    ASSERT_FALSE(image.isNull());
    // One factor is widened first, so that the product is computed in 64 bits.
    EXPECT_LE(qint64(image.width()) * image.height(), kMaxShownPixels);
    // The natural size is that of the file, although the image in memory has fewer pixels.
    EXPECT_EQ(naturalPictureSize(image), QSizeF(6000, 6000));
    // The photo is filled with blue 200; the margin of 6 allows for JPEG loss and scaling.
    EXPECT_NEAR(image.pixelColor(image.width() / 2, image.height() / 2).blue(), 200, 6);

    // The limit counts pixels, not sides: 512 * 512 allows 262144 in all.
    const QImage preview = decodePictureAtMost(largeJpeg(), PictureKind::Jpeg, 512 * 512);
    ASSERT_FALSE(preview.isNull());
    EXPECT_LE(qint64(preview.width()) * preview.height(), 512 * 512);
}

TEST(LargePictures, PhotoFileIsInsertedAndSavedWithItsOwnBytes) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, "foto.jpg", largeJpeg());
    const Picture picture = readPictureFile(path);
    EXPECT_EQ(picture.kind, PictureKind::Jpeg);
    EXPECT_EQ(picture.bytes, largeJpeg());

    QTextDocument document;
    QTextCursor cursor(&document);
    ASSERT_TRUE(insertPicture(cursor, picture));
    QTextDocument loaded;
    ASSERT_TRUE(readRtf(writeRtf(document), loaded));
    const std::optional<Picture> back = firstPicture(loaded);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->kind, PictureKind::Jpeg);
    // Comparing inside EXPECT_TRUE makes a failure print the note and not the whole photo.
    EXPECT_TRUE(back->bytes == largeJpeg()) << "the file's own bytes come back from the RTF";
    EXPECT_EQ(back->displaySize, QSizeF(6000, 6000));
}

// `name` becomes part of the test's name, so it may contain only letters and digits.
struct TooLarge {
    const char* name;
    int width, height;
};

class LargePicturesRefused : public ::testing::TestWithParam<TooLarge> {};

TEST_P(LargePicturesRefused, WithAMessageThatSaysTooLarge) {
    const TooLarge& c = GetParam();
    const QByteArray bytes = jpegClaiming(c.width, c.height);
    EXPECT_TRUE(isPictureTooLarge(bytes, PictureKind::Jpeg));
    EXPECT_TRUE(decodePicture(bytes, PictureKind::Jpeg).isNull());
    QTemporaryDir dir;
    // The exception is caught by hand because its message is checked, not just its type.
    try {
        readPictureFile(writeFile(dir, "enorme.jpg", bytes));
        FAIL() << "the picture was accepted";
    } catch (const DocumentError& error) {
        EXPECT_EQ(error.message().toStdString(),
                  QStringLiteral("La imagen es demasiado grande (%1 × %2 píxeles): se admiten "
                                 "hasta 150 millones de píxeles y 20000 píxeles por lado")
                      .arg(c.width)
                      .arg(c.height)
                      .toStdString());
    }
}

// Each case breaks one limit only: 13000 x 12000 is 156 million pixels with both sides under
// 20000, while 30000 x 100 is just 3 million with one side over.
INSTANTIATE_TEST_SUITE_P(Headers, LargePicturesRefused,
                         ::testing::Values(TooLarge{"Over150Megapixels", 13000, 12000},
                                           TooLarge{"SideOver20000", 30000, 100}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(LargePictures, HundredMegapixelsIsWithinTheLimits) {
    // 12000 x 8400 is 100.8 million pixels. Only the header makes that claim, so this tests the
    // size check and not decoding.
    EXPECT_FALSE(isPictureTooLarge(jpegClaiming(12000, 8400), PictureKind::Jpeg));
}

} // namespace
} // namespace kova::platform
