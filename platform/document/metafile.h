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

} // namespace kova::platform
