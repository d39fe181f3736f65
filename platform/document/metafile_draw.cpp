// SPDX-License-Identifier: GPL-2.0-or-later
// Metafiles reach the screen as SVG: EMF through libemf2svg, WMF through libwmf (metafile_wmf.c);
// Qt Svg draws the SVG. These libraries and Qt Svg take a few milliseconds to load, and most
// documents hold no metafile, so they are linked into this module only, not into the programs.
#include "platform/document/metafile_draw.h"

#include "platform/document/document_limits.h"
#include "platform/document/metafile_wmf.h"

#include <QPainter>
#include <QSvgRenderer>

#include <emf2svg.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace kova::platform {
namespace {

constexpr int kDotsPerMeter96 = 3780; // 96 dots per inch

// A picture larger than this many pixels (64 MB) is drawn at a lower resolution, so that a
// metafile header cannot make us allocate gigabytes; its natural size stays what it says.
constexpr qint64 kMaxPixels = 16 * 1024 * 1024;

QImage drawSvg(const QByteArray& svg, QSize size) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    double scale = 1;
    const qint64 area = qint64(size.width()) * size.height();
    if (area > kMaxPixels)
        scale = std::sqrt(double(kMaxPixels) / double(area));
    const QSize pixels(std::max(1, int(size.width() * scale)),
                       std::max(1, int(size.height() * scale)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(qRound(kDotsPerMeter96 * scale));
    image.setDotsPerMeterY(qRound(kDotsPerMeter96 * scale));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    return image;
}

QImage drawEmf(const QByteArray& bytes, QSize size) {
    generatorOptions options{};
    options.nameSpace = const_cast<char*>("svg");
    options.verbose = false;
    options.emfplus = true;
    options.svgDelimiter = true;
    options.imgWidth = size.width();
    options.imgHeight = size.height();
    QByteArray contents = bytes; // emf2svg takes a non-const buffer
    char* out = nullptr;
    size_t outLength = 0;
    const int ok = emf2svg(contents.data(), size_t(contents.size()), &out, &outLength, &options);
    const std::unique_ptr<char, decltype(&std::free)> owned(out, &std::free);
    if (!ok || !out || outLength == 0)
        return {};
    return drawSvg(QByteArray(out, qsizetype(outLength)), size);
}

QImage drawWmf(const QByteArray& bytes, QSize) {
    char* out = nullptr;
    size_t outLength = 0;
    unsigned width = 0, height = 0;
    const int ok =
        kova_wmf_to_svg(reinterpret_cast<const unsigned char*>(bytes.constData()),
                        size_t(bytes.size()), kMaxPictureSide, &out, &outLength, &width, &height);
    const std::unique_ptr<char, decltype(&std::free)> owned(out, &std::free);
    const auto sideOk = [](unsigned side) { return side >= 1 && side <= kMaxPictureSide; };
    if (!ok || !out || !sideOk(width) || !sideOk(height))
        return {};
    return drawSvg(QByteArray(out, qsizetype(outLength)), QSize(int(width), int(height)));
}

constexpr MetafileDrawing kDrawing{&drawEmf, &drawWmf};

} // namespace
} // namespace kova::platform

extern "C" Q_DECL_EXPORT const kova::platform::MetafileDrawing* kova_metafile_drawing() {
    return &kova::platform::kDrawing;
}
