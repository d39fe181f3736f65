// SPDX-License-Identifier: GPL-2.0-or-later
// Tables of RTF read as tables: rows and cells, cells merged across and down (by merge marks and
// by rows whose cell edges differ), nested tables, the formats of cells and rows, and malformed
// tables, which keep their text and the paragraphs after them.
#include "rtf_reader_support.h"
#include "table_shape.h"

#include "support/case_name.h"

#include <QTextBlock>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>

namespace kova::test {
namespace {

// Feeds small RTF tables to the reader and checks the QTextTables that result. The parameterised
// cases flatten each document to one string with documentShape and compare it whole, so a stray
// paragraph or a lost cell fails too. In those strings brackets hold a table, | parts cells, /
// parts rows, {2x1} is a cell two columns wide and {1x2} one two rows high. The single tests below
// load their own RTF, take the first table and look at what a shape can't show: borders, padding,
// widths, alignment, lists and size limits.
struct ShapeCase {
    const char* name;
    QByteArray rtf;
    QString shape; // documentShape: the empty first paragraph is the one Qt keeps before a table
};

// GoogleTest finds this by argument lookup and prints the case's name in its messages, instead of
// falling back to the raw bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os) {
    *os << c.name;
}

class RtfReaderTableShape : public ::testing::TestWithParam<ShapeCase> {};

// The load must succeed for the malformed tables as well: the reader is expected to repair them,
// not to reject them.
TEST_P(RtfReaderTableShape, GivesTheTables) {
    const RtfLoad load = loadRtf(GetParam().rtf);
    ASSERT_TRUE(load.ok) << load.error.toStdString();
    // Both sides become std::string so that a failure shows readable text; GoogleTest adds a line
    // diff for strings of several lines.
    EXPECT_EQ(documentShape(*load.document).toStdString(), GetParam().shape.toStdString());
}

// Column edges are in twips and are pooled over the rows of a table. With edges 1000, 3000 above
// 1000, 2000, 3000 the table gets three columns, and the upper row's b covers the last two:
// b{2x1}. Edges 1000 and 1005, or 2000 and 1998, count as one, or thin extra columns would appear.
// A merged cell still has its own \cell in the RTF, but no text in the shape. Nested rows give
// their edges after their cells, in \nesttableprops; the \par in \nonesttables must add no
// paragraph.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReaderTableShape,
    ::testing::Values(
        ShapeCase{"RowsOfIntblParagraphs",
                  R"({\rtf1 antes\par\trowd\cellx1000\cellx2000\pard\intbl a\cell b\cell\row)"
                  R"(\trowd\cellx1000\cellx2000\pard\intbl c\cell\cell\row\pard fin\par})",
                  "antes\n[a|b/c|]\nfin"},
        ShapeCase{"TableAtTheStartKeepsQtsEmptyParagraphBeforeIt",
                  R"({\rtf1\trowd\cellx1000\pard\intbl a\cell\row\pard fin})", "\n[a]\nfin"},
        ShapeCase{"ParagraphsInsideACell",
                  R"({\rtf1\trowd\cellx1000\cellx2000\pard\intbl{a\par}\cell)"
                  R"(\pard\intbl b\par c\par\cell\row\pard fin\par})",
                  "\n[a|b\nc]\nfin"},
        // pandoc puts a \pard in every cell, inside a group after the cell's \intbl.
        ShapeCase{
            "PandocsPardInsideEachCell",
            R"({\rtf1{\trowd \trgaph120 \clbrdrb\brdrs\cellx4320\clbrdrb\brdrs\cellx8640 )"
            "\\trkeep\\intbl\n{\n{\\intbl {\\pard \\ql \\f0 \\sa0 \\li0 \\fi0 A\\par}\n\\cell}\n"
            "{\\intbl {\\pard \\ql \\f0 \\sa0 \\li0 \\fi0 B\\par}\n\\cell}\n}\n\\intbl\\row}\n"
            R"({\pard \ql \f0 \sa180 \li0 \fi0 despu\'e9s\par}})",
            QString::fromUtf8("\n[A|B]\ndespués")},
        ShapeCase{"MergeMarksAcross",
                  R"({\rtf1\trowd\clmgf\cellx1000\clmrg\cellx2000\cellx3000\pard\intbl ab\cell)"
                  R"(\cell c\cell\row\trowd\cellx1000\cellx2000\cellx3000\pard\intbl d\cell e\cell)"
                  R"( f\cell\row\pard})",
                  "\n[ab{2x1}|c/d|e|f]\n"},
        ShapeCase{
            "WideCellOverTheEdgesOfTheRowBelow",
            R"({\rtf1\trowd\cellx2000\cellx3000\pard\intbl ancha\cell c\cell\row)"
            R"(\trowd\cellx1000\cellx2000\cellx3000\pard\intbl d\cell e\cell f\cell\row\pard})",
            "\n[ancha{2x1}|c/d|e|f]\n"},
        ShapeCase{
            "NewEdgeInsideAnEarlierRowsCell",
            R"({\rtf1\trowd\cellx1000\cellx3000\pard\intbl a\cell b\cell\row)"
            R"(\trowd\cellx1000\cellx2000\cellx3000\pard\intbl d\cell e\cell f\cell\row\pard})",
            "\n[a|b{2x1}/d|e|f]\n"},
        ShapeCase{"EdgesRoundedDifferentlyAreOneEdge",
                  R"({\rtf1\trowd\cellx1000\cellx2000\pard\intbl a\cell b\cell\row)"
                  R"(\trowd\cellx1005\cellx1998\pard\intbl c\cell d\cell\row\pard})",
                  "\n[a|b/c|d]\n"},
        ShapeCase{"MergeMarksDown",
                  R"({\rtf1\trowd\clvmgf\cellx1000\cellx2000\pard\intbl alta\cell b\cell\row)"
                  R"(\trowd\clvmrg\cellx1000\cellx2000\pard\intbl\cell d\cell\row)"
                  R"(\trowd\cellx1000\cellx2000\pard\intbl e\cell f\cell\row\pard})",
                  "\n[alta{1x2}|b/d/e|f]\n"},
        ShapeCase{"NestedTableInACell",
                  R"({\rtf1\trowd\cellx3000\cellx6000\pard\intbl fuera\par)"
                  R"(\pard\intbl\itap2 n1\nestcell n2\nestcell)"
                  R"({\*\nesttableprops\trowd\cellx1000\cellx2000\nestrow}{\nonesttables\par})"
                  R"(\pard\intbl\itap1 tras\cell\pard\intbl b\cell\row\pard fin})",
                  "\n[fuera\n[n1|n2]\ntras|b]\nfin"},
        ShapeCase{"NestedTableOfTwoRows",
                  R"({\rtf1\trowd\cellx6000\pard\intbl\itap2 a\nestcell b\nestcell)"
                  R"({\*\nesttableprops\trowd\cellx1000\cellx2000\nestrow}{\nonesttables\par})"
                  R"(\pard\intbl\itap2 c\nestcell d\nestcell)"
                  R"({\*\nesttableprops\trowd\cellx1000\cellx2000\nestrow}{\nonesttables\par})"
                  R"(\pard\intbl\itap1\cell\row\pard})",
                  "\n[\n[a|b/c|d]\n]\n"},
        ShapeCase{"SectionBreakBetweenRowsEndsTheTable",
                  R"({\rtf1\trowd\cellx1000\pard\intbl a\cell\row\pard\sect)"
                  R"(\trowd\cellx2000\pard\intbl b\cell\row\pard})",
                  "\n[a]\n\n[b]\n"},
        ShapeCase{"MoreCellsThanEdgesGetColumnsOfTheirOwn",
                  R"({\rtf1\trowd\cellx1000\pard\intbl a\cell b\cell c\cell\row\pard fin})",
                  "\n[a|b|c]\nfin"},
        ShapeCase{
            "RowNeverClosedEndsWhereTheTextLeavesTheTable",
            R"({\rtf1\trowd\cellx1000\cellx2000\pard\intbl a\cell b\cell\pard fin\par m\'e1s})",
            QString::fromUtf8("\n[a|b]\nfin\nmás")},
        ShapeCase{"RowNeverClosedAtTheEnd",
                  R"({\rtf1\trowd\cellx1000\cellx2000\pard\intbl a\cell b)", "\n[a|b]\n"},
        ShapeCase{"CellWithoutIntblStaysTabSeparatedText", R"({\rtf1 a\cell b\cell\row fin})",
                  "a\tb\nfin"},
        ShapeCase{"RowEndWithoutATableEndsTheParagraph", R"({\rtf1 a\row b\nestrow c})", "a\nb\nc"},
        ShapeCase{"PicturesInCells",
                  R"({\rtf1\trowd\cellx1000\cellx2000\pard\intbl{\pict\pngblip 00}\cell x\cell)"
                  R"(\row\pard})",
                  "\n[|x]\n"}),
    CaseName());

// Looks only at the direct children of the root frame, so a table nested in a cell is never
// returned. Gives null when there is none, which callers must assert on before use.
QTextTable* firstTable(const QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
    return nullptr;
}

// Twips become pixels at 15 to one: \brdrw30 is a border of 2, \brdrw15 one of 1, and the row
// paddings 60, 90, 15 and 30 are 4, 6, 1 and 2. Colour numbers count from the empty first entry of
// the colour table, so \brdrcf1 is red, \clcfpat2 blue and \clcbpat3 yellow. Each group of cell
// words applies to the \cellx that closes it.
TEST(RtfReaderTable, CellBordersShadingAndPadding) {
    const RtfLoad load = loadRtf(
        R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue255;\red255\green255\blue0;})"
        R"(\trowd\trpaddl60\trpaddr90\trpaddt15\trpaddb30)"
        R"(\clbrdrt\brdrs\brdrw30\brdrcf1\clbrdrb\brdrdb\brdrw15\clcbpat3\cellx1500)"
        R"(\clshdng2500\clcfpat2\cellx3000\clbrdrl\brdrnone\brdrw30\clvertalc\cellx4500)"
        R"(\pard\intbl a\cell b\cell c\cell\row\pard})");
    ASSERT_TRUE(load.ok);
    const QTextTable* table = firstTable(*load.document);
    ASSERT_TRUE(table);
    const QTextTableCellFormat first = table->cellAt(0, 0).format().toTableCellFormat();
    EXPECT_EQ(first.topBorder(), 2);
    EXPECT_EQ(first.topBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
    EXPECT_EQ(first.topBorderBrush().color(), QColor(Qt::red));
    EXPECT_EQ(first.bottomBorder(), 1);
    EXPECT_EQ(first.bottomBorderStyle(), QTextFrameFormat::BorderStyle_Double);
    EXPECT_EQ(first.bottomBorderBrush().color(), QColor(Qt::black)) << "no colour: automatic";
    // A side with no border words of its own has no border, even though other sides of the same
    // cell have one.
    EXPECT_EQ(first.leftBorder(), 0);
    EXPECT_EQ(first.background().color(), QColor(Qt::yellow));
    EXPECT_EQ(first.leftPadding(), 4);
    EXPECT_EQ(first.rightPadding(), 6);
    EXPECT_EQ(first.topPadding(), 1);
    EXPECT_EQ(first.bottomPadding(), 2);
    const QTextTableCellFormat second = table->cellAt(0, 1).format().toTableCellFormat();
    // \clshdng counts in hundredths of a percent, so 2500 is 25% of the pattern colour. Red and
    // green come to 255 × 0.75 = 191.25, kept as 191, while blue stays at 255.
    EXPECT_EQ(second.background().color(), QColor(191, 191, 255)) << "a quarter blue on white";
    EXPECT_EQ(second.topBorder(), 0);
    const QTextTableCellFormat third = table->cellAt(0, 2).format().toTableCellFormat();
    EXPECT_EQ(third.leftBorder(), 0) << "\\brdrnone wins over a width";
    EXPECT_EQ(third.verticalAlignment(), QTextCharFormat::AlignMiddle);
}

// \cellx gives right edges, not widths: 1500 and 4500 make columns of 1500 and 3000 twips, which
// are 100 and 200 pixels. Only the first row has \trhdr, so one header row is expected. The \qr
// comes after the first \cell and has to reach the second cell's paragraph.
TEST(RtfReaderTable, WidthsAlignmentHeaderRowsAndTextFormats) {
    const RtfLoad load =
        loadRtf(R"({\rtf1\trowd\trqc\trhdr\trgaph108\cellx1500\cellx4500\pard\intbl\b T\b0\cell)"
                R"(\qr\i U\cell\row\trowd\trqc\cellx1500\cellx4500\pard\intbl v\cell w\cell\row)"
                R"(\pard})");
    ASSERT_TRUE(load.ok);
    const QTextTable* table = firstTable(*load.document);
    ASSERT_TRUE(table);
    const QTextTableFormat format = table->format();
    // Fatal, because the next two checks index into the list.
    ASSERT_EQ(format.columnWidthConstraints().size(), 2);
    EXPECT_EQ(format.columnWidthConstraints()[0], QTextLength(QTextLength::FixedLength, 100));
    EXPECT_EQ(format.columnWidthConstraints()[1], QTextLength(QTextLength::FixedLength, 200));
    EXPECT_TRUE(format.alignment() & Qt::AlignHCenter);
    EXPECT_EQ(format.headerRowCount(), 1);
    // \trgaph sets the side padding when no \trpaddl is given. 108 twips are 7.2 pixels, so the
    // fraction must not be rounded away.
    EXPECT_EQ(table->cellAt(0, 0).format().toTableCellFormat().leftPadding(), 108 / 15.0);
    const QTextCursor bold = table->cellAt(0, 0).firstCursorPosition();
    QTextCursor inBold = bold;
    // charFormat describes the character before the cursor, so the cursor steps over the T before
    // its weight is read.
    inBold.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(inBold.charFormat().fontWeight(), QFont::Bold);
    const QTextCursor second = table->cellAt(0, 1).firstCursorPosition();
    EXPECT_TRUE(second.blockFormat().alignment() & Qt::AlignRight);
}

TEST(RtfReaderTable, ATableWiderThanThePageTakesSharesOfIt) {
    // A Letter page with 1-inch margins leaves 6.5 inches (624 pixels); the table asks 10.
    const RtfLoad load =
        loadRtf(R"({\rtf1\paperw12240\margl1440\margr1440)"
                R"(\trowd\cellx3600\cellx14400\pard\intbl a\cell b\cell\row\pard})");
    // The paper is 12240 twips wide and the margins take 2880, which leaves 9360 for a table whose
    // last edge is at 14400.
    ASSERT_TRUE(load.ok);
    const QTextTable* table = firstTable(*load.document);
    ASSERT_TRUE(table);
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    // Fixed widths would run off the page, so the columns keep their proportions instead: 3600 of
    // 14400 is 25% and the other 10800 are 75%.
    EXPECT_EQ(widths[0].type(), QTextLength::PercentageLength);
    EXPECT_DOUBLE_EQ(widths[0].rawValue(), 25);
    EXPECT_DOUBLE_EQ(widths[1].rawValue(), 75);
    // The shares need a width to be shares of, so the table itself takes all of the page's text
    // width.
    EXPECT_EQ(table->format().width(), QTextLength(QTextLength::PercentageLength, 100));
}

TEST(RtfReaderTable, AListWhoseOnlyParagraphIsFormattedAgainInASharedCellGoesOn) {
    // Two edges at one place make two cells of one column: the second \cell formats the first
    // bullet's paragraph again, which takes it out of its list, and Qt deletes a list that has
    // no paragraph left. The next bullet must find a list that is still there.
    const RtfLoad load = loadRtf(R"({\rtf1\trowd\cellx2000\cellx2000\intbl)"
                                 R"({\*\pn\pnlvlblt{\pntxtb\bullet}}uno\cell\par dos\cell\row})");
    ASSERT_TRUE(load.ok) << load.error.toStdString();
    const QTextTable* table = firstTable(*load.document);
    ASSERT_TRUE(table);
    QStringList bullets;
    // Walks every block, those inside table cells included, since cells hold ordinary blocks of
    // the document.
    for (QTextBlock block = load.document->begin(); block.isValid(); block = block.next()) {
        if (const QTextList* list = block.textList()) {
            EXPECT_EQ(list->format().style(), QTextListFormat::ListDisc) << block.text().toStdString();
            // A bullet paragraph without text must still have the right list style, but it is left
            // out of the comparison by text.
            if (!block.text().isEmpty())
                bullets << block.text();
        }
    }
    EXPECT_EQ(bullets, QStringList({"uno", "dos"}));
}

TEST(RtfReaderTable, AHostileTableStaysBounded) {
    // 1100 rows of 70 cells each: the columns stop at 63 and the rows go on in a second table.
    QByteArray rtf = R"({\rtf1\trowd)";
    for (int c = 1; c <= 70; ++c)
        rtf += "\\cellx" + QByteArray::number(c * 20);
    QByteArray row = R"(\pard\intbl )";
    for (int c = 0; c < 70; ++c)
        row += "x\\cell ";
    row += "\\row\n";
    for (int r = 0; r < 1100; ++r)
        rtf += row;
    rtf += "\\pard fin}";
    const RtfLoad load = loadRtf(rtf);
    ASSERT_TRUE(load.ok);
    const QTextTable* table = firstTable(*load.document);
    ASSERT_TRUE(table);
    // Both limits are exact. The 70 cells of a row exceed the 63 columns, and 1000 of the 1100
    // rows fill the first table, leaving 100 for the next one. Changing a limit in the reader
    // means changing it here.
    EXPECT_EQ(table->columns(), 63);
    EXPECT_EQ(table->rows(), 1000);
    // Reaching the last word shows that the reader went on past the limits to the end of the
    // input.
    EXPECT_TRUE(load.document->toPlainText().endsWith(QStringLiteral("fin")));
}

} // namespace
} // namespace kova::test
