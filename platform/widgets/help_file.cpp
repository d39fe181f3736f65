// SPDX-License-Identifier: GPL-2.0-or-later
// The help file reader and the lookup of the help file.
#include "platform/widgets/help_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace kova::platform {

namespace {

// Finds the help file and turns its text into topics keyed by number. readHelpFile() resolves the
// name to a path, reads the file as UTF-8 and passes it to parseHelpFile(). The name set for the
// program is held apart from this, in one static string that the setter and getter share; readers
// pass a name in themselves.
QString& helpFileNameStore() {
    static QString name;
    return name;
}

} // namespace

std::map<int, HelpTopic> parseHelpFile(const QString& text) {
    // A line "@tema 12 Abrir" starts topic 12 with the title "Abrir"; the title may be empty.
    static const QRegularExpression header(QStringLiteral("^@tema\\s+(\\d+)\\s*(.*)$"));
    std::map<int, HelpTopic> topics;
    HelpTopic* current = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const auto match = header.match(line);
        if (match.hasMatch()) {
            // A number used again replaces the earlier topic, title and text. The pointer kept
            // below stays valid, as map entries do not move.
            HelpTopic& topic = topics[match.captured(1).toInt()];
            topic = HelpTopic{match.captured(2).trimmed(), QString()};
            current = &topic;
            continue;
        }
        // Lines before the first header belong to no topic and are dropped.
        if (current)
            current->markdown += line + QLatin1Char('\n');
    }
    for (auto& [number, topic] : topics)
        topic.markdown = topic.markdown.trimmed();
    return topics;
}

void setHelpFileName(const QString& name) {
    helpFileNameStore() = name;
}

QString helpFileName() {
    return helpFileNameStore();
}

QString resolveHelpFile(const QString& name) {
    if (name.isEmpty())
        return {};
    if (QFileInfo(name).isAbsolute())
        return name;
    const QString appDir = QCoreApplication::applicationDirPath();
    // The first existing candidate wins, so a file beside the program overrides the built-in one.
    for (const QString& candidate :
         {appDir + QLatin1Char('/') + name, appDir + QStringLiteral("/../share/kovaline/") + name,
          QStringLiteral(":/help/") + name}) {
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return {};
}

std::map<int, HelpTopic> readHelpFile(const QString& name) {
    QFile file(resolveHelpFile(name));
    // An unresolved name is empty and fails to open, which gives no topics.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return parseHelpFile(QString::fromUtf8(file.readAll()));
}

} // namespace kova::platform
