// SPDX-License-Identifier: GPL-2.0-or-later
// Saving and loading the editor's document: the extension rule, the fallback between readers,
// and that failures leave files and documents as they were, with the user's messages.
#include "platform/richedit/rich_edit.h"
#include "platform/richedit/rich_edit_clipboard.h"

#include "platform/document/document_model.h"
#include "platform/picture_fixtures.h"

#include "support/case_name.h"
#include "support/made_files.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

#include "platform/rich_edit_test_support.h"

#include <csignal>
#include <sys/resource.h>

using kova::platform::DocumentError;
using kova::platform::RichEdit;

namespace {

// A file that cannot be opened reads as empty, so comparing it with expected content fails instead
// of passing unnoticed.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using kova::test::writeFile;

// Turns a thrown DocumentError into its message, so one comparison checks both that the action
// failed and what the user is told. The text for "no error" matches none of the expected messages,
// and exceptions of other types pass through.
QString messageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const DocumentError& error) {
        return error.message();
    }
    return QStringLiteral("(no error)");
}

struct NamingCase {
    const char* name;
    const char* fileName;
    // True if the name must lead to RTF, false for plain text.
    bool rtf;
};
KOVA_PRINTS_AS_NAME(NamingCase)

class RichEditSaveNaming : public ::testing::TestWithParam<NamingCase> {};

// The content is the same for each name, so a difference in the bytes can only come from the name.
TEST_P(RichEditSaveNaming, TheExtensionAloneChoosesTheWriter) {
    QTemporaryDir dir;
    const QString path = dir.filePath(GetParam().fileName);
    RichEdit edit;
    edit.Lines.Add("Det A = ");
    edit.Lines.Add("18");
    edit.Lines.SaveToFile(path);
    const QByteArray bytes = readAll(path);
    if (GetParam().rtf) {
        EXPECT_TRUE(bytes.startsWith("{\\rtf")) << bytes.left(40).toStdString();
    } else {
        // Two lines added to an empty document leave an empty last paragraph, hence the closing CR
        // LF. Breaks are written as CR LF whatever the platform.
        EXPECT_EQ(bytes, QByteArray("Det A = \r\n18\r\n"));
    }
}

// Plain text needs "txt" as the last extension, in either case. "a.txt.d" ends in "d" and goes to
// RTF, "informe.kova.txt" goes to text, and a name with no extension gets RTF.
INSTANTIATE_TEST_SUITE_P(Names, RichEditSaveNaming,
                         ::testing::Values(NamingCase{"KovaExtension", "informe.KOVA", true},
                                           NamingCase{"RtfExtension", "informe.rtf", true},
                                           NamingCase{"NoExtension", "informe", true},
                                           NamingCase{"TxtLowerCase", "informe.txt", false},
                                           NamingCase{"TxtUpperCase", "informe.TXT", false},
                                           NamingCase{"TxtInFolderName", "a.txt.d", true},
                                           NamingCase{"TxtDoubled", "informe.kova.txt", false}),
                         kova::test::CaseName());

// Builds one document with each kind of content in a known order, saves it, loads it into a second
// editor and checks the parts in that same order. The paragraphs are the formatted line, the
// bullet line, and a last one with struck text, the pictures and the object.
TEST(RichEditRoundTrip, KovaFileGivesBackTextFormatsParagraphsPicturesAndObjects) {
    QTemporaryDir dir;
    const QString path = dir.filePath("todo.KOVA");
    RichEdit edit;
    edit.Lines.Add("negrita roja");
    // The added line left an empty second paragraph, and this selection takes it in along with the
    // text.
    edit.selectAll();
    edit.setSelStyle(true, true, true, false);
    edit.setSelColor(QColor(255, 0, 0));
    edit.setSelFontName("Times New Roman");
    edit.setSelSize(14);
    edit.setParagraphAlignment(Qt::AlignHCenter);
    // The format at the end of the document passes to the next added line, so bold, colour, size
    // and centring are reset there first. Without this "viñeta" would repeat the first line's look
    // and the later checks could not tell the two apart.
    QTextCursor end(edit.document());
    end.movePosition(QTextCursor::End);
    edit.setTextCursor(end);
    edit.setSelStyle(false, false, false, false);
    // No value means the automatic colour, which is not the same as setting black; the check on
    // the bullet line relies on it.
    edit.setSelColor(std::nullopt);
    edit.setSelSize(8);
    edit.setParagraphAlignment(Qt::AlignLeft);
    edit.Lines.Add("viñeta");
    // Block 1 is the paragraph that "viñeta" has just filled. The caret has to be moved there
    // because the append left it in the empty paragraph after it.
    QTextCursor bulletLine(edit.document()->findBlockByNumber(1));
    edit.setTextCursor(bulletLine);
    edit.setParagraphLeftIndent(10);
    edit.setParagraphBullet(true);

    QTextCursor tail(edit.document());
    tail.movePosition(QTextCursor::End);
    tail.insertText("tachado");
    // "tachado" has seven characters, so this selects the word backwards from the end.
    tail.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, 7);
    edit.setTextCursor(tail);
    edit.setSelStyle(false, false, false, true);
    // Drops the selection; inserting with it still in place would replace the struck word with the
    // first picture.
    tail.movePosition(QTextCursor::End);
    std::vector<QByteArray> pictures; // one of each kind, PNG, JPEG, BMP, ICO, EMF and WMF
    for (const auto& fixture : kova::test::pictureFixtures()) {
        pictures.push_back(kova::test::readPictureFixture(fixture.file));
        ASSERT_TRUE(kova::platform::insertPicture(tail, {pictures.back(), fixture.kind, {}}))
            << fixture.name;
    }
    kova::platform::EmbeddedObject object;
    object.typeName = "Documento de texto";
    object.fileName = "notas.txt";
    object.bytes = "contenido";
    kova::platform::insertEmbeddedObject(tail, object);
    // Taken before saving, so the loaded document is compared with what the editor held, picture
    // and object characters included.
    const QString text = edit.toPlainText();

    edit.Lines.SaveToFile(path);
    RichEdit loaded;
    loaded.Lines.LoadFromFile(path);
    QTextDocument& doc = *loaded.document();
    EXPECT_EQ(loaded.toPlainText(), text);
    EXPECT_EQ(loaded.textCursor().position(), 0);

    QTextCursor first(&doc);
    // Position 1 reads the format of the very first character.
    first.setPosition(1);
    const QTextCharFormat f = first.charFormat();
    EXPECT_GE(f.fontWeight(), QFont::Bold);
    EXPECT_TRUE(f.fontItalic());
    EXPECT_TRUE(f.fontUnderline());
    EXPECT_EQ(f.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(f.fontFamilies().toStringList().value(0), "Times New Roman");
    EXPECT_EQ(f.fontPointSize(), 14);
    EXPECT_EQ(doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    const QTextBlock bullet = doc.findBlockByNumber(1);
    ASSERT_NE(bullet.textList(), nullptr);
    EXPECT_EQ(bullet.textList()->format().style(), QTextListFormat::ListDisc);
    // The indent of 10 comes back as a margin of about 13.3; the tolerance of 1 leaves room for
    // rounding in the file's units.
    EXPECT_NEAR(bullet.blockFormat().leftMargin(), 10 * 4.0 / 3, 1.0);
    QTextCursor inBullet(bullet);
    inBullet.setPosition(bullet.position() + 1);
    // The property must be absent altogether. An explicit black brush would look the same but
    // would no longer be automatic.
    EXPECT_FALSE(inBullet.charFormat().hasProperty(QTextFormat::ForegroundBrush))
        << "automatic colour";

    // Walks the fragments in document order, so the pictures are collected in the order they were
    // inserted and can be compared by index.
    std::vector<kova::platform::Picture> loadedPictures;
    bool objectFound = false;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (const auto picture = kova::platform::pictureFromFormat(format)) {
                loadedPictures.push_back(*picture);
                // The picture must survive the swap into the control as a resource.
                const QVariant image =
                    doc.resource(QTextDocument::ImageResource, format.toImageFormat().name());
                EXPECT_TRUE(image.isValid());
            }
            if (const auto restored = kova::platform::embeddedObjectFromFormat(format)) {
                objectFound = true;
                EXPECT_EQ(restored->bytes, object.bytes);
                EXPECT_EQ(restored->fileName, object.fileName);
                EXPECT_EQ(restored->typeName, object.typeName);
            }
        }
    }
    // The loop below indexes both lists, so a missing picture must end the test here.
    ASSERT_EQ(loadedPictures.size(), pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto& fixture = kova::test::pictureFixtures()[i];
        EXPECT_TRUE(loadedPictures[i].bytes == pictures[i]) << fixture.name << ": same bytes";
    }
    // The comparisons inside the walk do not run if no object turns up, so its presence is checked
    // on its own.
    EXPECT_TRUE(objectFound);
    QTextCursor struck(&doc);
    struck.setPosition(doc.toPlainText().indexOf("tachado") + 1);
    EXPECT_TRUE(struck.charFormat().fontStrikeOut());
}

TEST(RichEditRoundTrip, TxtFileKeepsOnlyTheText) {
    QTemporaryDir dir;
    RichEdit edit;
    edit.Lines.Add("uno");
    edit.selectAll();
    edit.setSelStyle(true, false, false, false);
    // Takes the bold of the line before, so the whole file starts out formatted. The "ñ" checks
    // that a character outside ASCII survives the text file.
    edit.Lines.Add("dos ñ");
    edit.Lines.SaveToFile(dir.filePath("a.txt"));
    RichEdit loaded;
    loaded.Lines.LoadFromFile(dir.filePath("a.txt"));
    EXPECT_EQ(loaded.toPlainText(), edit.toPlainText());
    QTextCursor first(loaded.document());
    first.setPosition(1);
    EXPECT_LT(first.charFormat().fontWeight(), QFont::Bold);
}

// Files of a megabyte and more are read into room made for their document beforehand; what
// they hold arrives whole, and a small file read afterwards is read as before.
TEST(RichEditRoundTrip, LargeFilesLoadWholeInEitherFormat) {
    QTemporaryDir dir;
    RichEdit edit;
    QStringList lines;
    // A line has about 40 characters, so 30000 of them come to more than a megabyte even as plain
    // text.
    for (int i = 0; i < 30000; ++i)
        lines << QStringLiteral("línea %1 de un informe largo con ñ y ü").arg(i);
    edit.setPlainText(lines.join(u'\n'));
    edit.selectAll();
    edit.setSelStyle(true, false, false, false);
    for (const char* name : {"grande.KOVA", "grande.txt"}) {
        SCOPED_TRACE(name);
        edit.Lines.SaveToFile(dir.filePath(QLatin1String(name)));
        // Guards the test itself: should the lines be shortened, it would otherwise quietly stop
        // covering large files.
        ASSERT_GE(QFileInfo(dir.filePath(QLatin1String(name))).size(), 1024 * 1024);
        RichEdit loaded;
        loaded.Lines.LoadFromFile(dir.filePath(QLatin1String(name)));
        EXPECT_EQ(loaded.toPlainText(), edit.toPlainText());
    }
    edit.setPlainText(QStringLiteral("corto"));
    edit.Lines.SaveToFile(dir.filePath("corto.KOVA"));
    RichEdit small;
    small.Lines.LoadFromFile(dir.filePath("corto.KOVA"));
    EXPECT_EQ(small.toPlainText(), QStringLiteral("corto"));
}

// Exponents and indices pasted from a web page are raised and lowered text: a KOVA file keeps them
// so, and a .txt file writes them as the superscript and subscript characters they show.
TEST(RichEditRoundTrip, PastedExponentsAndIndicesStayRaisedAndLowered) {
    QTemporaryDir dir;
    RichEdit edit;
    QMimeData data;
    data.setHtml(QStringLiteral("x<sup>2</sup> + a<sub>ij</sub> = 2<sup>31</sup>"));
    QTextCursor cursor = edit.textCursor();
    // Pasting HTML is how raised and lowered text gets into this document, so the test covers the
    // whole way from clipboard to file.
    ASSERT_TRUE(kova::platform::pasteMimeData(cursor, data));
    edit.Lines.SaveToFile(dir.filePath("exponentes.KOVA"));
    edit.Lines.SaveToFile(dir.filePath("exponentes.txt"));

    RichEdit loaded;
    loaded.Lines.LoadFromFile(dir.filePath("exponentes.KOVA"));
    EXPECT_EQ(loaded.toPlainText(), "x2 + aij = 231");
    // Gives the alignment of the character before the position. In "x2 + aij = 231", 1 reads "x",
    // 2 the exponent "2", 7 and 8 read "i" and "j", and 13 and 14 read "3" and "1".
    const auto alignmentAfter = [&](int position) {
        QTextCursor at(loaded.document());
        at.setPosition(position);
        return at.charFormat().verticalAlignment();
    };
    EXPECT_EQ(alignmentAfter(1), QTextCharFormat::AlignNormal);
    EXPECT_EQ(alignmentAfter(2), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(alignmentAfter(7), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(alignmentAfter(8), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(alignmentAfter(13), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(alignmentAfter(14), QTextCharFormat::AlignSuperScript);

    QFile text(dir.filePath("exponentes.txt"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // The plain "2" before the exponent 31 stays an ordinary digit, so the substitution follows
    // the format and not the character.
    EXPECT_EQ(QString::fromUtf8(text.readAll()), QStringLiteral("x² + aᵢⱼ = 2³¹"));
}

struct LoadCase {
    const char* name;
    const char* fileName;
    // A byte array and not a C string, because one row contains a NUL byte.
    QByteArray content;
    QString shown;
};
KOVA_PRINTS_AS_NAME(LoadCase)

class RichEditLoadFallback : public ::testing::TestWithParam<LoadCase> {};

TEST_P(RichEditLoadFallback, ShowsWhatTheAcceptingReaderMakes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(GetParam().fileName);
    writeFile(path, GetParam().content);
    RichEdit edit;
    edit.Lines.LoadFromFile(path);
    EXPECT_EQ(edit.toPlainText(), GetParam().shown);
    EXPECT_EQ(edit.textCursor().position(), 0);
}

// The extension decides which reader goes first, and the other gets its turn if that one refuses.
// Plain text named KOVA or RTF therefore still opens. In the last row the NUL makes the plain
// reader refuse, so the RTF reader shows "hola"; the length 18 is the 17 visible characters plus
// that NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, RichEditLoadFallback,
    ::testing::Values(
        LoadCase{"PlainTextNamedKova", "a.KOVA", "uno\r\ndos", "uno\ndos"},
        LoadCase{"PlainTextWithLfNamedRtf", "a.RTF", "uno\ndos\n", "uno\ndos\n"},
        LoadCase{"RtfNamedKova", "a.KOVA", "{\\rtf1\\ansi hola\\par}", "hola"},
        // Plain text is read first and accepts it, so the RTF source shows.
        LoadCase{"RtfNamedTxt", "a.txt", "{\\rtf1\\ansi hola}", "{\\rtf1\\ansi hola}"},
        LoadCase{"RtfWithNulNamedTxt", "a.txt", QByteArray("{\\rtf1\\ansi hola}\0", 18), "hola"}),
    kova::test::CaseName());

TEST(RichEditLoadFailure, NeitherReaderAcceptsItTheDocumentStays) {
    QTemporaryDir dir;
    const QString path = dir.filePath("roto.KOVA");
    // The explicit length keeps the three leading NULs, at which a C string would end. They rule
    // out plain text, and the bytes do not begin as RTF either.
    writeFile(path, QByteArray("\0\0\0binario", 10));
    RichEdit edit;
    edit.Lines.Add("se queda");
    // Adding the line set the state, so it is cleared to show that a failed load does not set it
    // again.
    edit.setModified(false);
    EXPECT_EQ(messageOf([&] { edit.Lines.LoadFromFile(path); }), "Failed to Load Stream");
    EXPECT_EQ(edit.toPlainText(), "se queda\n");
    EXPECT_FALSE(edit.Modified());
}

// RTF that the reader refuses (here binary data said to run past the end of the file) is never
// shown as its source.
TEST(RichEditLoadFailure, RefusedRtfIsNotShownAsPlainText) {
    QTemporaryDir dir;
    const QString path = dir.filePath("cortado.KOVA");
    // One hundred bytes are announced but only a few follow. The file starts as RTF, which is what
    // separates it from plain text under an RTF name, where the fallback does apply.
    writeFile(path, "{\\rtf1 x{\\pict\\pngblip\\bin100 abc}}");
    RichEdit edit;
    edit.Lines.Add("se queda");
    EXPECT_EQ(messageOf([&] { edit.Lines.LoadFromFile(path); }), "Failed to Load Stream");
    EXPECT_EQ(edit.toPlainText(), "se queda\n");
}

TEST(RichEditLoadFailure, MissingFileOrFolderCannotBeOpened) {
    QTemporaryDir dir;
    RichEdit edit;
    edit.Lines.Add("se queda");
    const QString missing = dir.filePath("no existe.KOVA");
    EXPECT_EQ(messageOf([&] { edit.Lines.LoadFromFile(missing); }), "Cannot open file " + missing);
    // A folder exists but cannot be read as a file, so it must give the same message as a missing
    // one.
    EXPECT_EQ(messageOf([&] { edit.Lines.LoadFromFile(dir.path()); }),
              "Cannot open file " + dir.path());
    EXPECT_EQ(edit.toPlainText(), "se queda\n");
}

TEST(RichEditLoadModified, LoadLeavesTheModifiedStateAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    writeFile(path, "cargado");
    for (const bool modified : {false, true}) {
        RichEdit edit;
        edit.Lines.Add("antes");
        // Set after the append, which would otherwise leave the state true in both rounds.
        edit.setModified(modified);
        edit.Lines.LoadFromFile(path);
        EXPECT_EQ(edit.Modified(), modified);
        EXPECT_EQ(edit.toPlainText(), "cargado");
        // The loaded document is not an undo step the user could take back.
        EXPECT_FALSE(edit.document()->isUndoAvailable());
        // And it is live in the control: typing changes it.
        edit.textCursor().insertText("x");
        EXPECT_TRUE(edit.Modified());
    }
}

TEST(RichEditSaveFailure, ParentIsAFileCannotCreate) {
    QTemporaryDir dir;
    writeFile(dir.filePath("archivo"), "x");
    // "archivo" is an ordinary file, so nothing can be created beneath it.
    const QString path = dir.filePath("archivo/informe.KOVA");
    RichEdit edit;
    edit.Lines.Add("uno");
    EXPECT_EQ(messageOf([&] { edit.Lines.SaveToFile(path); }), "Cannot create file " + path);
    // A folder as the target fails before any content is written, with the same message.
    EXPECT_EQ(messageOf([&] { edit.Lines.SaveToFile(dir.path()); }),
              "Cannot create file " + dir.path());
}

// A write that fails midway (the file-size limit stands in for a full disk) reports the
// stream failure and leaves the previous file exactly as it was.
TEST(RichEditSaveFailure, FailingMidwayLeavesTheExistingFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("informe.KOVA");
    const QByteArray old = "{\\rtf1 antiguo}";
    writeFile(path, old);
    RichEdit edit;
    // Some 80 kilobytes of text, far above the 4096 bytes allowed below, so the limit is sure to
    // be reached during the write.
    for (int i = 0; i < 2000; ++i)
        edit.Lines.Add(QStringLiteral("línea %1 con bastante texto para crecer").arg(i));

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process. While it is ignored, a write past the limit fails with
    // an error instead, which the save can then report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be put back
    // without special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The message is stored and checked later. messageOf() catches the failure, so control reaches
    // the two lines that restore the limit and the handler, which apply to the whole process and
    // would affect later tests.
    const QString message = messageOf([&] { edit.Lines.SaveToFile(path); });
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(message, "Failed to Save Stream");
    // The old content must be intact byte for byte, so the new text cannot have been written over
    // it directly.
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"informe.KOVA"})
        << "no temporary file is left behind";
}

} // namespace
