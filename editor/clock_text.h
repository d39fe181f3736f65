// SPDX-License-Identifier: GPL-2.0-or-later
// The status-bar clock's text: the locale's long time format without its time-zone part,
// followed by six blanks that keep it off the bar's right end.
#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

// The locale's long time format with the time-zone field (and brackets around it) removed.
QString longTimeFormatWithoutZone(const QLocale& locale);
QString clockText(const QLocale& locale, const QTime& time);
