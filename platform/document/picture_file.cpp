// SPDX-License-Identifier: GPL-2.0-or-later
// Picture files: extension table, opening and the readers' own messages.
#include "platform/document/picture_file.h"

#include "platform/document/document_error.h"
#include "platform/document/document_limits.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace kova::platform {

namespace {

// PNG has no wording of its own and gets the general message; readPictureFile never asks for it,
// because no extension maps to that kind.
QString invalidPictureMessage(PictureKind kind) {
    switch (kind) {
    case PictureKind::Bitmap:
        return QStringLiteral("Bitmap image is not valid");
    case PictureKind::Jpeg:
        return QStringLiteral("JPEG image is not valid");
    case PictureKind::Icon:
        return QStringLiteral("Icon image is not valid");
    case PictureKind::Emf:
    case PictureKind::Wmf:
        return QStringLiteral("Metafile is not valid");
    case PictureKind::Png:
        break;
    }
    return QStringLiteral("Picture is not valid");
}

QString tooLargeMessage(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The size comes from the picture's header, so the message can name the sides without decoding
    // the pixels that were just refused.
    const QSize size = QImageReader(&buffer).size();
    return QStringLiteral("La imagen es demasiado grande (%1 × %2 píxeles): se admiten hasta %3 "
                          "millones de píxeles y %4 píxeles por lado")
        .arg(size.width())
        .arg(size.height())
        .arg(kMaxPicturePixels / 1'000'000)
        .arg(kMaxPictureSide);
}

} // namespace

std::optional<PictureKind> pictureKindForFileName(const QString& fileName) {
    // suffix() takes what follows the last dot, so "scan.v2.JPG" gives "jpg" and is read as a
    // JPEG.
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == u"bmp")
        return PictureKind::Bitmap;
    if (extension == u"jpg" || extension == u"jpeg")
        return PictureKind::Jpeg;
    if (extension == u"emf")
        return PictureKind::Emf;
    if (extension == u"wmf")
        return PictureKind::Wmf;
    if (extension == u"ico")
        return PictureKind::Icon;
    // png ends here too, although PictureKind has a value for it.
    return std::nullopt;
}

Picture readPictureFile(const QString& fileName) {
    const std::optional<PictureKind> kind = pictureKindForFileName(fileName);
    if (!kind)
        throw DocumentError(QStringLiteral("Unknown picture file extension (.%1)")
                                .arg(QFileInfo(fileName).suffix()));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw DocumentError(QStringLiteral("Cannot open file %1").arg(fileName));
    Picture picture;
    picture.kind = *kind;
    picture.bytes = file.readAll();
    // readAll() returns whatever it got and reports no failure itself, so a read that broke off
    // shows only in error().
    if (file.error() != QFileDevice::NoError)
        throw DocumentError(QStringLiteral("Cannot open file %1").arg(fileName));
    // This has to come before the decoding: decodePicture also returns a null image for an
    // oversized raster, which would then be reported as not valid. Icons and metafiles have no
    // raster format name, so they pass here and are judged by decoding alone.
    if (isPictureTooLarge(picture.bytes, picture.kind))
        throw DocumentError(tooLargeMessage(picture.bytes));
    // The decoded image is dropped, since insertPicture decodes again from the bytes. A bitmap cut
    // short still passes if at most 32 MiB of its rows are missing.
    if (decodePicture(picture.bytes, picture.kind).isNull())
        throw DocumentError(invalidPictureMessage(picture.kind));
    return picture;
}

} // namespace kova::platform
