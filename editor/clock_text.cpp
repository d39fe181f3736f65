// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor/clock_text.h"

// Copies the locale's time pattern without its unquoted t fields, then clears the brackets and
// blanks they leave; clockText() formats the time with the result.
QString longTimeFormatWithoutZone(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // The quote is copied too; a doubled one flips the state twice and leaves it as it was.
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('t'))
            continue;
        result += c;
    }
    // What held the zone alone: "(...)" or "[...]" left empty, and the blanks around it.
    result.remove(QStringLiteral("()"));
    result.remove(QStringLiteral("[]"));
    return result.simplified();
}

QString clockText(const QLocale& locale, const QTime& time) {
    return locale.toString(time, longTimeFormatWithoutZone(locale)) + QString(6, QLatin1Char(' '));
}
