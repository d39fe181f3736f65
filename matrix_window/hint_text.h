// Window texts written with "\r\n" line breaks, as the controls show them.
#pragma once

#include <QString>

// Qt's labels and tool tips break lines at "\n"; a stray "\r" would show as a glyph.
inline QString multiLineText(const char* text) {
    return QString::fromUtf8(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// A hint read aloud as one phrase: the line breaks become blanks.
inline QString spokenText(const char* text) {
    return multiLineText(text).simplified();
}
