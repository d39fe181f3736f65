// SPDX-License-Identifier: GPL-2.0-or-later
// Debian's Qt decodes the Windows code pages through ICU, so QStringDecoder covers them all by
// name; a code page it cannot decode is read as Latin-1, which keeps ASCII intact.
#include "platform/rtf/rtf_read_codepage.h"

namespace kova::platform {

namespace {

const char* encodingName(int codePage) {
    switch (codePage) {
    case 437:
        return "IBM437";
    case 850:
        return "IBM850";
    case 866:
        return "IBM866";
    case 874:
        return "windows-874";
    case 932:
        return "windows-31j";
    case 936:
        return "GBK";
    case 949:
        return "windows-949";
    case 950:
        return "Big5";
    case 1250:
        return "windows-1250";
    case 1251:
        return "windows-1251";
    case 1253:
        return "windows-1253";
    case 1254:
        return "windows-1254";
    case 1255:
        return "windows-1255";
    case 1256:
        return "windows-1256";
    case 1257:
        return "windows-1257";
    case 1258:
        return "windows-1258";
    case 10000:
        return "macintosh";
    case 20866:
        return "KOI8-R";
    case 28591:
        return "ISO-8859-1";
    case 65001:
        return "UTF-8";
    default:
        return "windows-1252";
    }
}

} // namespace

int codePageForCharset(int charset, int documentCodePage) {
    switch (charset) {
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 255:
        return 437;
    default: // 0 ANSI, 1 default, 2 symbol and anything unknown
        return documentCodePage;
    }
}

namespace {

// The decoder's own result for each byte, when each byte alone is one UTF-16 unit and a run of
// all of them reads as those units in a row (so bytes never combine).
std::optional<std::array<char16_t, 256>> byteTable(QStringDecoder& decoder) {
    std::array<char16_t, 256> table{};
    QByteArray all(256, Qt::Uninitialized);
    for (int byte = 0; byte < 256; ++byte) {
        const char c = char(byte);
        decoder.resetState();
        const QString one = decoder.decode(QByteArrayView(&c, 1));
        if (one.size() != 1)
            return std::nullopt;
        table[byte] = one.front().unicode();
        all[byte] = c;
    }
    decoder.resetState();
    const QString together = decoder.decode(all);
    if (QStringView(together) != QStringView(table.data(), 256))
        return std::nullopt;
    return table;
}

} // namespace

QString RtfCodePages::decode(int codePage, QByteArrayView bytes) {
    auto it = pages_.find(codePage);
    if (it == pages_.end()) {
        QStringDecoder decoder(encodingName(codePage));
        if (!decoder.isValid()) // Qt built without ICU
            decoder = QStringDecoder(QStringDecoder::Latin1);
        auto table = byteTable(decoder);
        it = pages_.emplace(codePage, CodePage{std::move(decoder), table}).first;
    }
    if (const auto& table = it->second.table; table && !bytes.isEmpty()) {
        QString text(bytes.size(), Qt::Uninitialized);
        char16_t* out = reinterpret_cast<char16_t*>(text.data());
        for (const char byte : bytes)
            *out++ = (*table)[static_cast<unsigned char>(byte)];
        return text;
    }
    it->second.decoder.resetState(); // a lead byte left over from the last run must not leak
    return it->second.decoder.decode(bytes);
}

} // namespace kova::platform
