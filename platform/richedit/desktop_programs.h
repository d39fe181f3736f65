// SPDX-License-Identifier: GPL-2.0-or-later
// The desktop's registered programs, read to tell which types of file the desktop can open: a
// new object is offered only in a type some program will open for the user.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace kova::platform {

// Mime type -> desktop-entry ids, from mimeapps.list and mimeinfo.cache in the given folders
// (the XDG configuration and application folders).
class DesktopPrograms {
public:
    DesktopPrograms(const QStringList& configFolders, const QStringList& applicationFolders);
    // From the user's and the system's XDG folders.
    static DesktopPrograms fromSystem();

    // A program whose desktop entry exists is registered for the type or one of its parents
    // (a CSV file opens in a text editor).
    bool hasProgramFor(const QString& mimeType) const;

private:
    void readList(const QString& path, const QStringList& sections);
    bool entryExists(const QString& id) const;

    QStringList applicationFolders_;
    QHash<QString, QStringList> programs_;
};

} // namespace kova::platform
