// SPDX-License-Identifier: GPL-2.0-or-later
// The fuzz targets' picture mode: with KOVA_FUZZ_PICTURES=stub in the environment, metafiles that
// pass our own checks go to a blank stand-in rather than libemf2svg and libwmf, which under the
// sanitizers take up to seconds an input, so that the run stays in our code.
#pragma once

#include "platform/document/metafile.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstdlib>
#include <string_view>

namespace kova::fuzz {

inline QImage blankMetafile(const QByteArray&, QSize naturalSize) {
    // Small whatever the file says: the stand-in has nothing to draw.
    const QSize side = naturalSize.isValid() ? naturalSize.boundedTo(QSize(64, 64)) : QSize(16, 16);
    QImage image(side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

inline void choosePictureMode() {
    const char* mode = std::getenv("KOVA_FUZZ_PICTURES");
    if (mode && std::string_view(mode) == "stub")
        platform::setMetafileConverterForFuzzing(&blankMetafile);
}

} // namespace kova::fuzz
