// SPDX-License-Identifier: GPL-2.0-or-later
// A document formatted with the main window's controls and saved opens in LibreOffice with the
// same formats. Skipped, with a note, where LibreOffice is not installed.
#include "editor_test_support.h"
#include "format_test_support.h"

#include "editor/form1.h"
#include "editor/size_spin_box.h"
#include "platform/interop_tools.h"
#include "platform/richedit/rich_edit.h"
#include "platform/widgets/font_name_box.h"

#include <QAction>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

using kova::test::OdfDocument;
using kova::test::OdfRun;

using FormattedDocument = WindowsTest;

// Formats words of one document through the main window's buttons and lists, saves it as RTF, has
// soffice convert that to flat ODF and compares the formats read back. The helpers act on the
// global Form1, and selectWord must come before each control is used, as the controls work on the
// current selection. The order of the steps matters, because a toggle pressed for one word is
// pressed again for the next. A missing run gives a placeholder text here, so an equality check
// fails readably instead of dereferencing null.
QString property(const OdfRun* run, const char* key) {
    return run ? run->properties.value(QLatin1String(key)) : QStringLiteral("<no such text>");
}

// Selects the first occurrence of text.
void selectWord(const QString& text) {
    const int at = Form1->RichEdit2->toPlainText().indexOf(text);
    ASSERT_GE(at, 0) << text.toStdString();
    selectText(at, at + text.size());
}

void click(QToolButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Makes one click per point: from 8 to 16 is eight clicks, and nothing happens if from is not
// below to. The box is not read, so from must be the size it shows.
void stepSize(int from, int to) {
    for (int size = from; size < to; ++size)
        clickArrow(Form1->RxSpinEdit1, true);
}

TEST_F(FormattedDocument, OpensInLibreOfficeWithTheSameFormats) {
    const QString office = kova::test::findTool(QStringLiteral("soffice"));
    if (office.isEmpty())
        GTEST_SKIP()
            << "soffice is not installed: the saved formats are not checked in LibreOffice";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    showMainWindow();
    setDocumentText("Titulo centrado\n"
                    "negrita cursiva subrayado tachado rojo azul grande serif normal\n"
                    "Primera viñeta\nSegunda viñeta\n"
                    "A la derecha");

    selectWord("Titulo centrado");
    click(Form1->SpeedButton24);
    // Each button is lifted again over the next word, which has none of its style.
    selectWord("negrita");
    click(Form1->SpeedButton33);
    selectWord("cursiva");
    click(Form1->SpeedButton33);
    click(Form1->SpeedButton34);
    selectWord("subrayado");
    click(Form1->SpeedButton34);
    click(Form1->SpeedButton35);
    selectWord("tachado");
    click(Form1->SpeedButton35);
    Form1->RichEdit2->setSelStyle(false, false, false, true); // the tool rows have no strike-out
    selectWord("rojo");
    // Entries are picked by index: 9 must come back as #ff0000 and 12, below, as #0000ff.
    chooseInList(Form1->ColorComboBox1, 9);
    selectWord("azul");
    chooseInList(Form1->ColorComboBox1, 12);
    selectWord("grande");
    stepSize(8, 16);
    selectWord("serif");
    chooseInList(Form1->FontComboBox1, Form1->FontComboBox1->findText("Liberation Serif"));
    // The selection crosses a paragraph break and ends inside the second paragraph, so one click
    // has to put both paragraphs in the list.
    selectWord("Primera viñeta\nSegunda");
    click(Form1->SpeedButton8);
    selectWord("A la derecha");
    click(Form1->SpeedButton25);

    Form1->dialogs.askSaveFileName = [&dir] { return dir.filePath("formatos.rtf"); };
    Form1->dialogs.reportError = [](const QString& message) {
        ADD_FAILURE() << message.toStdString();
    };
    Form1->Action1->trigger();
    // Stops here if the save did not go through, so that it is not mistaken for a conversion
    // error.
    ASSERT_FALSE(Form1->unsavedText()) << "saved";

    QString error;
    const QByteArray fodt = kova::test::convertWithOffice(
        office, dir.path(), QStringLiteral("formatos.rtf"), QStringLiteral("fodt"), {}, &error);
    ASSERT_FALSE(fodt.isEmpty()) << error.toStdString();
    const OdfDocument odf = kova::test::readFlatOdf(fodt);

    EXPECT_EQ(property(odf.runWith("negrita"), "fo:font-weight"), "bold");
    EXPECT_EQ(property(odf.runWith("cursiva"), "fo:font-style"), "italic");
    EXPECT_EQ(property(odf.runWith("subrayado"), "style:text-underline-style"), "solid");
    EXPECT_EQ(property(odf.runWith("tachado"), "style:text-line-through-style"), "solid");
    // The placeholder for a missing run would pass this inequality; the size check on the same
    // word below is what proves the run exists.
    EXPECT_NE(property(odf.runWith("normal"), "fo:font-weight"), "bold");
    EXPECT_EQ(property(odf.runWith("rojo"), "fo:color"), "#ff0000");
    EXPECT_EQ(property(odf.runWith("azul"), "fo:color"), "#0000ff");
    EXPECT_EQ(property(odf.runWith("grande"), "fo:font-size"), "16pt");
    EXPECT_EQ(property(odf.runWith("normal"), "fo:font-size"), "8pt");
    EXPECT_EQ(property(odf.runWith("serif"), "style:font-name"), "Liberation Serif");
    EXPECT_EQ(property(odf.runWith("normal"), "style:font-name"), "Arial");

    const auto alignment = [&odf](const char* text) {
        const kova::test::OdfParagraph* p = odf.paragraphWith(QString::fromUtf8(text));
        return p ? p->alignment : QStringLiteral("<no such paragraph>");
    };
    EXPECT_EQ(alignment("Titulo centrado"), "center");
    // Right alignment reads back as "end", the side where left-to-right text ends.
    EXPECT_EQ(alignment("A la derecha"), "end");
    const kova::test::OdfParagraph* first = odf.paragraphWith(QStringLiteral("Primera viñeta"));
    const kova::test::OdfParagraph* second = odf.paragraphWith(QStringLiteral("Segunda viñeta"));
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->inList);
    EXPECT_TRUE(second->inList);
    EXPECT_FALSE(odf.paragraphWith(QStringLiteral("A la derecha"))->inList);
}

} // namespace
