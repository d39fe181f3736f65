// kova-convert: the editor's reader and writer from the command line.
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/rich_edit_test_support.h"

namespace {

// Runs the built kova-convert program as a child process and checks what a caller sees of it: the
// exit code, the last line of its error output and the file it leaves. The tests expect 0 for a
// finished conversion, 1 for a document that cannot be read and 2 for wrong arguments. Input files
// must be closed before the program starts, so that their content is on disk.
struct ConvertRun {
    int exitCode = -1;
    QString errors;
};

ConvertRun convert(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(KOVA_BUILD_DIR "/tools/kova-convert/kova-convert"), arguments);
    process.waitForFinished(60000);
    // Qt may warn about the environment first; the tool's own message is the last line.
    const QStringList lines =
        QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    // A crash is reported as -1, which matches none of the codes the tests expect.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            lines.isEmpty() ? QString() : lines.last()};
}

// A file that cannot be opened looks like an empty one, which still fails the comparisons below,
// as they expect content.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(KovaConvert, PlainTextToKovaAndBack) {
    QTemporaryDir dir;
    QFile in(dir.filePath("in.txt"));
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    // The input mixes CRLF and a bare LF and has no final line end. The way back writes CRLF for
    // both, adds nothing at the end and keeps the blank after the equals sign.
    in.write("Det A = \r\n18\nfinal");
    in.close();
    const ConvertRun toRtf = convert({dir.filePath("in.txt"), dir.filePath("out.KOVA")});
    ASSERT_EQ(toRtf.exitCode, 0) << toRtf.errors.toStdString();
    EXPECT_TRUE(readAll(dir.filePath("out.KOVA")).startsWith("{\\rtf"));
    const ConvertRun toText = convert({dir.filePath("out.KOVA"), dir.filePath("back.txt")});
    ASSERT_EQ(toText.exitCode, 0) << toText.errors.toStdString();
    EXPECT_EQ(readAll(dir.filePath("back.txt")), QByteArray("Det A = \r\n18\r\nfinal"));
}

TEST(KovaConvert, FailuresPrintTheEditorsMessage) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("falta.KOVA");
    const ConvertRun run = convert({missing, dir.filePath("x.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.errors.trimmed(), "Cannot open file " + missing);
    // A failed run must not leave an output file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("x.txt")));

    QFile binary(dir.filePath("b.KOVA"));
    ASSERT_TRUE(binary.open(QIODevice::WriteOnly));
    // The length is given because the constructor would otherwise stop at the first zero byte and
    // make an empty array.
    binary.write(QByteArray("\0\0", 2));
    binary.close();
    const ConvertRun bad = convert({dir.filePath("b.KOVA"), dir.filePath("y.txt")});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.errors.trimmed(), "Failed to Load Stream");
}

TEST(KovaConvert, WrongArgumentsShowTheUsage) {
    const ConvertRun run = convert({"solo-uno"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.errors.contains("ENTRADA")) << run.errors.toStdString();
}

} // namespace
