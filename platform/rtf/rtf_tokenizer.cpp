// SPDX-License-Identifier: GPL-2.0-or-later
// RTF tokenizer: one pass over the bytes, no recursion and no copies.
#include "platform/rtf/rtf_tokenizer.h"

#include <array>
#include <limits>

namespace kova::platform {

namespace {

RtfToken tokenOf(RtfToken::Kind kind) {
    RtfToken token;
    token.kind = kind;
    return token;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The bytes that end a run of text, by table: the run loop is where reading spends its time
// outside the document.
constexpr std::array<bool, 256> kEndsText = [] {
    std::array<bool, 256> ends{};
    for (const char c : {'{', '}', '\\', '\r', '\n', '\0'})
        ends[static_cast<unsigned char>(c)] = true;
    return ends;
}();

} // namespace

RtfToken RtfTokenizer::next() {
    const qsizetype size = data_.size();
    while (pos_ < size) {
        const char c = data_[pos_];
        if (c == '{') {
            ++pos_;
            return tokenOf(RtfToken::GroupOpen);
        }
        if (c == '}') {
            ++pos_;
            return tokenOf(RtfToken::GroupClose);
        }
        if (c == '\\')
            return controlWord();
        // Line ends are formatting of the file, not text; NUL padding after the last group
        // (left by some writers) is dropped the same way.
        if (c == '\r' || c == '\n' || c == '\0') {
            ++pos_;
            continue;
        }
        const qsizetype start = pos_;
        while (pos_ < size && !kEndsText[static_cast<unsigned char>(data_[pos_])])
            ++pos_;
        RtfToken token = tokenOf(RtfToken::Text);
        token.word = data_.sliced(start, pos_ - start);
        return token;
    }
    return tokenOf(RtfToken::End);
}

RtfToken RtfTokenizer::controlWord() {
    const qsizetype size = data_.size();
    ++pos_; // the backslash
    if (pos_ >= size)
        return tokenOf(RtfToken::End);
    const char first = data_[pos_];
    if (!isLetter(first)) {
        ++pos_;
        if (first == '\'')
            return hexByte();
        RtfToken token = tokenOf(RtfToken::ControlSymbol);
        // "\<newline>" is an old spelling of \par.
        token.symbol = (first == '\r' || first == '\n') ? '\n' : first;
        return token;
    }
    const qsizetype start = pos_;
    while (pos_ < size && isLetter(data_[pos_]))
        ++pos_;
    RtfToken token = tokenOf(RtfToken::ControlWord);
    token.word = data_.sliced(start, pos_ - start);
    bool negative = false;
    if (pos_ + 1 < size && data_[pos_] == '-' && isDigit(data_[pos_ + 1])) {
        negative = true;
        ++pos_;
    }
    if (pos_ < size && isDigit(data_[pos_])) {
        // Any number of digits is consumed, the value saturates: a length field that does not
        // fit is caught by the checks of whoever uses it.
        std::int64_t value = 0;
        constexpr std::int64_t limit = std::int64_t(std::numeric_limits<std::int32_t>::max()) + 1;
        while (pos_ < size && isDigit(data_[pos_])) {
            if (value < limit)
                value = value * 10 + (data_[pos_] - '0');
            ++pos_;
        }
        if (negative)
            value = -value;
        if (value > std::numeric_limits<std::int32_t>::max())
            value = std::numeric_limits<std::int32_t>::max();
        if (value < std::numeric_limits<std::int32_t>::min())
            value = std::numeric_limits<std::int32_t>::min();
        token.hasParam = true;
        token.param = std::int32_t(value);
    }
    if (pos_ < size && data_[pos_] == ' ')
        ++pos_; // the delimiting space belongs to the control word
    if (token.word == "bin") {
        const qint64 length = token.hasParam ? token.param : 0;
        if (length < 0 || length > size - pos_)
            return tokenOf(RtfToken::Error);
        RtfToken binary = tokenOf(RtfToken::Binary);
        binary.word = data_.sliced(pos_, length);
        pos_ += length;
        return binary;
    }
    return token;
}

RtfToken RtfTokenizer::hexByte() {
    // \'hh: a missing or bad digit ends the escape early, as other readers do; the byte so
    // far still counts.
    int value = 0;
    for (int i = 0; i < 2 && pos_ < data_.size(); ++i) {
        const int digit = rtfHexDigit(data_[pos_]);
        if (digit < 0)
            break;
        value = value * 16 + digit;
        ++pos_;
    }
    RtfToken token = tokenOf(RtfToken::ControlSymbol);
    token.symbol = '\'';
    token.hasParam = true;
    token.param = value;
    return token;
}

} // namespace kova::platform
