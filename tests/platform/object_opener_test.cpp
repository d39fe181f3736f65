// SPDX-License-Identifier: GPL-2.0-or-later
// The opener's failures reach the user, a deleted object's copy is dropped, and a link is drawn
// anew when its file changes.
#include "platform/richedit/embedded_object_opener.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/document_with_object.h"
#include "platform/rich_edit_test_support.h"

namespace kova::platform {
namespace {

// An embedded text with no link path, so opening it needs a copy on disk.
EmbeddedObject textObject() {
    return {"Documento de texto", "notas.txt", {}, "hola", true, {}};
}

// A document "ab<object>" with the object at position 2.
struct DocumentWithObject : kova::test::DocumentWithObject {
    explicit DocumentWithObject(const EmbeddedObject& object)
        : kova::test::DocumentWithObject(object, "ab") {}
};

// Writes a shell script that plays the desktop's opener program. It lives in the caller's
// temporary directory, which must outlast its use.
QString script(const QTemporaryDir& dir, const char* name, const QByteArray& body) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\n" + body + "\n");
    // Closed before it is run: the content must be on disk, and Linux refuses to execute a file
    // still open for writing.
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

struct FailureCase {
    const char* name;
    const char* body; // of the desktop's opener program; empty: none can be started
    const char* message;
};
KOVA_PRINTS_AS_NAME(FailureCase)

class OpenFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(OpenFailure, IsReportedInSpanish) {
    QTemporaryDir dir;
    DocumentWithObject holder(textObject());
    EmbeddedObjectOpener opener;
    // The spy is connected before open, since a failure may be signalled during the call itself.
    QSignalSpy failures(&opener, &EmbeddedObjectOpener::openFailed);
    // With a script, open succeeds in starting it and returns true. The failure comes only when
    // the script ends, so the test waits up to ten seconds with events running.
    if (*GetParam().body) {
        opener.setDesktopOpener(script(dir, "abridor", GetParam().body));
        EXPECT_TRUE(opener.open(&holder.document, 2)) << "started";
        ASSERT_TRUE(failures.wait(10000));
    } else {
        // Here the refusal is known at once: open returns false and the signal has already been
        // sent, so no wait is needed.
        opener.setUrlOpener([](const QUrl&) { return false; });
        EXPECT_FALSE(opener.open(&holder.document, 2));
    }
    ASSERT_EQ(failures.size(), 1);
    const QString message = failures.at(0).at(0).toString();
    EXPECT_TRUE(message.startsWith(GetParam().message)) << message.toStdString();
    EXPECT_TRUE(message.contains("notas.txt"));
}

// "exit 3" ends normally with a failing code, while "kill -SEGV $$" makes the shell end itself by
// a signal, which QProcess tells apart as a crash. The two lead to different messages.
INSTANTIATE_TEST_SUITE_P(
    Openers, OpenFailure,
    ::testing::Values(FailureCase{"NoProgramAtAll", "", "No se pudo abrir «notas.txt»: no hay"},
                      FailureCase{"OpenerFindsNoProgram", "exit 3",
                                  "No se pudo abrir «notas.txt»: el escritorio"},
                      FailureCase{"ProgramCrashes", "kill -SEGV $$",
                                  "El programa que abría «notas.txt» se cerró"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(OpenSuccess, NothingReported) {
    QTemporaryDir dir;
    DocumentWithObject holder(textObject());
    EmbeddedObjectOpener opener;
    QSignalSpy failures(&opener, &EmbeddedObjectOpener::openFailed);
    opener.setDesktopOpener(script(dir, "abridor", "exit 0"));
    EXPECT_TRUE(opener.open(&holder.document, 2));
    // The opener program's end is the moment a failure would have been reported.
    QTRY_VERIFY(opener.findChildren<QProcess*>().isEmpty());
    EXPECT_EQ(failures.size(), 0);
}

TEST(OpenCopy, DeletingTheObjectDiscardsItsCopy) {
    DocumentWithObject holder(textObject());
    EmbeddedObjectOpener opener;
    // Claims success without starting a program, so the copy stays on disk for the test to follow.
    opener.setUrlOpener([](const QUrl&) { return true; });
    ASSERT_TRUE(opener.open(&holder.document, 2));
    // Kept now, because once the object is deleted there is no position to ask for.
    const QString copy = opener.openCopyPath(&holder.document, 2);
    ASSERT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(opener.openCopyCount(), 1);

    QTextCursor object(&holder.document);
    object.setPosition(2);
    // The object is the single character from 2 to 3, after "ab".
    object.setPosition(3, QTextCursor::KeepAnchor);
    object.removeSelectedText();
    // Retries while events run, as the copy need not be dropped within the edit itself.
    QTRY_COMPARE(opener.openCopyCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(copy));
    // The directory made for the copy must go too, not just the file.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(copy).absolutePath()));

    // Undone, the object opens again as a fresh copy.
    holder.document.undo();
    ASSERT_TRUE(opener.open(&holder.document, 2));
    EXPECT_EQ(opener.openCopyCount(), 1);
    // The first path was deleted with its directory, so the new copy must not be given under it.
    EXPECT_NE(opener.openCopyPath(&holder.document, 2), copy);
}

TEST(OpenLink, ALinkedFileChangeRedrawsTheObject) {
    QTemporaryDir dir;
    EmbeddedObject link = textObject();
    link.linkPath = dir.filePath("vinculo.txt");
    {
        // The inner block closes the file, so its content is written out before the object is
        // opened.
        QFile file(link.linkPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("uno");
    }
    DocumentWithObject holder(link);
    EmbeddedObjectOpener opener;
    QStringList opened;
    opener.setUrlOpener([&](const QUrl& url) {
        opened << url.toLocalFile();
        return true;
    });
    ASSERT_TRUE(opener.open(&holder.document, 2));
    // A link opens its own file, not a temporary copy.
    EXPECT_EQ(opened, QStringList{link.linkPath});
    // Connected after the opening, so updates from building and opening the document are not
    // counted.
    QSignalSpy redraws(holder.document.documentLayout(), &QAbstractTextDocumentLayout::update);
    {
        QFile file(link.linkPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("dos");
    }
    // News of the file change arrives through the event loop, hence the retry. The number of
    // updates is not fixed, so one is enough.
    QTRY_VERIFY(redraws.size() > 0);
}

} // namespace
} // namespace kova::platform
