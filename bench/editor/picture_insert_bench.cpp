// SPDX-License-Identifier: GPL-2.0-or-later
// Inserting a 48-megapixel phone photo (8000 x 6000 JPEG) with the "&Imagen" command of the main
// window: the time of the command and the peak memory it takes on top of the program's own.
#include "editor/form1.h"
#include "editor/startup.h"
#include "platform/richedit/rich_edit.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// A photo-like picture: smooth gradients with grain, so the file is about as large as a phone's.
QByteArray photoJpeg(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    QRandomGenerator random(48);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const int grain = int(random.bounded(24u));
            line[3 * x] = uchar((x * 255 / width + grain) & 0xFF);
            line[3 * x + 1] = uchar((y * 255 / height + grain) & 0xFF);
            line[3 * x + 2] = uchar(((x + y) * 127 / (width + height) + 64 + grain) & 0xFF);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpeg", 90);
    return bytes;
}

// A figure of the process in kB from /proc/self/status: VmHWM is the peak resident memory
// (writing 5 to clear_refs starts a new peak), VmRSS the present one.
long statusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ':', 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

long peakKilobytes() {
    return statusKilobytes("VmHWM");
}

long currentKilobytes() {
    return statusKilobytes("VmRSS");
}

void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void InsertPhoto48Megapixels(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("foto.jpg"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(photoJpeg(8000, 6000));
    }
    createWindows();
    Form1->dialogs.askPictureFileName = [&] { return path; };
    Form1->dialogs.reportError = [&](const QString& message) {
        state.SkipWithError(message.toStdString().c_str());
    };
    Form1->show();
    QCoreApplication::processEvents();
    long added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Form1->RichEdit2->clear();
        QCoreApplication::processEvents();
        const long before = currentKilobytes();
        resetPeak();
        state.ResumeTiming();
        Form1->Imagen1->trigger();
        QCoreApplication::processEvents(); // the layout and first paint of the picture
        state.PauseTiming();
        added = std::max(added, peakKilobytes() - before);
        state.ResumeTiming();
    }
    state.counters["file_MB"] = QFile(path).size() / 1e6;
    state.counters["peak_added_MB"] = added / 1024.0;
    state.counters["peak_total_MB"] = peakKilobytes() / 1024.0;
    destroyWindows();
}
BENCHMARK(InsertPhoto48Megapixels)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
