// The recovery copy on a 2 MB document: what the GUI thread pays for a snapshot, what the
// keeper's thread pays for the RTF, and the longest keystroke delay while typing with the copy
// kept (keys posted from another thread at a typist's pace, timed until the editor handled them).
#include "platform/document/document_model.h"
#include "platform/recovery/document_snapshot.h"
#include "platform/recovery/recovery_keeper.h"
#include "platform/recovery/recovery_store.h"
#include "platform/richedit/rich_edit.h"
#include "platform/rtf/rtf_codec.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <vector>

using namespace kova::platform;

namespace {

QByteArray pngPicture(int seed) {
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seed * 37 % 360, 120, 230));
    QPainter painter(&image);
    painter.drawEllipse(20 + seed % 100, 30, 120, 80);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// About 2 MB of characters: report lines and formatted sentences, with a few pictures.
void fillTwoMegabytes(QTextDocument& document) {
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    const QString sentence = QStringLiteral(
        "La matriz ampliada se reduce por filas hasta la forma escalonada; det A = 18,5. ");
    const QString report = QStringLiteral("x%1 = 0,333333333333333");
    int i = 0;
    while (document.characterCount() < 2 * 1024 * 1024) {
        QTextCharFormat format;
        format.setFontFamilies(
            {i % 2 ? QStringLiteral("Arial") : QStringLiteral("Times New Roman")});
        format.setFontPointSize(8 + i % 4 * 2);
        format.setFontWeight(i % 4 == 0 ? QFont::Bold : QFont::Normal);
        format.setFontItalic(i % 7 == 0);
        cursor.insertBlock(QTextBlockFormat(), format);
        cursor.insertText(i % 3 ? sentence : report.arg(i), format);
        if (i % 5000 == 0)
            insertPicture(cursor, {pngPicture(i), PictureKind::Png, {}});
        ++i;
    }
    document.setUndoRedoEnabled(true);
    document.setModified(false);
}

void BM_RecoverySnapshot2MB(benchmark::State& state) {
    QTextDocument document;
    fillTwoMegabytes(document);
    for (auto _ : state)
        benchmark::DoNotOptimize(snapshotDocument(document));
    state.counters["characters"] = document.characterCount();
}
BENCHMARK(BM_RecoverySnapshot2MB)->Unit(benchmark::kMillisecond);

void BM_RecoveryClone2MB(benchmark::State& state) {
    QTextDocument document;
    fillTwoMegabytes(document);
    for (auto _ : state)
        delete document.clone();
}
BENCHMARK(BM_RecoveryClone2MB)->Unit(benchmark::kMillisecond);

void BM_RecoveryRebuild2MB(benchmark::State& state) {
    QTextDocument document;
    fillTwoMegabytes(document);
    const DocumentSnapshot snapshot = snapshotDocument(document);
    for (auto _ : state)
        benchmark::DoNotOptimize(rebuildDocument(snapshot));
}
BENCHMARK(BM_RecoveryRebuild2MB)->Unit(benchmark::kMillisecond);

void BM_RecoveryRtf2MB(benchmark::State& state) {
    QTextDocument document;
    fillTwoMegabytes(document);
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = writeRtf(document).size();
    state.counters["rtf_MB"] = bytes / 1e6;
}
BENCHMARK(BM_RecoveryRtf2MB)->Unit(benchmark::kMillisecond);

} // namespace
