// SPDX-License-Identifier: GPL-2.0-or-later
// The RTF byte stream: escaping and delimiting.
#include "platform/rtf/rtf_writer_output.h"

#include "platform/rtf/windows1252.h"

namespace kova::platform {
namespace {

constexpr qsizetype kHexBytesPerLine = 64;
constexpr char kHexDigits[] = "0123456789abcdef";

} // namespace

void RtfOutput::open() {
    out_ += '{';
    delimit_ = false;
}

void RtfOutput::close() {
    out_ += '}';
    delimit_ = false;
}

void RtfOutput::control(const char* word) {
    out_ += '\\';
    out_ += word;
    delimit_ = true;
}

void RtfOutput::control(const char* word, qint64 value) {
    out_ += '\\';
    out_ += word;
    out_ += QByteArray::number(value);
    delimit_ = true;
}

void RtfOutput::destination(const char* word) {
    out_ += "\\*";
    control(word);
}

// Any character but a letter, a digit, a space or a minus sign would end the last control word
// by itself; the space is kept before everything but list separators and fallbacks for
// readers that are less sure of that rule.
void RtfOutput::beforeLiteral(char next) {
    if (delimit_ && next != ';' && next != '?' && next != '\\')
        out_ += ' ';
    delimit_ = false;
}

void RtfOutput::codePageByte(unsigned char byte) {
    out_ += "\\'";
    out_ += kHexDigits[byte >> 4];
    out_ += kHexDigits[byte & 0xF];
    delimit_ = false;
}

void RtfOutput::text(QStringView text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            beforeLiteral('\\');
            out_ += '\\';
            out_ += char(u);
        } else if (u == '\t') {
            control("tab");
        } else if (u == QChar::LineSeparator) {
            control("line");
        } else if (u >= 0x20 && u < 0x7F) {
            beforeLiteral(char(u));
            out_ += char(u);
        } else {
            // \uN takes a signed 16-bit value; each half of a surrogate pair gets its own.
            control("u", qint16(u));
            if (const auto byte = toWindows1252(c))
                codePageByte(*byte);
            else {
                beforeLiteral('?');
                out_ += '?';
            }
        }
    }
}

void RtfOutput::hex(QByteArrayView bytes) {
    beforeLiteral('0');
    out_.reserve(out_.size() + bytes.size() * 2 + bytes.size() / kHexBytesPerLine * 2 + 4);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i % kHexBytesPerLine == 0)
            out_ += "\r\n";
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out_ += kHexDigits[byte >> 4];
        out_ += kHexDigits[byte & 0xF];
    }
    delimit_ = false;
}

void RtfOutput::lineBreak() {
    out_ += "\r\n";
    delimit_ = false;
}

} // namespace kova::platform
