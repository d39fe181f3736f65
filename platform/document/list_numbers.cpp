// SPDX-License-Identifier: GPL-2.0-or-later
// A list item's number as the reader saw it: Qt 6.4 counts every list from 1, so the number
// the file gave the first item (ListStart) is added here for what is written and exported.
#include "platform/document/document_model.h"

#include <QTextBlock>
#include <QTextList>

#include <utility>

namespace kova::platform {
namespace {

QString letters(int number, char16_t first) {
    QString out;
    for (int n = number; n > 0; n /= 26) {
        --n;
        out.prepend(QChar(char16_t(first + n % 26)));
    }
    return out;
}

} // namespace

QString romanNumber(int number, bool upper) {
    static const std::pair<int, const char*> kDigits[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},   {4, "iv"},  {1, "i"}};
    QString out;
    for (const auto& [value, digits] : kDigits) {
        for (; number >= value; number -= value)
            out += QLatin1String(digits);
    }
    return upper ? out.toUpper() : out;
}

int listStart(const QTextListFormat& format) {
    return format.hasProperty(ListStart) ? format.intProperty(ListStart) : 1;
}

QString listItemText(const QTextBlock& block) {
    const QTextList* list = block.textList();
    if (!list)
        return {};
    const QTextListFormat format = list->format();
    const int number = list->itemNumber(block) + listStart(format);
    QString text;
    switch (format.style()) {
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha:
        text = letters(number,
                       format.style() == QTextListFormat::ListUpperAlpha ? u'A' : u'a');
        break;
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman:
        // Roman numerals stop short of zero and grow without end past a few thousand.
        text = number > 0 && number < 5000
                   ? romanNumber(number, format.style() == QTextListFormat::ListUpperRoman)
                   : QString::number(number);
        break;
    case QTextListFormat::ListDecimal:
        text = QString::number(number);
        break;
    default:
        return list->itemText(block);
    }
    if (text.isEmpty())
        text = QString::number(number);
    const QString prefix = format.hasProperty(QTextFormat::ListNumberPrefix)
                               ? format.numberPrefix()
                               : QString();
    const QString suffix = format.hasProperty(QTextFormat::ListNumberSuffix)
                               ? format.numberSuffix()
                               : QStringLiteral(".");
    return prefix + text + suffix;
}

} // namespace kova::platform
