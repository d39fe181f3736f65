// SPDX-License-Identifier: GPL-2.0-or-later
// Metafile pictures (EMF and WMF) drawn into images at their natural size.
#pragma once

#include <QByteArray>
#include <QImage>

namespace kova::platform {

// Null image when the bytes are not a well-formed metafile of that kind or cannot be drawn.
// The image is ARGB with a transparent background, 96 dots per inch, sized as the metafile
// asks (its frame for EMF, its placeable bounds for WMF).
QImage renderEmf(const QByteArray& bytes);
QImage renderWmf(const QByteArray& bytes);

// For fuzzing only: metafiles that pass the checks above go to `converter` instead of libemf2svg
// and libwmf, which under the sanitizers take seconds on some inputs, so that a fuzzer spends its
// time in our own code. `naturalSize` is the EMF's frame in pixels; invalid for WMF, whose size
// only the library works out. Null restores the libraries.
using MetafileConverter = QImage (*)(const QByteArray& bytes, QSize naturalSize);
void setMetafileConverterForFuzzing(MetafileConverter converter);

} // namespace kova::platform
