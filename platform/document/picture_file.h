// SPDX-License-Identifier: GPL-2.0-or-later
// Reading a picture file for insertion: the kind comes from the extension alone.
#pragma once

#include "platform/document/document_model.h"

#include <optional>

namespace kova::platform {

// bmp, jpg, jpeg, emf, wmf and ico (any case); nullopt for anything else, gif included.
std::optional<PictureKind> pictureKindForFileName(const QString& fileName);

// The file's picture, decoded once to check it. Throws DocumentError: "Unknown picture file
// extension (.%s)", "Cannot open file %s", a Spanish message for a picture of more pixels than a
// picture may have, or the reader's message for content it cannot decode.
Picture readPictureFile(const QString& fileName);

// decodePicture with at most `maxPixels` pixels: a raster with more is decoded scaled down by a
// power of two (the JPEG decoder does it while decoding), with a device pixel ratio below 1 that
// keeps its natural size. decodePicture itself allows kMaxShownPixels.
QImage decodePictureAtMost(const QByteArray& bytes, PictureKind kind, long long maxPixels);

// Whether a raster's header asks for more pixels, or a longer side, than a picture may have.
bool isPictureTooLarge(const QByteArray& bytes, PictureKind kind);

} // namespace kova::platform
