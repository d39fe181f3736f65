// SPDX-License-Identifier: GPL-2.0-or-later
// The embedded-object model: its format, image, resizing, type checks and the "open" verb.
#include "platform/document/embedded_object.h"
#include "platform/richedit/embedded_object_opener.h"

#include "support/case_name.h"
#include "support/made_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/document_with_object.h"
#include "platform/rich_edit_test_support.h"

using namespace kova::platform;

namespace {

using kova::test::pngBytes;

// An embedded sample, not a link: linkPath is left unset, so these bytes are the object's whole
// content. Tests change single fields of a fresh copy.
EmbeddedObject textObject() {
    EmbeddedObject object;
    object.typeName = "Documento de texto";
    object.fileName = "notas.txt";
    object.bytes = "primera version";
    return object;
}

// A document "ab<object>c" with the object at position 2.
struct DocumentWithObject : kova::test::DocumentWithObject {
    // "ab" fills positions 0 and 1, so the object sits at 2 and "c" at 3. The base clears the
    // modified flag after building the text, so a later isModified() reports only what happened
    // since then.
    explicit DocumentWithObject(const EmbeddedObject& object)
        : kova::test::DocumentWithObject(object, "ab", "c") {}
};

struct ModelCase {
    const char* name;
    EmbeddedObject object;
};
KOVA_PRINTS_AS_NAME(ModelCase)

class EmbeddedObjectModel : public ::testing::TestWithParam<ModelCase> {};

// Writes an object into the document's character format and reads it back by position. Each field
// has to survive the trip except the bytes of a link.
TEST_P(EmbeddedObjectModel, PropertiesSurviveTheFormat) {
    const EmbeddedObject& object = GetParam().object;
    DocumentWithObject holder(object);
    const auto back = embeddedObjectAt(holder.document, 2);
    // Stops here when nothing was read back, because the following lines dereference the result.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->typeName, object.typeName);
    EXPECT_EQ(back->fileName, object.fileName);
    EXPECT_EQ(back->linkPath, object.linkPath);
    // A link stores its path and drops its content: the "ignorado" of LinkWithSize comes back as
    // an empty array, while an object with an empty linkPath keeps its bytes.
    EXPECT_EQ(back->bytes, object.linkPath.isEmpty() ? object.bytes : QByteArray());
    EXPECT_EQ(back->displayAsIcon, object.displayAsIcon);
    EXPECT_EQ(back->displaySize, object.displaySize);
    // The object takes exactly one character of the text, so positions 1 ("b") and 3 ("c") on
    // either side must report no object.
    EXPECT_EQ(holder.document.characterAt(2), QChar::ObjectReplacementCharacter);
    EXPECT_FALSE(embeddedObjectAt(holder.document, 1));
    EXPECT_FALSE(embeddedObjectAt(holder.document, 3));
}

// The three rows cover an embedded file, an embedded picture shown by its content, and a link
// carrying its own display size, so both branches of the bytes check are run.
INSTANTIATE_TEST_SUITE_P(
    Objects, EmbeddedObjectModel,
    ::testing::Values(ModelCase{"EmbeddedShownAsIcon", textObject()},
                      ModelCase{"EmbeddedPictureShownAsContent",
                                {"Imagen PNG", "foto.png", {}, pngBytes(30, 20), false, {}}},
                      ModelCase{"LinkWithSize",
                                {"Documento PDF", "a.pdf", "/tmp/a.pdf", "ignorado", true,
                                 QSizeF(50, 40)}}),
    kova::test::CaseName());

// The image depends on displayAsIcon and on whether the bytes are a picture. With no displaySize
// set, the size falls back to the image's own, here 30 by 20.
TEST(EmbeddedObjectImage, PictureShowsItsContentOtherFilesTheirIconAndName) {
    EmbeddedObject picture{"Imagen PNG", "foto.png", {}, pngBytes(30, 20), false, {}};
    EXPECT_EQ(embeddedObjectImage(picture).size(), QSize(30, 20));
    EXPECT_EQ(embeddedObjectSize(picture), QSizeF(30, 20));

    picture.displayAsIcon = true;
    const QImage icon = embeddedObjectImage(picture);
    EXPECT_FALSE(icon.isNull());
    // Asking for the icon must replace the content even though the bytes still decode as a
    // picture, so the image may no longer measure 30 by 20.
    EXPECT_NE(icon.size(), QSize(30, 20));
    EXPECT_GT(icon.height(), 32) << "a caption under the icon";

    EmbeddedObject unknown = textObject();
    unknown.fileName = "datos.xyz-desconocido";
    unknown.displayAsIcon = false; // not a picture: falls back to the icon
    EXPECT_FALSE(embeddedObjectImage(unknown).isNull());
}

// Resizing rewrites only displaySize in the object's format: the new 120 by 90 also becomes the
// effective size, and the content stays as it was.
TEST(EmbeddedObjectResize, DisplaySizeChangesAloneAndUndoes) {
    DocumentWithObject holder(textObject());
    ASSERT_TRUE(setEmbeddedObjectDisplaySize(holder.document, 2, QSizeF(120, 90)));
    EXPECT_EQ(embeddedObjectAt(holder.document, 2)->displaySize, QSizeF(120, 90));
    EXPECT_EQ(embeddedObjectSize(*embeddedObjectAt(holder.document, 2)), QSizeF(120, 90));
    EXPECT_EQ(embeddedObjectAt(holder.document, 2)->bytes, textObject().bytes);
    EXPECT_TRUE(holder.document.isModified());
    // One undo must take back the whole resize and leave the object in place. The size returns to
    // empty, which stands for "use the image's own size".
    holder.document.undo();
    EXPECT_TRUE(embeddedObjectAt(holder.document, 2)->displaySize.isEmpty());
    // Position 0 holds the letter "a", so there is nothing to resize and the call reports false.
    EXPECT_FALSE(setEmbeddedObjectDisplaySize(holder.document, 0, QSizeF(1, 1)));
}

struct ExecutableCase {
    const char* name;
    QString fileName;
    QByteArray bytes;
    bool executable;
};
KOVA_PRINTS_AS_NAME(ExecutableCase)

class EmbeddedObjectExecutable : public ::testing::TestWithParam<ExecutableCase> {};

// Either the file name or the first bytes can mark an object as a program, so the rows pair
// telling names with plain content and the other way round.
TEST_P(EmbeddedObjectExecutable, ProgramsAndScriptsAreRecognised) {
    EmbeddedObject object{"x", GetParam().fileName, {}, GetParam().bytes, true, {}};
    EXPECT_EQ(isExecutableObject(object), GetParam().executable);
}

// "notas" has no suffix and is recognised by its "#!" alone, while "instalar.sh" holds only "echo"
// and is recognised by its name. The ELF literal is split after \x7f because the E would otherwise
// be read as another hex digit; its length of 7 is 1 + 3 + 3 bytes.
INSTANTIATE_TEST_SUITE_P(
    Objects, EmbeddedObjectExecutable,
    ::testing::Values(ExecutableCase{"ShellScriptByName", "instalar.sh", "echo", true},
                      ExecutableCase{"ScriptByShebang", "notas", "#!/bin/sh\nrm -rf ~\n", true},
                      ExecutableCase{"ElfProgram", "programa",
                                     QByteArray("\x7f"
                                                "ELF\x02\x01\x01",
                                                7),
                                     true},
                      ExecutableCase{"WindowsProgramUpperCase", "SETUP.EXE", "MZ\x90", true},
                      ExecutableCase{"PythonScript", "calculo.py", "print(1)", true},
                      ExecutableCase{"DesktopLauncher", "abrir.desktop", "[Desktop Entry]\n", true},
                      ExecutableCase{"PlainText", "notas.txt", "hola", false},
                      ExecutableCase{"Picture", "foto.png", pngBytes(2, 2), false},
                      ExecutableCase{"PdfDocument", "apuntes.pdf", "%PDF-1.4\n", false}),
    kova::test::CaseName());

// For a link the file on disk counts too. Neither the name "herramienta" nor the content "datos"
// gives anything away, so only the permission can change the answer between the two checks.
TEST(EmbeddedObjectExecutableLink, ExecutableBitOfTheLinkedFileCounts) {
    QTemporaryDir dir;
    const QString path = dir.filePath("herramienta");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("datos");
    file.close();
    EmbeddedObject link{"x", "herramienta", path, {}, true, {}};
    EXPECT_FALSE(isExecutableObject(link));
    // Adds the owner's execute bit to the permissions already there, so the file stays readable
    // and writable.
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    EXPECT_TRUE(isExecutableObject(link));
}

struct NameCase {
    const char* name;
    QString fileName;
    QString safe;
};
KOVA_PRINTS_AS_NAME(NameCase)

class EmbeddedObjectSafeName : public ::testing::TestWithParam<NameCase> {};

// The result is a bare file name, fit to be joined to a folder without leading out of it.
TEST_P(EmbeddedObjectSafeName, StaysInsideItsFolder) {
    EXPECT_EQ(safeObjectFileName(GetParam().fileName), GetParam().safe);
}

// Both kinds of slash separate folders, so only "passwd" and "tarea.doc" remain of their paths. A
// leading dot is dropped, and each control character becomes one underscore: "a\nb\tc.txt" gives
// "a_b_c.txt". When nothing is left, as with "" or "..", the name is "objeto".
INSTANTIATE_TEST_SUITE_P(
    Names, EmbeddedObjectSafeName,
    ::testing::Values(NameCase{"Plain", "notas.txt", "notas.txt"},
                      NameCase{"ParentFolders", "../../etc/passwd", "passwd"},
                      NameCase{"WindowsPath", "C:\\Datos\\tarea.doc", "tarea.doc"},
                      NameCase{"HiddenFile", ".bashrc", "bashrc"},
                      NameCase{"ControlCharacters", QString("a\nb\tc.txt"), "a_b_c.txt"},
                      NameCase{"Empty", "", "objeto"}, NameCase{"OnlyDots", "..", "objeto"}),
    kova::test::CaseName());

// Replaces the opener's two ways out to the user, launching a file and asking a question, with
// recorders. The opener belongs to the fixture and so outlives the document, which is local to
// each test body.
class EmbeddedObjectOpen : public ::testing::Test {
protected:
    EmbeddedObjectOpen() {
        opener.setUrlOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            // Reports a successful launch, so open() carries on as if a program had taken the
            // file.
            return true;
        });
        opener.setConfirmation([this](const EmbeddedObject&) {
            ++questions;
            return answer;
        });
    }
    EmbeddedObjectOpener opener;
    QStringList opened;
    int questions = 0;
    // Refuses by default; a test that expects a program to open has to set it to true first.
    bool answer = false;
};

// Follows one object through open, outside edit and return. The opener has to track the object
// itself and not its number, since the text inserted at the start moves it from position 2 to 2 +
// 3 = 5.
TEST_F(EmbeddedObjectOpen, TemporaryCopyChangesComeBackIntoTheDocument) {
    DocumentWithObject holder(textObject());
    ASSERT_TRUE(opener.open(&holder.document, 2));
    ASSERT_EQ(opened.size(), 1);
    const QString copy = opened.first();
    EXPECT_EQ(QFileInfo(copy).fileName(), "notas.txt");
    EXPECT_EQ(opener.openCopyPath(&holder.document, 2), copy);
    EXPECT_FALSE(QFileInfo(copy).isExecutable());
    {
        // The inner block closes the file before the test goes on.
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "primera version");
    }
    EXPECT_EQ(questions, 0);

    // The object moves in the document while it is open.
    QTextCursor(&holder.document).insertText("xyz");
    {
        // Leaving this block flushes and closes the file, so the new content is on disk before the
        // wait for the watcher begins.
        QFile file(copy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("segunda version");
    }
    // The watcher reports the change on its own.
    QTRY_COMPARE(embeddedObjectAt(holder.document, 5)->bytes, QByteArray("segunda version"));
    EXPECT_TRUE(holder.document.isModified());
    // Only the object's bytes may change: the text around it and its single placeholder character
    // stay as they were.
    EXPECT_EQ(holder.document.toPlainText(),
              QString("xyzab") + QChar::ObjectReplacementCharacter + "c");

    // Opening again reuses the copy.
    ASSERT_TRUE(opener.open(&holder.document, 5));
    EXPECT_EQ(opened.last(), copy);
}

// An edit saved after its object was deleted has nowhere to go and must not reappear elsewhere in
// the text.
TEST_F(EmbeddedObjectOpen, ADeletedObjectTakesNothingBack) {
    DocumentWithObject holder(textObject());
    ASSERT_TRUE(opener.open(&holder.document, 2));
    QTextCursor object(&holder.document);
    object.setPosition(2);
    // Selects from 2 to 3, exactly the object's one character, leaving "abc".
    object.setPosition(3, QTextCursor::KeepAnchor);
    object.removeSelectedText();
    const QString before = holder.document.toPlainText();
    QFile file(opened.first());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("cambio tardio");
    file.close();
    // Called directly instead of waiting for the watcher, because a change that must not happen
    // gives no signal to wait for.
    opener.takeBackChanges();
    EXPECT_EQ(holder.document.toPlainText(), before);
}

// A refusal makes open() return false and launches nothing. It is not remembered either: the
// second attempt asks again, which brings the count to 2.
TEST_F(EmbeddedObjectOpen, AProgramIsOpenedOnlyAfterTheUserAgrees) {
    EmbeddedObject script = textObject();
    script.fileName = "borrar.sh";
    script.bytes = "#!/bin/sh\n";
    DocumentWithObject holder(script);
    answer = false;
    EXPECT_FALSE(opener.open(&holder.document, 2));
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(opened.isEmpty());
    answer = true;
    EXPECT_TRUE(opener.open(&holder.document, 2));
    EXPECT_EQ(questions, 2);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_FALSE(QFileInfo(opened.first()).isExecutable()) << "the copy is never executable";
}

// A link makes no temporary copy: the opener receives the stored path as it stands. The recorder
// launches nothing, so the test does not create that file.
TEST_F(EmbeddedObjectOpen, ALinkOpensTheLinkedFileItself) {
    EmbeddedObject link = textObject();
    link.linkPath = "/srv/apuntes/tema1.pdf";
    link.fileName = "tema1.pdf";
    DocumentWithObject holder(link);
    EXPECT_TRUE(opener.open(&holder.document, 2));
    EXPECT_EQ(opened, QStringList{"/srv/apuntes/tema1.pdf"});
    EXPECT_FALSE(opener.open(&holder.document, 0)) << "no object there";
}

} // namespace
