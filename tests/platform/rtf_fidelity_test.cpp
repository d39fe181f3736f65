// SPDX-License-Identifier: GPL-2.0-or-later
// What documents of other word processors carry beyond plain formatting (raised and lowered text,
// tab stops, capitals, fields, links, text boxes, shape pictures, spacing, pages, lists, shading,
// styles, notes, tables): each fixture under
// tests/data/rtf/fidelity is read, then written back and read again, and must keep it both times.
#include "rtf_reader_support.h"
#include "table_shape.h"

#include "platform/document/document_model.h"
#include "platform/rtf/rtf_codec.h"

#include <QLocale>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <gtest/gtest.h>

#include <functional>

namespace kova::test {
namespace {

using Check = std::function<void(const QTextDocument&)>;

// One row of the table below. Both tests run over it, so a row's text and check have to hold for
// the document as first read and again after writeRtf and a second read; a property that the
// writer drops fails in the second test alone.
struct FidelityCase {
    const char* name;
    const char* file;
    // Compared with toPlainText(), which gives a line break for the end of a paragraph and for the
    // border between table cells, so an empty cell shows as an empty line and an inline picture as
    // U+FFFC.
    QString text; // the document's plain text
    // Must hold a callable, since both tests call it without asking and an empty std::function
    // throws; rows whose text says it all pass nothingMore.
    Check check;  // what the feature keeps besides the text
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failure would print the raw bytes of the parameter.
void PrintTo(const FidelityCase& c, std::ostream* os) {
    *os << c.name;
}

// The format of the first fragment that holds `text`.
QTextCharFormat formatOf(const QTextDocument& document, const QString& text) {
    // The text has to lie within a single run: words split by a change of format are not found.
    // The first match wins, so a text that occurs twice gives the format of its first place.
    for (const TextRun& run : textRuns(document))
        if (run.text.contains(text))
            return run.format;
    // ADD_FAILURE marks the test as failed but lets it go on, so the caller gets an empty format.
    // An EXPECT_FALSE on that format may pass, yet the test stays failed.
    ADD_FAILURE() << "no run holds " << text.toStdString();
    return {};
}

// Blocks are counted from 0 through the whole document, with the paragraphs inside table cells
// counted too. A number past the end gives an invalid block and so a default format, not a crash.
QTextBlockFormat blockOf(const QTextDocument& document, int number) {
    return document.findBlockByNumber(number).blockFormat();
}

// The paragraph's text with its raised and lowered runs marked: "x[^2]" superscript, "a[_ij]"
// subscript, "x[+25:2]" raised by a quarter of the font size.
QString scriptedText(const QTextDocument& document, int number) {
    QString text;
    const QTextBlock block = document.findBlockByNumber(number);
    // A fragment is a stretch of one character format, so neighbouring letters raised alike come
    // out in one pair of brackets: 2 with a raised 31 gives "2[^31]", not "2[^3][^1]".
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        const QString part = it.fragment().text();
        // The two alignments are asked first, so a run that has one of them is marked by it and
        // its baseline offset does not show.
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            text += QStringLiteral("[^") + part + u']';
        else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            text += QStringLiteral("[_") + part + u']';
        else if (const qreal offset = format.baselineOffset(); offset != 0)
            text += QStringLiteral("[%1%2:%3]")
                        .arg(offset > 0 ? QStringLiteral("+") : QString())
                        .arg(offset, 0, 'g', 4)
                        .arg(part);
        else
            text += part;
    }
    // Unmarked runs are added as they are, so a paragraph without raised or lowered text gives
    // back its plain text.
    return text;
}

// The paragraph's tab stops as "96L 288C. 576R-": position in pixels from where the first line
// starts, kind (Left, Right, Centre, Decimal) and leader, if any.
QString tabsOf(const QTextDocument& document, int number) {
    const QTextBlockFormat format = blockOf(document, number);
    // One character for each tab stop, matched by index with tabPositions(). A space stands for no
    // leader, and a string shorter than the list leaves the remaining stops without one.
    const QString leaders = format.stringProperty(platform::TabLeaders);
    QStringList tabs;
    const QList<QTextOption::Tab> positions = format.tabPositions();
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const QTextOption::Tab& tab = positions[i];
        // The letter is picked by the value of the enumerator: LeftTab is 0, RightTab 1, CenterTab
        // 2 and DelimiterTab 3. The order of "LRCD" must follow that, so a centred stop at 288
        // gives "288C".
        QString text = QString::number(tab.position) + QStringLiteral("LRCD").at(int(tab.type));
        if (i < leaders.size() && leaders[i] != u' ')
            text += leaders[i];
        tabs << text;
    }
    return tabs.join(u' ');
}

// The style of the list the paragraph belongs to; 0 for none.
int listStyleOf(const QTextDocument& document, int number) {
    // textList() is null outside a list. Qt's own list styles are negative numbers and 0 is its
    // undefined style, so 0 cannot be mistaken for one of them.
    const QTextList* list = document.findBlockByNumber(number).textList();
    return list ? int(list->format().style()) : 0;
}

// Qt's own label for the item, with the punctuation that the list's format gives it; empty outside
// a list, so a lost list shows up as a failed comparison and not as a null access.
QString itemTextOf(const QTextDocument& document, int number) {
    const QTextBlock block = document.findBlockByNumber(number);
    return block.textList() ? block.textList()->itemText(block) : QString();
}

// An inline picture is one U+FFFC character. Pictures with equal formats next to each other can
// share a run, so the run's length is added instead of counting the run as one; a picture inserted
// twice is noticed either way.
int pictureCount(const QTextDocument& document) {
    int count = 0;
    for (const TextRun& run : textRuns(document))
        if (run.format.isImageFormat())
            count += int(run.text.size());
    return count;
}

// A fatal assertion cannot be used in a function that returns a value, so a failed load is
// recorded with its error and the function goes on. Ownership of the document passes to the
// caller.
std::unique_ptr<QTextDocument> load(const QByteArray& rtf) {
    RtfLoad loaded = loadRtf(rtf);
    EXPECT_TRUE(loaded.ok) << loaded.error.toStdString();
    return std::move(loaded.document);
}

// Gives both tests the same fixture bytes. They are separate tests, so a report tells whether a
// feature was lost in reading or on the way through the writer.
class RtfFidelity : public ::testing::TestWithParam<FidelityCase> {
protected:
    QByteArray fixture() const {
        return readRtfSample(QStringLiteral("fidelity/") + QString::fromLatin1(GetParam().file));
    }
};

// The empty-data check stops the test at once, so a fixture that cannot be read is reported as
// such and not as a difference in text. Strings are compared as std::string because GoogleTest
// prints those readably.
TEST_P(RtfFidelity, ReadKeepsIt) {
    const QByteArray data = fixture();
    ASSERT_FALSE(data.isEmpty());
    const auto document = load(data);
    EXPECT_EQ(document->toPlainText().toStdString(), GetParam().text.toStdString());
    GetParam().check(*document);
}

// The first document is not compared here, as ReadKeepsIt does that. When the text differs the
// written RTF is printed with the failure, which shows whether the writer left something out or
// the reader missed it.
TEST_P(RtfFidelity, WrittenBackAndReadAgainKeepsIt) {
    const auto first = load(fixture());
    const QByteArray written = platform::writeRtf(*first);
    const auto again = load(written);
    EXPECT_EQ(again->toPlainText().toStdString(), GetParam().text.toStdString())
        << written.toStdString();
    GetParam().check(*again);
}

// For rows where the plain text is the whole expectation, such as a text box whose words must
// appear at their place and not twice.
const Check nothingMore = [](const QTextDocument&) {};

// The function at the end turns a row's name into the test's name. GoogleTest accepts just ASCII
// letters, digits and underscores there and needs the names to differ within the suite, so a new
// row needs a fresh name of that kind.
INSTANTIATE_TEST_SUITE_P(
    Features, RtfFidelity,
    ::testing::Values(
        FidelityCase{"MacroButtonShowsItsPrompt", "field_macrobutton.rtf",
                     QStringLiteral("Estimado [Escriba el nombre], gracias."), nothingMore},
        FidelityCase{"FieldResultsStay", "field_result.rtf", QStringLiteral("Página 3 de 7"),
                     nothingMore},
        FidelityCase{"SuperscriptsAndSubscripts", "raised_text.rtf",
                     QStringLiteral("Potencia x2 y 231\nElemento aij de la matriz\n"
                                    "Elevado x2 y bajado aij\nCon m normal y b recto"),
                     [](const QTextDocument& d) {
                         // Both digits of the exponent stand in one pair of brackets: they must
                         // arrive as one run, and the 2 before them must stay on the line.
                         EXPECT_EQ(scriptedText(d, 0), "Potencia x[^2] y 2[^31]");
                         EXPECT_EQ(scriptedText(d, 1), "Elemento a[_ij] de la matriz");
                         // Text moved by a stated distance keeps that distance as a baseline
                         // offset and is not turned into a superscript, which would change its
                         // size and height.
                         EXPECT_EQ(scriptedText(d, 2), "Elevado x[+25:2] y bajado a[-25:ij]");
                         EXPECT_EQ(scriptedText(d, 3), "Con [^m] normal y [-16.67:b] recto");
                     }},
        FidelityCase{"TabStopsOfEachKindWithLeaders", "tab_stops.rtf",
                     QStringLiteral("Izquierda\tCentro\tDerecha\nTotal\t1234.5\n"
                                    "Capítulo\t1\t2\t3\nSangría\ta\tb\tc"),
                     [](const QTextDocument& d) {
                         // Positions are pixels at 15 twips each: 1440, 4320 and 8640 twips give
                         // 96, 288 and 576.
                         EXPECT_EQ(tabsOf(d, 0), "96L 288C 576R");
                         EXPECT_EQ(tabsOf(d, 1), "192D");
                         // The expected delimiter is taken from the default locale, as the
                         // reader's is expected to be, so the test does not depend on whether the
                         // machine writes decimals with a point or a comma.
                         EXPECT_EQ(blockOf(d, 1).tabPositions().value(0).delimiter,
                                   QLocale().decimalPoint().front());
                         EXPECT_EQ(tabsOf(d, 2), "192L. 384R- 480L_");
                         // Counted from the first line's start, 24 px in (\li720\fi-360).
                         EXPECT_EQ(tabsOf(d, 3), u"216C= 312L\u00B7 408L\u2501");
                     }},
        FidelityCase{"AllCapitalsAndSmallCapitals", "capitals.rtf",
                     QStringLiteral("Texto en mayúsculas y versalitas\nTodo alto y normal"),
                     [](const QTextDocument& d) {
                         // Capitals are a property of the format; the characters stay as typed,
                         // which is why the expected text of this row is in lower case.
                         EXPECT_EQ(formatOf(d, QStringLiteral("en may")).fontCapitalization(),
                                   QFont::AllUppercase);
                         EXPECT_EQ(formatOf(d, QStringLiteral("versalitas")).fontCapitalization(),
                                   QFont::SmallCaps);
                         EXPECT_EQ(formatOf(d, QStringLiteral("Todo alto")).fontCapitalization(),
                                   QFont::AllUppercase);
                         // The capitals must end inside the paragraph and not run on to its last
                         // words.
                         EXPECT_EQ(formatOf(d, QStringLiteral("y normal")).fontCapitalization(),
                                   QFont::MixedCase);
                         EXPECT_EQ(formatOf(d, QStringLiteral("Texto")).fontCapitalization(),
                                   QFont::MixedCase);
                     }},
        FidelityCase{"HyperlinkIsALink", "hyperlink.rtf", QStringLiteral("Vea la guía o el anexo."),
                     [](const QTextDocument& d) {
                         // The visible words carry the address as an anchor; the address itself
                         // must not turn up in the text, which the plain-text comparison covers.
                         const QTextCharFormat web = formatOf(d, QStringLiteral("la guía"));
                         EXPECT_TRUE(web.isAnchor());
                         EXPECT_EQ(web.anchorHref(), "https://example.org/guia?tema=1");
                         EXPECT_TRUE(web.fontUnderline());
                         // A link to a place inside the document is held as "#" followed by the
                         // name of that place.
                         EXPECT_EQ(formatOf(d, QStringLiteral("el anexo")).anchorHref(), "#anexo");
                         // The words on both sides of the links are tested too, since a link left
                         // open would spread its anchor over the text that follows.
                         EXPECT_FALSE(formatOf(d, QStringLiteral("Vea")).isAnchor());
                         EXPECT_FALSE(formatOf(d, QStringLiteral(".")).isAnchor());
                     }},
        FidelityCase{"TextBoxTextAtItsPlaceOnce", "text_box.rtf",
                     QStringLiteral("Remite:Calle Mayor 1\nMadrid\n\nFin"), nothingMore},
        FidelityCase{"ShapePictureInlineOnce", "shape_picture.rtf", QStringLiteral("Logo:\uFFFC"),
                     [](const QTextDocument& d) { EXPECT_EQ(pictureCount(d), 1); }},
        FidelityCase{"ParagraphAndLineSpacing", "spacing.rtf",
                     QStringLiteral("Espaciado de 1,5 líneas\nExacto\nAl menos"),
                     [](const QTextDocument& d) {
                         EXPECT_EQ(blockOf(d, 0).topMargin(), 16); // 240 twips
                         EXPECT_EQ(blockOf(d, 0).bottomMargin(), 8);
                         // A proportional height is a percentage, so 150 is one and a half lines.
                         // For the fixed and minimum heights below, the same lineHeight() is a
                         // number of pixels.
                         EXPECT_EQ(blockOf(d, 0).lineHeightType(),
                                   QTextBlockFormat::ProportionalHeight);
                         EXPECT_EQ(blockOf(d, 0).lineHeight(), 150);
                         EXPECT_EQ(blockOf(d, 1).lineHeightType(), QTextBlockFormat::FixedHeight);
                         EXPECT_EQ(blockOf(d, 1).lineHeight(), 20);
                         EXPECT_EQ(blockOf(d, 2).lineHeightType(), QTextBlockFormat::MinimumHeight);
                         // 280 twips are 18.666... px, which a double cannot hold exactly, so this
                         // comparison allows a small difference where the whole numbers around it
                         // do not.
                         EXPECT_NEAR(blockOf(d, 2).lineHeight(), 280 / 15.0, 1e-9);
                         EXPECT_EQ(blockOf(d, 2).bottomMargin(), 4);
                         // Spacing given to the first paragraph must not carry over to this one.
                         EXPECT_EQ(blockOf(d, 2).topMargin(), 0);
                     }},
        FidelityCase{
            "PageBreaks", "page_break.rtf", QStringLiteral("Primera página\nSegunda\nTercera"),
            [](const QTextDocument& d) {
                // A page break is kept as a policy of the paragraph that starts the new page. It
                // adds no character and no empty paragraph, so the text has just its three lines.
                EXPECT_EQ(blockOf(d, 0).pageBreakPolicy(), QTextFormat::PageBreak_Auto);
                EXPECT_EQ(blockOf(d, 1).pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
                EXPECT_EQ(blockOf(d, 2).pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
            }},
        FidelityCase{"PageSizeAndMargins", "page_size.rtf", QStringLiteral("Hoja A4 apaisada"),
                     [](const QTextDocument& d) {
                         // Sizes are in twips: 16838 by 11906 is A4 lying on its side, 297 by 210
                         // mm. Width is the longer side here, so landscape goes along with sizes
                         // already turned. Fields not set below are expected to have their default
                         // values.
                         platform::PageSettings a4;
                         a4.width = 16838;
                         a4.height = 11906;
                         a4.left = a4.right = a4.bottom = 1134;
                         a4.top = 1417;
                         a4.landscape = true;
                         EXPECT_EQ(platform::pageSettings(d), a4);
                     }},
        FidelityCase{"ParagraphShadingAndHighlight", "shading.rtf",
                     QStringLiteral("Título blanco sobre azul\nTexto con resaltado y fondo."),
                     [](const QTextDocument& d) {
                         EXPECT_EQ(blockOf(d, 0).background().color(), QColor(0, 0, 128));
                         EXPECT_EQ(formatOf(d, QStringLiteral("Título")).foreground().color(),
                                   QColor(Qt::white));
                         // The property itself is tested, since a format without a background
                         // still returns a brush with a colour. Shading of the first paragraph
                         // must not reach this one.
                         EXPECT_FALSE(blockOf(d, 1).hasProperty(QTextFormat::BackgroundBrush));
                         // Highlight and background of a few words both belong to the run's
                         // format, while the shading of the title above belongs to its block.
                         EXPECT_EQ(formatOf(d, QStringLiteral("resaltado")).background().color(),
                                   QColor(Qt::yellow));
                         EXPECT_EQ(formatOf(d, QStringLiteral("fondo")).background().color(),
                                   QColor(Qt::blue));
                         EXPECT_FALSE(formatOf(d, QStringLiteral("Texto con"))
                                          .hasProperty(QTextFormat::BackgroundBrush));
                     }},
        FidelityCase{"NumberedListsAndLevels", "lists.rtf",
                     QStringLiteral("Uno\nUno a\nSin número\nDos\nQuinto\nFin"),
                     [](const QTextDocument& d) {
                         EXPECT_EQ(listStyleOf(d, 0), QTextListFormat::ListDecimal);
                         // The label is built by Qt from the list's format and the item's place in
                         // it, so this tests the list and its punctuation and not text copied from
                         // the file.
                         EXPECT_EQ(itemTextOf(d, 0), "1.");
                         EXPECT_EQ(listStyleOf(d, 1), QTextListFormat::ListLowerAlpha);
                         EXPECT_EQ(itemTextOf(d, 1), "a)") << "the level's own punctuation";
                         EXPECT_EQ(listStyleOf(d, 2), 0) << "a level without a number";
                         // 2160 twips at 15 to the pixel. With no list to hold the paragraph, its
                         // own margin has to keep the indent of the level.
                         EXPECT_EQ(blockOf(d, 2).leftMargin(), 144);
                         // The label counts the items of one QTextList, so this paragraph has to
                         // join the list of paragraph 0 across the two paragraphs between them.
                         EXPECT_EQ(itemTextOf(d, 3), "2.") << "the list goes on after its levels";
                         EXPECT_EQ(listStyleOf(d, 4), QTextListFormat::ListLowerRoman);
                         // The first number is held in a property of the list's format, and
                         // listItemText takes it into account: the first item of a list that
                         // starts at 5 is the roman v, within the brackets of its level.
                         EXPECT_EQ(d.findBlockByNumber(4).textList()->format().intProperty(
                                       platform::ListStart),
                                   5);
                         EXPECT_EQ(platform::listItemText(d.findBlockByNumber(4)), "(v)")
                             << "counted from the list's first number";
                         // The paragraph after the list must have left it.
                         EXPECT_EQ(listStyleOf(d, 5), 0);
                     }},
        FidelityCase{
            "StylesGiveTheirFormatsAndDirectFormatsWin", "styles.rtf",
            QStringLiteral("Título\nSubtítulo\nCuerpo con fuerte y normal\nDirecto\nBucle\n"
                           "Propio\nAbsurdo"),
            [](const QTextDocument& d) {
                const QTextCharFormat title = formatOf(d, QStringLiteral("Título"));
                EXPECT_EQ(title.fontPointSize(), 16);
                EXPECT_EQ(title.fontWeight(), QFont::Bold);
                // alignment() is a set of flags that may hold a vertical part too, so the wanted
                // bit is masked out and not compared as a whole.
                EXPECT_TRUE(blockOf(d, 0).alignment() & Qt::AlignHCenter);
                EXPECT_EQ(blockOf(d, 0).topMargin(), 16);
                EXPECT_EQ(blockOf(d, 0).bottomMargin(), 8) << "from the base style";
                const QTextCharFormat sub = formatOf(d, QStringLiteral("Subtítulo"));
                EXPECT_EQ(sub.fontPointSize(), 14);
                EXPECT_EQ(sub.fontWeight(), QFont::Bold) << "two bases up";
                EXPECT_TRUE(sub.fontItalic());
                EXPECT_EQ(sub.foreground().color(), QColor(192, 0, 0));
                EXPECT_EQ(formatOf(d, QStringLiteral("Cuerpo")).fontPointSize(), 10);
                // The body text must not inherit the weight of the headings before it.
                EXPECT_NE(formatOf(d, QStringLiteral("Cuerpo")).fontWeight(), QFont::Bold);
                const QTextCharFormat strong = formatOf(d, QStringLiteral("fuerte"));
                // A character style adds weight and colour to the paragraph's format and leaves
                // the size of 10 points alone.
                EXPECT_EQ(strong.fontWeight(), QFont::Bold) << "a character style";
                EXPECT_EQ(strong.foreground().color(), QColor(192, 0, 0));
                EXPECT_EQ(strong.fontPointSize(), 10);
                // After the character style ends, the rest of the same paragraph goes back to the
                // paragraph style's weight.
                EXPECT_NE(formatOf(d, QStringLiteral("y normal")).fontWeight(), QFont::Bold);
                EXPECT_EQ(blockOf(d, 2).bottomMargin(), 8);
                EXPECT_EQ(formatOf(d, QStringLiteral("Directo")).fontPointSize(), 12);
                EXPECT_TRUE(blockOf(d, 3).alignment() & Qt::AlignRight);
                // The chain of base styles leads back to itself here. Following it has to end, and
                // the size must still be found.
                EXPECT_EQ(formatOf(d, QStringLiteral("Bucle")).fontPointSize(), 9)
                    << "a loop of base styles";
                EXPECT_EQ(formatOf(d, QStringLiteral("Propio")).fontPointSize(), 8);
                EXPECT_EQ(formatOf(d, QStringLiteral("Absurdo")).fontPointSize(), 12)
                    << "a style number past any real one is ignored";
            }},
        FidelityCase{"FootnotesAndEndnotesFollowTheText", "notes.rtf",
                     QStringLiteral("Texto[1] y más[i], y otra*.\nFin\n[1] Primera nota.\n"
                                    "Segundo párrafo.\n[i] Nota final.\n* Nota propia."),
                     [](const QTextDocument& d) {
                         // The mark stands in the text and again before its note. formatOf returns
                         // the first, the one in the text, so 10 is the size of the text and the 9
                         // below that of the note.
                         EXPECT_EQ(formatOf(d, QStringLiteral("[1]")).fontPointSize(), 10)
                             << "the mark takes the text's format";
                         EXPECT_EQ(formatOf(d, QStringLiteral("Primera")).fontPointSize(), 9);
                     }},
        // A comment's mark is its author's initials and number; the page field of its heading
        // has no result and leaves nothing.
        FidelityCase{"CommentsFollowTheTextWithTheirAuthors", "comments.rtf",
                     QStringLiteral("Resuelva el sistema[AN1] por Gauss-Jordan.\n"
                                    "Compruebe[JP2] el resultado.\n"
                                    "[AN1] Ana Núñez: Use la regla de Cramer.\n"
                                    "[JP2] Revisar el signo."),
                     nothingMore},
        FidelityCase{"HeadersBeforeAndFootersAfterOnce", "headers.rtf",
                     QStringLiteral("Informe trimestral\nPortada\nCuerpo del informe\n"
                                    "Segunda sección\nPágina 1\nPie final"),
                     [](const QTextDocument& d) {
                         EXPECT_TRUE(blockOf(d, 0).alignment() & Qt::AlignHCenter);
                         // Compared as a whole and not by a mask: a centred header before this
                         // text must leave none of its alignment behind.
                         EXPECT_EQ(blockOf(d, 2).alignment(), Qt::AlignLeft)
                             << "the text's first paragraph keeps its own format";
                         EXPECT_TRUE(blockOf(d, 4).alignment() & Qt::AlignRight);
                     }},
        // Tables: documentShape shows the cells of each row between | and the rows between /.
        FidelityCase{"SimpleTable", "table_simple.rtf",
                     QStringLiteral("Sistema de ecuaciones\nIncógnita\nValor\nNota\nx\n1,5\n"
                                    "exacta\ny\n-2\n\nFin del informe"),
                     [](const QTextDocument& d) {
                         // The last row ends in "|]": its third cell is empty but must still be
                         // there, or the table would lose its three columns.
                         EXPECT_EQ(documentShape(d).toStdString(),
                                   QStringLiteral("Sistema de ecuaciones\n[Incógnita|Valor|Nota/"
                                                  "x|1,5|exacta/y|-2|]\nFin del informe")
                                       .toStdString());
                         EXPECT_EQ(formatOf(d, QStringLiteral("Valor")).fontWeight(), QFont::Bold);
                         // find() returns a cursor that selects the match, and its block is the
                         // paragraph inside the cell, so the alignment is that of the cell's text
                         // and not of the table.
                         const QTextBlock value = d.find(QStringLiteral("1,5")).block();
                         EXPECT_TRUE(value.blockFormat().alignment() & Qt::AlignRight);
                     }},
        FidelityCase{"MergedCellsAcrossAndDown", "table_merged.rtf",
                     QStringLiteral("Celdas unidas\nUnida por marcas\nc\nUnida por bordes\nf\n"
                                    "Alta\nh\ni\nk\nl\nFin"),
                     [](const QTextDocument& d) {
                         // {2x1} is two columns wide and one row high, {1x2} the other way round.
                         // "Alta" reaches down into the last row, so that row lists just k and l
                         // and still fills three columns.
                         EXPECT_EQ(documentShape(d).toStdString(),
                                   QStringLiteral("Celdas unidas\n[Unida por marcas{2x1}|c/"
                                                  "Unida por bordes{2x1}|f/Alta{1x2}|h|i/k|l]\nFin")
                                       .toStdString());
                     }},
        FidelityCase{"NestedTable", "table_nested.rtf",
                     QStringLiteral("Tabla anidada\nMatriz A\n1\n2\n3\n4\ndet A = -2\n"
                                    "Comentario\nFin"),
                     [](const QTextDocument& d) {
                         // The inner table appears in its own brackets within the first cell, with
                         // text of that cell before and after it; the outer row goes on with its
                         // second cell.
                         EXPECT_EQ(documentShape(d).toStdString(),
                                   QStringLiteral("Tabla anidada\n[Matriz A\n[1|2/3|4]\n"
                                                  "det A = -2|Comentario]\nFin")
                                       .toStdString());
                     }},
        FidelityCase{"CellBordersShadingHeaderAndAlignment", "table_borders.rtf",
                     QStringLiteral("Bordes y sombreado\nEncabezado 1\nEncabezado 2\ndato\n"
                                    "sombreado\nFin"),
                     [](const QTextDocument& d) {
                         // The table is found through a word in one of its cells; currentTable()
                         // gives null when that word stands outside a table.
                         const QTextTable* table =
                             QTextCursor(d.find(QStringLiteral("dato"))).currentTable();
                         // Fatal, as the lines below use the pointer. ASSERT_TRUE leaves just this
                         // lambda, which works because it returns nothing.
                         ASSERT_TRUE(table);
                         EXPECT_TRUE(table->format().alignment() & Qt::AlignHCenter);
                         EXPECT_EQ(table->format().headerRowCount(), 1);
                         // Borders, background and padding of a cell live in its format and have
                         // to be read through the table cell view of it; widths and padding are in
                         // pixels.
                         const QTextTableCellFormat head =
                             table->cellAt(0, 0).format().toTableCellFormat();
                         EXPECT_EQ(head.topBorder(), 2);
                         EXPECT_EQ(head.topBorderBrush().color(), QColor(192, 0, 0));
                         EXPECT_EQ(head.bottomBorderStyle(), QTextFrameFormat::BorderStyle_Double);
                         EXPECT_EQ(head.background().color(), QColor(204, 230, 255));
                         EXPECT_EQ(head.leftPadding(), 4);
                         // Row and column count from 0, so this is the second cell of the row
                         // under the header.
                         const QTextTableCellFormat shaded =
                             table->cellAt(1, 1).format().toTableCellFormat();
                         EXPECT_EQ(shaded.background().color(), QColor(204, 204, 204));
                         EXPECT_EQ(shaded.rightBorder(), 1);
                     }},
        FidelityCase{"MalformedTablesKeepTheirTextAndWhatFollows", "table_malformed.rtf",
                     QStringLiteral("Celdas sueltas: uno\tdos\nTabla corta\na\nb\nc\n"
                                    "Fila sin cerrar\nd\ne\nSigue el texto\nY otro párrafo"),
                     [](const QTextDocument& d) {
                         // Cell marks outside a table become tabs, as between "uno" and "dos". A
                         // row left open still becomes a row, and the paragraphs after it must
                         // stand outside the table and not be drawn into its last cell.
                         EXPECT_EQ(documentShape(d).toStdString(),
                                   QStringLiteral("Celdas sueltas: uno\tdos\nTabla corta\n[a|b|c]\n"
                                                  "Fila sin cerrar\n[d|e]\nSigue el texto\n"
                                                  "Y otro párrafo")
                                       .toStdString());
                     }}),
    [](const ::testing::TestParamInfo<FidelityCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

} // namespace
} // namespace kova::test
