// SPDX-License-Identifier: GPL-2.0-or-later
// The byte stream of an RTF file being written: control words, groups, escaped text and
// line-wrapped hex data, with the delimiter rules of RTF kept in one place.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

namespace kova::platform {

class RtfOutput {
public:
    void open();
    void close();
    // A control word, e.g. control("fs", 24) writes \fs24.
    void control(const char* word);
    void control(const char* word, qint64 value);
    // "\*\name": the start of a destination other readers may skip; call after open().
    void destination(const char* word);
    // Document text: \ { } escaped, \tab, \line, and everything outside printable ASCII as
    // \uN with a Windows-1252 fallback (\'hh) or ? where the code page has no such character.
    void text(QStringView text);
    // A byte of the code page, written as \'hh.
    void codePageByte(unsigned char byte);
    void hex(QByteArrayView bytes);
    void lineBreak(); // readability only: RTF readers ignore CR and LF
    QByteArray take() { return std::move(out_); }

private:
    void beforeLiteral(char next);
    QByteArray out_;
    bool delimit_ = false; // the last control word needs a space before literal text
};

} // namespace kova::platform
