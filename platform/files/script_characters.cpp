// SPDX-License-Identifier: GPL-2.0-or-later
// Unicode's superscript and subscript forms: digits, signs and brackets in both, and the letters
// each has (modifier letters above; a few letters below). Spaces stay spaces.
#include "platform/files/script_characters.h"

#include <QHash>

namespace kova::platform {
namespace {

using Map = QHash<char16_t, char16_t>;

// Pairs the two strings by position, so both must list their characters in the same order; one
// left out of either string shifts every pair after it. Walking single UTF-16 units works because
// each character in the tables is one unit long.
Map makeMap(const char16_t* plain, const char16_t* script) {
    Map map;
    for (; *plain && *script; ++plain, ++script)
        map.insert(*plain, *script);
    return map;
}

const Map& superscripts() {
    static const Map map =
        makeMap(u"0123456789+-\u2212=()abcdefghijklmnoprstuvwxyzABDEGHIJKLMNOPRTUVW",
                u"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079\u207A\u207B\u207B"
                u"\u207C\u207D\u207E"
                u"\u1D43\u1D47\u1D9C\u1D48\u1D49\u1DA0\u1D4D\u02B0\u2071\u02B2\u1D4F\u02E1\u1D50"
                u"\u207F\u1D52\u1D56\u02B3\u02E2\u1D57\u1D58\u1D5B\u02B7\u02E3\u02B8\u1DBB"
                u"\u1D2C\u1D2E\u1D30\u1D31\u1D33\u1D34\u1D35\u1D36\u1D37\u1D38\u1D39\u1D3A\u1D3C"
                u"\u1D3E\u1D3F\u1D40\u1D41\u2C7D\u1D42");
    return map;
}

// Far fewer letters than above and no capitals: "ij" can be lowered, while "b" or "A" makes the
// whole text fail.
const Map& subscripts() {
    static const Map map = makeMap(u"0123456789+-\u2212=()aehijklmnoprstuvx",
                                   u"\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089"
                                   u"\u208A\u208B\u208B\u208C\u208D\u208E"
                                   u"\u2090\u2091\u2095\u1D62\u2C7C\u2096\u2097\u2098\u2099"
                                   u"\u2092\u209A\u1D63\u209B\u209C\u1D64\u1D65\u2093");
    return map;
}

} // namespace

// A raised "n+1" becomes "ⁿ⁺¹", but a raised "2q" gives nothing because the superscripts have no
// q. Empty text gives an empty string, not nothing.
std::optional<QString> scriptCharacters(const QString& text, bool up) {
    const Map& map = up ? superscripts() : subscripts();
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u' ') {
            out.append(c);
            continue;
        }
        const auto found = map.constFind(c.unicode());
        // One miss drops what was already converted. A character outside the basic plane arrives
        // as two surrogates, neither of them in a table, and ends here too.
        if (found == map.constEnd())
            return std::nullopt;
        out.append(QChar(*found));
    }
    return out;
}

} // namespace kova::platform
