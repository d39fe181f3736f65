// SPDX-License-Identifier: GPL-2.0-or-later
// Splits RTF bytes into groups, control words, control symbols, text runs and \bin data.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace kova::platform {

// The value of a hex digit of \'hh or of picture and object data; -1 for any other character.
constexpr int rtfHexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

struct RtfToken {
    enum Kind {
        End,           // no more data
        GroupOpen,     // {
        GroupClose,    // }
        ControlWord,   // \word or \wordN
        ControlSymbol, // \x for a non-letter x; \'hh has symbol '\'' and param = the byte
        Text,          // a run of plain bytes (line ends dropped)
        Binary,        // the bytes of \binN
        Error,         // \binN reaching beyond the data
    };
    Kind kind = End;
    QByteArrayView word; // control word name, text run, or binary data
    char symbol = 0;
    bool hasParam = false;
    std::int32_t param = 0; // clamped to the int32 range
};

// Works on a view of the caller's bytes, which must outlive the tokenizer; no token copies
// data, so memory stays flat whatever the input holds.
class RtfTokenizer {
public:
    explicit RtfTokenizer(QByteArrayView data) : data_(data) {}

    RtfToken next();
    qsizetype position() const { return pos_; }

private:
    RtfToken controlWord();
    RtfToken hexByte();

    QByteArrayView data_;
    qsizetype pos_ = 0;
};

} // namespace kova::platform
