// SPDX-License-Identifier: GPL-2.0-or-later
// A document holding every character and paragraph format, a picture of each kind and an
// embedded object, and a readable description of a document to compare two of them.
#pragma once

#include "platform/document/document_model.h"

#include <QStringList>

class QTextDocument;

namespace kova::test {

platform::EmbeddedObject sampleEmbeddedObject();
void buildSampleDocument(QTextDocument& document);

// One line a paragraph and one a run of equal formats: text, font, size, styles, colour,
// alignment, indents, bullet; pictures by their kind as RTF carries it (other rasters as PNG),
// their pixels and display size; objects by all their fields.
QStringList describeDocument(const QTextDocument& document);

// The pictures in document order.
std::vector<platform::Picture> picturesOf(const QTextDocument& document);

} // namespace kova::test
