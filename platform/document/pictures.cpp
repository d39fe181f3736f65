// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures in the document: decoding each kind, its natural size, and the image format that
// carries the picture's own bytes so that saving writes them back unchanged.
#include "platform/document/document_model.h"

#include "platform/document/document_limits.h"
#include "platform/document/metafile.h"
#include "platform/document/picture_file.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <QtEndian>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace kova::platform {
namespace {

constexpr double kDocumentDpi = 96.0;

const char* rasterFormat(PictureKind kind) {
    switch (kind) {
    case PictureKind::Png:
        return "png";
    case PictureKind::Jpeg:
        return "jpeg";
    case PictureKind::Bitmap:
        return "bmp";
    case PictureKind::Icon:
    case PictureKind::Emf:
    case PictureKind::Wmf:
        break;
    }
    return nullptr;
}

// A bitmap stored top-down declares a negative height, which Qt's reader passes on as it is
// (an invalid QSize) and then decodes at its full height: the sides count without their sign.
bool tooLarge(QSize size) {
    const qint64 width = std::abs(qint64(size.width()));
    const qint64 height = std::abs(qint64(size.height()));
    return width > kMaxPictureSide || height > kMaxPictureSide ||
           width * height > kMaxPicturePixels;
}

// Reads bytes as the given format only: a file's content never picks another decoder for it.
struct PictureReader {
    PictureReader(const QByteArray& bytes, const char* format) : reader(&buffer, format) {
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        reader.setDecideFormatFromContent(false);
    }

    QBuffer buffer;
    QImageReader reader;
};

// Qt's own allocation limit (128 MB) would refuse a 36-megapixel photo as invalid; the limits
// above decide instead, so Qt's is set to what they allow.
void allowPictureAllocations() {
    static const bool set = [] {
        QImageReader::setAllocationLimit(int(kMaxPicturePixels * 4 / (1024 * 1024)) + 1);
        return true;
    }();
    Q_UNUSED(set);
}

// Zeros a short bitmap may be completed with: more than a photo of 12 megapixels misses unless
// most of it is gone. A 19-byte \dibitmap declaring 11008 x 5186 pixels would take 170 MB of
// them and seconds to decode, one of 104 bytes declaring 67 million columns 600 MB: such a file
// is refused as damaged.
constexpr qint64 kMaxMissingBitmapBytes = 32 * 1024 * 1024;

// Qt's BMP reader stops where a short file ends and leaves the rows it did not reach as whatever
// the memory held: the picture showed, and was saved with, different noise at every load. The
// missing rows of an uncompressed bitmap are made zeros, black or the palette's first colour;
// nullopt where more than kMaxMissingBitmapBytes are missing.
std::optional<QByteArray> withAllRows(const QByteArray& bytes) {
    if (bytes.size() < 26 || !bytes.startsWith("BM"))
        return bytes;
    const auto at16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    const auto at32 = [&](int at) { return qFromLittleEndian<qint32>(bytes.constData() + at); };
    const qint64 offset = quint32(at32(10));
    const qint32 header = at32(14);
    qint64 width = 0, height = 0;
    int bits = 0;
    if (header == 12) {
        width = at16(18);
        height = at16(20);
        bits = at16(24);
    } else if (header >= 40 && bytes.size() >= 34) {
        const qint32 compression = at32(30);
        if (compression != 0 && compression != 3 && compression != 6)
            return bytes; // run-length data: Qt's reader fills what it does not reach
        width = at32(18);
        height = std::abs(qint64(at32(22)));
        bits = at16(28);
    }
    // Only a picture the limits allow, whose pixels start inside the file, is completed.
    if (width <= 0 || height <= 0 || width * height > kMaxPicturePixels || bits <= 0 ||
        bits > 32 || offset > bytes.size())
        return bytes;
    const qint64 whole = offset + (width * bits + 31) / 32 * 4 * height;
    if (whole <= bytes.size())
        return bytes;
    if (whole - bytes.size() > kMaxMissingBitmapBytes)
        return std::nullopt;
    return bytes + QByteArray(whole - bytes.size(), '\0');
}

QImage decodeRaster(const QByteArray& raw, const char* format, qint64 maxPixels) {
    allowPictureAllocations();
    const std::optional<QByteArray> completed =
        qstrcmp(format, "bmp") == 0 ? withAllRows(raw) : raw;
    if (!completed)
        return {};
    const QByteArray& bytes = *completed;
    PictureReader picture(bytes, format);
    QImageReader& reader = picture.reader;
    const QSize size = reader.size();
    if (tooLarge(size))
        return {};
    // Halving steps: the JPEG decoder scales by 1/2, 1/4 and 1/8 while it decodes, without
    // ever holding the full-size pixels.
    int factor = 1;
    while (size.isValid() && factor < (1 << 16) &&
           qint64(size.width() / factor) * (size.height() / factor) >
               std::max<qint64>(maxPixels, 1))
        factor *= 2;
    if (factor > 1)
        reader.setScaledSize(
            QSize(std::max(1, size.width() / factor), std::max(1, size.height() / factor)));
    QImage image;
    if (!reader.read(&image))
        return {};
    if (factor > 1)
        image.setDevicePixelRatio(double(image.width()) / size.width());
    return image;
}

// An icon file holds several images; the largest stands for it.
QImage decodeIcon(const QByteArray& bytes) {
    PictureReader icon(bytes, "ico");
    QImageReader& reader = icon.reader;
    QImage best;
    const int count = std::max(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        QImage image;
        if (!reader.read(&image))
            continue;
        if (image.width() > kMaxPictureSide || image.height() > kMaxPictureSide)
            continue;
        if (best.isNull() || image.width() * image.height() > best.width() * best.height())
            best = image;
    }
    return best;
}

double pixelsAt96(double pixels, int dotsPerMeter) {
    // Files store whole dots per inch; dots per metre round them (96 dpi is 3780, 96.012).
    const double dpi = std::round(dotsPerMeter * 0.0254);
    // Files without a resolution, or with an absurd one, are shown pixel for pixel.
    if (dpi < 10 || dpi > 10000)
        return pixels;
    return pixels * kDocumentDpi / dpi;
}

} // namespace

QString pictureResourceName(const QByteArray& bytes) {
    return QStringLiteral("kova-picture-") +
           QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

QImage decodePicture(const QByteArray& bytes, PictureKind kind) {
    return decodePictureAtMost(bytes, kind, kMaxShownPixels);
}

QImage decodePictureAtMost(const QByteArray& bytes, PictureKind kind, long long maxPixels) {
    if (bytes.isEmpty())
        return {};
    switch (kind) {
    case PictureKind::Png:
    case PictureKind::Jpeg:
    case PictureKind::Bitmap:
        return decodeRaster(bytes, rasterFormat(kind), maxPixels);
    case PictureKind::Icon:
        return decodeIcon(bytes);
    case PictureKind::Emf:
        return renderEmf(bytes);
    case PictureKind::Wmf:
        return renderWmf(bytes);
    }
    return {};
}

bool isPictureTooLarge(const QByteArray& bytes, PictureKind kind) {
    const char* format = rasterFormat(kind);
    if (!format)
        return false;
    return tooLarge(PictureReader(bytes, format).reader.size());
}

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QSizeF naturalPictureSize(const QImage& image) {
    if (image.isNull())
        return {};
    // A picture decoded scaled down carries its file's size as its device-independent size.
    const QSizeF pixels = image.deviceIndependentSize();
    return {pixelsAt96(pixels.width(), image.dotsPerMeterX()),
            pixelsAt96(pixels.height(), image.dotsPerMeterY())};
}

bool insertPicture(QTextCursor& cursor, const Picture& picture) {
    QTextDocument* document = cursor.document();
    if (!document)
        return false;
    const QImage image = decodePicture(picture.bytes, picture.kind);
    if (image.isNull())
        return false;
    const QString name = pictureResourceName(picture.bytes);
    document->addResource(QTextDocument::ImageResource, QUrl(name), image);

    const QSizeF size =
        picture.displaySize.isEmpty() ? naturalPictureSize(image) : picture.displaySize;
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(size.width());
    format.setHeight(size.height());
    format.setProperty(PictureBytes, picture.bytes);
    format.setProperty(PictureKindProperty, int(picture.kind));
    cursor.insertImage(format);
    return true;
}

std::optional<Picture> pictureFromFormat(const QTextFormat& format) {
    if (!format.isImageFormat() || !format.hasProperty(PictureBytes))
        return std::nullopt;
    const QTextImageFormat image = format.toImageFormat();
    Picture picture;
    picture.bytes = image.property(PictureBytes).toByteArray();
    const int kind = image.intProperty(PictureKindProperty);
    if (picture.bytes.isEmpty() || kind < int(PictureKind::Png) || kind > int(PictureKind::Wmf))
        return std::nullopt;
    picture.kind = PictureKind(kind);
    picture.displaySize = QSizeF(image.width(), image.height());
    return picture;
}

} // namespace kova::platform
