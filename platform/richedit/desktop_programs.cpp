// SPDX-License-Identifier: GPL-2.0-or-later
// The desktop's program registry. Qt has no way to ask which program opens a type, so the
// freedesktop.org association files are read directly: no program is started just to fill a
// list.
#include "platform/richedit/desktop_programs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace kova::platform {

namespace {

QString sectionName(const QString& line) {
    return line.mid(1, line.size() - 2).trimmed();
}

} // namespace

DesktopPrograms::DesktopPrograms(const QStringList& configFolders,
                                 const QStringList& applicationFolders)
    : applicationFolders_(applicationFolders) {
    const QStringList listSections = {QStringLiteral("Default Applications"),
                                      QStringLiteral("Added Associations")};
    for (const QString& folder : configFolders)
        readList(QDir(folder).filePath(QStringLiteral("mimeapps.list")), listSections);
    for (const QString& folder : applicationFolders) {
        readList(QDir(folder).filePath(QStringLiteral("mimeapps.list")), listSections);
        readList(QDir(folder).filePath(QStringLiteral("mimeinfo.cache")),
                 {QStringLiteral("MIME Cache")});
    }
}

DesktopPrograms DesktopPrograms::fromSystem() {
    return DesktopPrograms(QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation),
                           QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation));
}

void DesktopPrograms::readList(const QString& path, const QStringList& sections) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    bool wanted = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            wanted = sections.contains(sectionName(line));
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!wanted || equals <= 0 || line.startsWith(u'#'))
            continue;
        const QString type = line.left(equals).trimmed();
        for (const QString& id : line.mid(equals + 1).split(u';', Qt::SkipEmptyParts))
            programs_[type].append(id.trimmed());
    }
}

bool DesktopPrograms::entryExists(const QString& id) const {
    // A desktop-entry id "a-b.desktop" may stand for a/b.desktop in a sub-folder.
    QString nested = id;
    nested.replace(u'-', u'/');
    for (const QString& folder : applicationFolders_)
        if (QFileInfo::exists(QDir(folder).filePath(id)) ||
            QFileInfo::exists(QDir(folder).filePath(nested)))
            return true;
    return false;
}

bool DesktopPrograms::hasProgramFor(const QString& mimeType) const {
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType);
    QStringList names = {mimeType};
    if (type.isValid())
        names += type.allAncestors();
    // Every type descends from this one; a program for any file says nothing about this type.
    names.removeAll(QStringLiteral("application/octet-stream"));
    for (const QString& name : names)
        for (const QString& id : programs_.value(name))
            if (entryExists(id))
                return true;
    return false;
}

} // namespace kova::platform
