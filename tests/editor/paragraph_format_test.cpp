// SPDX-License-Identifier: GPL-2.0-or-later
// Paragraph formats, the background colour, Undo and the unsaved-text flag after a format
// command, and what assistive technology reads of the formats.
#include "editor_test_support.h"
#include "format_test_support.h"

#include "editor/form1.h"
#include "editor/size_spin_box.h"
#include "platform/richedit/rich_edit.h"
#include "platform/widgets/font_colour_dialog.h"
#include "platform/widgets/font_name_box.h"

#include <QAccessible>
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QToolButton>

namespace {

// Fixture for tests that drive the format controls of the shown main window. Questions are
// answered with yes, and a reported error counts as a test failure, so no test has to check for
// errors itself.
class ParagraphFormat : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // Saving and opening give the same name, so Action1, Action18 and Action2 in turn save the
        // text, clear the editor and load it back. The name is read at call time, which is why it
        // can be set further down.
        Form1->dialogs.askSaveFileName = [this] { return saveName; };
        Form1->dialogs.askOpenFileName = [this] { return saveName; };
        Form1->dialogs.confirm = [](const QString&) { return true; };
        Form1->dialogs.reportError = [](const QString& message) {
            ADD_FAILURE() << message.toStdString();
        };
        saveName = dir.filePath("formatos.KOVA");
        // Shown because the tests send mouse clicks and keys to its controls.
        showMainWindow();
    }

    // Saves, which clears the unsaved-text flag.
    void save() { Form1->Action1->trigger(); }

    QTemporaryDir dir;
    QString saveName;
};

// A number past the last paragraph gives an invalid block, not an error, so a wrong number shows
// up as default formats.
QTextBlock block(int number) {
    return Form1->RichEdit2->document()->findBlockByNumber(number);
}

// The mask drops the vertical bits, so the result can be compared directly with a single
// horizontal value.
Qt::Alignment alignmentOf(int number) {
    return block(number).blockFormat().alignment() & Qt::AlignHorizontal_Mask;
}

TEST_F(ParagraphFormat, CentreButtonCentresEveryParagraphTheSelectionTouches) {
    setDocumentText("uno\ndos\ntres");
    selectText(1, 6); // from inside "uno" to inside "dos"
    QTest::mouseClick(Form1->SpeedButton24, Qt::LeftButton);
    EXPECT_EQ(alignmentOf(0), Qt::AlignHCenter);
    EXPECT_EQ(alignmentOf(1), Qt::AlignHCenter);
    // "tres" starts at position 8 and the selection ends at 6, so the third paragraph must stay as
    // it was.
    EXPECT_NE(alignmentOf(2), Qt::AlignHCenter);

    selectText(10, 10); // the caret in "tres"; the centre button is down already
    // Clicking a button that is already down must neither release it nor be ignored: the caret's
    // paragraph is not centred yet and has to become so.
    QTest::mouseClick(Form1->SpeedButton24, Qt::LeftButton);
    EXPECT_TRUE(Form1->SpeedButton24->isChecked());
    EXPECT_EQ(alignmentOf(2), Qt::AlignHCenter) << "applied again";

    // From here the caret stays in the third paragraph, which goes from centre to right to left
    // while the first stays centred.
    QTest::mouseClick(Form1->SpeedButton25, Qt::LeftButton);
    EXPECT_EQ(alignmentOf(2), Qt::AlignRight);
    QTest::mouseClick(Form1->SpeedButton22, Qt::LeftButton);
    EXPECT_EQ(alignmentOf(2), Qt::AlignLeft);
    EXPECT_EQ(alignmentOf(0), Qt::AlignHCenter) << "other paragraphs keep theirs";
}

// One starting indent and the indent expected once the bullets are on, both in points.
struct BulletCase {
    const char* name;
    int indentBefore; // points
    int indentWithBullet;
};

// The test library finds this by the argument's type and prints the name in failure messages in
// place of the raw bytes of the struct.
void PrintTo(const BulletCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the parameter to the fixture, so each case runs with the set-up of ParagraphFormat.
class BulletsButton : public ParagraphFormat, public ::testing::WithParamInterface<BulletCase> {};

// Ten points is a minimum, not an amount added: 0 and 5 become 10, while 20 stays 20. Releasing
// the button sets the indent to 0 in each case, so the earlier 5 or 20 does not come back.
TEST_P(BulletsButton, GivesABulletWithAtLeastTenPointsAndReleasingTakesBoth) {
    const BulletCase& c = GetParam();
    setDocumentText("primero\nsegundo");
    // "primero" and its paragraph break take positions 0 to 7, so 10 lies inside "segundo" and
    // both paragraphs are covered.
    selectText(0, 10);
    Form1->RichEdit2->setParagraphLeftIndent(c.indentBefore);

    QTest::mouseClick(Form1->SpeedButton8, Qt::LeftButton);
    EXPECT_TRUE(Form1->SpeedButton8->isChecked());
    for (const int number : {0, 1}) {
        ASSERT_NE(block(number).textList(), nullptr) << number;
        EXPECT_EQ(block(number).textList()->format().style(), QTextListFormat::ListDisc);
        // Block margins are in pixels, four thirds of a point at 96 to the inch: 10 points give
        // 13.33 and 20 give 26.67. The tolerance absorbs floating-point rounding.
        EXPECT_NEAR(block(number).blockFormat().leftMargin(), c.indentWithBullet * 4.0 / 3, 1e-9);
    }
    EXPECT_EQ(Form1->RichEdit2->paragraphLeftIndent(), c.indentWithBullet);

    QTest::mouseClick(Form1->SpeedButton8, Qt::LeftButton);
    EXPECT_FALSE(Form1->SpeedButton8->isChecked());
    for (const int number : {0, 1}) {
        EXPECT_EQ(block(number).textList(), nullptr) << number;
        EXPECT_EQ(block(number).blockFormat().leftMargin(), 0) << number;
        // The first-line indent is checked too, since a bullet may hang to the left of its text
        // and a leftover would shift the plain paragraph.
        EXPECT_EQ(block(number).blockFormat().textIndent(), 0) << number;
    }
    EXPECT_EQ(Form1->RichEdit2->paragraphLeftIndent(), 0);
}

// One indent above the minimum, one at zero and one between the two.
const BulletCase BulletCases[] = {
    {"TwentyPointsKept", 20, 20},
    {"ZeroPointsBecomeTen", 0, 10},
    {"FivePointsBecomeTen", 5, 10},
};

// The case name becomes part of the test name, so it has to be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, BulletsButton, ::testing::ValuesIn(BulletCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ParagraphFormat, BulletsSurviveSaveAndLoad) {
    setDocumentText("uno\ndos");
    selectText(0, 5);
    QTest::mouseClick(Form1->SpeedButton8, Qt::LeftButton);
    save();
    Form1->Action18->trigger();
    Form1->Action2->trigger();
    for (const int number : {0, 1}) {
        ASSERT_NE(block(number).textList(), nullptr) << number;
        // The margin has been through the file here, so 0.1 of a pixel is allowed where the button
        // test allows 1e-9.
        EXPECT_NEAR(block(number).blockFormat().leftMargin(), 10 * 4.0 / 3, 0.1) << number;
    }
    EXPECT_EQ(block(0).text(), "uno") << "the bullet is no text";
}

// Answers the colour dialog with colour, or cancels it.
void answerColourDialog(std::optional<QColor> colour, QColor* shown) {
    // Registers the answer and returns; the dialog comes later, when the caller triggers the
    // action. shown is written at that point, so the variable it points to must still exist then.
    whenModalOpens([colour, shown](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        // Another kind of dialog is closed at once, so the test fails on its later checks and does
        // not wait for an answer. shown is left unchanged in that case.
        if (!dialog) {
            modal->close();
            return;
        }
        *shown = dialog->currentColor();
        if (!colour) {
            dialog->reject();
            return;
        }
        // The colour is chosen first and then confirmed through the OK button, so the dialog ends
        // as it would for a user.
        dialog->setCurrentColor(*colour);
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
}

TEST_F(ParagraphFormat, BackgroundColourCoversTheEditorStaysAndIsNotSaved) {
    // Kept from before the first change, to compare with a fresh editor at the end.
    const QColor window = Form1->RichEdit2->Color();
    const QColor chosen(10, 20, 30);
    QColor shown;
    answerColourDialog(chosen, &shown);
    Form1->Colordefondodeedicin1->trigger();
    EXPECT_EQ(shown, QColor(Qt::black)) << "black the first time";
    EXPECT_EQ(Form1->RichEdit2->Color(), chosen);
    // The colour has to reach the viewport's palette as well, because the viewport is the widget
    // that paints the area behind the text.
    EXPECT_EQ(Form1->RichEdit2->viewport()->palette().color(QPalette::Base), chosen);
    EXPECT_TRUE(Form1->RichEdit2->viewport()->autoFillBackground());

    answerColourDialog(std::nullopt, &shown);
    Form1->Colordefondodeedicin1->trigger();
    EXPECT_EQ(shown, chosen) << "the last colour is offered again";
    EXPECT_EQ(Form1->RichEdit2->Color(), chosen) << "cancel changes nothing";

    setDocumentText("texto");
    save();
    QFile saved(saveName);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray rtf = saved.readAll();
    // The raw file text is searched for the chosen colour's table entry and for background control
    // words. The search for "\cb" also catches longer words that begin with it.
    EXPECT_FALSE(rtf.contains("\\red10\\green20\\blue30")) << rtf.toStdString();
    EXPECT_FALSE(rtf.contains("\\cb")) << rtf.toStdString();
    EXPECT_FALSE(rtf.contains("\\highlight")) << rtf.toStdString();

    Form1->Action18->trigger();
    EXPECT_EQ(Form1->RichEdit2->Color(), chosen) << "kept when cleared";
    Form1->Action2->trigger();
    EXPECT_EQ(Form1->RichEdit2->toPlainText(), "texto");
    EXPECT_EQ(Form1->RichEdit2->Color(), chosen) << "kept when a file is loaded";

    // A second editor has no background of its own, so a colour carried by the file would show
    // here. The main editor could not tell, as it keeps the chosen colour anyway.
    kova::platform::RichEdit fresh;
    fresh.Lines.LoadFromFile(saveName);
    EXPECT_EQ(fresh.Color(), window) << "the file does not carry it";
}

struct FormatCommandCase {
    const char* name;
    // Runs one format command on the current selection through the main window's controls.
    std::function<void()> run;
};

void PrintTo(const FormatCommandCase& c, std::ostream* os) {
    *os << c.name;
}

class FormatCommand : public ParagraphFormat,
                      public ::testing::WithParamInterface<FormatCommandCase> {};

// Compares the document's HTML before the command, after it and after one undo. HTML is used
// because plain text would not show a change of format.
TEST_P(FormatCommand, IsOneUndoStepAndSetsTheUnsavedTextFlag) {
    setDocumentText("uno dos\ntres");
    // Saving gives a lowered flag to start from, so a raised flag afterwards must come from the
    // command.
    save();
    ASSERT_FALSE(Form1->unsavedText());
    // Starts inside "uno" and ends inside "tres", which begins at 8, so character and paragraph
    // commands alike have to cover two paragraphs.
    selectText(2, 10);
    const QString before = Form1->RichEdit2->document()->toHtml();
    GetParam().run();
    // Without this check a command that did nothing would pass the undo comparison below.
    EXPECT_NE(Form1->RichEdit2->document()->toHtml(), before) << "the command wrote nothing";
    EXPECT_TRUE(Form1->unsavedText());
    // A command that wrote its changes in two steps would leave the first one in place here, and
    // the HTML would differ from before.
    Form1->RichEdit2->undo();
    EXPECT_EQ(Form1->RichEdit2->document()->toHtml(), before);
}

// Changes family, size, weight and colour in one dialog, so the case shows that these are undone
// together and not one by one. The answer has to be registered before Action5 opens the dialog.
void chooseBoldRedFont() {
    whenModalOpens([](QWidget* modal) {
        auto* dialog = qobject_cast<kova::platform::FontColourDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        QFont font("Liberation Serif", 16);
        font.setBold(true);
        dialog->fontPart()->setCurrentFont(font);
        chooseInList(dialog->colourBox(), 10);
        dialog->accept();
    });
    Form1->Action5->trigger();
}

// The table is built before a test runs, so its entries are functions that look up Form1 and its
// controls only when called.
const FormatCommandCase FormatCommandCases[] = {
    {"Bold", [] { QTest::mouseClick(Form1->SpeedButton33, Qt::LeftButton); }},
    {"Underline", [] { QTest::mouseClick(Form1->SpeedButton35, Qt::LeftButton); }},
    {"ColourBox", [] { chooseInList(Form1->ColorComboBox1, 12); }},
    {"SizeBox", [] { clickArrow(Form1->RxSpinEdit1, true); }},
    {"FontBox",
     [] { chooseInList(Form1->FontComboBox1, Form1->FontComboBox1->findText("Liberation Mono")); }},
    {"Centre", [] { QTest::mouseClick(Form1->SpeedButton24, Qt::LeftButton); }},
    {"Bullets", [] { QTest::mouseClick(Form1->SpeedButton8, Qt::LeftButton); }},
    {"FontDialog", chooseBoldRedFont},
};

INSTANTIATE_TEST_SUITE_P(Cases, FormatCommand, ::testing::ValuesIn(FormatCommandCases),
                         [](const auto& param) { return std::string(param.param.name); });

// "font-weight:bold;color:rgb(255,0,0)" as a map.
QMap<QString, QString> attributeMap(const QString& attributes) {
    // Splits at semicolons and then at the first colon, so a value may hold further colons:
    // "a:b:c" gives "b:c" under "a". A part with no colon or no name is skipped, and a repeated
    // name keeps its last value.
    QMap<QString, QString> map;
    for (const QString& pair : attributes.split(';', Qt::SkipEmptyParts)) {
        const qsizetype colon = pair.indexOf(':');
        if (colon > 0)
            map.insert(pair.left(colon).trimmed(), pair.mid(colon + 1).trimmed());
    }
    return map;
}

TEST_F(ParagraphFormat, AssistiveTechnologyReadsTheFormatAtTheCaret) {
    setDocumentText("uno dos");
    // Selects "dos" alone, so "uno" stays without the character formats for the comparison further
    // down.
    selectText(4, 7);
    QTest::mouseClick(Form1->SpeedButton33, Qt::LeftButton);
    chooseInList(Form1->ColorComboBox1, 9);
    chooseInList(Form1->FontComboBox1, Form1->FontComboBox1->findText("Liberation Serif"));
    Form1->RxSpinEdit1->setFocus();
    // Six key presses, for 8 up to 13, take the size from 8 to the 14 points expected below. The
    // count relies on the box starting at 8.
    for (int step = 8; step < 14; ++step)
        QTest::keyClick(Form1->RxSpinEdit1, Qt::Key_Up);
    QTest::mouseClick(Form1->SpeedButton24, Qt::LeftButton);

    QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(Form1->RichEdit2);
    ASSERT_NE(editor, nullptr);
    QAccessibleTextInterface* text = editor->textInterface();
    ASSERT_NE(text, nullptr);
    int start = 0;
    int end = 0;
    // Offset 5 is the "o" of "dos". start and end receive the range that shares these attributes;
    // the call needs them, but the test does not use them.
    const QMap<QString, QString> attributes = attributeMap(text->attributes(5, &start, &end));
    EXPECT_EQ(attributes.value("font-weight"), "bold")
        << text->attributes(5, &start, &end).toStdString();
    EXPECT_EQ(attributes.value("color"), "rgb(255,0,0)");
    EXPECT_EQ(attributes.value("font-size"), "14pt");
    EXPECT_TRUE(attributes.value("font-family").contains("Liberation Serif"));
    EXPECT_EQ(attributes.value("text-align"), "center");
    // Offset 1 lies in "uno". It must not be bold, which shows that the attributes belong to the
    // place asked for and not to the whole text.
    EXPECT_NE(attributeMap(text->attributes(1, &start, &end)).value("font-weight"), "bold");
    // The list type is spelled out because the pointers have different classes, from which no
    // common element type could be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{
             Form1->FontComboBox1, Form1->RxSpinEdit1, Form1->ColorComboBox1, Form1->SpeedButton8,
             Form1->SpeedButton33, Form1->SpeedButton24}) {
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty())
            << control->objectName().toStdString();
    }
}

TEST_F(ParagraphFormat, DialogsHaveSpanishAccessibleNames) {
    QString fontName;
    QString colourName;
    QString okText;
    // The texts are copied while the dialog is open, so the checks after the trigger do not depend
    // on it still existing.
    whenModalOpens([&](QWidget* modal) {
        fontName = QAccessible::queryAccessibleInterface(modal)->text(QAccessible::Name);
        auto* dialog = qobject_cast<kova::platform::FontColourDialog*>(modal);
        // With another kind of dialog these two strings stay empty, and the comparisons below fail
        // instead of a null pointer being used.
        if (dialog) {
            colourName = dialog->colourBox()->accessibleName();
            okText = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text();
            // The ampersand marks the keyboard shortcut letter and is no part of the label, so it
            // is taken out wherever it stands.
            okText.remove('&');
        }
        // Closed without accepting, since the test needs just the names and no format has to be
        // applied.
        modal->close();
    });
    Form1->Action5->trigger();
    EXPECT_EQ(fontName, "Fuente");
    EXPECT_EQ(colourName, "Color");
    EXPECT_EQ(okText, "Aceptar");

    QString backgroundName;
    whenModalOpens([&](QWidget* modal) {
        backgroundName = QAccessible::queryAccessibleInterface(modal)->text(QAccessible::Name);
        modal->close();
    });
    Form1->Colordefondodeedicin1->trigger();
    EXPECT_EQ(backgroundName, "Color de fondo de edición");
}

} // namespace
