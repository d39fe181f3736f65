// SPDX-License-Identifier: GPL-2.0-or-later
// What the editor's object commands do to the document: make an object from a new type or a
// file, put it in place of the selection, find the one selected object, show and change its
// view, break its link, and list its verbs. Failures raise DocumentError with a Spanish message.
#pragma once

#include "platform/document/embedded_object.h"
#include "platform/richedit/new_object_types.h"
#include "platform/widgets/object_properties_dialog.h"

#include <QList>
#include <QString>

#include <optional>

class QTextCursor;
class QTextDocument;
class QTextEdit;

namespace kova::platform {

// The most a file embedded in the document may hold: what the RTF reader takes back.
inline constexpr qint64 kMaxEmbeddedFileBytes = 128 * 1024 * 1024;

// The desktop's Spanish name of the file's type ("Documento PDF"), else "Archivo" and the
// extension.
QString objectTypeNameForFile(const QString& fileName, const QByteArray& head);
EmbeddedObject newEmbeddedObject(const NewObjectType& type, bool displayAsIcon);
// An embedded copy of the file, or a link to it. Throws DocumentError.
EmbeddedObject embeddedObjectFromFile(const QString& path, bool link, bool displayAsIcon);

// Replaces the selection with the object as one undoable edit, selects the object and scrolls
// it into view; returns its position.
int insertObjectAtSelection(QTextEdit& edit, const EmbeddedObject& object);
// The position of the embedded object when the selection is exactly that one object.
std::optional<int> selectedObjectPosition(const QTextCursor& cursor);

// The scale of the object's shown size to the natural size of what it shows, in per cent.
int objectScalePercent(const EmbeddedObject& object);
ObjectPropertiesData objectPropertiesData(const EmbeddedObject& object);
// Applies the view page as one undoable edit; false when nothing changed. A changed choice
// sizes the object anew from the natural size of what it now shows.
bool applyObjectView(QTextDocument& document, int position, const ObjectViewChoice& choice);
// Turns the link at position into an embedded copy of the file, undoably. Throws DocumentError.
void breakObjectLink(QTextDocument& document, int position);
// Lays the object out and draws it again, from its linked file as that file is now.
void refreshObject(QTextDocument& document, int position);

enum class ObjectVerb { Open, Edit, SaveCopy, OpenFolder };
struct ObjectVerbEntry {
    ObjectVerb verb;
    QString caption;
};
// The object's verbs in menu order; the first is the primary verb.
QList<ObjectVerbEntry> objectVerbs(const EmbeddedObject& object);
// Writes the embedded copy's bytes to a file of the user's. Throws DocumentError.
void saveObjectCopy(const EmbeddedObject& object, const QString& path);

} // namespace kova::platform
