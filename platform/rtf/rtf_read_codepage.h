// SPDX-License-Identifier: GPL-2.0-or-later
// Decoding the 8-bit text of an RTF file: \ansicpg and \fcharset to a code page, bytes to text.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <array>
#include <map>
#include <optional>

namespace kova::platform {

// The Windows code page that a font's \fcharset stands for; ANSI and default charsets take the
// document's own code page (\ansicpg).
int codePageForCharset(int charset, int documentCodePage);

// Decoders by code page, made once per document (opening one is not cheap). A code page whose
// bytes each stand for one character on their own is decoded through a table of what its decoder
// gives for each byte: a run of text then costs a table look-up a byte instead of a call into
// the converter library (a quarter of the time of reading a long report went there).
class RtfCodePages {
public:
    QString decode(int codePage, QByteArrayView bytes);

private:
    struct CodePage {
        QStringDecoder decoder;
        std::optional<std::array<char16_t, 256>> table; // when every byte is one character
    };
    std::map<int, CodePage> pages_;
};

} // namespace kova::platform
