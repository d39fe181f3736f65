// SPDX-License-Identifier: GPL-2.0-or-later
// How fast the editor saves and loads a large document, and what one appended report line
// costs as the document grows.
#include "platform/document/document_model.h"
#include "platform/richedit/rich_edit.h"
#include "platform/rtf/rtf_codec.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <benchmark/benchmark.h>

using kova::platform::RichEdit;

namespace {

// The seed drives the random sequence, so pictures made with different seeds get different
// ellipses, not repeats of one image.
QByteArray encodedPicture(int seed, const char* format) {
    QImage image(320, 240, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    QPainter painter(&image);
    image.fill(Qt::white);
    for (int i = 0; i < 40; ++i) {
        // fromRgb ignores the alpha byte of the random value, so the ellipses are opaque.
        painter.setBrush(QColor::fromRgb(random.generate()));
        painter.drawEllipse(random.bounded(320), random.bounded(240), 60, 40);
    }
    // Painting has to be finished before the image is encoded below.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// About 5 MB of text in paragraphs of mixed fonts, sizes, styles, colours, alignments and
// bullets, with a dozen PNG and JPEG pictures spread through it.
void fillLargeDocument(RichEdit& edit) {
    QTextDocument& document = *edit.document();
    // Without this, each insertion would also be recorded for undo, costing time and memory during
    // the fill.
    document.setUndoRedoEnabled(false);
    QTextCursor cursor(&document);
    const QString sentence = QStringLiteral(
        "La matriz ampliada se reduce por filas hasta la forma escalonada; det A = 18,5. ");
    const QStringList fonts = {"Arial", "Times New Roman", "Courier New"};
    // One is added for the paragraph break: the sentence has 80 characters, so 5,242,880 / 81
    // gives 64,726 paragraphs.
    const int paragraphs = 5 * 1024 * 1024 / (sentence.size() + 1);
    for (int i = 0; i < paragraphs; ++i) {
        QTextCharFormat format;
        format.setFontFamilies({fonts[i % 3]});
        format.setFontPointSize(8 + i % 5 * 2);
        format.setFontWeight(i % 4 == 0 ? QFont::Bold : QFont::Normal);
        format.setFontItalic(i % 7 == 0);
        format.setFontUnderline(i % 11 == 0);
        // Every third paragraph is coloured: i = 1 gives purple (128, 0, 128), i = 4 navy (0, 0,
        // 128).
        if (i % 3 == 1)
            format.setForeground(QColor(128 * (i % 2), 0, 128));
        QTextBlockFormat block;
        block.setAlignment(i % 5 == 0 ? Qt::AlignHCenter : Qt::AlignLeft);
        // A new document already holds one empty block; the first paragraph reuses it, so no blank
        // line is left at the top.
        if (i > 0)
            cursor.insertBlock(block, format);
        else
            cursor.setBlockFormat(block);
        cursor.insertText(sentence, format);
        // With 64,726 paragraphs the step is 5,393, so pictures fall at 0, 5,393 and so on up to
        // 64,716: 13 in all, alternating PNG and JPEG and starting with PNG.
        if (i % (paragraphs / 12) == 0) {
            const bool png = (i / (paragraphs / 12)) % 2 == 0;
            kova::platform::insertPicture(
                cursor, {encodedPicture(i, png ? "PNG" : "JPEG"),
                         png ? kova::platform::PictureKind::Png : kova::platform::PictureKind::Jpeg,
                         {}});
        }
    }
    document.setUndoRedoEnabled(true);
}

struct LargeFiles {
    // Must stay declared before the two paths, whose initializers use it. Its destructor deletes
    // the directory with both files.
    QTemporaryDir dir;
    QString rtf = dir.filePath("grande.KOVA");
    QString text = dir.filePath("grande.txt");
    LargeFiles() {
        RichEdit edit;
        fillLargeDocument(edit);
        edit.Lines.SaveToFile(rtf);
        edit.Lines.SaveToFile(text);
    }
};

// Built on the first call and shared by the load benchmarks, so the costly fill happens once. A
// namespace-scope object would be built before main, too early for a widget, which needs the
// application object.
LargeFiles& largeFiles() {
    static LargeFiles files;
    return files;
}

void BM_SaveLarge(benchmark::State& state, bool plainText) {
    RichEdit edit;
    fillLargeDocument(edit);
    QTemporaryDir dir;
    const QString path = dir.filePath(plainText ? "s.txt" : "s.KOVA");
    // Each iteration writes to the same path, so the size read afterwards is that of the last
    // save.
    for (auto _ : state)
        edit.Lines.SaveToFile(path);
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    state.counters["file_MB"] = QFileInfo(path).size() / 1e6;
}

void BM_LoadLarge(benchmark::State& state, bool plainText) {
    // Fetched before the loop, so making the files is not timed.
    const QString path = plainText ? largeFiles().text : largeFiles().rtf;
    RichEdit edit;
    for (auto _ : state) {
        edit.Lines.LoadFromFile(path);
        // Events the load has queued are handled inside the timed part and count towards it.
        QCoreApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    state.counters["file_MB"] = QFileInfo(path).size() / 1e6;
}

// The program shows the editor and returns to the event loop after each command; a batch of
// report lines is followed by the events (layout, repaint, link marks) it causes.
// A hostile file: 200,000 nested groups around one word, read past the reader's depth limit.
void BM_LoadDeeplyNested(benchmark::State& state) {
    // Built once, outside the timing: 200,001 opening braces matched by as many closing ones,
    // 400,009 bytes in all.
    const QByteArray rtf = "{\\rtf1 " + QByteArray("{").repeated(200000) + "x" +
                           QByteArray("}").repeated(200000) + "}";
    for (auto _ : state) {
        // A fresh document each time keeps one read from affecting the next; its construction and
        // destruction are timed too.
        QTextDocument document;
        benchmark::DoNotOptimize(kova::platform::readRtf(rtf, document));
    }
}

void BM_AppendLinesToDocumentOf(benchmark::State& state) {
    const int existing = static_cast<int>(state.range(0));
    RichEdit edit;
    edit.resize(800, 600);
    edit.show();
    for (int i = 0; i < existing; ++i)
        edit.Lines.Add(QStringLiteral("Det A = %1").arg(i));
    // Settles the events of the untimed fill, so they are not charged to the first batch.
    QCoreApplication::processEvents();
    constexpr int kBatch = 1000;
    // Runs on across iterations, as the document does: ten iterations from 50,000 lines end at
    // 60,000, so the figure is an average over that growth.
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i)
            edit.Lines.Add(QStringLiteral("x%1 = 0,333333333333333 www.kova.example").arg(++n));
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    // The inverted rate is seconds per line: 1,000 lines in 0.025 s give 40,000 a second, inverted
    // 0.000025, which the console shows as 25u.
    state.counters["us_per_line"] = benchmark::Counter(
        state.iterations() * kBatch, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}

void BM_Append100000Lines(benchmark::State& state) {
    for (auto _ : state) {
        // The editor's creation, first show and destruction are part of the measured time, spread
        // over the 100,000 lines.
        RichEdit edit;
        edit.resize(800, 600);
        edit.show();
        for (int i = 0; i < 100'000; ++i) {
            edit.Lines.Add(QStringLiteral("Det A = %1").arg(i));
            // Events run after every tenth line, 10,000 rounds in all, so layout and repaint keep
            // interrupting the appending.
            if (i % 10 == 9)
                QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * 100'000);
    state.counters["us_per_line"] = benchmark::Counter(
        state.iterations() * 100'000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}

BENCHMARK_CAPTURE(BM_SaveLarge, Rtf, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SaveLarge, PlainText, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLarge, Rtf, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadLarge, PlainText, true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDeeplyNested)->Unit(benchmark::kMillisecond);
// The arguments are the lines present before timing; similar figures for all three mean the cost
// of a line does not depend on length.
BENCHMARK(BM_AppendLinesToDocumentOf)
    ->Arg(0)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond);
// One iteration already averages over 100,000 lines, so the run is not repeated.
BENCHMARK(BM_Append100000Lines)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
