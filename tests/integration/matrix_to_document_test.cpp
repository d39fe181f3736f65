// SPDX-License-Identifier: GPL-2.0-or-later
// From the grid to the document with the windows start-up creates: typed cells, Enter or OK,
// and the report lines in the main window's document; the error dialog and the busy indicator
// on failure.
#include "editor/form1.h"
#include "editor/startup.h"
#include "matrix_window/matrices.h"
#include "matrix_window/ok_bottom_dlg.h"
#include "matrix_window/window_driver.h"
#include "matrix_window/worked_examples.h"
#include "platform/richedit/rich_edit.h"
#include "platform/widgets/busy_animation.h"

#include "support/case_name.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

using namespace kova::testing;

namespace {

// It does not derive from a gtest class itself, so the same set-up and helpers can be joined with
// TestWithParam for the table of examples and with Test for the single cases. gtest builds a new
// fixture object for each test, so a test starts with windows of its own.
class IntegrationFixture {
protected:
    // The windows have to be created first, because Form1 and Matrices are used right after. The
    // wait's result is dropped on purpose: a window that is not exposed in time does not fail the
    // test here.
    IntegrationFixture() {
        createWindows();
        Form1->show();
        Form1->SpeedButton21->click(); // "KOVA" opens the matrix window
        (void)QTest::qWaitForWindowExposed(Matrices);
    }
    // The default locale belongs to the whole process, so a test that set German decimals would
    // otherwise hand them on to the next one. The destructor also runs when an ASSERT has left the
    // test body early.
    ~IntegrationFixture() {
        QLocale::setDefault(QLocale::system());
        destroyWindows();
    }

    // The document's lines; the empty line the last append leaves for the next is not one.
    static QStringList documentLines() {
        // A document holding "Notas\n" splits into "Notas" and "", and the second is dropped. Just
        // one trailing empty string goes, so a blank line that a report ends with would still be
        // seen. An empty document gives an empty list.
        QStringList lines = Form1->RichEdit2->toPlainText().split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // The busy state is read from the label's text, so it can be sampled from inside a dialog
    // callback as well as after the command.
    static bool busyShown() { return Form1->Label5->text() == "Calculando..."; }

    // Types the rows into the grid of the page shown and presses Enter in the last cell.
    static void typeAndPressEnter(CellGrid& grid, const Rows& rows) {
        // Both are counted from 1, as the grid counts its cells, and 0 means that no filled cell
        // has been met yet. The rows need at least one filled cell, since the code after the loop
        // indexes them with these values less one.
        int lastRow = 0, lastColumn = 0;
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].isEmpty()) {
                    // A filled cell is typed only when the next one turns up, so the last one is
                    // still untyped when the loop ends. With {{"1", "2"}}, "1" is held at first,
                    // is typed when "2" is met, and "2" is left for startTyping. Empty cells are
                    // skipped and the grid's cell stays untouched.
                    if (lastColumn)
                        typeCell(grid, lastColumn, lastRow, rows[lastRow - 1][lastColumn - 1]);
                    lastRow = int(r) + 1, lastColumn = int(c) + 1;
                }
        // The last cell goes through startTyping because its editor must still be open: the Enter
        // that starts the calculation is sent to that editor.
        QLineEdit* editor =
            startTyping(grid, lastColumn, lastRow, rows[lastRow - 1][lastColumn - 1]);
        // A failure here returns from this helper only; the calling test carries on and reports
        // its own failed expectations too.
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return);
    }
};

// A row keeps the name it has in the test list, whatever the example is called now.
TypedExample renamed(TypedExample example, const char* name) {
    example.name = name;
    return example;
}

// A few of the worked examples, with both decimal separators.
const TypedExample documentCases[] = {
    typed(kova::test::kDeterminant3, false),
    typed(kova::test::kDeterminant2TypedDecimal, false),
    typed(kova::test::kCramer2, false),
    typed(kova::test::kCramer3, false),
    typed(kova::test::kGaussJordan, false),
    typed(kova::test::kDeterminant2, true),
    renamed(typed(kova::test::kDeterminant2FractionalValue, true), "Determinant2TypedDecimalComma"),
    typed(kova::test::kCramer3, true),
    typed(kova::test::kGaussJordan, true),
};

// The first base brings the windows and the helpers, the second gtest's Test and GetParam.
class IntegrationDocument : public IntegrationFixture,
                            public ::testing::TestWithParam<TypedExample> {};

TEST_P(IntegrationDocument, TypedExampleEndsUpInTheDocument) {
    const TypedExample& c = GetParam();
    // The locale is set before anything is typed, so the example is entered and reported under one
    // decimal separator: German has the comma, Mexican Spanish the point.
    QLocale::setDefault(c.comma ? QLocale(QLocale::German, QLocale::Germany)
                                : QLocale(QLocale::Spanish, QLocale::Mexico));
    // The page has to be switched before typing, because the keys go to the grid of the page that
    // is shown.
    if (c.systemGrid)
        Matrices->PageControl1->setCurrentWidget(Matrices->TabSheet2);
    // It must exist before Enter is pressed, so that it is there to note a dialog which the
    // command brings up. An empty seen() afterwards means that the calculation ended without one.
    ModalAnswerer answerer;
    typeAndPressEnter(c.systemGrid ? *Matrices->StringGrid2 : *Matrices->StringGrid1, c.rows);
    EXPECT_EQ(documentLines(), c.lines);
    EXPECT_TRUE(answerer.seen().empty());
    EXPECT_FALSE(busyShown());
    EXPECT_TRUE(Form1->unsavedText());
    EXPECT_TRUE(Matrices->isVisible());
}

INSTANTIATE_TEST_SUITE_P(IntegrationExamples, IntegrationDocument,
                         ::testing::ValuesIn(documentCases), kova::test::CaseName());

// The same windows for tests without a parameter, which are written with TEST_F.
class Integration : public IntegrationFixture, public ::testing::Test {};

TEST_F(Integration, EmptyCellShowsTheErrorDialogWhileBusyAndLeavesTheDocument) {
    // A line put there beforehand shows that the failure neither adds to the document nor clears
    // it.
    Form1->RichEdit2->Lines.Add("Notas");
    ModalAnswerer answerer;
    bool busyWhileOpen = false;
    // The callback runs while typeAndPressEnter is still at work, so the local captured by
    // reference is alive. Once the call returns the indicator is off again, and the state during
    // the dialog could no longer be read.
    answerer.onOpen = [&](QWidget*) { busyWhileOpen = busyShown(); };
    typeAndPressEnter(*Matrices->StringGrid1, {{"1", "2", "3"}, {"4", "", "6"}, {"7", "8", "9"}});
    // This has to be an ASSERT, because the next line indexes the list.
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0], OKBottomDlg);
    EXPECT_TRUE(busyWhileOpen);
    EXPECT_FALSE(busyShown());
    EXPECT_EQ(documentLines(), QStringList({"Notas"}));
}

// The system has a solution, x = 1 and y = 2, but its first coefficient is 0, and with neither
// report option triggered the command is expected to end in a dialog. The rows were echoed before
// that and stay in the document.
TEST_F(Integration, GaussJordanFailureKeepsItsEchoLines) {
    Matrices->PageControl1->setCurrentWidget(Matrices->TabSheet2);
    ModalAnswerer answerer([](QWidget* dialog) { dialog->close(); });
    typeAndPressEnter(*Matrices->StringGrid2, {{"0", "1", "2"}, {"1", "1", "3"}});
    EXPECT_EQ(answerer.seen().size(), 1u);
    EXPECT_FALSE(busyShown());
    EXPECT_EQ(documentLines(), QStringList({"[", "0 1 2 ", "1 1 3 ", "]"}));
}

TEST_F(Integration, TheEchoLinesAreInTheDocumentWhenTheErrorDialogShows) {
    Matrices->PageControl1->setCurrentWidget(Matrices->TabSheet2);
    ModalAnswerer answerer;
    QStringList linesWhileOpen;
    bool busyWhileOpen = false;
    // Reading the document from inside the callback fixes the order: the echo lines must be
    // written before the dialog opens. Checking them after the call, as the test above does, would
    // also pass if they were added once the dialog had closed.
    answerer.onOpen = [&](QWidget*) {
        linesWhileOpen = documentLines();
        busyWhileOpen = busyShown();
    };
    typeAndPressEnter(*Matrices->StringGrid2, {{"0", "1", "2"}, {"1", "1", "3"}});
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(linesWhileOpen, QStringList({"[", "0 1 2 ", "1 1 3 ", "]"}));
    EXPECT_TRUE(busyWhileOpen);
    EXPECT_FALSE(busyShown());
}

// Busy off hides the animation; by then the whole report is in the document.
TEST_F(Integration, TheReportIsInTheDocumentWhenTheBusyIndicatorGoesOff) {
    // A plain local class is enough, without Q_OBJECT, because it only overrides a virtual method
    // and has no signals or slots.
    class OnHide : public QObject {
    public:
        std::function<void()> run;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Hide)
                run();
            // Returning false lets the event go on to the animation, so watching it does not
            // change how it hides.
            return false;
        }
    } onHide;
    QStringList linesAtBusyOff;
    // The function is set before the filter is installed, since calling an empty std::function
    // throws. Should the animation hide more than once, the last sample is the one that is kept.
    onHide.run = [&] { linesAtBusyOff = documentLines(); };
    Form1->Animate1->installEventFilter(&onHide);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Mexico));
    Matrices->PageControl1->setCurrentWidget(Matrices->TabSheet2);
    ModalAnswerer answerer;
    // The system is 2x + y = 5 and x + 3y = 10, solved by x = 1 and y = 3.
    typeAndPressEnter(*Matrices->StringGrid2, {{"2", "1", "5"}, {"1", "3", "10"}});
    Form1->Animate1->removeEventFilter(&onHide);
    EXPECT_EQ(linesAtBusyOff, gaussJordanExample);
    EXPECT_TRUE(answerer.seen().empty());
}

// The cells are set as (column, row), so the matrix is [1 2; 3 4] and its determinant 1·4 − 2·3 =
// −2. The system page is in front when the button is clicked, which shows that the command reads
// the determinant grid and not the page shown. The report has to start after the line already
// there.
TEST_F(Integration, ReportsFollowWhatIsAlreadyInTheDocument) {
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Mexico));
    Form1->RichEdit2->Lines.Add("Ejercicio 1");
    Matrices->StringGrid1->setCellText(1, 1, "1");
    Matrices->StringGrid1->setCellText(2, 1, "2");
    Matrices->StringGrid1->setCellText(1, 2, "3");
    Matrices->StringGrid1->setCellText(2, 2, "4");
    Matrices->PageControl1->setCurrentWidget(Matrices->TabSheet2);
    Matrices->ToolButton5->click(); // the determinant, from the other page
    EXPECT_EQ(documentLines(), QStringList({"Ejercicio 1", "[1 2", "3 4]", "Det A = ", "-2"}));
}

// Leaving the window hides it without resetting it: both the typed cell and the page that was in
// front must be there when it is opened again.
TEST_F(Integration, RegresarHidesAndKovaShowsTheSameCells) {
    Matrices->PageControl1->setCurrentWidget(Matrices->TabSheet2);
    typeCell(*Matrices->StringGrid2, 1, 1, "7");
    Matrices->SpeedButton1->click();
    EXPECT_FALSE(Matrices->isVisible());
    Form1->SpeedButton21->click();
    EXPECT_TRUE(Matrices->isVisible());
    EXPECT_EQ(Matrices->PageControl1->currentWidget(), Matrices->TabSheet2);
    EXPECT_EQ(Matrices->StringGrid2->cellText(1, 1), "7");
}

// The options reach the main window's own commands (here Cramer's rule, started by the
// determinant page's Enter), and the signs of the steps survive saving as RTF and as text.
TEST_F(Integration, ReportOptionsReachTheMainWindowsCommandsAndSurviveSaving) {
    // Both options have to be triggered before the first Enter, since the report is written during
    // that key press.
    Matrices->ResultadosenFracciones1->trigger();
    Matrices->MostrarPasos1->trigger();
    typeAndPressEnter(*Matrices->StringGrid1, {{"2", "1", "1"}, {"1", "3", "1"}});
    // The determinants are 2·3 − 1·1 = 5, 1·3 − 1·1 = 2 and 2·1 − 1·1 = 1, so x = 2/5 and y = 1/5.
    // These stay fractions because of the first option, and the blocks with Δx and Δy are part of
    // the expected steps.
    const QStringList report = {"[2x  1y  = 1",
                                " 1x 3y  = 1]",
                                "",
                                "Δ =",
                                "[2 1",
                                "1 3]",
                                "5",
                                "",
                                "Δx =",
                                "[1 1",
                                "1 3]",
                                "2",
                                "",
                                "Δy =",
                                "[2 1",
                                "1 1]",
                                "1",
                                "",
                                "Δ =",
                                "5",
                                "rango(A) = rango(A|b) = 2 = número de incógnitas: Sistema "
                                "compatible determinado",
                                "x =",
                                "2/5",
                                "y =",
                                "1/5"};
    EXPECT_EQ(documentLines(), report);

    Matrices->PageControl1->setCurrentWidget(Matrices->TabSheet2);
    // The 0 in the first place forces the swap of the rows. Then 3 1 2 times 1/3 gives 1 1/3 2/3,
    // the other row becomes 0 1 1/2, and taking 1/3 of it away leaves x = 2/3 − 1/6 = 1/2. The
    // last line of the document is y, also 1/2.
    typeAndPressEnter(*Matrices->StringGrid2, {{"0", "2", "1"}, {"3", "1", "2"}});
    // The second report is appended to the first, so its lines start at index report.size().
    const QStringList steps = documentLines().mid(report.size(), 6);
    EXPECT_EQ(steps, QStringList({"[", "0 2 1 ", "3 1 2 ", "]", "", "F1 ↔ F2"}));
    EXPECT_TRUE(documentLines().contains("F1 → 1/3·F1"));
    EXPECT_TRUE(documentLines().contains("F1 → F1 − 1/3·F2"));
    EXPECT_EQ(documentLines().last(), "1/2");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = Form1->RichEdit2->toPlainText();
    for (const QString& name : {QStringLiteral("pasos.KOVA"), QStringLiteral("pasos.txt")}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = dir.filePath(name);
        Form1->RichEdit2->Lines.SaveToFile(path);
        // Clearing the document first makes the comparison meaningful: had the load done nothing,
        // the text would be empty and differ from the one before.
        Form1->RichEdit2->clear();
        Form1->RichEdit2->Lines.LoadFromFile(path);
        EXPECT_EQ(Form1->RichEdit2->toPlainText(), before);
    }
    QFile rtf(dir.filePath("pasos.KOVA"));
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    const QByteArray bytes = rtf.readAll();
    for (const char* code : {"\\u916", "\\u8594", "\\u8596", "\\u8722", "\\u183"})
        EXPECT_TRUE(bytes.contains(code)) << code;
}

} // namespace
