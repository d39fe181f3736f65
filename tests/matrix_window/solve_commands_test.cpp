// SPDX-License-Identifier: GPL-2.0-or-later
// The solve commands started from the matrix window: typed cells in, document lines out, the
// error dialog on failure and the busy indicator around both.
#include "matrix_window/matrix_window_fixture.h"
#include "matrix_window/worked_examples.h"
#include "platform/widgets/multi_row_tab_bar.h"

#include "support/case_name.h"

#include <QHeaderView>
#include <QPushButton>
#include <QToolButton>

using namespace kova::testing;

namespace {

// Starts the solve commands through the window's own controls and compares what reaches the fake
// main window: its lines, the busy switches in workCalls and the order kept in events.
// typeAndStart is the common path: it shows the page, types the cells and starts the command. The
// parameterised suites feed it worked examples and failing inputs; the tests after them cover the
// other page, moved rows, repeated failures and sinks that throw. Tests that expect a dialog
// create a ModalAnswerer before the command starts, since a modal dialog holds the command until
// it is answered.
enum class Locale { Point, Comma };

// The territory matters: Spanish of Mexico writes 1.5, while Spanish of Spain would write 1,5 as
// German does, and both cases would then test the comma.
QLocale localeOf(Locale locale) {
    return locale == Locale::Point ? QLocale(QLocale::Spanish, QLocale::Mexico)
                                   : QLocale(QLocale::German, QLocale::Germany);
}

// How the user starts the command once the cells are typed.
enum class Start { EnterInLastCell, OkButton, ToolButton };

// Does not derive from a googletest class itself. The suites add either ::testing::Test or
// TestWithParam, and a Test base here as well would give them two.
class SolveFixture : public MatrixWindowFixture {
protected:
    CellGrid& gridOf(bool systemGrid) {
        return systemGrid ? *window->StringGrid2 : *window->StringGrid1;
    }

    // Cells go in row by row, skipping empty texts. For EnterInLastCell the last non-empty cell is
    // held back and typed at the end, so that its editor is still open when Return is pressed: the
    // one key has to store the text and start the command. With that start, rows needs at least
    // one non-empty text, because lastRow and lastColumn index it.
    void typeAndStart(bool systemGrid, const Rows& rows, Start start) {
        systemGrid ? showSystemPage() : showDeterminantPage();
        CellGrid& grid = gridOf(systemGrid);
        // The scan keeps the last match in reading order: for {{"1", "2"}, {"3", ""}} it ends with
        // row 1, column 0, which is grid cell (1, 2). Grid cells count from 1, hence the + 1 in
        // the typing calls.
        int lastRow = -1, lastColumn = -1;
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].isEmpty())
                    lastRow = int(r), lastColumn = int(c);
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].isEmpty() &&
                    !(start == Start::EnterInLastCell && int(r) == lastRow && int(c) == lastColumn))
                    typeCell(grid, int(c) + 1, int(r) + 1, rows[r][c]);
        switch (start) {
        case Start::EnterInLastCell: {
            QLineEdit* editor =
                startTyping(grid, lastColumn + 1, lastRow + 1, rows[lastRow][lastColumn]);
            // A failed ASSERT leaves typeAndStart but not the calling test, which goes on to its
            // own checks. It also requires this function to return void.
            ASSERT_NE(editor, nullptr);
            QTest::keyClick(editor, Qt::Key_Return);
            break;
        }
        case Start::OkButton:
            QTest::mouseClick(systemGrid ? window->BitBtn1 : window->BitBtn2, Qt::LeftButton);
            break;
        case Start::ToolButton:
            (systemGrid ? window->ToolButton7 : window->ToolButton5)->click();
            break;
        }
    }

    // The 2 x 2 worked determinant on its page, the one equation 4x = 4 on the other; set
    // directly, as the typing is not what these tests are about.
    void fillBothPages() {
        // Set before the cells are filled, so that a comma locale from another test has no say
        // here. The two pages hold different problems, so the lines show which of them was solved.
        QLocale::setDefault(localeOf(Locale::Point));
        setRows(*window->StringGrid1, typed(kova::test::kDeterminant2, false).rows);
        window->StringGrid2->setCellText(1, 1, "4");
    }
};

// googletest finds PrintTo through the namespace of its argument, so it has to stay in the same
// namespace as Start.
void PrintTo(Start start, std::ostream* out) {
    *out << int(start);
}

// Every worked example, typed with a decimal point and with a decimal comma.
std::vector<TypedExample> workedExamples() {
    std::vector<TypedExample> examples;
    // Gives each example twice, first all with the point and then all with the comma; the Combine
    // below multiplies that by the three starts.
    for (bool comma : {false, true})
        for (const kova::test::WorkedExample& example : kova::test::kWorkedExamples)
            examples.push_back(typed(example, comma));
    return examples;
}

const Start allStarts[] = {Start::EnterInLastCell, Start::OkButton, Start::ToolButton};

class MatrixWindowWorkedExample : public SolveFixture,
                                  public ::testing::TestWithParam<std::tuple<TypedExample, Start>> {
};

TEST_P(MatrixWindowWorkedExample, AppendsExactlyItsLines) {
    const auto& [example, start] = GetParam();
    QLocale::setDefault(localeOf(example.comma ? Locale::Comma : Locale::Point));
    // No dialog is expected, but if one opened it would be closed and counted here instead of
    // blocking the test run.
    ModalAnswerer answerer;
    typeAndStart(example.systemGrid, example.rows, start);
    EXPECT_EQ(mainWindow.lines, example.lines);
    EXPECT_TRUE(answerer.seen().empty());
    // One on and one off mean that the command ran exactly once. An Enter handled by both the
    // editor and the default button would leave two pairs.
    EXPECT_EQ(mainWindow.workCalls, std::vector<bool>({true, false}));
    EXPECT_TRUE(window->isVisible());
}

// The report is held from busy on and goes into the document, whole, before busy off.
TEST_P(MatrixWindowWorkedExample, ReleasesItsLinesBeforeBusyOff) {
    const auto& [example, start] = GetParam();
    QLocale::setDefault(localeOf(example.comma ? Locale::Comma : Locale::Point));
    ModalAnswerer answerer;
    typeAndStart(example.systemGrid, example.rows, start);
    const QStringList expected =
        QStringList({"busy on", "hold"}) + example.lines + QStringList({"release", "busy off"});
    EXPECT_EQ(mainWindow.events, expected);
}

// starts is indexed by the value of Start, so its texts must follow the order of the enumerators.
// googletest wants names that are unique and made of letters, digits and underscores.
std::string exampleName(const ::testing::TestParamInfo<std::tuple<TypedExample, Start>>& info) {
    const char* starts[] = {"Enter", "OkButton", "ToolButton"};
    return std::get<0>(info.param).name + "_" + starts[int(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(MatrixWindowExamples, MatrixWindowWorkedExample,
                         ::testing::Combine(::testing::ValuesIn(workedExamples()),
                                            ::testing::ValuesIn(allStarts)),
                         exampleName);

// linesKept is what the document still holds after the failure: nothing in the determinant grid's
// cases, and the echoed matrix in the system grid's, whose command writes its input before it
// reduces it.
struct FailureCase {
    const char* name;
    Locale locale;
    bool systemGrid;
    Rows rows;
    QStringList linesKept;
};

// Some cases fail on a cell's text, others on the arithmetic. Determinant2Overflow has valid
// cells, but 1e200·1e200 = 1e400 is beyond a double's largest value, about 1.8e308.
// Cramer2DeltaZero has Δ = 1·4 − 2·2 = 0. GaussJordanFirstPivotZero counts as a failure although
// x[1] = 1, x[2] = 2 satisfies both equations. In GaussJordanHoleInBlock the empty cell is echoed
// as empty text with its own space, hence the two spaces in "4  6 ".
const FailureCase failureCases[] = {
    {"Determinant3EmptyCentreCell",
     Locale::Point,
     false,
     {{"1", "2", "3"}, {"4", "", "6"}, {"7", "8", "9"}},
     {}},
    {"Determinant2Letters", Locale::Point, false, {{"1", "a"}, {"3", "4"}}, {}},
    {"Determinant2DecimalPointInCommaLocale", Locale::Comma, false, {{"1.5", "2"}, {"3", "4"}}, {}},
    {"Determinant2Overflow", Locale::Point, false, {{"1e200", "2"}, {"3", "1e200"}}, {}},
    {"Cramer2DeltaZero", Locale::Point, false, {{"1", "2", "3"}, {"2", "4", "6"}}, {}},
    {"Cramer3EmptyCell",
     Locale::Point,
     false,
     {{"1", "1", "1", "6"}, {"2", "", "1", "3"}, {"1", "2", "-1", "2"}},
     {}},
    {"GaussJordanFirstPivotZero",
     Locale::Point,
     true,
     {{"0", "1", "2"}, {"1", "1", "3"}},
     {"[", "0 1 2 ", "1 1 3 ", "]"}},
    {"GaussJordanHoleInBlock",
     Locale::Point,
     true,
     {{"1", "2", "3"}, {"4", "", "6"}},
     {"[", "1 2 3 ", "4  6 ", "]"}},
};

void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << failure.name;
}

class MatrixWindowFailure : public SolveFixture, public ::testing::TestWithParam<FailureCase> {};

TEST_P(MatrixWindowFailure, ShowsTheErrorDialogWhileBusy) {
    const FailureCase& c = GetParam();
    QLocale::setDefault(localeOf(c.locale));
    ModalAnswerer answerer;
    // A list and not a single flag, so that it also shows how often a dialog opened. The value is
    // taken inside the dialog's loop, since busy is already off once typeAndStart returns.
    std::vector<bool> busyWhileOpen;
    answerer.onOpen = [&](QWidget*) { busyWhileOpen.push_back(mainWindow.busy); };
    typeAndStart(c.systemGrid, c.rows, Start::EnterInLastCell);

    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen()[0], OKBottomDlg);
    EXPECT_EQ(busyWhileOpen, std::vector<bool>({true}));
    EXPECT_FALSE(mainWindow.busy);
    EXPECT_EQ(mainWindow.workCalls, std::vector<bool>({true, false}));
    EXPECT_EQ(mainWindow.lines, c.linesKept);
    // The cells stay as typed, for the user to correct.
    EXPECT_EQ(gridOf(c.systemGrid).cellText(1, 1), c.rows[0][0]);
    EXPECT_TRUE(window->isVisible());
}

// What the command wrote before it failed is in the document when the dialog shows.
TEST_P(MatrixWindowFailure, ReleasesTheLinesWrittenBeforeTheFailureBeforeTheDialog) {
    const FailureCase& c = GetParam();
    QLocale::setDefault(localeOf(c.locale));
    ModalAnswerer answerer;
    // The marker goes into the list that the fake window fills itself, so one comparison checks
    // the dialog's place between release and busy off.
    answerer.onOpen = [&](QWidget*) { mainWindow.events << "dialog"; };
    typeAndStart(c.systemGrid, c.rows, Start::EnterInLastCell);
    const QStringList expected = QStringList({"busy on", "hold"}) + c.linesKept +
                                 QStringList({"release", "dialog", "busy off"});
    EXPECT_EQ(mainWindow.events, expected);
}

INSTANTIATE_TEST_SUITE_P(MatrixWindowCases, MatrixWindowFailure, ::testing::ValuesIn(failureCases),
                         kova::test::CaseName());

class MatrixWindowCommands : public SolveFixture, public ::testing::Test {};

TEST_F(MatrixWindowCommands, AShapeOutsideTheTableDoesNothing) {
    ModalAnswerer answerer;
    typeAndStart(false, {{"5"}}, Start::EnterInLastCell);
    // The first call leaves a 1 x 1 shape and this one, typed over the same cells, a single column
    // of three rows. Neither may even switch busy on, so workCalls stays empty and no dialog
    // appears.
    typeAndStart(false, {{"5", "", ""}, {"1", "", ""}, {"2", "", ""}}, Start::OkButton);
    EXPECT_TRUE(mainWindow.lines.isEmpty());
    EXPECT_TRUE(mainWindow.workCalls.empty());
    EXPECT_TRUE(mainWindow.startedCommands.empty());
    EXPECT_TRUE(answerer.seen().empty());
}

TEST_F(MatrixWindowCommands, ToolButtonsWorkFromTheOtherPage) {
    fillBothPages();

    showSystemPage();
    // Clicked while the system page is shown, the button must still read the determinant grid.
    window->ToolButton5->click();
    EXPECT_EQ(mainWindow.lines, qtLines(kova::test::kDeterminant2.lines));

    mainWindow.lines.clear();
    showDeterminantPage();
    window->ToolButton7->click();
    EXPECT_EQ(
        mainWindow.lines,
        QStringList({"[", "4 ", "]", "La solución despues de aplicar el metodo de Gauss-Jordan",
                     "[", "1 ", "]", "x[1] =", "1"}));
}

TEST_F(MatrixWindowCommands, EnterOnTheTabStripRunsOnlyTheShownPagesOk) {
    fillBothPages();
    kova::platform::MultiRowTabBar* tabs = window->PageControl1->tabBar();

    showSystemPage();
    tabs->setFocus();
    QTest::keyClick(tabs, Qt::Key_Return);
    // Nine lines are exactly one report for the system page: three for the input matrix, one
    // sentence, three for the reduced matrix and two for x[1]. A run of the other page's OK would
    // add more.
    EXPECT_EQ(mainWindow.lines.size(), 9);
    EXPECT_EQ(mainWindow.lines.value(0), "[");
    EXPECT_TRUE(mainWindow.startedCommands.empty());

    mainWindow.lines.clear();
    showDeterminantPage();
    tabs->setFocus();
    // The keypad's Enter has a key code of its own, apart from Return, so the second page is used
    // to cover it.
    QTest::keyClick(tabs, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(mainWindow.lines, qtLines(kova::test::kDeterminant2.lines));
}

TEST_F(MatrixWindowCommands, MovedRowsAreReadInTheirNewOrder) {
    QLocale::setDefault(localeOf(Locale::Point));
    typeRows(*window->StringGrid1, {{"1", "2"}, {"3", "4"}});
    // The second row now stands above the first: 3·2 − 4·1 = 2, while the order as typed would
    // give −2. The sign shows which order was read.
    window->StringGrid1->verticalHeader()->moveSection(1, 0);
    window->BitBtn2->click();
    EXPECT_EQ(mainWindow.lines, QStringList({"[3 4", "1 2]", "Det A = ", "2"}));

    mainWindow.lines.clear();
    showSystemPage();
    typeRows(*window->StringGrid2, {{"1", "3", "10"}, {"2", "1", "5"}});
    window->StringGrid2->verticalHeader()->moveSection(0, 1);
    window->StringGrid2->horizontalHeader()->moveSection(0, 1); // x[1] and x[2] swap places
    window->BitBtn1->click();
    EXPECT_EQ(mainWindow.lines.mid(0, 4), QStringList({"[", "1 2 5 ", "3 1 10 ", "]"}));
    // x[1] + 2 x[2] = 5, 3 x[1] + x[2] = 10
    EXPECT_EQ(mainWindow.lines.mid(9), QStringList({"x[1] =", "3", "x[2] =", "1"}));
}

TEST_F(MatrixWindowCommands, TwoFailuresInARowShowTheSameDialogTwice) {
    ModalAnswerer answerer;
    typeAndStart(false, {{"1", "x"}, {"3", "4"}}, Start::OkButton);
    // The letter is still in its cell, so a plain click fails again. The same address twice means
    // that the dialog is reused, and it must open correctly a second time.
    window->BitBtn2->click();
    ASSERT_EQ(answerer.seen().size(), 2u);
    EXPECT_EQ(answerer.seen()[0], answerer.seen()[1]);
    EXPECT_EQ(mainWindow.workCalls, std::vector<bool>({true, false, true, false}));
}

TEST_F(MatrixWindowCommands, ClosingTheDialogByItsCloseBoxEndsTheCommandLikeOk) {
    ModalAnswerer answerer([](QWidget* shown) { shown->close(); });
    std::vector<bool> busyWhileOpen;
    answerer.onOpen = [&](QWidget*) { busyWhileOpen.push_back(mainWindow.busy); };
    typeAndStart(false, {{"1", "2"}, {"3", ""}, {"", ""}}, Start::OkButton);
    // (2, 2) is empty but row 1 and column 1 give the shape 2 x 2.
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(busyWhileOpen, std::vector<bool>({true}));
    EXPECT_FALSE(mainWindow.busy);
    EXPECT_TRUE(mainWindow.lines.isEmpty());
}

TEST_F(MatrixWindowCommands, AFailingDocumentSinkShowsTheDialogAndKeepsEarlierLines) {
    class FailingSink : public FakeMainWindow {
    public:
        void addReportLine(const QString& line) override {
            // Accepts "[" and "4 " and throws on the third line, in the middle of the echoed
            // matrix.
            if (lines.size() == 2)
                throw std::runtime_error("document full");
            FakeMainWindow::addReportLine(line);
        }
    } failing;
    TMatrices own(failing);
    // Matrices has to name the window under test while its command runs. failing is declared
    // before own, so it outlives the window that writes to it.
    Matrices = &own;
    own.StringGrid2->setCellText(1, 1, "4");
    ModalAnswerer answerer;
    own.BitBtn1->click();
    EXPECT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(failing.lines, QStringList({"[", "4 "}));
    EXPECT_EQ(failing.workCalls, std::vector<bool>({true, false}));
    // own is destroyed at the end of the test, so the pointer goes back to the fixture's window.
    // The checks above are all EXPECT, which lets this line run even when one of them fails.
    Matrices = window.get();
}

TEST_F(MatrixWindowCommands, ALineSinkThatFailsAtTheEndOfTheReportShowsTheDialogOnce) {
    class FailingRelease : public FakeMainWindow {
    public:
        void releaseReportLines() override {
            // The base class runs first, so the release is recorded before the exception leaves.
            FakeMainWindow::releaseReportLines();
            throw std::runtime_error("document full");
        }
    } failing;
    TMatrices own(failing);
    Matrices = &own;
    own.StringGrid2->setCellText(1, 1, "2");
    own.StringGrid2->setCellText(2, 1, "3");
    ModalAnswerer answerer;
    answerer.onOpen = [&](QWidget*) { failing.events << "dialog"; };
    own.BitBtn1->click();
    EXPECT_EQ(answerer.seen().size(), 1u);
    // The failure comes from the release itself, so handling it must not release a second time.
    EXPECT_EQ(failing.events.count("release"), 1);
    EXPECT_EQ(failing.events.mid(failing.events.size() - 3),
              QStringList({"release", "dialog", "busy off"}));
    EXPECT_EQ(failing.workCalls, std::vector<bool>({true, false}));
    Matrices = window.get();
}

} // namespace
