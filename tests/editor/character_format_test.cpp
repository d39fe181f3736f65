// SPDX-License-Identifier: GPL-2.0-or-later
// The character formats through the tool rows and the font dialog: what each control writes on
// the selection, what it leaves alone, where the focus goes, and the values the controls keep.
#include "editor_test_support.h"
#include "format_test_support.h"

#include "editor/form1.h"
#include "editor/size_spin_box.h"
#include "platform/richedit/rich_edit.h"
#include "platform/widgets/font_colour_dialog.h"
#include "platform/widgets/font_name_box.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QListView>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// The window is shown after the base set-up because the tests below read
// QApplication::focusWidget() and send mouse and key events, and a widget in a hidden window
// cannot hold the keyboard focus.
class CharacterFormat : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        showMainWindow();
    }
};

// Both constants are rows of ColorComboBox1. The font dialog's colour list has "Automático" in
// front of the named colours, so there the same colours sit one row lower: Rojo at 1 + 9 = 10 and
// Negro at 1 + 0 = 1.
constexpr int kRojo = 9;
constexpr int kNegro = 0;

// Answers the font dialog the next time it opens: what it showed is kept, then answer() runs on it.
struct FontDialogAnswer {
    QFont shownFont;
    // No value means the automatic colour, which is not the same as black.
    std::optional<QColor> shownColour;
    QString chosenFamily; // what confirming the dialog as shown would choose
    // Stays false when no dialog opened or when a different modal came up. Tests assert it before
    // they trust the other fields, which would then still hold their defaults.
    bool opened = false;
};

// Must be called before the command that opens the dialog, because a modal dialog keeps trigger()
// from returning until it is closed. The callback holds seen by reference, so seen has to outlive
// that trigger; answer is copied because the callback runs after this function has returned.
void answerFontDialog(FontDialogAnswer& seen,
                      std::function<void(kova::platform::FontColourDialog&)> answer) {
    whenModalOpens([&seen, answer](QWidget* modal) {
        auto* dialog = qobject_cast<kova::platform::FontColourDialog*>(modal);
        // An unexpected modal is closed so that the blocked command can return. The test then
        // fails on seen.opened instead of hanging.
        if (!dialog) {
            modal->close();
            return;
        }
        // These values are taken before answer() runs, since answer() may change the font or the
        // colour, or close the dialog.
        seen.opened = true;
        seen.shownFont = dialog->fontPart()->currentFont();
        seen.shownColour = dialog->choice().colour;
        seen.chosenFamily = dialog->choice().font.family();
        answer(*dialog);
    });
}

// Clicks the entry text in whichever list of Qt's font dialog holds it.
void clickInFontList(QFontDialog* dialog, const QString& text) {
    // QFontDialog gives no public access to its family, style and size lists, so each list is
    // asked for one exact match of the text, starting from its first row. The first list that has
    // it gets the click.
    for (QListView* list : dialog->findChildren<QListView*>()) {
        const QModelIndexList found = list->model()->match(
            list->model()->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly);
        if (found.isEmpty())
            continue;
        // An entry outside the visible part of the list has a rectangle outside the viewport, and
        // a click at its centre would miss it. Scrolling has to come before visualRect().
        list->scrollTo(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(found.first()).center());
        return;
    }
    // Reached when no list matched. The failure is not fatal, so the calling callback still goes
    // on to close the dialog and the command can return.
    ADD_FAILURE() << "no list holds " << text.toStdString();
}

// A click on the real button goes through the dialog's own way of confirming, as a user's would,
// and it closes the dialog. It therefore has to be the last thing an answer does.
void pressOk(kova::platform::FontColourDialog& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

TEST_F(CharacterFormat, ColourBoxColoursTheWordOnceAndNegroIsExplicitBlack) {
    setDocumentText("uno dos tres");
    // In "uno dos tres" the word "dos" takes positions 4 to 6 and the end, 7, is exclusive.
    // Positions 3 and 7 are the blanks on both sides, which the checks below use to see that the
    // colour did not spill over.
    selectText(4, 7);
    chooseInList(Form1->ColorComboBox1, kRojo);
    EXPECT_EQ(Form1->ColorComboBox1->currentText(), "Rojo");
    EXPECT_EQ(charAt(4).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(charAt(6).foreground().color(), QColor(255, 0, 0));
    // The property is tested rather than the colour, because a character without a foreground
    // property still reports a default brush colour.
    EXPECT_FALSE(charAt(3).hasProperty(QTextFormat::ForegroundBrush)) << "outside the word";
    EXPECT_FALSE(charAt(7).hasProperty(QTextFormat::ForegroundBrush)) << "outside the word";
    EXPECT_EQ(QApplication::focusWidget(), Form1->RichEdit2);

    // The count of undo steps shows whether the document was written to, even when the result
    // would look the same. The focus is first put on the box because the command hands it to the
    // document, so a focus that stays put shows that no command ran.
    const int steps = Form1->RichEdit2->document()->availableUndoSteps();
    Form1->ColorComboBox1->setFocus();
    chooseInList(Form1->ColorComboBox1, kRojo); // the entry shown already
    EXPECT_EQ(Form1->RichEdit2->document()->availableUndoSteps(), steps) << "nothing written";
    EXPECT_EQ(QApplication::focusWidget(), Form1->ColorComboBox1) << "no command ran";

    chooseInList(Form1->ColorComboBox1, kNegro);
    // An unset brush also reports black, so the colour comparison on the next line would pass for
    // automatic text too. The property has to be there for Negro to count as a colour of its own.
    ASSERT_TRUE(charAt(5).hasProperty(QTextFormat::ForegroundBrush)) << "not automatic";
    EXPECT_EQ(charAt(5).foreground().color(), QColor(0, 0, 0));
    EXPECT_EQ(Form1->RichEdit2->selColor(), std::optional<QColor>(QColor(0, 0, 0)));
}

TEST_F(CharacterFormat, BoldWithNothingSelectedBoldsWhatIsTypedNext) {
    setDocumentText("abc");
    // With no selection there is no text to change, so the click can act just on the format used
    // for the next typed characters. The cursor stands after "abc", as the resulting "abcde"
    // confirms.
    QTest::mouseClick(Form1->SpeedButton33, Qt::LeftButton);
    EXPECT_TRUE(Form1->SpeedButton33->isChecked());
    Form1->RichEdit2->setFocus();
    QTest::keyClicks(Form1->RichEdit2, "de");
    EXPECT_EQ(Form1->RichEdit2->toPlainText(), "abcde");
    // Positions 0 to 2 hold the old "abc" and must stay lighter than bold. Positions 3 and 4 hold
    // the typed "de". Weights are compared with < and >= because bold is a threshold on a scale,
    // not a single value.
    for (int before = 0; before < 3; ++before)
        EXPECT_LT(charAt(before).fontWeight(), QFont::Bold) << before;
    EXPECT_GE(charAt(3).fontWeight(), QFont::Bold);
    EXPECT_GE(charAt(4).fontWeight(), QFont::Bold);
}

TEST_F(CharacterFormat, StyleButtonWritesTheWholeStyleSetStrikeOutIncluded) {
    setDocumentText("tachado y normal");
    // "tachado" takes positions 0 to 6 of the 16 characters. It is struck out directly on the
    // editor, since the test needs a style that was not set by the button under test.
    selectText(0, 7);
    Form1->RichEdit2->setSelStyle(false, false, false, true); // strike-out, as a loaded file has it
    selectText(0, 16);
    QTest::mouseClick(Form1->SpeedButton33, Qt::LeftButton);
    // Position 0 lies in the struck word, 8 is the "y" and 15 is the last letter of "normal".
    // Before the click 8 and 15 had no strike-out; they gain it because the button writes one
    // complete style set over the selection instead of adding bold to each character's own style.
    for (const int position : {0, 8, 15}) {
        EXPECT_GE(charAt(position).fontWeight(), QFont::Bold) << position;
        EXPECT_TRUE(charAt(position).fontStrikeOut()) << position;
        EXPECT_FALSE(charAt(position).fontItalic()) << position;
    }
}

TEST_F(CharacterFormat, StyleButtonsDoNotFollowTheSelection) {
    setDocumentText("uno dos");
    selectText(0, 3);
    QTest::mouseClick(Form1->SpeedButton34, Qt::LeftButton); // italic down, "uno" italic
    EXPECT_TRUE(charAt(0).fontItalic());
    // The button holds its own down state and is not updated from the text under the selection.
    // The next click on plain text therefore raises it and takes italic away, and a second click
    // is needed to put italic on "dos".
    selectText(4, 7);
    EXPECT_TRUE(Form1->SpeedButton34->isChecked()) << "the button stays down over plain text";
    QTest::mouseClick(Form1->SpeedButton34, Qt::LeftButton); // up: removes what is not there
    EXPECT_FALSE(charAt(5).fontItalic());
    QTest::mouseClick(Form1->SpeedButton34, Qt::LeftButton); // down again: now it is added
    EXPECT_TRUE(charAt(5).fontItalic());
    EXPECT_TRUE(charAt(0).fontItalic()) << "the other word keeps its italic";
}

TEST_F(CharacterFormat, FontBoxChangesOnlyTheNameAndGivesTheDialogTheSelectionsSize) {
    setDocumentText("aa bb");
    // "aa" takes positions 0 and 1, "bb" takes 3 and 4. They get different sizes, and "bb" also
    // gets a colour, so that a command writing a whole font instead of the name would be seen to
    // level them.
    selectText(0, 2);
    Form1->RichEdit2->setSelSize(12);
    selectText(3, 5);
    Form1->RichEdit2->setSelSize(20);
    Form1->RichEdit2->setSelColor(QColor(0, 0, 255));
    selectText(0, 5);
    const int serif = Form1->FontComboBox1->findText("Liberation Serif");
    ASSERT_GE(serif, 0) << "fonts-liberation2 is installed by scripts/packages.sh";
    chooseInList(Form1->FontComboBox1, serif);

    EXPECT_EQ(Form1->FontComboBox1->fontName(), "Liberation Serif");
    for (const int position : {0, 4})
        EXPECT_EQ(charAt(position).fontFamilies().toStringList().value(0), "Liberation Serif");
    // The name was written over both words, yet 12 and 20 survive along with the blue of "bb".
    // Positions 0 and 4 are the first and last characters of the selection.
    EXPECT_EQ(charAt(0).fontPointSize(), 12);
    EXPECT_EQ(charAt(4).fontPointSize(), 20);
    EXPECT_EQ(charAt(4).foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(QApplication::focusWidget(), Form1->RichEdit2);
    EXPECT_EQ(Form1->FontDialog1Font.family(), "Liberation Serif");
    // The font box also updates the font kept for the dialog. For a selection of mixed sizes
    // selSize() gives that of the first character, so the dialog's font gets 12 and not 20.
    EXPECT_EQ(Form1->FontDialog1Font.pointSize(), Form1->RichEdit2->selSize());
    EXPECT_EQ(Form1->FontDialog1Font.pointSize(), 12) << "the size of the first character";

    FontDialogAnswer seen;
    // This opening is cancelled because it is there just to see what the dialog shows after the
    // font box has been used.
    answerFontDialog(seen, [](kova::platform::FontColourDialog& dialog) { dialog.reject(); });
    Form1->Action5->trigger();
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.shownFont.family(), "Liberation Serif");
    EXPECT_EQ(seen.shownFont.pointSize(), 12);
}

TEST_F(CharacterFormat, FontDialogFirstShowsArialEightWhateverTheSelection) {
    setDocumentText("grande");
    selectText(0, 6);
    // Size and name are set directly on the editor, not through the tool row. The font kept for
    // the dialog is therefore untouched, and the dialog must open with its starting values and not
    // with 30 points of "Liberation Mono".
    Form1->RichEdit2->setSelSize(30);
    Form1->RichEdit2->setSelFontName("Liberation Mono");
    // The HTML carries the text together with its formats, so comparing it before and after would
    // show a change of format as well as one of text.
    const QString before = Form1->RichEdit2->document()->toHtml();
    FontDialogAnswer seen;
    answerFontDialog(seen, [](kova::platform::FontColourDialog& dialog) { dialog.reject(); });
    Form1->Fonts1->trigger();
    ASSERT_TRUE(seen.opened);
    // The desktop has no "Arial": the dialog shows the family that stands in for it, and
    // confirming it unchanged keeps the name "Arial".
    EXPECT_EQ(seen.shownFont.family(), QFontInfo(QFont("Arial")).family());
    EXPECT_EQ(seen.chosenFamily, "Arial");
    EXPECT_EQ(seen.shownFont.pointSize(), 8);
    EXPECT_FALSE(seen.shownFont.bold());
    EXPECT_FALSE(seen.shownFont.italic());
    EXPECT_EQ(seen.shownColour, std::nullopt) << "\"Automático\"";
    EXPECT_EQ(Form1->FontDialog1Font.family(), "Arial");
    EXPECT_EQ(Form1->RichEdit2->document()->toHtml(), before) << "cancel changes nothing";
}

struct DialogColourCase {
    const char* name;
    int colourEntry; // 0 "Automático", then the 16 named colours from 1
    // No value stands for text without a colour of its own. It is compared both with the
    // selection's colour and with the colour kept for the dialog.
    std::optional<QColor> expected;
};

// GoogleTest finds this by argument-dependent lookup and uses it when it prints a parameter.
// Without it, a struct that has no printer is shown as raw bytes.
void PrintTo(const DialogColourCase& c, std::ostream* os) {
    *os << c.name;
}

class FontDialogColour : public CharacterFormat,
                         public ::testing::WithParamInterface<DialogColourCase> {};

TEST_P(FontDialogColour, BoldItalicAndTheColourAsPicked) {
    const DialogColourCase& c = GetParam();
    setDocumentText("resultado");
    selectText(0, 9);
    Form1->RichEdit2->setSelColor(QColor(0, 128, 0)); // so that automatic shows as a change
    FontDialogAnswer seen;
    // The order matters. The style list belongs to the chosen family, so the font is set before
    // "Negrita cursiva" is looked up in it, and OK comes last because it closes the dialog.
    answerFontDialog(seen, [&c](kova::platform::FontColourDialog& dialog) {
        dialog.fontPart()->setCurrentFont(QFont("Liberation Serif", 14));
        clickInFontList(dialog.fontPart(), "Negrita cursiva");
        chooseInList(dialog.colourBox(), c.colourEntry);
        pressOk(dialog);
    });
    Form1->Action5->trigger();
    ASSERT_TRUE(seen.opened);
    // Positions 0 and 8 are the two ends of the nine letters of "resultado", so a format applied
    // to part of the selection would be noticed.
    for (const int position : {0, 8}) {
        const QTextCharFormat f = charAt(position);
        EXPECT_GE(f.fontWeight(), QFont::Bold);
        EXPECT_TRUE(f.fontItalic());
        EXPECT_EQ(f.fontPointSize(), 14);
        EXPECT_EQ(f.fontFamilies().toStringList().value(0), "Liberation Serif");
    }
    EXPECT_EQ(Form1->RichEdit2->selColor(), c.expected);
    EXPECT_EQ(Form1->FontDialog1Color, c.expected) << "the dialog keeps its colour";
    EXPECT_EQ(Form1->FontComboBox1->fontName(), "Liberation Serif");
    EXPECT_EQ(Form1->FontDialog1Font.pointSize(), 14);

    // The second opening is cancelled and serves to read what the first one left behind: the
    // colour, the bold style and the size of 14 must come back without being picked again.
    answerFontDialog(seen, [](kova::platform::FontColourDialog& dialog) { dialog.reject(); });
    Form1->Action5->trigger();
    EXPECT_EQ(seen.shownColour, c.expected) << "shown again the next time";
    EXPECT_TRUE(seen.shownFont.bold());
    EXPECT_EQ(seen.shownFont.pointSize(), 14);
}

// Entry 0 gives no colour, 10 gives red and 1 gives black. Automatic and black are separate cases
// because they look alike on a white page but differ in the document: one has no foreground
// property, the other has one.
const DialogColourCase DialogColourCases[] = {
    {"NoColourPickedGivesAutomatic", 0, std::nullopt},
    {"RojoPicked", 1 + kRojo, QColor(255, 0, 0)},
    {"NegroPickedIsExplicitBlack", 1 + kNegro, QColor(0, 0, 0)},
};

// The last argument builds the test name from the case. GoogleTest needs such names to be unique,
// not empty and made of letters and digits, so the name field of a new case must follow that too.
INSTANTIATE_TEST_SUITE_P(Cases, FontDialogColour, ::testing::ValuesIn(DialogColourCases),
                         [](const auto& param) { return std::string(param.param.name); });

enum class Step { Up, Down };
enum class By { Arrow, Key };

struct SizeStepCase {
    const char* name;
    // Put into the box without telling the window, so that the step under test is the first change
    // it hears of.
    int start;
    Step step;
    By by;
    int value;   // the box afterwards
    int applied; // the selection's size afterwards
};

void PrintTo(const SizeStepCase& c, std::ostream* os) {
    *os << c.name;
}

class SizeBoxStep : public CharacterFormat, public ::testing::WithParamInterface<SizeStepCase> {};

TEST_P(SizeBoxStep, AppliesANewSizeAndGivesTheFocusToTheDocument) {
    const SizeStepCase& c = GetParam();
    setDocumentText("texto");
    selectText(0, 5);
    // No case steps to 50, so finding 50 afterwards proves that nothing was applied, while another
    // size proves that the step wrote it.
    Form1->RichEdit2->setSelSize(50);
    {
        // Signals are blocked while the starting value is set, since otherwise that change could
        // be applied to the selection and replace the 50. The inner scope ends the block before
        // the step, whose signals have to get through.
        const QSignalBlocker quiet(Form1->RxSpinEdit1);
        Form1->RxSpinEdit1->setValue(c.start);
    }
    // The focus starts on the box so that finding it on the document at the end means it was moved
    // there. This is also expected where the value cannot change and no size is applied.
    Form1->RxSpinEdit1->setFocus();
    if (c.by == By::Arrow)
        clickArrow(Form1->RxSpinEdit1, c.step == Step::Up);
    else
        QTest::keyClick(Form1->RxSpinEdit1, c.step == Step::Up ? Qt::Key_Up : Qt::Key_Down);
    EXPECT_EQ(Form1->RxSpinEdit1->value(), c.value);
    EXPECT_EQ(charAt(0).fontPointSize(), c.applied);
    EXPECT_EQ(charAt(4).fontPointSize(), c.applied);
    EXPECT_EQ(QApplication::focusWidget(), Form1->RichEdit2);
}

// In the middle of the range value and size move together, from 8 to 9 or 7. At the limits 99 and
// 1 the box cannot move, so there is no new value to apply and the selection keeps its 50. The
// arrow and the key have to agree at the upper limit.
const SizeStepCase SizeStepCases[] = {
    {"UpArrowAtEight", 8, Step::Up, By::Arrow, 9, 9},
    {"UpKeyAtEight", 8, Step::Up, By::Key, 9, 9},
    {"DownArrowAtEight", 8, Step::Down, By::Arrow, 7, 7},
    {"UpArrowAtNinetyNineAppliesNothing", 99, Step::Up, By::Arrow, 99, 50},
    {"UpKeyAtNinetyNineAppliesNothing", 99, Step::Up, By::Key, 99, 50},
    {"DownArrowAtOneAppliesNothing", 1, Step::Down, By::Arrow, 1, 50},
};

INSTANTIATE_TEST_SUITE_P(Cases, SizeBoxStep, ::testing::ValuesIn(SizeStepCases),
                         [](const auto& param) { return std::string(param.param.name); });

// A held arrow repeats its step, each step applying its size and handing the focus back.
TEST_F(CharacterFormat, SizeArrowHeldDownRepeatsUntilReleased) {
    setDocumentText("texto");
    selectText(0, 5);
    Form1->RxSpinEdit1->setFocus();
    // The point is worked out once and used for both press and release, so that the release lands
    // on the same arrow.
    const QPoint up = arrowCentre(Form1->RxSpinEdit1, true);
    QTest::mousePress(Form1->RxSpinEdit1, Qt::LeftButton, {}, up);
    // The repeat runs on the spin box's own timers: held until three steps are seen, however
    // long a loaded machine takes.
    (void)QTest::qWaitFor([] { return Form1->RxSpinEdit1->value() >= 11; }, kSlowMachineDeadline);
    QTest::mouseRelease(Form1->RxSpinEdit1, Qt::LeftButton, {}, up);
    // Read after the release, because the repeat can go past 11 before the button is let go. The
    // checks below compare with this value and not with 11, which is the lower bound of three
    // steps: 8 to 9, 10 and 11.
    const int reached = Form1->RxSpinEdit1->value();
    EXPECT_GE(reached, 11) << "held from 8";
    EXPECT_EQ(charAt(0).fontPointSize(), reached);
    EXPECT_EQ(QApplication::focusWidget(), Form1->RichEdit2);
    // No timer is left to step again.
    EXPECT_TRUE(
        QAbstractEventDispatcher::instance()->registeredTimers(Form1->RxSpinEdit1).isEmpty());
    // Gives any event still queued the chance to be handled, so that a late step would show in the
    // value.
    QApplication::processEvents();
    EXPECT_EQ(Form1->RxSpinEdit1->value(), reached) << "the repeat stops on release";
}

struct RefusedKeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const RefusedKeyCase& c, std::ostream* os) {
    *os << c.name;
}

class SizeBoxRefuses : public CharacterFormat,
                       public ::testing::WithParamInterface<RefusedKeyCase> {};

TEST_P(SizeBoxRefuses, EditingKeysChangeNothing) {
    const RefusedKeyCase& c = GetParam();
    // The clipboard detects both clipboard keys. 12 lies within the box's range, so a paste would
    // be accepted and show as a new value, and a cut would replace "12" on the clipboard.
    QApplication::clipboard()->setText("12");
    setDocumentText("texto");
    selectText(0, 5);
    const QString before = Form1->RichEdit2->document()->toHtml();
    Form1->RxSpinEdit1->setFocus();
    QTest::keyClick(Form1->RxSpinEdit1, c.key, c.modifiers);
    // The box starts at 8. Both the number and the text are checked, because a spin box can show
    // edited text that it has not yet taken over as its value.
    EXPECT_EQ(Form1->RxSpinEdit1->value(), 8);
    EXPECT_EQ(Form1->RxSpinEdit1->text(), "8");
    EXPECT_EQ(Form1->RichEdit2->document()->toHtml(), before);
    EXPECT_EQ(QApplication::clipboard()->text(), "12") << "nothing cut";
}

// The digit is the sharpest of the typed keys: a 5 added to the 8 would give 58 or 85, both sizes
// the box accepts, so it has to be refused as a key and not for its value.
const RefusedKeyCase RefusedKeyCases[] = {
    {"Digit", Qt::Key_5, Qt::NoModifier},
    {"Letter", Qt::Key_A, Qt::NoModifier},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
    {"Delete", Qt::Key_Delete, Qt::NoModifier},
    // Ctrl+V and Ctrl+X belong to the menus (paste into the document, exit): the box's own
    // clipboard keys are the others.
    {"ShiftInsertPastes", Qt::Key_Insert, Qt::ShiftModifier},
    {"ShiftDeleteCuts", Qt::Key_Delete, Qt::ShiftModifier},
};

INSTANTIATE_TEST_SUITE_P(Cases, SizeBoxRefuses, ::testing::ValuesIn(RefusedKeyCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CharacterFormat, FontBoxListsEachFamilyOnceByNameSortedWithoutRegardToCase) {
    const kova::platform::FontNameBox* box = Form1->FontComboBox1;
    ASSERT_GT(box->count(), 1);
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names << box->itemText(i);
    for (int i = 0; i < names.size(); ++i) {
        // Qt writes a family that exists from several foundries as the name followed by the
        // foundry in square brackets. A bracket in the list would mean that such an entry came
        // through unshortened.
        EXPECT_FALSE(names[i].contains('[')) << names[i].toStdString();
        if (i > 0) {
            // The strict comparison checks two rules at once. Neighbours out of order give a
            // positive result and names that differ in case alone give 0, so both a wrong order
            // and a repeated name fail.
            EXPECT_LT(names[i - 1].compare(names[i], Qt::CaseInsensitive), 0)
                << names[i - 1].toStdString() << " / " << names[i].toStdString();
        }
    }
    EXPECT_EQ(names.count("C059"), 1) << "a family of two foundries is named once";
    EXPECT_FALSE(box->isEditable());
    // No family is selected until one is chosen.
    EXPECT_EQ(box->currentIndex(), -1);
}

// The mark of a font that scales to any size is there whenever an entry can be seen: in the
// opened list, and beside the chosen name in the closed box.
TEST_F(CharacterFormat, FontBoxMarksTheScalableFontsWhereverAnEntryIsSeen) {
    // Pairs a label for the failure messages with the action that makes the entries visible. The
    // first opens the list and the second picks the last name with the list closed.
    const std::vector<std::pair<const char*, std::function<void(kova::platform::FontNameBox&)>>>
        ways = {
            {"list opened", [](auto& box) { box.showPopup(); }},
            {"name chosen", [](auto& box) { box.setFontName(box.itemText(box.count() - 1)); }},
        };
    for (const auto& [way, show] : ways) {
        // A new box is made for each way, so marks that one way put on the entries cannot make the
        // next one pass.
        kova::platform::FontNameBox box;
        box.show();
        show(box);
        ASSERT_GT(box.count(), 1) << way;
        for (int i = 0; i < box.count(); ++i) {
            // The expected mark comes from the font database and not from the box. The icon and
            // the tool tip are checked in both directions: present on scalable families and absent
            // on the others.
            const bool scalable = QFontDatabase::isSmoothlyScalable(box.itemText(i));
            EXPECT_EQ(!box.itemIcon(i).isNull(), scalable) << way << ": " << i;
            EXPECT_EQ(box.itemData(i, Qt::ToolTipRole).toString(),
                      scalable ? QStringLiteral("Fuente escalable") : QString())
                << way << ": " << i;
        }
        box.hidePopup();
    }
}

} // namespace

namespace {

// What a wheel turned over `box` changes, and whether the panel around it received the turn.
struct WheelResult {
    bool boxChanged = false;
    bool passedOn = false;
};

// Watches the panel around a box through an event filter. It returns false so that the wheel event
// still reaches the panel and is handled there as usual.
class WheelSeen : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Wheel)
            seen = true;
        return false;
    }
};

// The value is read through a function because the boxes keep different things, an index or a
// number. It is called before and after the turn, and comparing the two results is enough for any
// of them.
WheelResult turnWheelOver(QWidget* box, const std::function<QVariant()>& value) {
    WheelSeen panel;
    // Qt offers a wheel event that a widget ignores to its parent, so the parent is where a turn
    // that was passed on arrives.
    box->parentWidget()->installEventFilter(&panel);
    const QVariant before = value();
    // Marked as coming from the window system, as a real wheel: Qt passes on only such turns,
    // and gives the focus by the wheel only for them.
    const QPoint at = box->rect().center();
    // An angle of -120 is one notch of an ordinary wheel, turned down. With the focus on the size
    // box this takes 8 to 7.
    QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // sendEvent would take the mark off again.
    qApp->notify(box, &wheel);
    // Work that the turn posted to the event loop is finished before the value is read again.
    QApplication::processEvents();
    box->parentWidget()->removeEventFilter(&panel);
    return {value() != before, panel.seen};
}

// The box and its value are held as functions and not as pointers, because the table of cases is
// built before a test has set up the window. Form1 is looked at when the running test calls them.
struct WheelBox {
    const char* name;
    std::function<QWidget*()> box;
    std::function<QVariant()> value;
};

std::ostream& operator<<(std::ostream& os, const WheelBox& c) {
    return os << c.name;
}

class WheelOverBox : public CharacterFormat, public ::testing::WithParamInterface<WheelBox> {};

TEST_P(WheelOverBox, ChangesNothingWithoutTheFocusAndPassesTheTurnOn) {
    setDocumentText("uno dos");
    selectText(0, 3);
    const int steps = Form1->RichEdit2->document()->availableUndoSteps();
    QWidget* box = GetParam().box();
    // The focus is placed on the document and asserted, since the first half of the test means
    // something just when the box does not have it.
    Form1->RichEdit2->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Form1->RichEdit2);
    const WheelResult unfocused = turnWheelOver(box, GetParam().value);
    EXPECT_FALSE(unfocused.boxChanged);
    EXPECT_TRUE(unfocused.passedOn) << "the window gets the wheel";
    EXPECT_EQ(Form1->RichEdit2->document()->availableUndoSteps(), steps) << "nothing written";
    EXPECT_EQ(QApplication::focusWidget(), Form1->RichEdit2) << "the wheel takes no focus";

    // The same turn is repeated with the focus on the box. If it changed nothing here either, the
    // unchanged value above would prove nothing about the focus.
    box->setFocus();
    EXPECT_TRUE(turnWheelOver(box, GetParam().value).boxChanged) << "with the focus it works";
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, WheelOverBox,
    ::testing::Values(WheelBox{"FontName",
                               [] { return static_cast<QWidget*>(Form1->FontComboBox1); },
                               [] { return QVariant(Form1->FontComboBox1->currentIndex()); }},
                      WheelBox{"Size", [] { return static_cast<QWidget*>(Form1->RxSpinEdit1); },
                               [] { return QVariant(Form1->RxSpinEdit1->value()); }},
                      WheelBox{"Colour",
                               [] { return static_cast<QWidget*>(Form1->ColorComboBox1); },
                               [] { return QVariant(Form1->ColorComboBox1->currentIndex()); }}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
