// SPDX-License-Identifier: GPL-2.0-or-later
// Finding web addresses; QRegularExpression, since Qt's own link detection only covers HTML.
#include "platform/richedit/rich_edit_links.h"

#include <QRegularExpression>

namespace kova::platform {

QList<TextSpan> findWebAddresses(const QString& text) {
    static const QRegularExpression address(
        QStringLiteral(R"((?<![\w@.])((?:https?|ftp|file)://|mailto:|www\.)[^\s<>"\x{FFFC}]+)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    QList<TextSpan> spans;
    for (auto it = address.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        QString found = match.captured();
        // Punctuation that closes the sentence around the address.
        static const QString trailing = QStringLiteral(".,;:!?)]}'\u00bb\u201d");
        while (!found.isEmpty() && trailing.contains(found.back())) {
            if (found.back() == u')' && found.count(u'(') > found.count(u')') - 1)
                break; // a bracket that belongs to the address, as in wiki links
            found.chop(1);
        }
        // The prefix alone ("www." at a sentence's end) is no address.
        if (found.size() > match.capturedLength(1))
            spans.append({static_cast<int>(match.capturedStart()), static_cast<int>(found.size())});
    }
    return spans;
}

QUrl openableLink(const QString& href) {
    QString address = href.trimmed();
    if (address.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        address.prepend(QLatin1String("http://"));
    const QUrl url(address);
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"),
                                        QStringLiteral("ftp"), QStringLiteral("mailto")};
    if (!url.isValid() || !schemes.contains(url.scheme().toLower()))
        return {};
    return url;
}

} // namespace kova::platform
