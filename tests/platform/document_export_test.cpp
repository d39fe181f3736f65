// SPDX-License-Identifier: GPL-2.0-or-later
// Export: the PDF has the pages printing gives on the document's paper, with every word; the ODT,
// read by LibreOffice, keeps the table, the superscript and the pictures. Skipped, with a note,
// where poppler's tools or LibreOffice are not installed.
#include "platform/files/document_export.h"

#include "platform/document/document_error.h"
#include "platform/document/document_model.h"
#include "platform/document/document_pages.h"
#include "platform/document/picture_file.h"
#include "platform/interop_tools.h"
#include "platform/picture_fixtures.h"
#include "platform/rich_edit_test_support.h"
#include "platform/sample_document.h"
#include "support/case_name.h"

#include <QFile>
#include <QPoint>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

#include <optional>

namespace kova::platform {
namespace {

#define KOVA_REQUIRE_TOOL(variable, name)                                                          \
    const QString variable = test::findTool(QStringLiteral(name));                                 \
    if (variable.isEmpty())                                                                        \
    GTEST_SKIP() << name " is not installed: the export is not checked with it"

constexpr int kLines = 150; // more than a page holds on any paper below
constexpr int kRows = 2;
constexpr int kColumns = 3;
// A picture of each way one reaches the document: file bytes decoded, a metafile drawn, and an
// embedded object, which goes as its picture.
const char* const kPictureFiles[] = {"tiny.png", "tiny.jpg", "rect.wmf"};
constexpr int kPictures = 4;

QStringList lineWords() {
    QStringList words;
    for (int i = 0; i < kLines; ++i)
        words << QStringLiteral("renglon%1").arg(i, 3, 10, QLatin1Char('0'));
    return words;
}

QString cellWord(int row, int column) {
    return QStringLiteral("celda%1%2").arg(QChar(u'A' + column)).arg(row + 1);
}

// A report as the matrix window leaves it: a table, pictures, x² and many lines.
void buildReport(QTextDocument& document) {
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("Informe"));
    cursor.insertBlock();
    QTextTable* table = cursor.insertTable(kRows, kColumns);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            table->cellAt(row, column).firstCursorPosition().insertText(cellWord(row, column));
    cursor.movePosition(QTextCursor::End);
    for (const char* file : kPictureFiles) {
        Picture picture;
        picture.bytes = test::readPictureFixture(file);
        picture.kind = *pictureKindForFileName(QLatin1String(file));
        ASSERT_TRUE(insertPicture(cursor, picture)) << file;
    }
    insertEmbeddedObject(cursor, test::sampleEmbeddedObject());
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("x"));
    QTextCharFormat superscript;
    superscript.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    cursor.insertText(QStringLiteral("2"), superscript);
    cursor.insertText(QStringLiteral(" = 4"), QTextCharFormat());
    for (const QString& word : lineWords()) {
        cursor.insertBlock();
        cursor.insertText(word);
    }
}

// A tool's standard output; empty, with the reason in *error, when it failed.
QString outputOf(const QString& program, const QStringList& arguments, QString* error) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        *error = program + QStringLiteral(" failed: ") +
                 QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What pdfinfo says of a PDF: its pages, the size of its first page in points, its title.
struct PdfInfo {
    int pages = 0;
    QSize points;
    QString title;
};

PdfInfo pdfInfo(const QString& pdfinfo, const QString& pdf, QString* error) {
    const QString text = outputOf(pdfinfo, {pdf}, error);
    static const QRegularExpression pages(QStringLiteral(R"(Pages:\s+(\d+))"));
    static const QRegularExpression size(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"));
    static const QRegularExpression title(QStringLiteral(R"(Title:\s+([^\n]*))"));
    PdfInfo info;
    info.pages = pages.match(text).captured(1).toInt();
    const QRegularExpressionMatch paper = size.match(text);
    info.points = QSize(qRound(paper.captured(1).toDouble()), qRound(paper.captured(2).toDouble()));
    info.title = title.match(text).captured(1);
    return info;
}

struct PaperCase {
    const char* name;
    std::optional<PageSettings> page; // none: a document that came with none
    QSize points;                     // the PDF's page, rounded to whole points
    QPoint firstWord; // where the text starts: the left and top margins, in whole points
};
KOVA_PRINTS_AS_NAME(PaperCase)

PageSettings a4Landscape() {
    PageSettings page;
    page.width = 16838;
    page.height = 11906;
    page.left = page.right = page.top = page.bottom = 1134; // 2 cm
    page.landscape = true;
    return page;
}

class PdfExport : public ::testing::TestWithParam<PaperCase> {};

// The PDF against printing on a PDF printer set to the same paper: one page loop must give the
// same pages, more than one here; the text starts at the document's margins, and every word of
// the document is read back from it.
TEST_P(PdfExport, HasThePagesPrintingGivesAndEveryWord) {
    KOVA_REQUIRE_TOOL(pdftotext, "pdftotext");
    KOVA_REQUIRE_TOOL(pdfinfo, "pdfinfo");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QTextDocument document;
    buildReport(document);
    if (GetParam().page)
        setPageSettings(document, *GetParam().page);
    document.setModified(false);
    const QString before = document.toHtml();

    const QString exported = dir.filePath(QStringLiteral("informe.pdf"));
    exportPdf(document, exported, QStringLiteral("Documento KOVA"));
    const QString printed = dir.filePath(QStringLiteral("impreso.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    printer.setPageLayout(documentPageLayout(document));
    ASSERT_TRUE(paintDocumentPages(document, printer));

    QString error;
    const PdfInfo ours = pdfInfo(pdfinfo, exported, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const PdfInfo theirs = pdfInfo(pdfinfo, printed, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_GE(ours.pages, 2);
    EXPECT_EQ(ours.pages, theirs.pages);
    EXPECT_EQ(ours.points, GetParam().points);
    EXPECT_EQ(ours.title, "Documento KOVA");

    const QString boxes =
        outputOf(pdftotext, {QStringLiteral("-bbox"), exported, QStringLiteral("-")}, &error);
    static const QRegularExpression firstWord(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>Informe<)re"));
    const QRegularExpressionMatch informe = firstWord.match(boxes);
    ASSERT_TRUE(informe.hasMatch()) << boxes.left(2000).toStdString();
    EXPECT_EQ(
        QPoint(qRound(informe.captured(1).toDouble()), qRound(informe.captured(2).toDouble())),
        GetParam().firstWord);

    const QString text = outputOf(pdftotext, {exported, QStringLiteral("-")}, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QStringList words = lineWords();
    words << QStringLiteral("Informe");
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column)
            words << cellWord(row, column);
    for (const QString& word : words)
        EXPECT_TRUE(text.contains(word)) << word.toStdString();
    EXPECT_EQ(document.toHtml(), before) << "the document stays as it is";
    EXPECT_FALSE(document.isModified());
}

INSTANTIATE_TEST_SUITE_P(
    Papers, PdfExport,
    ::testing::Values(
        PaperCase{"DocumentWithoutPaperGetsLetter", std::nullopt, {612, 792}, {90, 72}},
        PaperCase{"A4LandscapeWithItsMargins", a4Landscape(), {842, 595}, {57, 57}}),
    kova::test::CaseName());

// The names of the files inside a zip archive (an ODT is one).
QStringList zipEntries(const QString& python, const QString& zip, QString* error) {
    const QString script = QStringLiteral(
        "import sys, zipfile\nprint('\\n'.join(zipfile.ZipFile(sys.argv[1]).namelist()))");
    return outputOf(python, {QStringLiteral("-c"), script, zip}, error)
        .split(u'\n', Qt::SkipEmptyParts);
}

// LibreOffice reads the ODT as a word processor would: one table of the rows and cells written,
// x² with its superscript, and every picture, the embedded object's among them.
TEST(OdtExport, LibreOfficeReadsTheTableTheSuperscriptAndThePictures) {
    KOVA_REQUIRE_TOOL(office, "soffice");
    KOVA_REQUIRE_TOOL(python, "python3");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QTextDocument document;
    buildReport(document);
    document.setModified(false);
    const QString before = document.toHtml();
    exportOdt(document, dir.filePath(QStringLiteral("informe.odt")));
    EXPECT_EQ(document.toHtml(), before) << "the document stays as it is";
    EXPECT_FALSE(document.isModified());

    QString error;
    const QStringList pictures =
        zipEntries(python, dir.filePath(QStringLiteral("informe.odt")), &error)
            .filter(QRegularExpression(QStringLiteral("^Pictures/.")));
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(pictures.size(), kPictures) << pictures.join(u' ').toStdString();

    const QString html = QString::fromUtf8(test::convertWithOffice(
        office, dir.path(), QStringLiteral("informe.odt"), QStringLiteral("html"), {}, &error));
    ASSERT_FALSE(html.isEmpty()) << error.toStdString();
    static const QRegularExpression table(QStringLiteral("<table\\b"));
    static const QRegularExpression row(QStringLiteral("<tr\\b"));
    static const QRegularExpression cell(QStringLiteral("<td\\b"));
    static const QRegularExpression image(QStringLiteral("<img\\b"));
    static const QRegularExpression squared(QStringLiteral("x(<[^>]*>)*<sup>(<[^>]*>)*2"));
    EXPECT_EQ(html.count(table), 1);
    EXPECT_EQ(html.count(row), kRows);
    EXPECT_EQ(html.count(cell), kRows * kColumns);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            EXPECT_TRUE(html.contains(cellWord(r, c))) << cellWord(r, c).toStdString();
    EXPECT_TRUE(html.contains(squared)) << "x² as x<sup>2</sup>";
    EXPECT_EQ(html.count(image), kPictures);
    EXPECT_TRUE(html.contains(lineWords().constLast()));
}

struct FailureCase {
    const char* name;
    void (*write)(const QTextDocument&, const QString&);
    const char* file; // under the test's folder
};
KOVA_PRINTS_AS_NAME(FailureCase)

void writePdf(const QTextDocument& document, const QString& file) {
    exportPdf(document, file, QStringLiteral("Documento KOVA"));
}

class ExportFailure : public ::testing::TestWithParam<FailureCase> {};

// A file that cannot be made is reported in Spanish with the reason, and nothing is left.
TEST_P(ExportFailure, IsReportedInSpanishAndLeavesNoFile) {
    QTemporaryDir dir;
    const QString target = dir.filePath(QLatin1String(GetParam().file));
    QTextDocument document;
    document.setPlainText(QStringLiteral("Det A = 18"));
    try {
        GetParam().write(document, target);
        FAIL() << "no error";
    } catch (const DocumentError& error) {
        EXPECT_EQ(
            error.message(),
            QStringLiteral("No se pudo exportar %1: no se puede crear el archivo").arg(target));
    }
    EXPECT_FALSE(QFile::exists(target));
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportFailure,
                         ::testing::Values(FailureCase{"Pdf", &writePdf, "no_existe/a.pdf"},
                                           FailureCase{"Odt", &exportOdt, "no_existe/a.odt"}),
                         kova::test::CaseName());

struct ProposalCase {
    const char* name;
    const char* document; // the document's file name; "" for none yet
    const char* suffix;
    const char* proposed;
};
KOVA_PRINTS_AS_NAME(ProposalCase)

class ExportProposal : public ::testing::TestWithParam<ProposalCase> {};

TEST_P(ExportProposal, IsTheDocumentsNameWithTheFormatsExtension) {
    EXPECT_EQ(
        exportFileName(QString::fromUtf8(GetParam().document), QLatin1String(GetParam().suffix)),
        QString::fromUtf8(GetParam().proposed));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ExportProposal,
    ::testing::Values(ProposalCase{"Unnamed", "", "pdf", "Documento.pdf"},
                      ProposalCase{"Kova", "/tmp/informe.KOVA", "odt", "/tmp/informe.odt"},
                      ProposalCase{"DotsInTheName", "/tmp/álgebra.v2.rtf", "pdf",
                                   "/tmp/álgebra.v2.pdf"},
                      ProposalCase{"NoExtensionDottedFolder", "/tmp/curso.1/notas", "odt",
                                   "/tmp/curso.1/notas.odt"}),
    kova::test::CaseName());

} // namespace
} // namespace kova::platform
