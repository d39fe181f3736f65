// SPDX-License-Identifier: GPL-2.0-or-later
// The object commands' work on the document.
#include "platform/richedit/object_commands.h"

#include "platform/document/document_error.h"
#include "platform/document/document_limits.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace kova::platform {

namespace {

// QMimeType::comment() answers in the default locale's language; the program speaks Spanish
// whatever the user's locale, so the default is Spanish for the one call.
QString spanishComment(const QMimeType& type) {
    // A default-constructed QLocale is the current default, so it has to be taken before
    // setDefault, which acts on the whole process, and put back before returning.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const QString comment = type.comment();
    QLocale::setDefault(previous);
    return comment;
}

QByteArray readObjectFile(const QString& path) {
    const QFileInfo info(path);
    // False for a folder as well as for a missing path, so both get this message.
    if (!info.isFile())
        throw DocumentError(QStringLiteral("No se encuentra el archivo «%1».").arg(path));
    // Checked before reading, so an oversized file is refused without being loaded; a file of
    // exactly the limit passes.
    if (info.size() > kMaxEmbeddedFileBytes)
        throw DocumentError(QStringLiteral("El archivo «%1» es demasiado grande para llevarlo "
                                           "dentro del documento (más de %2 MB).")
                                .arg(path)
                                .arg(kMaxEmbeddedFileBytes / (1024 * 1024)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DocumentError(QStringLiteral("No se puede leer el archivo «%1».").arg(path));
    QByteArray bytes = file.readAll();
    // readAll has no error result of its own and returns what it got, so a read that failed midway
    // shows up as a length different from the size taken before.
    if (bytes.size() != info.size())
        throw DocumentError(QStringLiteral("No se puede leer el archivo «%1».").arg(path));
    return bytes;
}

// Measures a copy with displaySize cleared, so a stored size has no influence. The copy keeps
// displayAsIcon, which lets applyObjectView set the new view first and then measure that one.
QSizeF naturalSize(const EmbeddedObject& object) {
    EmbeddedObject natural = object;
    natural.displaySize = QSizeF();
    return embeddedObjectSize(natural);
}

} // namespace

QString objectTypeNameForFile(const QString& fileName, const QByteArray& head) {
    const QMimeType type = QMimeDatabase().mimeTypeForFileNameAndData(fileName, head);
    // The default type is the generic one Qt gives for unrecognised data, and its description
    // would say nothing useful. An unrecognised "datos.xq7" becomes "Archivo XQ7", and a name
    // without an extension just "Archivo".
    QString name = type.isDefault() ? QString() : spanishComment(type);
    if (name.isEmpty()) {
        const QString suffix = QFileInfo(fileName).suffix().toUpper();
        name =
            suffix.isEmpty() ? QStringLiteral("Archivo") : QStringLiteral("Archivo %1").arg(suffix);
    }
    return name;
}

EmbeddedObject newEmbeddedObject(const NewObjectType& type, bool displayAsIcon) {
    EmbeddedObject object;
    object.typeName = type.typeName;
    object.fileName = type.fileName;
    object.bytes = type.content;
    object.displayAsIcon = displayAsIcon;
    return object;
}

EmbeddedObject embeddedObjectFromFile(const QString& path, bool link, bool displayAsIcon) {
    const QFileInfo info(path);
    EmbeddedObject object;
    object.fileName = info.fileName();
    object.displayAsIcon = displayAsIcon;
    QByteArray head;
    if (link) {
        if (!info.isFile())
            throw DocumentError(QStringLiteral("No se encuentra el archivo «%1».").arg(path));
        // Absolute, so the link does not depend on the program's current folder.
        object.linkPath = info.absoluteFilePath();
        QFile file(path);
        // A file that exists but cannot be opened is still linked; head stays empty and the type
        // is then judged by the name.
        if (file.open(QIODevice::ReadOnly))
            head = file.read(4096);
    } else {
        // The size limit applies here alone, since a link puts no file bytes in the object.
        object.bytes = readObjectFile(path);
        head = object.bytes.left(4096);
    }
    object.typeName = objectTypeNameForFile(object.fileName, head);
    return object;
}

int insertObjectAtSelection(QTextEdit& edit, const EmbeddedObject& object) {
    QTextCursor cursor = edit.textCursor();
    // Joins the removal and the insertion, so one undo brings the replaced text back.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    // Read after the removal, when the cursor stands at the start of the old selection whichever
    // way it was made. With 5 to 9 selected, the object goes in at 5 and the final selection is 5
    // to 6.
    const int position = cursor.position();
    insertEmbeddedObject(cursor, object);
    cursor.endEditBlock();
    cursor.setPosition(position);
    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
    // textCursor() returned a copy, so the widget shows the new selection only once it is set
    // back.
    edit.setTextCursor(cursor);
    edit.ensureCursorVisible();
    return position;
}

std::optional<int> selectedObjectPosition(const QTextCursor& cursor) {
    // An object occupies one character position, so other selection lengths are ruled out before
    // the lookup. The null test comes first because a null cursor has no document to dereference
    // below.
    if (cursor.isNull() || cursor.selectionEnd() - cursor.selectionStart() != 1)
        return std::nullopt;
    const int position = cursor.selectionStart();
    if (!embeddedObjectAt(*cursor.document(), position))
        return std::nullopt;
    return position;
}

int objectScalePercent(const EmbeddedObject& object) {
    // An empty displaySize stands for the natural size, as applyObjectView stores it for 100.
    if (object.displaySize.isEmpty())
        return 100;
    const QSizeF natural = naturalSize(object);
    if (natural.width() <= 0)
        return 100;
    // Only widths are compared: 150 shown of a natural 200 gives 75. The result is held to the
    // dialog's range, so an object sized beyond it reports the nearest end.
    return std::clamp(int(std::lround(object.displaySize.width() / natural.width() * 100)),
                      ObjectPropertiesDialog::kMinScale, ObjectPropertiesDialog::kMaxScale);
}

ObjectPropertiesData objectPropertiesData(const EmbeddedObject& object) {
    ObjectPropertiesData data;
    data.typeName = object.typeName;
    data.fileName = object.fileName;
    data.linkPath = object.linkPath;
    if (object.linkPath.isEmpty()) {
        data.byteCount = object.bytes.size();
    } else {
        const QFileInfo linked(object.linkPath);
        // A link reports its file's size at this moment, or -1 when the file is gone.
        data.byteCount = linked.isFile() ? linked.size() : -1;
    }
    data.displayAsIcon = object.displayAsIcon;
    data.scalePercent = objectScalePercent(object);
    return data;
}

bool applyObjectView(QTextDocument& document, int position, const ObjectViewChoice& choice) {
    auto object = embeddedObjectAt(document, position);
    if (!object)
        return false;
    // The comparison uses the rounded, clamped percentage the dialog was given, so accepting it
    // untouched leaves a size such as 33.4 per cent as it is and adds no undo step.
    if (choice.displayAsIcon == object->displayAsIcon &&
        choice.scalePercent == objectScalePercent(*object))
        return false;
    // Must come before naturalSize below, which measures the view the object now has.
    object->displayAsIcon = choice.displayAsIcon;
    if (choice.scalePercent == 100) {
        object->displaySize = QSizeF();
    } else {
        const QSizeF natural = naturalSize(*object) * (choice.scalePercent / 100.0);
        // Each side is clamped separately, so a thin object keeps at least one pixel: 300 by 1 at
        // 50 per cent becomes 150 by 1, not 150 by 0.5.
        object->displaySize = QSizeF(std::clamp(natural.width(), 1.0, kMaxDisplayPixels),
                                     std::clamp(natural.height(), 1.0, kMaxDisplayPixels));
    }
    return replaceEmbeddedObject(document, position, *object);
}

void breakObjectLink(QTextDocument& document, int position) {
    auto object = embeddedObjectAt(document, position);
    if (!object || object->linkPath.isEmpty())
        return;
    // Reads while the path is still set, and before the document is touched: if this throws, the
    // link stays as it was.
    object->bytes = readObjectFile(object->linkPath);
    object->linkPath.clear();
    replaceEmbeddedObject(document, position, *object);
}

void refreshObject(QTextDocument& document, int position) {
    // Marks the object's one character for new layout without editing it, so no undo step is
    // added.
    if (embeddedObjectAt(document, position))
        document.markContentsDirty(position, 1);
}

QList<ObjectVerbEntry> objectVerbs(const EmbeddedObject& object) {
    QList<ObjectVerbEntry> verbs = {{ObjectVerb::Open, QStringLiteral("&Abrir")},
                                    {ObjectVerb::Edit, QStringLiteral("&Editar")}};
    // An embedded copy has bytes to save, while a linked object has a file whose folder can be
    // shown, so each gets just the verb that fits.
    if (object.linkPath.isEmpty())
        verbs.append({ObjectVerb::SaveCopy, QStringLiteral("&Guardar una copia...")});
    else
        verbs.append({ObjectVerb::OpenFolder, QStringLiteral("Abrir la &carpeta del archivo")});
    return verbs;
}

void saveObjectCopy(const EmbeddedObject& object, const QString& path) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed or short
    // write leaves an existing file untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(object.bytes) != object.bytes.size() ||
        !file.commit())
        throw DocumentError(QStringLiteral("No se puede escribir el archivo «%1».").arg(path));
}

} // namespace kova::platform
