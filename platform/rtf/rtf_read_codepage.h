// Decoding the 8-bit text of an RTF file: \ansicpg and \fcharset to a code page, bytes to text.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <map>

namespace kova::platform {

// The Windows code page that a font's \fcharset stands for; ANSI and default charsets take the
// document's own code page (\ansicpg).
int codePageForCharset(int charset, int documentCodePage);

// Decoders by code page, made once per document (opening one is not cheap).
class RtfCodePages {
public:
    QString decode(int codePage, QByteArrayView bytes);

private:
    std::map<int, QStringDecoder> decoders_;
};

} // namespace kova::platform
