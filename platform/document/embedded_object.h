// SPDX-License-Identifier: GPL-2.0-or-later
// Embedded objects beyond the shared model: finding, rewriting and resizing them in a document.
#pragma once

#include "platform/document/document_model.h"

#include <QTextDocument>

namespace kova::platform {

// The embedded object standing at position (its U+FFFC character), if any.
std::optional<EmbeddedObject> embeddedObjectAt(const QTextDocument& document, int position);
// Rewrites the object at position with object's data, as one undoable edit. False if there is
// no object there.
bool replaceEmbeddedObject(QTextDocument& document, int position, const EmbeddedObject& object);
// The resize command of the object: only its display size changes.
bool setEmbeddedObjectDisplaySize(QTextDocument& document, int position, const QSizeF& size);
// The size the object is drawn at: its display size, else the natural size of its image.
QSizeF embeddedObjectSize(const EmbeddedObject& object);

} // namespace kova::platform
