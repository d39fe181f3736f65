// Reading a picture file for insertion: the kind comes from the extension alone.
#pragma once

#include "platform/document/document_model.h"

#include <optional>

namespace kova::platform {

// bmp, jpg, jpeg, emf, wmf and ico (any case); nullopt for anything else, gif included.
std::optional<PictureKind> pictureKindForFileName(const QString& fileName);

// The file's picture, decoded once to check it. Throws DocumentError: "Unknown picture file
// extension (.%s)", "Cannot open file %s", or the reader's message for content it cannot decode.
Picture readPictureFile(const QString& fileName);

} // namespace kova::platform
