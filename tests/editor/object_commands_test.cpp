// SPDX-License-Identifier: GPL-2.0-or-later
// The object commands and the calculator through the main window: insertion, opening and taking
// changes back, links, properties, the context-menu entries, failures, and the calculator shared
// with the matrix window.
#include "editor_test_support.h"

#include "editor/form1.h"
#include "matrix_window/matrices.h"
#include "platform/document/embedded_object.h"
#include "platform/richedit/embedded_object_opener.h"
#include "platform/richedit/rich_edit.h"
#include "platform/widgets/calculator_dialog.h"

#include "support/made_files.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <optional>

namespace {

using namespace kova::platform;

using kova::test::pngBytes;
using kova::test::writeFile;

// Fixture that answers the main window's dialogs from its own fields. A test fills insertAnswer or
// propertiesAnswer, triggers an action, then reads offered, shownProperties, opened and errors to
// see what the command did.
class ObjectCommands : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        Form1->dialogs.reportError = [this](const QString& message) { errors << message; };
        // With just text/plain having a program, the list of types offered does not depend on what
        // is installed on the machine that runs the tests.
        Form1->objectDialogs.hasProgram = [](const QString& type) { return type == "text/plain"; };
        // The lambda reads insertAnswer when the dialog is asked for, not now, so a test can set
        // it after SetUp. The empty optional stands for a cancelled dialog.
        Form1->objectDialogs.askInsertObject = [this](const QStringList& types) {
            offered = types;
            return insertAnswer;
        };
        Form1->objectDialogs.askObjectProperties = [this](const ObjectPropertiesData& object,
                                                          const ObjectLinkActions& actions) {
            shownProperties = object;
            linkActions = actions;
            return propertiesAnswer;
        };
        // Stands in for starting an outside program: the path is noted and true reports success,
        // so that opened shows how often and with which file an object was opened.
        opener()->setUrlOpener([this](const QUrl& url) {
            opened << url.toLocalFile();
            return true;
        });
    }

    EmbeddedObjectOpener* opener() { return Form1->RichEdit2->objectOpener(); }
    QTextDocument* document() { return Form1->RichEdit2->document(); }
    // Looks the object up afresh on each call, so after an edit, an undo or a load the result
    // reflects the document as it is then.
    std::optional<EmbeddedObject> objectAt(int position) {
        return embeddedObjectAt(*document(), position);
    }
    // The anchor goes to from and the caret to to. textCursor() returns a copy, so the selection
    // takes effect only once it is handed back with setTextCursor.
    void typeAndSelect(const QString& text, int from, int to) {
        Form1->RichEdit2->setPlainText(text);
        QTextCursor cursor = Form1->RichEdit2->textCursor();
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        Form1->RichEdit2->setTextCursor(cursor);
    }
    // Fills the answer first, because triggering the action asks for it. The request stays in
    // insertAnswer afterwards, so a second trigger would insert the same file again.
    void insertFromFile(const QString& path, bool link, bool asIcon) {
        InsertObjectRequest request;
        request.createNew = false;
        request.filePath = path;
        request.link = link;
        request.displayAsIcon = asIcon;
        insertAnswer = request;
        Form1->Objeto1->trigger();
    }
    // Emitting aboutToShow makes the menu prepare its entries without being put on the screen.
    // Separators become "-" so that whole menus can be compared as string lists.
    QStringList menuEntries() {
        emit Form1->PopupMenu1->aboutToShow();
        QStringList texts;
        for (QAction* entry : Form1->PopupMenu1->actions())
            texts << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        return texts;
    }

    QTemporaryDir dir;
    QStringList errors;
    QStringList offered;
    QStringList opened;
    std::optional<InsertObjectRequest> insertAnswer;
    std::optional<ObjectViewChoice> propertiesAnswer;
    // An empty typeName here is how the tests tell that the properties dialog was not asked for.
    ObjectPropertiesData shownProperties;
    ObjectLinkActions linkActions;
};

TEST_F(ObjectCommands, EmbeddedFileSurvivesSaveAndLoadOpensAndTakesChangesBackUndoably) {
    const QString source = dir.filePath("notas.txt");
    writeFile(source, "primera version");
    // Positions 4 to 5 hold the "A". The object takes its place as a single character, so " = 18"
    // keeps its positions and the object is found at 4.
    typeAndSelect("Det A = 18", 4, 5);
    insertFromFile(source, false, true);
    ASSERT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
    EXPECT_EQ(Form1->RichEdit2->toPlainText(),
              QString("Det ") + QChar::ObjectReplacementCharacter + " = 18");
    // The new object is left selected, which is the state the properties and context-menu commands
    // work on.
    EXPECT_EQ(Form1->RichEdit2->textCursor().selectionStart(), 4);
    EXPECT_EQ(Form1->RichEdit2->textCursor().selectionEnd(), 5);
    EXPECT_TRUE(opened.isEmpty()) << "an object from a file is not opened at once";

    const QString saved = dir.filePath("doc.KOVA");
    Form1->RichEdit2->Lines.SaveToFile(saved);
    // Emptied before loading, so the object found at 4 can have come only from the file.
    Form1->RichEdit2->Clear();
    Form1->RichEdit2->Lines.LoadFromFile(saved);
    const auto loaded = objectAt(4);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->bytes, "primera version");
    EXPECT_EQ(loaded->fileName, "notas.txt");
    EXPECT_TRUE(loaded->displayAsIcon);

    ASSERT_TRUE(opener()->open(document(), 4));
    ASSERT_EQ(opened.size(), 1);
    // The test plays the outside program by overwriting the very file that was handed to the
    // opener.
    writeFile(opened.first(), "segunda version");
    // The change is not taken back within the write itself, so the comparison is repeated while
    // events are processed until it holds or times out.
    QTRY_COMPARE(objectAt(4)->bytes, QByteArray("segunda version"));
    EXPECT_TRUE(Form1->RichEdit2->Modified());
    document()->undo();
    EXPECT_EQ(objectAt(4)->bytes, "primera version") << "one undoable edit";
}

TEST_F(ObjectCommands, NewObjectListsOnlyTypesWithAProgramAndOpensAtOnce) {
    InsertObjectRequest request;
    // The index counts within the types offered, here a list of one. createNew keeps its default,
    // whereas insertFromFile has to set it to false.
    request.typeIndex = 0;
    insertAnswer = request;
    Form1->Objeto1->trigger();
    EXPECT_EQ(offered, QStringList{"Documento de texto"});
    const auto object = objectAt(0);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->typeName, "Documento de texto");
    EXPECT_EQ(opened.size(), 1) << "opened in its program at once";
    // value(0) gives an empty string if nothing was opened, so the test fails here without
    // indexing an empty list.
    EXPECT_TRUE(opened.value(0).endsWith(".txt"));
}

TEST_F(ObjectCommands, CancelledDialogInsertsNothing) {
    insertAnswer.reset();
    Form1->Objeto1->trigger();
    EXPECT_TRUE(Form1->RichEdit2->toPlainText().isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ObjectCommands, UnreadableFileIsReportedInSpanish) {
    // The file is not created beforehand, so reading it must fail. One message and an unchanged
    // document are expected, with no empty object left behind.
    insertFromFile(dir.filePath("no-existe.txt"), false, true);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("No se encuentra el archivo"));
    EXPECT_TRUE(Form1->RichEdit2->toPlainText().isEmpty());
}

TEST_F(ObjectCommands, LinkedPictureFollowsItsFile) {
    const QString source = dir.filePath("figura.png");
    writeFile(source, pngBytes(30, 20));
    insertFromFile(source, true, false);
    const auto link = objectAt(0);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->linkPath, source);
    EXPECT_EQ(embeddedObjectImage(*link).size(), QSize(30, 20));
    // No command runs between this write and the next check. The picture must come from the file
    // at the time it is asked for, not from a copy made on insertion.
    writeFile(source, pngBytes(50, 40));
    EXPECT_EQ(embeddedObjectImage(*objectAt(0)).size(), QSize(50, 40));

    const QString saved = dir.filePath("doc.KOVA");
    Form1->RichEdit2->Lines.SaveToFile(saved);
    Form1->RichEdit2->Lines.LoadFromFile(saved);
    EXPECT_EQ(objectAt(0)->linkPath, source);
    EXPECT_FALSE(objectAt(0)->displayAsIcon);
}

TEST_F(ObjectCommands, PropertiesOnlyForOneSelectedObjectAndAppliedUndoably) {
    const QString source = dir.filePath("figura.png");
    writeFile(source, pngBytes(40, 20));
    // The document is still empty, so the dialog hook must not run and shownProperties keeps its
    // default.
    Form1->PropiedadesdelObjeto1->trigger();
    EXPECT_TRUE(shownProperties.typeName.isEmpty()) << "no object: nothing happens";

    insertFromFile(source, false, false);
    // 50 percent of the 40 by 20 picture gives the display size 20 by 10 expected below.
    propertiesAnswer = ObjectViewChoice{false, 50};
    Form1->PropiedadesdelObjeto1->trigger();
    EXPECT_FALSE(shownProperties.typeName.isEmpty());
    EXPECT_EQ(shownProperties.fileName, "figura.png");
    EXPECT_EQ(shownProperties.scalePercent, 100);
    EXPECT_EQ(objectAt(0)->displaySize, QSizeF(20, 10));
    document()->undo();
    // Before the choice the object had no display size of its own. Undo must bring back that empty
    // size, not an explicit 40 by 20.
    EXPECT_TRUE(objectAt(0)->displaySize.isEmpty());

    // The caret beside the object is not a selected object.
    shownProperties = {};
    // The object spans positions 0 to 1, so a caret at 1 touches it without selecting it.
    // shownProperties was emptied above because the earlier dialog had filled it.
    QTextCursor caret = Form1->RichEdit2->textCursor();
    caret.setPosition(1);
    Form1->RichEdit2->setTextCursor(caret);
    Form1->PropiedadesdelObjeto1->trigger();
    EXPECT_TRUE(shownProperties.typeName.isEmpty());
}

TEST_F(ObjectCommands, ContextMenuEntriesForOneSelectedObjectOnly) {
    // Taken before an object exists, as the baseline for both later comparisons.
    const QStringList plain = menuEntries();
    const QString source = dir.filePath("notas.txt");
    writeFile(source, "x");
    insertFromFile(source, false, true);
    const QString type = objectAt(0)->typeName;
    const QStringList withObject = menuEntries();
    // The object adds a separator, its properties entry and its verbs submenu, after the ordinary
    // entries and without disturbing their order.
    ASSERT_EQ(withObject.size(), plain.size() + 3);
    EXPECT_EQ(withObject.mid(0, plain.size()), plain);
    EXPECT_EQ(withObject[plain.size()], "-");
    EXPECT_EQ(withObject[plain.size() + 1], type + " Properties");
    EXPECT_EQ(withObject[plain.size() + 2], type);
    auto* verbs = Form1->PopupMenu1->findChild<QMenu*>("ObjectVerbsMenu");
    ASSERT_NE(verbs, nullptr);
    ASSERT_GE(verbs->actions().size(), 2);
    EXPECT_EQ(verbs->actions()[0]->text(), "&Abrir");
    EXPECT_EQ(verbs->actions()[1]->text(), "&Editar");
    EXPECT_EQ(verbs->defaultAction(), verbs->actions()[0]);
    // The first verb must reach the same opener as a direct open, which the recorded path shows.
    verbs->actions()[0]->trigger();
    EXPECT_EQ(opened.size(), 1);

    QTextCursor caret = Form1->RichEdit2->textCursor();
    // The object stays in the document and just the selection goes. Entries left from the previous
    // showing would make this list longer than the baseline.
    caret.clearSelection();
    Form1->RichEdit2->setTextCursor(caret);
    EXPECT_EQ(menuEntries(), plain) << "built anew each time";
}

TEST_F(ObjectCommands, FailedOpenGivesASpanishMessage) {
    const QString source = dir.filePath("notas.txt");
    writeFile(source, "x");
    insertFromFile(source, false, true);
    // Replaces the recording opener after the insertion, so the failure belongs to the opening
    // step alone. open() must both return false and report once, naming the object's file.
    opener()->setUrlOpener([](const QUrl&) { return false; });
    EXPECT_FALSE(opener()->open(document(), 0));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("No se pudo abrir «notas.txt»"));
}

// --- The calculator, one for both windows

void typeInCalculator(QWidget* modal, const char* keys, const char* button) {
    // A failed assertion leaves this helper, not the test that called it, so a wrong kind of
    // dialog shows up as a failure here and again in the caller's checks.
    auto* calculator = qobject_cast<CalculatorDialog*>(modal);
    ASSERT_NE(calculator, nullptr);
    QTest::keyClicks(calculator->findChild<QLineEdit*>("CalculatorDisplay"), keys);
    calculator->findChild<QPushButton*>(button)->click();
}

TEST_F(ObjectCommands, CalculatorOkOn42ThenTheMatrixWindowShows42) {
    // The answer is registered before the click, because the dialog opens during it. "40+2="
    // leaves 42 on the display before OK accepts it.
    whenModalOpens([](QWidget* modal) { typeInCalculator(modal, "40+2=", "CalculatorOk"); });
    Form1->SpeedButton7->click();
    EXPECT_EQ(Form1->RxCalculator1->value(), 42);

    QString shown;
    whenModalOpens([&](QWidget* modal) {
        // Read before typing, so it holds what the calculator carried over from the first window.
        // The "1+" that follows leaves a sum unfinished, which Cancel must drop while the value
        // stays 42.
        shown = qobject_cast<CalculatorDialog*>(modal)->displayText();
        typeInCalculator(modal, "1+", "CalculatorCancel");
    });
    Matrices->ToolButton10->click();
    EXPECT_EQ(shown, "42");
    EXPECT_EQ(Form1->RxCalculator1->value(), 42) << "Cancel discards";
    EXPECT_TRUE(Form1->RichEdit2->toPlainText().isEmpty()) << "nothing reaches the document";
}

} // namespace
