// SPDX-License-Identifier: GPL-2.0-or-later
// The recovery copy on a 2 MB document: what the GUI thread pays for a snapshot, what the
// keeper's thread pays for the RTF, and the longest keystroke delay while typing with the copy
// kept (keys posted from another thread at a typist's pace, timed until the editor handled them).
#include "editor/form1.h"
#include "editor/recovery_start.h"
#include "editor/startup.h"
#include "platform/document/document_model.h"
#include "platform/recovery/document_snapshot.h"
#include "platform/recovery/recovery_keeper.h"
#include "platform/recovery/recovery_store.h"
#include "platform/richedit/rich_edit.h"
#include "platform/rtf/rtf_codec.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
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
#include <ctime>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

using namespace kova::platform;

namespace {

QByteArray pngPicture(int seed) {
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seed * 37 % 360, 120, 230));
    QPainter painter(&image);
    painter.drawEllipse(20 + seed % 100, 30, 120, 80);
    painter.end();
    return kova::platform::pngBytes(image);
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

// This thread's processor time in ms: on a machine shared with other work, wall time also counts
// the time the thread waited for a processor.
double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// What the GUI thread pays at once while the keeper reads the document: the longest of its
// 4 ms slices (a slice stops after the block that passes the budget) and the final copy of the
// raw text and format table.
void BM_RecoverySnapshotSteps2MB(benchmark::State& state) {
    QTextDocument document;
    fillTwoMegabytes(document);
    double longestSlice = 0, longestFinish = 0, longestSliceCpu = 0, longestFinishCpu = 0;
    double totalFinishCpu = 0;
    int slices = 0;
    for (auto _ : state) {
        DocumentSnapshot snapshot;
        QTextBlock block = document.begin();
        do {
            QElapsedTimer clock;
            clock.start();
            const double cpu = threadCpuMs();
            block = readBlocks(snapshot, block, [&] { return clock.nsecsElapsed() < 4'000'000; });
            longestSlice = std::max(longestSlice, clock.nsecsElapsed() / 1e6);
            longestSliceCpu = std::max(longestSliceCpu, threadCpuMs() - cpu);
            ++slices;
        } while (block.isValid());
        QElapsedTimer clock;
        clock.start();
        const double cpu = threadCpuMs();
        finishSnapshot(snapshot, document);
        longestFinish = std::max(longestFinish, clock.nsecsElapsed() / 1e6);
        longestFinishCpu = std::max(longestFinishCpu, threadCpuMs() - cpu);
        totalFinishCpu += threadCpuMs() - cpu;
    }
    state.counters["mean_finish_cpu_ms"] = totalFinishCpu / state.iterations();
    state.counters["longest_slice_cpu_ms"] = longestSliceCpu;
    state.counters["longest_finish_cpu_ms"] = longestFinishCpu;
    state.counters["longest_slice_ms"] = longestSlice;
    state.counters["longest_finish_ms"] = longestFinish;
    state.counters["slices"] = double(slices) / state.iterations();
}
BENCHMARK(BM_RecoverySnapshotSteps2MB)->Unit(benchmark::kMillisecond);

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

// Keys posted from another thread at a typist's pace; each is timed from its posting until the
// editor has handled it, so time the GUI thread spent on anything else (a snapshot slice, the
// relayout of a report) counts in the key's delay.
class KeyTimer : public QObject {
public:
    explicit KeyTimer(QWidget* edit) : edit_(edit) { edit->installEventFilter(this); }
    ~KeyTimer() override { edit_->removeEventFilter(this); }

    void post(Qt::Key key, const QString& text) {
        {
            std::lock_guard lock(mutex_);
            posted_.push_back(std::chrono::steady_clock::now());
        }
        QCoreApplication::postEvent(edit_,
                                    new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    }
    std::vector<double> delaysMs; // GUI thread only
    std::vector<std::chrono::steady_clock::time_point> doneAt;
    int pending() {
        std::lock_guard lock(mutex_);
        return int(posted_.size());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != edit_ || event->type() != QEvent::KeyPress || handling_)
            return false;
        handling_ = true;
        QCoreApplication::sendEvent(edit_, event); // the editor handles it now, then it is timed
        handling_ = false;
        const auto done = std::chrono::steady_clock::now();
        std::lock_guard lock(mutex_);
        delaysMs.push_back(
            std::chrono::duration<double, std::milli>(done - posted_.front()).count());
        doneAt.push_back(done);
        posted_.pop_front();
        return true;
    }

private:
    QWidget* edit_;
    std::mutex mutex_;
    std::deque<std::chrono::steady_clock::time_point> posted_;
    bool handling_ = false;
};

// Arguments: seconds of typing (60 for the figure asked for), the copy's interval in ms, and
// whether the recovery copy is kept (1) or not (0, the editor alone, for comparison).
void BM_RecoveryTypingDelay(benchmark::State& state) {
    const auto seconds = std::chrono::seconds(state.range(0));
    const auto interval = std::chrono::milliseconds(state.range(1));
    const bool recoveryOn = state.range(2) != 0;
    QTemporaryDir dir;
    RecoveryStore store(dir.filePath(QStringLiteral("kovaline")));
    store.open();
    createWindows();
    Form1->resize(900, 700);
    Form1->show();
    fillTwoMegabytes(*Form1->RichEdit2->document());
    Form1->RichEdit2->moveCursor(QTextCursor::End);
    if (recoveryOn)
        kova::ui::keepRecoveryCopy(*Form1, store, interval);
    int copies = 0;
    std::chrono::steady_clock::time_point firstSnapshot{};
    if (recoveryOn) {
        QObject::connect(Form1->recovery(), &RecoveryKeeper::copyWritten, [&] { ++copies; });
        QObject::connect(Form1->recovery(), &RecoveryKeeper::snapshotTaken, [&] {
            if (firstSnapshot == std::chrono::steady_clock::time_point{})
                firstSnapshot = std::chrono::steady_clock::now();
        });
    }
    QCoreApplication::processEvents();

    // The first keys into a freshly filled document lay out and cache what later keys reuse;
    // they are typed before the timing starts, so both variants start alike.
    {
        KeyTimer warmUp(Form1->RichEdit2);
        for (int i = 0; i < 25; ++i)
            warmUp.post(Qt::Key_A, QStringLiteral("a"));
        while (warmUp.pending() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    for (auto _ : state) {
        KeyTimer keys(Form1->RichEdit2);
        const auto start = std::chrono::steady_clock::now();
        std::atomic<bool> typing{true};
        // About 12 keys a second, a fast typist; a Return now and then.
        std::thread typist([&] {
            const auto end = std::chrono::steady_clock::now() + seconds;
            for (int n = 0; std::chrono::steady_clock::now() < end; ++n) {
                if (n % 40 == 39)
                    keys.post(Qt::Key_Return, QStringLiteral("\r"));
                else
                    keys.post(Qt::Key_A, QString(QChar(u'a' + n % 26)));
                std::this_thread::sleep_for(std::chrono::milliseconds(80));
            }
            typing = false;
        });
        while (typing || keys.pending() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        typist.join();
        std::vector<double> delays = keys.delaysMs;
        if (!delays.empty()) {
            const auto longest = std::max_element(delays.begin(), delays.end()) - delays.begin();
            state.counters["max_delay_at_s"] =
                std::chrono::duration<double>(keys.doneAt[longest] - start).count();
            if (firstSnapshot != std::chrono::steady_clock::time_point{})
                state.counters["first_snapshot_at_s"] =
                    std::chrono::duration<double>(firstSnapshot - start).count();
        }
        std::sort(delays.begin(), delays.end());
        state.counters["keys"] = double(delays.size());
        state.counters["max_delay_ms"] = delays.empty() ? 0 : delays.back();
        state.counters["p99_delay_ms"] = delays.empty() ? 0 : delays[delays.size() * 99 / 100];
        state.counters["median_delay_ms"] = delays.empty() ? 0 : delays[delays.size() / 2];
    }
    if (recoveryOn)
        Form1->recovery()->waitForIdle();
    QCoreApplication::processEvents();
    state.counters["copies_written"] = copies;
    destroyWindows();
}
BENCHMARK(BM_RecoveryTypingDelay)
    ->ArgNames({"seconds", "interval_ms", "recovery"})
    ->Args({60, 30000, 1})
    ->Args({60, 30000, 0})
    ->Args({10, 1000, 1}) // a copy every second: many snapshots in a short run
    ->Args({10, 1000, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
