// SPDX-License-Identifier: GPL-2.0-or-later
// The \pict and \object groups of the RTF writer.
#pragma once

#include "platform/document/document_model.h"

class QImage;

namespace kova::platform {

class RtfOutput;

// Original bytes for PNG, JPEG and metafiles; other rasters as PNG (the blip every reader knows).
void writePicture(RtfOutput& out, const Picture& picture);
// An image the document holds without file bytes of its own (e.g. pasted HTML), as PNG.
void writeImage(RtfOutput& out, const QImage& image, QSizeF displaySize);
void writeEmbeddedObject(RtfOutput& out, const EmbeddedObject& object);

} // namespace kova::platform
