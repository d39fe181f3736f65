// SPDX-License-Identifier: GPL-2.0-or-later
// The object commands' work on the document: new types, objects from files, insertion, the
// selected object, the view page, breaking a link, and the saved form.
#include "platform/document/document_error.h"
#include "platform/richedit/object_commands.h"
#include "platform/rtf/rtf_codec.h"

#include "support/made_files.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "platform/document_with_object.h"
#include "platform/rich_edit_test_support.h"

namespace kova::platform {
namespace {

using kova::test::pngBytes;
using kova::test::writeFile;

// --- New-object types

TEST(NewObjectTypes, OnlyTypesWithAProgramAreOffered) {
    // The predicate passed to availableNewObjectTypes answers whether a program exists for a type,
    // so the outcome does not depend on what is installed where the test runs.
    const QList<NewObjectType> all = newObjectTypes();
    ASSERT_FALSE(all.isEmpty());
    EXPECT_TRUE(availableNewObjectTypes([](const QString&) { return false; }).isEmpty());
    const QList<NewObjectType> pictures =
        availableNewObjectTypes([](const QString& type) { return type == "image/png"; });
    // Stops here on a wrong count, since the lines below read element 0.
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures[0].typeName, "Imagen PNG");
    EXPECT_FALSE(QImage::fromData(pictures[0].content).isNull()) << "a blank picture";
    for (const NewObjectType& type : all)
        EXPECT_TRUE(type.fileName.contains('.')) << type.typeName.toStdString();
}

// --- Objects from files

TEST(EmbeddedObjectFromFile, EmbeddedCopyLinkAndFailures) {
    QTemporaryDir dir;
    const QString path = dir.filePath("datos.csv");
    writeFile(path, "1;2\n3;4\n");

    // The second argument asks for a link and the third for display as an icon. An embedded copy
    // takes the file's bytes and only its bare name, so it no longer needs the file.
    const EmbeddedObject copy = embeddedObjectFromFile(path, false, true);
    EXPECT_EQ(copy.fileName, "datos.csv");
    EXPECT_EQ(copy.bytes, "1;2\n3;4\n");
    EXPECT_TRUE(copy.linkPath.isEmpty());
    EXPECT_TRUE(copy.displayAsIcon);
    EXPECT_FALSE(copy.typeName.isEmpty());

    // A link keeps the absolute path and no bytes, so its content stays in the file.
    const EmbeddedObject link = embeddedObjectFromFile(path, true, false);
    EXPECT_EQ(link.linkPath, QFileInfo(path).absoluteFilePath());
    EXPECT_TRUE(link.bytes.isEmpty());
    EXPECT_FALSE(link.displayAsIcon);

    // A plain try block rather than EXPECT_THROW, because the message is checked too. FAIL leaves
    // the test if nothing is thrown.
    try {
        embeddedObjectFromFile(dir.filePath("no-existe.txt"), false, true);
        FAIL() << "a missing file is an error";
    } catch (const DocumentError& error) {
        EXPECT_TRUE(error.message().startsWith("No se encuentra el archivo"))
            << error.message().toStdString();
    }
    // A link stores no bytes, yet its file must exist when the object is made.
    EXPECT_THROW(embeddedObjectFromFile(dir.filePath("no-existe.txt"), true, true), DocumentError);
    // The name and the bytes are enough here, no file is read. An unknown extension is put in
    // capitals: "x.zzqq" gives "Archivo ZZQQ".
    EXPECT_EQ(objectTypeNameForFile("x.zzqq", QByteArray("\x01\x02\x03", 3)), "Archivo ZZQQ");
}

// --- Insertion and selection

EmbeddedObject textObject() {
    // The values are type name, file name, link path, bytes, shown as icon and display size. An
    // empty link path makes it an embedded copy, and an empty size means none was chosen.
    return {"Documento de texto", "notas.txt", {}, "hola", true, {}};
}

// Shown as its content with no size set, so its 40 x 30 pixels are what the scale percentages are
// measured against.
EmbeddedObject pictureObject() {
    return {"Imagen PNG", "foto.png", {}, pngBytes(40, 30), false, {}};
}

TEST(InsertObjectAtSelection, ReplacesTheSelectionSelectsTheObjectAndUndoesInOneStep) {
    QTextEdit edit;
    registerEmbeddedObjectHandler(edit.document());
    edit.setPlainText("uno dos tres");
    QTextCursor selection = edit.textCursor();
    // Positions lie between characters: in "uno dos tres" 4 to 7 covers "dos".
    selection.setPosition(4);
    selection.setPosition(7, QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so the selection reaches the editor only when it is set back.
    edit.setTextCursor(selection);

    // The three selected letters give way to a single object character, which starts where the
    // selection started.
    const int position = insertObjectAtSelection(edit, textObject());
    EXPECT_EQ(position, 4);
    EXPECT_EQ(edit.toPlainText(), QString("uno ") + QChar::ObjectReplacementCharacter + " tres");
    EXPECT_EQ(selectedObjectPosition(edit.textCursor()), std::optional<int>(4));
    // One undo must bring back "dos" and take out the object, so removal and insertion have to
    // share one edit block.
    edit.document()->undo();
    EXPECT_EQ(edit.toPlainText(), "uno dos tres");
}

struct SelectionCase {
    const char* name;
    int anchor;
    int position;
    bool selected;
};
KOVA_PRINTS_AS_NAME(SelectionCase)

class SelectedObject : public ::testing::TestWithParam<SelectionCase> {};

// The text is "ab", the object, then "cd", so the object fills the span from 2 to 3.
// selectedObjectPosition must give a value for that span alone.
TEST_P(SelectedObject, OnlyExactlyTheObject) {
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText("ab");
    insertEmbeddedObject(cursor, textObject()); // at 2
    cursor.insertText("cd");
    cursor.setPosition(GetParam().anchor);
    // KeepAnchor leaves the anchor where the line before put it. A position below the anchor
    // selects backwards, and an equal one leaves only a caret.
    cursor.setPosition(GetParam().position, QTextCursor::KeepAnchor);
    EXPECT_EQ(selectedObjectPosition(cursor).has_value(), GetParam().selected);
}

// Both directions over 2 to 3 count. A span of 2 to 4 also takes in the "c", and 0 to 1 is just
// the "a".
INSTANTIATE_TEST_SUITE_P(Selections, SelectedObject,
                         ::testing::Values(SelectionCase{"TheObject", 2, 3, true},
                                           SelectionCase{"TheObjectBackwards", 3, 2, true},
                                           SelectionCase{"CaretBeforeIt", 2, 2, false},
                                           SelectionCase{"CaretAfterIt", 3, 3, false},
                                           SelectionCase{"ObjectAndALetter", 2, 4, false},
                                           SelectionCase{"OneLetter", 0, 1, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// --- The view page

// A document "a<object>" with the object at position 1.
struct DocumentWithObject : kova::test::DocumentWithObject {
    explicit DocumentWithObject(const EmbeddedObject& object)
        : kova::test::DocumentWithObject(object, "a") {}
};

TEST(ObjectView, ScaleAndIconChangeUndoably) {
    DocumentWithObject holder(pictureObject());
    EXPECT_EQ(objectScalePercent(holder.object()), 100);
    // The choice is {shown as icon, scale percent}. One equal to the present state returns false
    // and must not mark the document as modified.
    EXPECT_FALSE(applyObjectView(holder.document, 1, {false, 100})) << "nothing changed";
    EXPECT_FALSE(holder.document.isModified());

    ASSERT_TRUE(applyObjectView(holder.document, 1, {false, 50}));
    // Half of 40 x 30.
    EXPECT_EQ(holder.object().displaySize, QSizeF(20, 15));
    EXPECT_EQ(objectScalePercent(holder.object()), 50);
    EXPECT_TRUE(holder.document.isModified());

    // The percentage applies to what is shown, so switching to the icon works the size out anew
    // from the icon's image, not from the picture.
    ASSERT_TRUE(applyObjectView(holder.document, 1, {true, 50}));
    EXPECT_TRUE(holder.object().displayAsIcon);
    const QImage icon = embeddedObjectImage(holder.object());
    EXPECT_EQ(holder.object().displaySize, QSizeF(icon.size()) * 0.5) << "half the icon";

    // Each applied choice is one undo step: the first undo returns to the picture at 50 %, the
    // second to no size set.
    holder.document.undo();
    EXPECT_FALSE(holder.object().displayAsIcon);
    EXPECT_EQ(holder.object().displaySize, QSizeF(20, 15));
    holder.document.undo();
    EXPECT_TRUE(holder.object().displaySize.isEmpty());
}

TEST(ObjectProperties, DataOfEmbeddedCopyAndLink) {
    QTemporaryDir dir;
    // The count of an embedded copy comes from its own bytes: "hola" is 4.
    const ObjectPropertiesData copy = objectPropertiesData(textObject());
    EXPECT_EQ(copy.typeName, "Documento de texto");
    EXPECT_EQ(copy.byteCount, 4);
    EXPECT_TRUE(copy.linkPath.isEmpty());

    EmbeddedObject link = textObject();
    // Only the path is set and the file is not written yet, so the size is unknown and given as
    // -1.
    link.linkPath = dir.filePath("falta.txt");
    EXPECT_EQ(objectPropertiesData(link).byteCount, -1) << "a missing linked file";
    writeFile(link.linkPath, "12345");
    // The object still carries the four bytes of "hola". The 5 shows that a link's size is read
    // from its file at the time of the call.
    EXPECT_EQ(objectPropertiesData(link).byteCount, 5);
}

TEST(ObjectLink, BreakingItEmbedsTheFileUndoably) {
    QTemporaryDir dir;
    // The bytes "hola" stay in the object beside the link path, so the check after breaking shows
    // that the file's content replaces them.
    EmbeddedObject link = textObject();
    link.linkPath = dir.filePath("vinculo.txt");
    writeFile(link.linkPath, "contenido del archivo");
    DocumentWithObject holder(link);
    breakObjectLink(holder.document, 1);
    EXPECT_TRUE(holder.object().linkPath.isEmpty());
    EXPECT_EQ(holder.object().bytes, "contenido del archivo");
    // The undo restores the link as well, which the second half needs in order to break it again.
    holder.document.undo();
    EXPECT_EQ(holder.object().linkPath, link.linkPath);

    // With the file gone there is nothing to embed. breakObjectLink must throw before it changes
    // the document, or the link path would be lost.
    QFile::remove(link.linkPath);
    EXPECT_THROW(breakObjectLink(holder.document, 1), DocumentError);
    EXPECT_EQ(holder.object().linkPath, link.linkPath) << "unchanged after the failure";
}

TEST(ObjectVerbs, OpenIsPrimaryThenEditThenWhatTheKindOffers) {
    const QList<ObjectVerbEntry> copy = objectVerbs(textObject());
    ASSERT_EQ(copy.size(), 3);
    EXPECT_EQ(copy[0].verb, ObjectVerb::Open);
    EXPECT_EQ(copy[1].verb, ObjectVerb::Edit);
    EXPECT_EQ(copy[2].verb, ObjectVerb::SaveCopy);
    EmbeddedObject link = textObject();
    // Only the link path differs from the copy above, so it alone decides that the last verb is
    // OpenFolder instead of SaveCopy.
    link.linkPath = "/tmp/x.txt";
    EXPECT_EQ(objectVerbs(link).last().verb, ObjectVerb::OpenFolder);
}

// --- The saved form keeps the size and the shown-as-icon state

struct SavedCase {
    const char* name;
    EmbeddedObject object;
};
KOVA_PRINTS_AS_NAME(SavedCase)

class ObjectSavedForm : public ::testing::TestWithParam<SavedCase> {};

TEST_P(ObjectSavedForm, SizeAndIconStateComeBack) {
    // The holder puts "a" before the object, so it is looked up at position 1 in the document read
    // back too.
    DocumentWithObject holder(GetParam().object);
    QTextDocument back;
    registerEmbeddedObjectHandler(&back);
    ASSERT_TRUE(readRtf(writeRtf(holder.document), back));
    const auto object = embeddedObjectAt(back, 1);
    ASSERT_TRUE(object);
    const EmbeddedObject& before = GetParam().object;
    EXPECT_EQ(object->displayAsIcon, before.displayAsIcon);
    // An unset size does not come back empty: the saved form carries the size the object is drawn
    // at. Without a chosen size, the expected value is therefore embeddedObjectSize of the
    // original.
    EXPECT_EQ(object->displaySize,
              before.displaySize.isEmpty() ? embeddedObjectSize(before) : before.displaySize);
    EXPECT_EQ(object->bytes, before.bytes);
    EXPECT_EQ(object->typeName, before.typeName);
}

// The rows cover content with a size, an icon without one and an icon with one.
INSTANTIATE_TEST_SUITE_P(
    Objects, ObjectSavedForm,
    ::testing::Values(
        SavedCase{"PictureShownAsContentResized",
                  {"Imagen PNG", "foto.png", {}, pngBytes(40, 30), false, QSizeF(80, 60)}},
        SavedCase{"PictureShownAsIcon", {"Imagen PNG", "foto.png", {}, pngBytes(40, 30), true, {}}},
        SavedCase{"TextShownAsIconResized",
                  {"Documento de texto", "n.txt", {}, "hola", true, QSizeF(100, 70)}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace kova::platform
