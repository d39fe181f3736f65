// SPDX-License-Identifier: GPL-2.0-or-later
// RTF pictures: hex or \bin data, their display size, and the file form Qt and the metafile
// renderers read (a device-independent bitmap gets its file header, a bare WMF its placeable
// header).
#include "platform/rtf/rtf_read_picture.h"

#include "platform/document/document_limits.h"
#include "platform/rtf/rtf_tokenizer.h"

#include <QtEndian>

#include <algorithm>
#include <cstdint>

namespace kova::platform {

namespace {

void putLe16(QByteArray& out, quint16 v) {
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void putLe32(QByteArray& out, quint32 v) {
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

quint32 le32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// A display length in document pixels from twips and a percentage; absurd values are cut to a
// page-sized range so that a lying header cannot ask for a huge layout.
double scaledPixels(double twips, int percent) {
    const double px = twips / kTwipsPerPixel * std::clamp(percent, 1, 10000) / 100.0;
    return std::clamp(px, 1.0, kMaxDisplayPixels);
}

} // namespace

bool appendHexBytes(QByteArrayView text, QByteArray& out, int& pendingNibble, qsizetype limit) {
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        const int digit = rtfHexDigit(c);
        if (digit < 0)
            return false;
        if (pendingNibble < 0) {
            pendingNibble = digit;
            continue;
        }
        if (out.size() >= limit)
            return false;
        out.append(char(pendingNibble * 16 + digit));
        pendingNibble = -1;
    }
    return true;
}

bool RtfPictureBuilder::controlWord(QByteArrayView word, bool hasParam, int param) {
    const int value = hasParam ? param : 0;
    if (word == "pngblip")
        source_ = Source::Png;
    else if (word == "jpegblip")
        source_ = Source::Jpeg;
    else if (word == "emfblip")
        source_ = Source::Emf;
    else if (word == "wmetafile")
        source_ = Source::Wmf;
    else if (word == "dibitmap")
        source_ = Source::Dib;
    else if (word == "wbitmap")
        source_ = Source::Ddb;
    else if (word == "macpict" || word == "pmmetafile")
        source_ = Source::Unsupported;
    else if (word == "picw")
        picw_ = value;
    else if (word == "pich")
        pich_ = value;
    else if (word == "picwgoal")
        goalw_ = value;
    else if (word == "pichgoal")
        goalh_ = value;
    else if (word == "picscalex")
        scalex_ = value;
    else if (word == "picscaley")
        scaley_ = value;
    else if (word == "wbmbitspixel")
        bitsPerPixel_ = value;
    else if (word == "wbmwidthbytes")
        widthBytes_ = value;
    else
        return false;
    return true;
}

bool RtfPictureBuilder::appendHex(QByteArrayView text) {
    if (badHex_)
        return true;
    if (!appendHexBytes(text, data_, pendingNibble_, kMaxBytes)) {
        if (data_.size() >= kMaxBytes)
            return false;
        badHex_ = true; // a damaged picture is left out; the text around it still loads
    }
    return true;
}

bool RtfPictureBuilder::appendOriginalHex(QByteArrayView text) {
    if (badOriginal_)
        return true;
    if (!appendHexBytes(text, original_, originalNibble_, kMaxBytes)) {
        if (original_.size() >= kMaxBytes)
            return false;
        badOriginal_ = true; // the PNG copy is shown instead
    }
    return true;
}

bool RtfPictureBuilder::appendBinary(QByteArrayView bytes) {
    if (data_.size() + bytes.size() > kMaxBytes)
        return false;
    data_.append(bytes);
    return true;
}

std::optional<Picture> RtfPictureBuilder::finish() const {
    if (badHex_ || data_.isEmpty())
        return std::nullopt;
    Picture picture;
    if (const auto kind = originalKind()) {
        picture.kind = *kind;
        picture.bytes = original_;
        if (goalw_ > 0 && goalh_ > 0)
            picture.displaySize = {scaledPixels(goalw_, scalex_), scaledPixels(goalh_, scaley_)};
        return picture;
    }
    switch (source_) {
    case Source::Png:
        picture.kind = PictureKind::Png;
        break;
    case Source::Jpeg:
        picture.kind = PictureKind::Jpeg;
        break;
    case Source::Emf:
        picture.kind = PictureKind::Emf;
        break;
    case Source::Wmf:
        picture.kind = PictureKind::Wmf;
        break;
    case Source::Dib:
    case Source::Ddb:
        picture.kind = PictureKind::Bitmap;
        break;
    default:
        return std::nullopt;
    }
    picture.bytes = fileBytes();
    if (picture.bytes.isEmpty())
        return std::nullopt;
    if (goalw_ > 0 && goalh_ > 0) {
        picture.displaySize = {scaledPixels(goalw_, scalex_), scaledPixels(goalh_, scaley_)};
    } else if ((source_ == Source::Wmf || source_ == Source::Emf) && picw_ > 0 && pich_ > 0) {
        // A metafile's \picw/\pich are in hundredths of a millimetre.
        picture.displaySize = {scaledPixels(picw_ * 1440.0 / 2540.0, scalex_),
                               scaledPixels(pich_ * 1440.0 / 2540.0, scaley_)};
    } else if (picw_ > 0 && pich_ > 0 && (scalex_ != 100 || scaley_ != 100)) {
        // A bitmap's \picw/\pich are pixels, one document pixel each.
        picture.displaySize = {scaledPixels(picw_ * double(kTwipsPerPixel), scalex_),
                               scaledPixels(pich_ * double(kTwipsPerPixel), scaley_)};
    }
    return picture;
}

// Only the kinds that RTF has no blip for travel as their own bytes beside a PNG copy.
std::optional<PictureKind> RtfPictureBuilder::originalKind() const {
    if (badOriginal_ || originalNibble_ >= 0 || original_.size() < 6)
        return std::nullopt;
    if (original_.startsWith("BM"))
        return PictureKind::Bitmap;
    if (original_.startsWith(QByteArrayView("\0\0\1\0", 4)))
        return PictureKind::Icon;
    return std::nullopt;
}

QByteArray RtfPictureBuilder::fileBytes() const {
    switch (source_) {
    case Source::Dib:
        return bitmapFile();
    case Source::Ddb:
        return deviceBitmapFile();
    case Source::Wmf:
        return placeableWmf();
    default:
        return data_;
    }
}

// A DIB is a BMP file without its 14-byte file header; the header's offset to the pixels
// depends on the info header and the colour table that follow.
QByteArray RtfPictureBuilder::bitmapFile() const {
    if (data_.startsWith("BM"))
        return data_; // some writers put the whole file in
    if (data_.size() < 12)
        return {};
    const quint32 headerSize = le32(data_, 0);
    if (headerSize < 12 || headerSize > quint32(data_.size()))
        return {};
    quint32 paletteBytes = 0;
    if (headerSize == 12) {
        const quint16 bitCount = le16(data_, 10);
        paletteBytes = bitCount <= 8 ? (1u << bitCount) * 3 : 0;
    } else {
        if (data_.size() < 40)
            return {};
        const quint16 bitCount = le16(data_, 14);
        const quint32 compression = le32(data_, 16);
        const quint32 used = le32(data_, 32);
        if (used > 0 && used <= 65536)
            paletteBytes = used * 4;
        else if (bitCount <= 8)
            paletteBytes = (1u << bitCount) * 4;
        if (headerSize == 40 && (compression == 3 || compression == 6))
            paletteBytes += compression == 3 ? 12 : 16; // the colour masks
    }
    const quint64 offset = 14 + quint64(headerSize) + paletteBytes;
    if (offset > quint64(data_.size()) + 14)
        return {};
    QByteArray file;
    file.reserve(data_.size() + 14);
    file.append("BM");
    putLe32(file, quint32(data_.size() + 14));
    putLe32(file, 0);
    putLe32(file, quint32(offset));
    file.append(data_);
    return file;
}

// A device-dependent bitmap (\wbitmap) is bare rows of pixels, top row first, each row padded
// to 16 bits. Monochrome and true-colour rows have a meaning without the device; others do not.
QByteArray RtfPictureBuilder::deviceBitmapFile() const {
    const int bpp = bitsPerPixel_;
    if ((bpp != 1 && bpp != 24 && bpp != 32) || picw_ <= 0 || pich_ <= 0 ||
        picw_ > kMaxPictureSide || pich_ > kMaxPictureSide)
        return {};
    const qint64 rowIn = widthBytes_ > 0 ? widthBytes_ : ((qint64(picw_) * bpp + 15) / 16) * 2;
    const qint64 rowNeeded = (qint64(picw_) * bpp + 7) / 8;
    if (rowIn < rowNeeded || rowIn * pich_ > data_.size())
        return {};
    const qint64 rowOut = ((qint64(picw_) * bpp + 31) / 32) * 4;
    const quint32 palette = bpp == 1 ? 8 : 0;
    const qint64 pixels = rowOut * pich_;
    if (pixels > kMaxBytes)
        return {};
    QByteArray file;
    file.reserve(14 + 40 + palette + pixels);
    file.append("BM");
    putLe32(file, quint32(14 + 40 + palette + pixels));
    putLe32(file, 0);
    putLe32(file, 14 + 40 + palette);
    putLe32(file, 40);
    putLe32(file, quint32(picw_));
    putLe32(file, quint32(-pich_)); // negative height: rows stored top first
    putLe16(file, 1);
    putLe16(file, quint16(bpp));
    putLe32(file, 0);
    putLe32(file, quint32(pixels));
    putLe32(file, 0);
    putLe32(file, 0);
    putLe32(file, 0);
    putLe32(file, 0);
    if (bpp == 1) {
        putLe32(file, 0x00000000);
        putLe32(file, 0x00FFFFFF);
    }
    for (int y = 0; y < pich_; ++y) {
        file.append(data_.constData() + y * rowIn, rowNeeded);
        file.append(QByteArray(rowOut - rowNeeded, '\0'));
    }
    return file;
}

// RTF holds a WMF without the placeable header that gives its size; the renderer needs it, so
// it is rebuilt from \picw/\pich (hundredths of a millimetre) at 1440 units an inch.
QByteArray RtfPictureBuilder::placeableWmf() const {
    if (data_.startsWith("\xD7\xCD\xC6\x9A"))
        return data_;
    qint64 width = picw_ > 0 ? qint64(picw_) * 1440 / 2540 : goalw_;
    qint64 height = pich_ > 0 ? qint64(pich_) * 1440 / 2540 : goalh_;
    width = std::clamp<qint64>(width, 1, 32767);
    height = std::clamp<qint64>(height, 1, 32767);
    QByteArray header;
    putLe32(header, 0x9AC6CDD7);
    putLe16(header, 0); // handle
    putLe16(header, 0); // left
    putLe16(header, 0); // top
    putLe16(header, quint16(width));
    putLe16(header, quint16(height));
    putLe16(header, 1440);
    putLe32(header, 0);
    quint16 checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= le16(header, i);
    putLe16(header, checksum);
    return header + data_;
}

} // namespace kova::platform
