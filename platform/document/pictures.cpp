// Pictures in the document: decoding each kind, its natural size, and the image format that
// carries the picture's own bytes so that saving writes them back unchanged.
#include "platform/document/document_model.h"

#include "platform/document/document_limits.h"
#include "platform/document/metafile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <cmath>

namespace kova::platform {
namespace {

constexpr double kDocumentDpi = 96.0;

QImage decodeRaster(const QByteArray& bytes, const char* format) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide))
        return {};
    QImage image;
    if (!reader.read(&image))
        return {};
    return image;
}

// An icon file holds several images; the largest stands for it.
QImage decodeIcon(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    reader.setDecideFormatFromContent(false);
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

double pixelsAt96(int pixels, int dotsPerMeter) {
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
    if (bytes.isEmpty())
        return {};
    switch (kind) {
    case PictureKind::Png:
        return decodeRaster(bytes, "png");
    case PictureKind::Jpeg:
        return decodeRaster(bytes, "jpeg");
    case PictureKind::Bitmap:
        return decodeRaster(bytes, "bmp");
    case PictureKind::Icon:
        return decodeIcon(bytes);
    case PictureKind::Emf:
        return renderEmf(bytes);
    case PictureKind::Wmf:
        return renderWmf(bytes);
    }
    return {};
}

QSizeF naturalPictureSize(const QImage& image) {
    if (image.isNull())
        return {};
    return {pixelsAt96(image.width(), image.dotsPerMeterX()),
            pixelsAt96(image.height(), image.dotsPerMeterY())};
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
