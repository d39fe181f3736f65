// SPDX-License-Identifier: GPL-2.0-or-later
// A document holding one embedded object between two short texts, unmodified: where the tests
// of the object model, its opener and its commands start.
#pragma once

#include "platform/document/document_model.h"
#include "platform/document/embedded_object.h"

#include <QString>
#include <QTextCursor>
#include <QTextDocument>

namespace kova::test {

struct DocumentWithObject {
    QTextDocument document;
    int position; // the object's

    DocumentWithObject(const platform::EmbeddedObject& object, const QString& before,
                       const QString& after = {})
        : position(int(before.size())) {
        platform::registerEmbeddedObjectHandler(&document);
        QTextCursor cursor(&document);
        cursor.insertText(before);
        platform::insertEmbeddedObject(cursor, object);
        if (!after.isEmpty())
            cursor.insertText(after);
        document.setModified(false);
    }
    platform::EmbeddedObject object() const {
        return *platform::embeddedObjectAt(document, position);
    }
};

} // namespace kova::test
