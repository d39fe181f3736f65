// SPDX-License-Identifier: GPL-2.0-or-later
// The Windows-1252 code page, by table: plain text falls back to it and RTF text carries it as
// the fallback of each \uN. Written out because Qt's codecs for it depend on how Qt was built.
#pragma once

#include <QChar>

#include <array>
#include <optional>

namespace kova::platform {

// 0x80..0x9F; the five bytes the code page leaves undefined map to the C1 control of the same
// value, as the desktop's own conversion does.
inline constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

inline QChar fromWindows1252(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kWindows1252High[byte - 0x80]);
    return QChar(char16_t(byte));
}

inline std::optional<unsigned char> toWindows1252(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    for (unsigned i = 0; i < kWindows1252High.size(); ++i) {
        if (kWindows1252High[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

} // namespace kova::platform
