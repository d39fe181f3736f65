// SPDX-License-Identifier: GPL-2.0-or-later
// Collects one RTF \pict group (its data and size words) and turns it into a Picture.
#pragma once

#include "platform/document/document_model.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace kova::platform {

class RtfPictureBuilder {
public:
    enum class Source { Unknown, Png, Jpeg, Emf, Wmf, Dib, Ddb, Unsupported };

    // Longest picture or object data the reader takes; a larger one fails the whole file.
    static constexpr qsizetype kMaxBytes = 128 * 1024 * 1024;

    void setSource(Source source) { source_ = source; }
    // Handles the picture's size and format words; false if `word` is not one of them.
    bool controlWord(QByteArrayView word, bool hasParam, int param);
    // False once the data is over kMaxBytes.
    bool appendHex(QByteArrayView text);
    bool appendBinary(QByteArrayView bytes);
    // The picture's own file (\kovaoriginal) where the blip holds a PNG made from a bitmap or
    // an icon; false once it is over kMaxBytes.
    bool appendOriginalHex(QByteArrayView text);

    // The picture as the document holds it, or nothing when its format is not one we show.
    std::optional<Picture> finish() const;

private:
    QByteArray fileBytes() const;
    std::optional<PictureKind> originalKind() const;
    QByteArray bitmapFile() const;
    QByteArray deviceBitmapFile() const;
    QByteArray placeableWmf() const;

    Source source_ = Source::Unknown;
    QByteArray data_;
    int pendingNibble_ = -1;
    bool badHex_ = false;
    QByteArray original_;
    int originalNibble_ = -1;
    bool badOriginal_ = false;
    int picw_ = 0, pich_ = 0, goalw_ = 0, goalh_ = 0, scalex_ = 100, scaley_ = 100;
    int bitsPerPixel_ = 1, widthBytes_ = 0;
};

// Hex text into bytes, for \kovadata and similar: whitespace ignored, false on any other
// character that is not a hex digit or once `out` would pass `limit`.
bool appendHexBytes(QByteArrayView text, QByteArray& out, int& pendingNibble, qsizetype limit);

} // namespace kova::platform
