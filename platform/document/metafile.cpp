// SPDX-License-Identifier: GPL-2.0-or-later
// Metafiles are checked here before any library reads them: both libraries that draw them
// (metafile_draw.cpp) trust the lengths inside the file, and a picture in a document may come
// from anyone.
#include "platform/document/metafile.h"

#include "platform/document/document_limits.h"
#include "platform/document/metafile_draw.h"

#include <QtEndian>

namespace kova::platform {
namespace {

constexpr quint32 kEmfSignature = 0x464D4520; // " EMF"
constexpr quint32 kWmfPlaceableKey = 0x9AC6CDD7;

quint32 u32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
qint32 i32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<qint32>(b.constData() + at);
}
quint16 u16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

bool sideOk(double side) {
    return side >= 1 && side <= kMaxPictureSide;
}

// Every record lies inside the data, is a whole number of 32-bit words and the walk ends at
// EMR_EOF. Returns the length up to and including EMR_EOF, 0 if malformed.
qsizetype emfLength(const QByteArray& b) {
    constexpr quint32 kHeader = 1, kEof = 14;
    if (b.size() < 88 || u32(b, 0) != kHeader || u32(b, 40) != kEmfSignature)
        return 0;
    qsizetype at = 0;
    while (at + 8 <= b.size()) {
        const quint32 type = u32(b, at);
        const quint32 size = u32(b, at + 4);
        if (size < 8 || size % 4 != 0 || size > quint32(b.size() - at))
            return 0;
        at += size;
        if (type == kEof)
            return at;
    }
    return 0;
}

// A placeable header (22 bytes) may precede the standard 18-byte header; records are counted
// in 16-bit words and the walk ends at the record of function 0.
bool wmfWellFormed(const QByteArray& b) {
    qsizetype at = 0;
    if (b.size() >= 22 && u32(b, 0) == kWmfPlaceableKey)
        at = 22;
    if (b.size() - at < 18)
        return false;
    const quint16 type = u16(b, at), headerWords = u16(b, at + 2);
    if ((type != 1 && type != 2) || headerWords != 9)
        return false;
    // libwmf allocates a buffer of the header's largest record before it reads one: a size no
    // record of the file can have would have it ask for gigabytes.
    if (u32(b, at + 12) > quint32((b.size() - at) / 2))
        return false;
    at += 18;
    while (at + 6 <= b.size()) {
        const quint32 words = u32(b, at);
        const quint16 function = u16(b, at + 4);
        if (words < 3 || words > quint32((b.size() - at) / 2))
            return false;
        at += qsizetype(words) * 2;
        if (function == 0)
            return true;
    }
    return false;
}

MetafileConverter fuzzingConverter = nullptr;

} // namespace

void setMetafileConverterForFuzzing(MetafileConverter converter) {
    fuzzingConverter = converter;
}

QImage renderEmf(const QByteArray& bytes) {
    const qsizetype length = emfLength(bytes);
    if (length == 0)
        return {};
    // The frame is in hundredths of a millimetre; the bounds in device pixels serve when the
    // frame is missing.
    // Differences in double: a damaged header's corners may lie further apart than an int holds.
    const double frameW = double(i32(bytes, 32)) - i32(bytes, 24);
    const double frameH = double(i32(bytes, 36)) - i32(bytes, 28);
    double width = frameW * 96.0 / 2540.0;
    double height = frameH * 96.0 / 2540.0;
    if (!sideOk(width) || !sideOk(height)) {
        width = double(i32(bytes, 16)) - i32(bytes, 8) + 1;
        height = double(i32(bytes, 20)) - i32(bytes, 12) + 1;
    }
    if (!sideOk(width) || !sideOk(height))
        return {};
    const QSize size(qRound(width), qRound(height));
    if (fuzzingConverter)
        return fuzzingConverter(bytes.left(length), size);
    const MetafileDrawing* drawing = metafileDrawing();
    return drawing ? drawing->emf(bytes.left(length), size) : QImage();
}

QImage renderWmf(const QByteArray& bytes) {
    if (!wmfWellFormed(bytes))
        return {};
    if (fuzzingConverter)
        return fuzzingConverter(bytes, QSize());
    const MetafileDrawing* drawing = metafileDrawing();
    return drawing ? drawing->wmf(bytes, QSize()) : QImage();
}

} // namespace kova::platform
