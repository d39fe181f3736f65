// SPDX-License-Identifier: GPL-2.0-or-later
// kova-convert: the editor's reader and writer from the command line, speaking only for itself.
#include "platform/picture_fixtures.h"
#include "support/case_name.h"
#include "tools/licence_note.h"
#include "tools/tool_run.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

using kova::test::ToolRun;

// Runs the tool as a desktop session without a runtime directory would, where Qt itself would
// warn about the environment.
ToolRun convert(const QStringList& arguments) {
    // The tests compare standard error with exact text, often the empty one, so a single
    // environment warning from Qt would fail them.
    return kova::test::runTool(QStringLiteral(KOVA_CONVERT_BINARY), arguments,
                               {.withheld = {QStringLiteral("XDG_RUNTIME_DIR")}});
}

// A message as the tool prints it: in the terminal's encoding.
std::string local(const QString& text) {
    // Needed because the expected messages contain the temporary folder's path, which may hold
    // characters outside ASCII.
    return text.toLocal8Bit().toStdString();
}

// A file that cannot be opened gives an empty array, so a missing output fails the content checks
// of the caller.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs that. The file is closed when the function ends, so the
// bytes are on disk before the tool starts.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(KovaConvert, PlainTextToKovaAndBack) {
    QTemporaryDir dir;
    // Mixes both line ends on purpose and leaves the last line without one.
    writeFile(dir.filePath("in.txt"), "Det A = \r\n18\nfinal");
    const ToolRun toRtf = convert({dir.filePath("in.txt"), dir.filePath("out.KOVA")});
    ASSERT_EQ(toRtf.exitCode, 0) << toRtf.err;
    // The output's extension is in capitals and still selects the RTF form.
    EXPECT_TRUE(readAll(dir.filePath("out.KOVA")).startsWith("{\\rtf"));
    const ToolRun toText = convert({dir.filePath("out.KOVA"), dir.filePath("back.txt")});
    ASSERT_EQ(toText.exitCode, 0) << toText.err;
    // The lone \n after 18 has come back as \r\n, while "final" has gained no line end.
    EXPECT_EQ(readAll(dir.filePath("back.txt")), QByteArray("Det A = \r\n18\r\nfinal"));
    EXPECT_EQ(toRtf.err + toText.err, "");
}

// The HTML form is for comparing the tables read with other programs' HTML of the same file.
TEST(KovaConvert, HtmlOutputShowsTheTablesRead) {
    QTemporaryDir dir;
    // The first row has cells ending at 2000 and 4000, the second a single cell ending at 4000.
    // The table therefore has two columns and "ancha" spans both: 2 rows, 3 cells, one colspan of
    // 2.
    writeFile(dir.filePath("in.rtf"),
              R"({\rtf1\trowd\cellx2000\cellx4000\pard\intbl a\cell b\cell)"
              R"(\row\trowd\cellx4000\pard\intbl ancha\cell\row\pard fin})");
    const ToolRun run = convert({dir.filePath("in.rtf"), dir.filePath("out.html")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QString html = QString::fromUtf8(readAll(dir.filePath("out.html")));
    // The tags are counted without their closing bracket so that attributes do not matter.
    EXPECT_EQ(html.count(QStringLiteral("<tr")), 2);
    EXPECT_EQ(html.count(QStringLiteral("<td")), 3);
    EXPECT_TRUE(html.contains(QStringLiteral("colspan=\"2\""))) << html.toStdString();
}

TEST(KovaConvert, FailuresPrintTheEditorsMessage) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("falta.KOVA");
    const ToolRun run = convert({missing, dir.filePath("x.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, local("Cannot open file " + missing + "\n"));
    EXPECT_FALSE(QFile::exists(dir.filePath("x.txt")));

    // The length is given because two NULs read as a C string would make an empty file.
    writeFile(dir.filePath("b.KOVA"), QByteArray("\0\0", 2));
    const ToolRun bad = convert({dir.filePath("b.KOVA"), dir.filePath("y.txt")});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.err, "Failed to Load Stream\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("y.txt")));
}

TEST(KovaConvert, FailedSaveLeavesNoOutputFile) {
    QTemporaryDir dir;
    writeFile(dir.filePath("in.txt"), "texto");
    // The folder does not exist, so reading succeeds and the save is what fails.
    const QString target = dir.filePath("no_hay_carpeta/salida.KOVA");
    const ToolRun run = convert({dir.filePath("in.txt"), target});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, local("Cannot create file " + target + "\n"));
    EXPECT_FALSE(QFile::exists(target));
}

// A picture whose data is damaged makes the image library complain; the document still converts
// and the terminal shows nothing.
TEST(KovaConvert, DamagedPictureConvertsWithoutNoise) {
    QByteArray png = kova::test::readPictureFixture("tiny.png");
    const qsizetype data = png.indexOf("IDAT");
    // indexOf returns -1 when nothing is found, and the loop below would then damage the PNG
    // signature instead of the image data.
    ASSERT_GT(data, 0);
    // Skips the four letters of the chunk type and changes the next eight bytes. XOR with a
    // nonzero value alters every byte it touches, and the signature and header before them stay
    // intact, so the data is still recognised as a PNG.
    for (qsizetype i = data + 4; i < data + 12 && i < png.size(); ++i)
        png[i] = char(png[i] ^ 0x5A);
    QTemporaryDir dir;
    writeFile(dir.filePath("roto.KOVA"),
              "{\\rtf1\\ansi antes {\\pict\\pngblip " + png.toHex() + "} despues\\par}");
    const ToolRun run = convert({dir.filePath("roto.KOVA"), dir.filePath("roto.txt")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // This word follows the picture, so finding it shows that reading went on past the damaged
    // data.
    EXPECT_TRUE(readAll(dir.filePath("roto.txt")).contains("despues"));
}

TEST(KovaConvert, HelpVersionAndWrongArguments) {
    const ToolRun help = convert({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("Uso: kova-convert ENTRADA SALIDA")) << help.out;
    EXPECT_EQ(help.err, "");

    const ToolRun version = convert({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("kova-convert " KOVA_VERSION "\n") + kova::kLicenceNote);

    // Wrong usage exits with 2, apart from the 1 of a failed conversion, and prints the usage on
    // standard error instead of standard output.
    for (const QStringList& arguments : {QStringList{"solo-uno"}, QStringList{}}) {
        const ToolRun run = convert(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.starts_with("Uso: kova-convert ENTRADA SALIDA")) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

// ---- PDF and ODT, chosen by the output's extension as the editor's export commands write them

struct ExportCase {
    const char* name;
    const char* output;
    const char* firstBytes;
    const char* mustHold; // the PDF's page objects, the ODT's picture folder
    // A lower bound, since a ZIP archive names each entry in its local header and again in its
    // central directory.
    int minimumCount;
};

void PrintTo(const ExportCase& c, std::ostream* os) {
    *os << c.name;
}

class KovaConvertExport : public ::testing::TestWithParam<ExportCase> {};

// A table, a picture, x² and two pages of lines.
QByteArray reportRtf() {
    QByteArray rtf = R"({\rtf1\ansi Informe\par\trowd\cellx2000\cellx4000\pard\intbl a\cell b\cell)"
                     R"(\row\pard x{\super 2}\par {\pict\pngblip )" +
                     kova::test::readPictureFixture("tiny.png").toHex() + "}\\par ";
    // Enough lines to run past one page, which the PDF case relies on. The space after \par ends
    // the control word.
    for (int i = 0; i < 150; ++i)
        rtf += "renglon " + QByteArray::number(i) + "\\par ";
    return rtf + "}";
}

TEST_P(KovaConvertExport, WritesTheFormatOfTheExtension) {
    const ExportCase& c = GetParam();
    QTemporaryDir dir;
    writeFile(dir.filePath("informe.KOVA"), reportRtf());
    const QString output = dir.filePath(QLatin1String(c.output));
    const ToolRun run = convert({dir.filePath("informe.KOVA"), output});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const QByteArray bytes = readAll(output);
    EXPECT_TRUE(bytes.startsWith(c.firstBytes));
    // The newline at the end of "/Type /Page\n" keeps the "/Type /Pages" node of the page tree out
    // of the count.
    EXPECT_GE(bytes.count(c.mustHold), c.minimumCount);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, KovaConvertExport,
    ::testing::Values(ExportCase{"PdfOfTwoPages", "informe.pdf", "%PDF", "/Type /Page\n", 2},
                      ExportCase{"OdtWithItsPicture", "informe.ODT", "PK", "Pictures/", 1}),
    kova::test::CaseName());

TEST(KovaConvert, FailedExportPrintsTheReasonAndLeavesNoFile) {
    QTemporaryDir dir;
    writeFile(dir.filePath("in.txt"), "texto");
    // Exports report failure in their own Spanish wording with a reason, unlike the save of a
    // .KOVA file, so both formats are checked here.
    for (const char* name : {"no_hay_carpeta/salida.pdf", "no_hay_carpeta/salida.odt"}) {
        const QString target = dir.filePath(QLatin1String(name));
        const ToolRun run = convert({dir.filePath("in.txt"), target});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err,
                  local("No se pudo exportar " + target + ": no se puede crear el archivo\n"));
        EXPECT_FALSE(QFile::exists(target));
    }
}

} // namespace
