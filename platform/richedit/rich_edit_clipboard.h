// SPDX-License-Identifier: GPL-2.0-or-later
// The document on the desktop's clipboard: what a copy offers and how a paste reads it.
//
// A copy offers RTF (text/rtf and application/rtf, our writer, pictures included), HTML with the
// pictures inline, plain text, and the image itself when the selection is one picture. A paste
// takes the richest form it can read: RTF through our reader, then HTML, then a metafile or an
// image, then plain text, with the limits a loaded file has.
#pragma once

#include "platform/document/document_model.h"

#include <memory>

class QMimeData;
class QTextCursor;

namespace kova::platform {

// The forms of the selection; nullptr when the selection is empty.
std::unique_ptr<QMimeData> mimeDataFromSelection(const QTextCursor& selection);

// What the picture command puts on the clipboard: a bitmap of a bitmap or JPEG, the metafile's
// own bytes (and a bitmap of it for programs without metafiles). Throws DocumentError
// "Clipboard does not support Icons" for an icon.
std::unique_ptr<QMimeData> pictureMimeData(const Picture& picture);

// Whether a paste would find a form it reads.
bool canPasteMimeData(const QMimeData& data);

// Replaces the cursor's selection by the richest readable form, as one undoable edit. False
// (and nothing changed) when no form is readable or the result would pass the document limit.
bool pasteMimeData(QTextCursor& cursor, const QMimeData& data);

} // namespace kova::platform
