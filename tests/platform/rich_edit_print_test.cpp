// SPDX-License-Identifier: GPL-2.0-or-later
// Printing: one job with the title, pages of the printable area, a blank page when empty.
#include "platform/richedit/rich_edit.h"

#include "support/case_name.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "platform/rich_edit_test_support.h"

using kova::platform::RichEdit;

namespace {

struct Printed {
    int pages = 0;
    QByteArray pdf;
};

Printed printToPdf(RichEdit& edit, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_4); // uncompressed page tree
    edit.Print("Documento KOVA", printer);
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    Printed printed;
    printed.pdf = file.readAll();
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    printed.pages = static_cast<int>(QString::fromLatin1(printed.pdf).count(page));
    return printed;
}

struct PrintCase {
    const char* name;
    int lines;
    int minPages;
    int maxPages;
};
KOVA_PRINTS_AS_NAME(PrintCase)

class RichEditPrint : public ::testing::TestWithParam<PrintCase> {};

TEST_P(RichEditPrint, PagesFollowUntilTheTextEnds) {
    QTemporaryDir dir;
    RichEdit edit;
    for (int i = 0; i < GetParam().lines; ++i)
        edit.Lines.Add(QStringLiteral("línea %1").arg(i));
    const Printed printed = printToPdf(edit, dir.filePath("p.pdf"));
    EXPECT_GE(printed.pages, GetParam().minPages);
    EXPECT_LE(printed.pages, GetParam().maxPages);
}

INSTANTIATE_TEST_SUITE_P(Documents, RichEditPrint,
                         ::testing::Values(PrintCase{"EmptyDocument", 0, 1, 1},
                                           PrintCase{"OneLine", 1, 1, 1},
                                           PrintCase{"ThreeHundredLines", 300, 3, 5}),
                         kova::test::CaseName());

// The page is the whole printable area (all of an A4 sheet for a PDF): as many lines as its
// height holds go on one page, and one more line starts a second page. Any extra margin
// would push the last lines over.
TEST(RichEditPrintPage, HoldsAsManyLinesAsThePrintableHeight) {
    QTemporaryDir dir;
    RichEdit editor;
    QTextDocument probe;
    probe.setDefaultFont(editor.document()->defaultFont());
    probe.setPlainText("x");
    probe.setTextWidth(500);
    const qreal lineHeight = probe.documentLayout()->blockBoundingRect(probe.begin()).height();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const qreal pageHeight = QPageSize(QPageSize::A4).sizePoints().height() *
                             QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 72.0;
    const int fitting = static_cast<int>(pageHeight / lineHeight);
    ASSERT_GT(fitting, 20);

    RichEdit full;
    for (int i = 0; i < fitting - 1; ++i) // plus the empty last paragraph
        full.Lines.Add(QStringLiteral("línea %1").arg(i));
    EXPECT_EQ(printToPdf(full, dir.filePath("full.pdf")).pages, 1);
    full.Lines.Add("una más");
    EXPECT_EQ(printToPdf(full, dir.filePath("over.pdf")).pages, 2);
}

TEST(RichEditPrintJob, TheJobCarriesTheTitleAndTheDocumentStaysUntouched) {
    QTemporaryDir dir;
    RichEdit edit;
    edit.Lines.Add("Det A = ");
    edit.setModified(false);
    const QString before = edit.document()->toHtml();
    const Printed printed = printToPdf(edit, dir.filePath("t.pdf"));
    // The information dictionary holds the title as UTF-16 with a byte-order mark.
    QByteArray utf16 = "\xfe\xff";
    for (const QChar c : QStringLiteral("Documento KOVA")) {
        utf16 += char(c.unicode() >> 8);
        utf16 += char(c.unicode() & 0xff);
    }
    EXPECT_TRUE(printed.pdf.contains("/Title (" + utf16 + ")"))
        << "title in the document information";
    EXPECT_EQ(edit.document()->toHtml(), before);
    EXPECT_FALSE(edit.Modified());
}

} // namespace
