// SPDX-License-Identifier: GPL-2.0-or-later
// Tables given to LibreOffice: each table fixture under tests/data/rtf/fidelity, read here and
// written back, is converted by LibreOffice to HTML, whose tables must have the rows, cells and
// spans of ours; LibreOffice's HTML of the fixture itself is the reference for our reading. One
// LibreOffice run converts them all. Skipped, with a note, where LibreOffice is not installed.
#include "platform/interop_tools.h"
#include "platform/rtf/rtf_codec.h"
#include "table_shape.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace kova::test {
namespace {

// Table shapes are compared as short strings, one for each table, with rows split by "/" and cells
// by ",". Each fixture is read into a QTextDocument and written back, and that copy and the
// original are converted to HTML in one run. htmlTableStructures then turns each page into the
// strings that tableStructures gives for our document. The documents are kept in the order of
// kFixtures, because the second loop pairs them by index.
struct TableFixture {
    const char* file;
    // When false, just the original's page is left out; the copy written by us is still compared.
    bool officeReadsItAlike; // a malformed file is read each its own way
};

constexpr TableFixture kFixtures[] = {
    {"table_simple.rtf", true},  {"table_merged.rtf", true},     {"table_nested.rtf", true},
    {"table_borders.rtf", true}, {"table_malformed.rtf", false},
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tables of an HTML page as tableStructures gives ours: each table's rows of
// "colspan.rowspan" cells, nested tables after their outer one.
QStringList htmlTableStructures(const QString& html) {
    // Captures the closing slash, the tag name and the attributes. The \b keeps longer names out,
    // so "thead" is not taken for "th".
    static const QRegularExpression tag(QStringLiteral(R"(<(/?)(table|tr|td|th)\b([^>]*)>)"),
                                        QRegularExpression::CaseInsensitiveOption);
    // The quotes are optional, so colspan=2 and colspan="2" both give 2.
    static const QRegularExpression colspan(QStringLiteral(R"(colspan\s*=\s*"?(\d+))"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rowspan(QStringLiteral(R"(rowspan\s*=\s*"?(\d+))"),
                                            QRegularExpression::CaseInsensitiveOption);
    struct Open {
        // The table's place in `out`, taken when it opens. An inner table closes before its outer
        // one, so adding results on closing would reverse their order.
        qsizetype slot;
        QStringList rows, cells;
    };
    QStringList out;
    // The tables open at this point, innermost last. Rows and cells belong to the last one.
    std::vector<Open> open;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const bool closing = !m.captured(1).isEmpty();
        const QString name = m.captured(2).toLower();
        if (name == u"table" && !closing) {
            open.push_back({out.size(), {}, {}});
            // Holds the place until the table closes: an outer table gets 0 and the one nested in
            // it 1, and the inner text is filled in first.
            out << QString();
        } else if (open.empty()) {
            // Row and cell tags outside a table, and a closing tag without an open table, are
            // passed over. The branches below use open.back() and need this.
            continue;
        } else if (name == u"table") {
            // A row with one cell across two columns above a row of two plain cells gives
            // "2.1/1.1,1.1".
            out[open.back().slot] = open.back().rows.join(u'/');
            open.pop_back();
        } else if (name == u"tr" && !closing) {
            // A nested table has its own entry on the stack, so this does not touch the cells
            // gathered so far in the outer row.
            open.back().cells.clear();
        } else if (name == u"tr") {
            open.back().rows << open.back().cells.join(u',');
        } else if (!closing) {
            // A span that is not given counts as 1, so a plain cell is "1.1". A closing cell tag
            // adds nothing.
            const QRegularExpressionMatch across = colspan.match(m.captured(3));
            const QRegularExpressionMatch down = rowspan.match(m.captured(3));
            open.back().cells << QStringLiteral("%1.%2")
                                     .arg(across.hasMatch() ? across.captured(1)
                                                            : QStringLiteral("1"))
                                     .arg(down.hasMatch() ? down.captured(1) : QStringLiteral("1"));
        }
    }
    return out;
}

TEST(InteropLibreOfficeTables, TablesKeepTheirRowsCellsAndSpansBothWays) {
    const QString office = findTool(QStringLiteral("soffice"));
    if (office.isEmpty())
        GTEST_SKIP() << "soffice is not installed: tables in LibreOffice are not checked";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList arguments{QStringLiteral("-env:UserInstallation=file://") + dir.path() +
                              QStringLiteral("/profile"),
                          QStringLiteral("--headless"),
                          QStringLiteral("--norestore"),
                          QStringLiteral("--convert-to"),
                          QStringLiteral("html:HTML (StarWriter)"),
                          QStringLiteral("--outdir"),
                          dir.filePath(QStringLiteral("out"))};
    // QTextDocument can be neither copied nor moved, so the vector holds pointers. The documents
    // are needed again after the conversion.
    std::vector<std::unique_ptr<QTextDocument>> ours;
    for (const TableFixture& fixture : kFixtures) {
        const QString name = QString::fromLatin1(fixture.file).chopped(4);
        const QByteArray original =
            readAll(QStringLiteral(KOVA_TEST_DATA "/rtf/fidelity/") + QLatin1String(fixture.file));
        ASSERT_FALSE(original.isEmpty()) << fixture.file;
        auto document = std::make_unique<QTextDocument>();
        QString error;
        ASSERT_TRUE(platform::readRtf(original, *document, &error)) << error.toStdString();
        QFile written(dir.filePath(name + QStringLiteral("_kova.rtf")));
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(platform::writeRtf(*document));
        // Closed here so that the content is on disk before LibreOffice reads it; the file name
        // can still be used afterwards.
        written.close();
        // The two suffixes also keep the HTML results apart, as both land in the same output
        // directory.
        QFile::copy(QStringLiteral(KOVA_TEST_DATA "/rtf/fidelity/") + QLatin1String(fixture.file),
                    dir.filePath(name + QStringLiteral("_original.rtf")));
        arguments << written.fileName() << dir.filePath(name + QStringLiteral("_original.rtf"));
        ours.push_back(std::move(document));
    }
    // One failed run ends the test, as there are then no pages to compare.
    if (const std::optional<QString> failed = runTool(office, arguments, dir.path()))
        FAIL() << failed->toStdString();
    for (size_t i = 0; i < std::size(kFixtures); ++i) {
        SCOPED_TRACE(kFixtures[i].file);
        const QString name = QString::fromLatin1(kFixtures[i].file).chopped(4);
        const QStringList expected = tableStructures(*ours[i]);
        // Without this, a document with no tables would match a page with no tables and the
        // comparison would pass.
        ASSERT_FALSE(expected.isEmpty());
        const QByteArray ofOurs =
            readAll(dir.filePath(QStringLiteral("out/") + name + QStringLiteral("_kova.html")));
        ASSERT_FALSE(ofOurs.isEmpty());
        EXPECT_EQ(htmlTableStructures(QString::fromUtf8(ofOurs)), expected)
            << "LibreOffice's reading of our RTF";
        // The malformed fixture stops here, after our rewritten copy has been compared.
        if (!kFixtures[i].officeReadsItAlike)
            continue;
        const QByteArray ofOriginal =
            readAll(dir.filePath(QStringLiteral("out/") + name + QStringLiteral("_original.html")));
        ASSERT_FALSE(ofOriginal.isEmpty());
        EXPECT_EQ(htmlTableStructures(QString::fromUtf8(ofOriginal)), expected)
            << "LibreOffice's reading of the fixture against ours";
    }
}

} // namespace
} // namespace kova::test
