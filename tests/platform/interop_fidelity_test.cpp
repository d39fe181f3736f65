// SPDX-License-Identifier: GPL-2.0-or-later
// What documents of other word processors carry (raised and lowered text, tab stops, capitals,
// lists, shading, links, spacing, page size, text boxes, styles, notes, headers) survives the trip
// through LibreOffice both ways: each fixture under tests/data/rtf/fidelity, written back by us, is
// read by LibreOffice; and LibreOffice's own RTF of the fixture is read here. One LibreOffice run
// converts all fixtures each way. Skipped, with a note, where LibreOffice is not installed.
#include "platform/document/document_model.h"
#include "platform/interop_tools.h"
#include "platform/rtf/rtf_codec.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kova::platform {
namespace {

using test::formatAt;

using test::OdfDocument;

// The rows of cases() drive two tests, one for each direction of the exchange. Both put every
// fixture into a temporary directory, let convertAll turn them over in one run, and then walk the
// rows again to check each result. One direction passes the fixture through readRtf and writeRtf
// and examines the flat ODF made from it; the other copies the fixture untouched and reads the RTF
// that LibreOffice made. In both, expectLinesInOrder checks the text first and the row's own check
// then looks at the formats.
struct OfficeCase {
    const char* file;
    // A line may be just a part of its paragraph, and other paragraphs may lie between two lines.
    QStringList lines; // paragraphs both sides must keep, in order
    // May be null, and then the text lines are the whole check for this direction. The raw XML
    // comes along for details that are easier to find as text, such as tab stops and list levels.
    std::function<void(const OdfDocument&, const QString& fodt)> checkOdf;
    // May be null as well. It gets the document read from LibreOffice's RTF, not from the fixture.
    std::function<void(const QTextDocument&)> checkOurs;
};

QString prop(const test::OdfRun* run, const char* key) {
    // The marker for a null run makes a comparison fail with a readable value instead of
    // dereferencing null. nonZeroLength knows it by its leading "<".
    return run ? run->properties.value(QLatin1String(key)) : QStringLiteral("<no such text>");
}

QTextBlock blockWith(const QTextDocument& document, const QString& text) {
    // Takes the first match, and find ignores case by default: "Título" also matches inside
    // "Subtítulo", so the title is found because it comes first. Without a match the block is
    // invalid and its formats are the defaults.
    const QTextCursor found = document.find(text);
    return found.isNull() ? QTextBlock() : found.block();
}

// The run holding `text` in the paragraph holding `paragraph`.
const test::OdfRun* runIn(const OdfDocument& odf, const QString& paragraph, const QString& text) {
    // The paragraph is narrowed down first because short texts repeat: "2" occurs under both
    // "Potencia" and "Elevado", with different formats.
    const test::OdfParagraph* found = odf.paragraphWith(paragraph);
    if (!found)
        return nullptr;
    // Takes the first run that contains the text. In "Potencia x2 y 231" that is the raised 2
    // after the x, not the 2 of 231.
    for (const test::OdfRun& run : found->runs)
        if (run.text.contains(text))
            return &run;
    return nullptr;
}

// The vertical alignment, or the offset in percent, of the run holding `text` in the paragraph
// holding `paragraph`.
QString scriptIn(const QTextDocument& document, const QString& paragraph, const QString& text) {
    const QTextBlock block = blockWith(document, paragraph);
    // An invalid block has no fragments, so a missing paragraph also ends at "<no such run>".
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        // The whole fragment must equal the text, so a match also shows that the format covers
        // just these characters. "31" is found in "231" because the 2 before it has another
        // format.
        if (it.fragment().text() != text)
            continue;
        const QTextCharFormat format = it.fragment().charFormat();
        // The alignment is looked at before the offset, so plain superscript and subscript are
        // told apart from text moved by a percentage.
        if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
            return QStringLiteral("super");
        if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
            return QStringLiteral("sub");
        // Text on the baseline gives "0%", which is how the end of a raised or lowered stretch is
        // checked.
        return QString::number(qRound(format.baselineOffset())) + u'%';
    }
    return QStringLiteral("<no such run>");
}

// Position in pixels from where the first line starts and kind (L, R, C, D) of each stop.
QString tabsIn(const QTextDocument& document, const QString& paragraph) {
    QStringList tabs;
    // The letters follow the order of Qt's tab types: left 0, right 1, centre 2, delimiter 3. A
    // centre stop at 288 pixels becomes "288C". An invalid block has no stops and gives an empty
    // string.
    for (const QTextOption::Tab& tab : blockWith(document, paragraph).blockFormat().tabPositions())
        tabs << QString::number(tab.position) + QStringLiteral("LRCD").at(int(tab.type));
    return tabs.join(u' ');
}

bool nonZeroLength(const QString& length) {
    // Cuts off a unit of two letters, so "0.5in" is read as 0.5 and passes while "0in" fails. The
    // size test comes first because chopped(2) needs at least two characters, and a text that is
    // no number converts to 0.
    return length.size() > 2 && !length.startsWith(u'<') && length.chopped(2).toDouble() > 0;
}

const std::vector<OfficeCase>& cases() {
    // Built on the first call and shared by both tests, so the reference that is returned stays
    // valid until the program ends.
    static const std::vector<OfficeCase> all = {
        {"lists.rtf",
         {QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Quinto"),
          QStringLiteral("Fin")},
         // The list table gives LibreOffice the styles, the numbers' punctuation, the start
         // number and the level.
         [](const OdfDocument& odf, const QString& fodt) {
             // ASSERT returns from this lambda alone: the null paragraph is not dereferenced
             // below, and the calling loop goes on to the next fixture.
             ASSERT_TRUE(odf.paragraphWith(QStringLiteral("Quinto")));
             EXPECT_TRUE(odf.paragraphWith(QStringLiteral("Quinto"))->inList);
             EXPECT_TRUE(odf.paragraphWith(QStringLiteral("Dos"))->inList);
             EXPECT_FALSE(odf.paragraphWith(QStringLiteral("Fin"))->inList);
             // Matches neighbouring attributes in the order LibreOffice writes them. Parentheses,
             // lower-case roman and a start of 5 together make the "(v)" expected in the other
             // direction. The x in the raw string's delimiter is needed because the text itself
             // contains a parenthesis followed by a quote.
             EXPECT_TRUE(fodt.contains(QStringLiteral(
                 R"x(style:num-prefix="(" style:num-suffix=")" style:num-format="i" )x"
                 R"x(text:start-value="5")x")));
             // The [^>]* keeps the match inside one tag, so the suffix and the letter format must
             // belong to level 2 itself.
             EXPECT_TRUE(fodt.contains(QRegularExpression(QStringLiteral(
                 R"x(text:level="2"[^>]*style:num-suffix="\)" style:num-format="a")x"))));
         },
         [](const QTextDocument& d) {
             const QTextBlock fifth = blockWith(d, QStringLiteral("Quinto"));
             ASSERT_TRUE(fifth.textList());
             // Number 5 in lower-case roman with both parentheses, so format, punctuation and
             // start number are checked at once.
             EXPECT_EQ(listItemText(fifth), "(v)");
             ASSERT_TRUE(blockWith(d, QStringLiteral("Dos")).textList());
             EXPECT_EQ(listItemText(blockWith(d, QStringLiteral("Dos"))), "2.");
         }},
        {"raised_text.rtf",
         {QStringLiteral("Potencia x2 y 231"), QStringLiteral("Elemento aij de la matriz"),
          QStringLiteral("Elevado x2 y bajado aij"), QStringLiteral("Con m normal y b recto")},
         [](const OdfDocument& odf, const QString&) {
             // Joins runIn and prop, so a missing paragraph or run shows up as "<no such text>" in
             // the failed comparison.
             const auto position = [&](const char* paragraph, const char* text) {
                 return prop(runIn(odf, QString::fromUtf8(paragraph), QString::fromUtf8(text)),
                             "style:text-position");
             };
             // "super 58%" is an automatic raise with smaller letters. The values below such as
             // "25% 100%" are a raise by a given amount at full letter size, and the two must not
             // turn into each other.
             EXPECT_EQ(position("Potencia", "2"), "super 58%");
             EXPECT_EQ(position("Potencia", "31"), "super 58%");
             EXPECT_EQ(position("Elemento", "ij"), "sub 58%");
             EXPECT_EQ(position("Elevado", "2"), "25% 100%");
             EXPECT_EQ(position("Elevado", "ij"), "-25% 100%");
             EXPECT_EQ(position("Con", "m"), "super 58%");
             EXPECT_EQ(position("Con", "b"), "-17% 100%");
         },
         [](const QTextDocument& d) {
             EXPECT_EQ(scriptIn(d, QStringLiteral("Potencia"), QStringLiteral("31")), "super");
             EXPECT_EQ(scriptIn(d, QStringLiteral("Elemento"), QStringLiteral("ij")), "sub");
             EXPECT_EQ(scriptIn(d, QStringLiteral("Elevado"), QStringLiteral("2")), "25%");
             EXPECT_EQ(scriptIn(d, QStringLiteral("Elevado"), QStringLiteral("ij")), "-25%");
             EXPECT_EQ(scriptIn(d, QStringLiteral("Con"), QStringLiteral("b")), "-17%");
             // The leading space is needed, as scriptIn compares whole fragments. This shows that
             // the lowering ends with the "b".
             EXPECT_EQ(scriptIn(d, QStringLiteral("Con"), QStringLiteral(" recto")), "0%");
         }},
        {"tab_stops.rtf",
         {QStringLiteral("Izquierda\tCentro\tDerecha"), QStringLiteral("Total\t1234.5"),
          QStringLiteral("Capítulo\t1\t2\t3"), QStringLiteral("Sangría\ta\tb\tc")},
         [](const OdfDocument&, const QString& fodt) {
             // Each text must occur somewhere in the file, with its attributes in this order;
             // which paragraph it belongs to is left to the other direction. The "char" entry ends
             // after the type, so the rest of that tag is not compared.
             for (const char* stop :
                  {R"(<style:tab-stop style:position="1in"/>)",
                   R"(<style:tab-stop style:position="3in" style:type="center"/>)",
                   R"(<style:tab-stop style:position="6in" style:type="right"/>)",
                   R"(<style:tab-stop style:position="2in" style:type="char")",
                   R"(<style:tab-stop style:position="2in" style:leader-style="dotted" )"
                   R"(style:leader-text="."/>)",
                   R"(<style:tab-stop style:position="4in" style:type="right" )"
                   R"(style:leader-style="solid" style:leader-text="-"/>)",
                   R"(<style:tab-stop style:position="5in" style:leader-style="solid" )"
                   R"(style:leader-text="_"/>)",
                   R"(<style:tab-stop style:position="2.5in" style:type="center"/>)",
                   R"(<style:tab-stop style:position="3.5in" style:leader-style="solid" )"
                   R"(style:leader-text="·"/>)"})
                 EXPECT_TRUE(fodt.contains(QString::fromUtf8(stop))) << stop;
         },
         // LibreOffice writes some leaders differently (a hyphen as a thick line, no middle dots
         // or equals signs); the stops themselves are the same.
         [](const QTextDocument& d) {
             // The stops at 1, 3 and 6 inches of the check above, at 96 pixels to the inch.
             EXPECT_EQ(tabsIn(d, QStringLiteral("Izquierda")), "96L 288C 576R");
             EXPECT_EQ(tabsIn(d, QStringLiteral("Total")), "192D");
             EXPECT_EQ(tabsIn(d, QStringLiteral("Capítulo")), "192L 384R 480L");
             // Compares just the leader at the front, the dot, which LibreOffice writes back
             // unchanged.
             EXPECT_EQ(blockWith(d, QStringLiteral("Capítulo"))
                           .blockFormat()
                           .stringProperty(TabLeaders)
                           .front(),
                       u'.');
             // The stops at 2.5in and 3.5in would be 240 and 336 pixels. They are 24 less here
             // because tabsIn counts from the start of the first line, which is indented.
             EXPECT_EQ(tabsIn(d, QStringLiteral("Sangría")), "216C 312L 408L");
         }},
        {"capitals.rtf",
         {QStringLiteral("Texto en mayúsculas y versalitas"), QStringLiteral("Todo alto y normal")},
         [](const OdfDocument& odf, const QString&) {
             // The capitals are a format and the characters stay as typed, which is why the
             // expected lines above are in lower case.
             EXPECT_EQ(prop(odf.runWith(QStringLiteral("en may")), "fo:text-transform"),
                       "uppercase");
             EXPECT_EQ(prop(odf.runWith(QStringLiteral("versalitas")), "fo:font-variant"),
                       "small-caps");
             EXPECT_EQ(prop(odf.runWith(QStringLiteral("Todo alto")), "fo:text-transform"),
                       "uppercase");
         },
         [](const QTextDocument& d) {
             EXPECT_EQ(formatAt(d, QStringLiteral("en may")).fontCapitalization(),
                       QFont::AllUppercase);
             EXPECT_EQ(formatAt(d, QStringLiteral("versalitas")).fontCapitalization(),
                       QFont::SmallCaps);
             // The text after the capitals must be back to normal, so the format has not run on to
             // the end of the paragraph.
             EXPECT_EQ(formatAt(d, QStringLiteral("y normal")).fontCapitalization(),
                       QFont::MixedCase);
         }},
        {"shading.rtf",
         {QStringLiteral("Título blanco sobre azul"), QStringLiteral("Texto con resaltado y fondo.")},
         [](const OdfDocument& odf, const QString&) {
             EXPECT_EQ(prop(odf.runWith(QStringLiteral("Título")), "fo:background-color"),
                       "#000080");
             EXPECT_EQ(prop(odf.runWith(QStringLiteral("resaltado")), "fo:background-color"),
                       "#ffff00");
         },
         [](const QTextDocument& d) {
             // The title's colour is expected on the paragraph here, while the highlighted word
             // below has it on its characters. 0x80 is 128, so this is the #000080 of the check
             // above.
             EXPECT_EQ(blockWith(d, QStringLiteral("Título")).blockFormat().background().color(),
                       QColor(0, 0, 128));
             EXPECT_EQ(formatAt(d, QStringLiteral("resaltado")).background().color(),
                       QColor(Qt::yellow));
         }},
        {"hyperlink.rtf",
         {QStringLiteral("Vea la guía o el anexo.")},
         [](const OdfDocument&, const QString& fodt) {
             // The address has no character that XML must escape, so it can be searched for as it
             // is, query part included.
             EXPECT_TRUE(fodt.contains(QStringLiteral("https://example.org/guia?tema=1")));
         },
         [](const QTextDocument& d) {
             EXPECT_EQ(formatAt(d, QStringLiteral("la guía")).anchorHref(),
                       "https://example.org/guia?tema=1");
         }},
        {"spacing.rtf",
         {QStringLiteral("Espaciado de 1,5 líneas"), QStringLiteral("Exacto"),
          QStringLiteral("Al menos")},
         [](const OdfDocument& odf, const QString&) {
             const test::OdfRun* spaced = odf.runWith(QStringLiteral("Espaciado"));
             // Space above belongs to the paragraph, yet it is read from the run, so the run's
             // properties must include those of its paragraph. Any length above zero passes; the
             // exact amount is checked in the other direction.
             EXPECT_TRUE(nonZeroLength(prop(spaced, "fo:margin-top")))
                 << prop(spaced, "fo:margin-top").toStdString();
             EXPECT_EQ(prop(spaced, "fo:line-height"), "150%");
         },
         [](const QTextDocument& d) {
             const QTextBlockFormat spaced =
                 blockWith(d, QStringLiteral("Espaciado")).blockFormat();
             // 16 pixels are 12 points at 96 pixels to the inch: 12 / 72 * 96.
             EXPECT_EQ(spaced.topMargin(), 16);
             // The type gives the number its meaning: 150 is a percentage for proportional height,
             // but would be pixels for a fixed one.
             EXPECT_EQ(spaced.lineHeightType(), QTextBlockFormat::ProportionalHeight);
             EXPECT_EQ(spaced.lineHeight(), 150);
         }},
        {"page_size.rtf",
         {QStringLiteral("Hoja A4 apaisada")},
         [](const OdfDocument&, const QString& fodt) {
             EXPECT_TRUE(fodt.contains(QStringLiteral("style:print-orientation=\"landscape\"")));
             // LibreOffice may write the width in inches or in centimetres, and 11.69in is 29.7cm.
             // The closing quote is left out so that further decimals still match.
             EXPECT_TRUE(fodt.contains(QStringLiteral("fo:page-width=\"11.69")) ||
                         fodt.contains(QStringLiteral("fo:page-width=\"29.7")));
         },
         [](const QTextDocument& d) {
             const std::optional<PageSettings> page = pageSettings(d);
             ASSERT_TRUE(page);
             // A4 on its side in twips, 1440 to the inch: 297 mm is 16838 and 210 mm is 11906. The
             // margin of 20 twips, one point, allows for rounding on the way through LibreOffice.
             EXPECT_NEAR(page->width, 16838, 20);
             EXPECT_NEAR(page->height, 11906, 20);
         }},
        {"text_box.rtf",
         {QStringLiteral("Remite:"), QStringLiteral("Calle Mayor 1"), QStringLiteral("Madrid"),
          QStringLiteral("Fin")},
         nullptr, nullptr},
        {"styles.rtf",
         {QStringLiteral("Título"), QStringLiteral("Subtítulo"),
          QStringLiteral("Cuerpo con fuerte y normal")},
         [](const OdfDocument& odf, const QString&) {
             // These sizes differ from RTF's default of 12 points, so they show that the styles'
             // own formats arrived.
             EXPECT_EQ(prop(odf.runWith(QStringLiteral("Título")), "fo:font-size"), "16pt");
             EXPECT_EQ(prop(odf.runWith(QStringLiteral("Cuerpo")), "fo:font-size"), "10pt");
             EXPECT_EQ(prop(odf.runWith(QStringLiteral("fuerte")), "fo:font-weight"), "bold");
         },
         // LibreOffice takes \plain before \s as direct formats that hide the style's character
         // formats, and writes them so; its paragraph formats come from the styles here too.
         [](const QTextDocument& d) {
             // The alignment is a set of flags, so the horizontal one is masked out and not
             // compared as a whole.
             EXPECT_TRUE(blockWith(d, QStringLiteral("Título")).blockFormat().alignment() &
                         Qt::AlignHCenter);
             EXPECT_TRUE(blockWith(d, QStringLiteral("Subtítulo")).blockFormat().alignment() &
                         Qt::AlignHCenter);
             EXPECT_TRUE(blockWith(d, QStringLiteral("Directo")).blockFormat().alignment() &
                         Qt::AlignRight);
             // 12 points is the size that \plain resets to. It is expected here in place of the 16
             // points the title has in the other direction.
             EXPECT_EQ(formatAt(d, QStringLiteral("Título")).fontPointSize(), 12);
         }},
        {"notes.rtf",
         {QStringLiteral("Primera nota."), QStringLiteral("Segundo párrafo."),
          QStringLiteral("Nota final."), QStringLiteral("Nota propia.")},
         nullptr,
         [](const QTextDocument& d) {
             // The expected lines cover the text of the notes; the numbered mark in the body needs
             // this check of its own.
             EXPECT_TRUE(d.toPlainText().contains(QStringLiteral("Texto[1]")))
                 << d.toPlainText().toStdString();
         }},
        {"comments.rtf",
         {QStringLiteral("Resuelva el sistema[AN1] por"), QStringLiteral("Compruebe[JP2] el"),
          QStringLiteral("[AN1] Ana Núñez: Use la regla de Cramer."),
          QStringLiteral("[JP2] Revisar el signo.")},
         nullptr, nullptr},
        {"headers.rtf",
         {QStringLiteral("Informe trimestral"), QStringLiteral("Cuerpo del informe"),
          QStringLiteral("Segunda sección"), QStringLiteral("Pie final")},
         nullptr, nullptr},
    };
    return all;
}

QString fixturePath(const char* file) {
    return QStringLiteral(KOVA_TEST_DATA "/rtf/fidelity/") + QString::fromLatin1(file);
}

// Every case's file in `dir` converted by one LibreOffice run to `format` in dir/out.
bool convertAll(const QString& office, const QString& dir, const QString& format,
                QString* error) {
    // A profile of its own inside the temporary directory keeps the run apart from the user's
    // settings and from a LibreOffice that is already open. `dir` must be an absolute path, since
    // its leading slash completes the file address.
    QStringList arguments{QStringLiteral("-env:UserInstallation=file://") + dir +
                              QStringLiteral("/profile"),
                          QStringLiteral("--headless"), QStringLiteral("--norestore"),
                          QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"),
                          dir + QStringLiteral("/out")};
    // The files must already be in `dir`, so callers write or copy them before they call this.
    for (const OfficeCase& c : cases())
        arguments << dir + u'/' + QString::fromLatin1(c.file);
    // runTool gives a text when it fails and nothing when it succeeds. `error` is written without
    // a null check, so callers must pass one.
    if (const std::optional<QString> failed = test::runTool(office, arguments, dir)) {
        *error = *failed;
        return false;
    }
    return true;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty file, so callers test
    // for emptiness.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines appear in the text in this order, each inside some paragraph.
void expectLinesInOrder(const QStringList& paragraphs, const QStringList& lines) {
    // Not reset between lines, so a later line cannot match an earlier paragraph. It is not moved
    // past a match either, so two lines may lie in the same paragraph. After a missing line it
    // stays at the end and the lines that follow fail too.
    qsizetype at = 0;
    for (const QString& line : lines) {
        while (at < paragraphs.size() && !paragraphs[at].contains(line))
            ++at;
        EXPECT_LT(at, paragraphs.size()) << "missing or out of order: " << line.toStdString()
                                         << "\nin: " << paragraphs.join(u'|').toStdString();
    }
}

TEST(InteropLibreOfficeFidelity, OurRtfOfEachFeatureReadsInLibreOffice) {
    const QString office = test::findTool(QStringLiteral("soffice"));
    if (office.isEmpty())
        GTEST_SKIP() << "soffice is not installed: interop with it is not checked";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const OfficeCase& c : cases()) {
        QTextDocument document;
        QString error;
        ASSERT_TRUE(readRtf(readAll(fixturePath(c.file)), document, &error)) << c.file;
        // Closed and flushed when the round ends, so each file is complete on disk before
        // LibreOffice starts.
        QFile out(dir.filePath(QString::fromLatin1(c.file)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(writeRtf(document));
    }
    QString error;
    ASSERT_TRUE(convertAll(office, dir.path(), QStringLiteral("fodt"), &error))
        << error.toStdString();
    for (const OfficeCase& c : cases()) {
        SCOPED_TRACE(c.file);
        // "lists.rtf" without its last four characters is "lists", so the result is read from
        // out/lists.fodt.
        const QByteArray fodt = readAll(dir.filePath(QStringLiteral("out/") +
                                                     QString::fromLatin1(c.file).chopped(4) +
                                                     QStringLiteral(".fodt")));
        // The run can succeed as a whole and still give no output for one file, which shows here.
        // This ASSERT ends the test, so the fixtures after it are not checked.
        ASSERT_FALSE(fodt.isEmpty());
        const OdfDocument odf = test::readFlatOdf(fodt);
        QStringList paragraphs;
        for (const test::OdfParagraph& p : odf.paragraphs)
            paragraphs << p.text;
        expectLinesInOrder(paragraphs, c.lines);
        if (c.checkOdf)
            c.checkOdf(odf, QString::fromUtf8(fodt));
    }
}

TEST(InteropLibreOfficeFidelity, LibreOfficesRtfOfEachFeatureReadsHere) {
    const QString office = test::findTool(QStringLiteral("soffice"));
    if (office.isEmpty())
        GTEST_SKIP() << "soffice is not installed: interop with it is not checked";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Copies the fixture byte for byte, so our reader and writer have no part in what LibreOffice
    // is given.
    for (const OfficeCase& c : cases())
        ASSERT_TRUE(QFile::copy(fixturePath(c.file), dir.filePath(QString::fromLatin1(c.file))));
    QString error;
    ASSERT_TRUE(convertAll(office, dir.path(), QStringLiteral("rtf"), &error))
        << error.toStdString();
    for (const OfficeCase& c : cases()) {
        SCOPED_TRACE(c.file);
        // The result has the same name as its source; the out directory keeps the two apart.
        const QByteArray rtf =
            readAll(dir.filePath(QStringLiteral("out/") + QString::fromLatin1(c.file)));
        ASSERT_FALSE(rtf.isEmpty());
        QTextDocument document;
        ASSERT_TRUE(readRtf(rtf, document, &error)) << error.toStdString();
        QStringList paragraphs;
        // Walks the blocks of the whole document, those inside frames and table cells included, so
        // text in a box is found too.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            paragraphs << block.text();
        expectLinesInOrder(paragraphs, c.lines);
        if (c.checkOurs)
            c.checkOurs(document);
    }
}

} // namespace
} // namespace kova::platform
