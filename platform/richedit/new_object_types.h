// The types a new embedded object can be made of: those we can write an empty file of, offered
// only where the desktop has a program registered for them.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kova::platform {

struct NewObjectType {
    QString typeName; // Spanish, shown in the dialog and kept as the object's type name
    QString mimeType;
    QString fileName; // of the new file, which the desktop's program opens by its extension
    QByteArray content;
};

// Every type we can make an empty file of.
QList<NewObjectType> newObjectTypes();

// The types of newObjectTypes() for which hasProgram(mime type) is true.
QList<NewObjectType> availableNewObjectTypes(const std::function<bool(const QString&)>& hasProgram);

// The desktop's registered programs: mime type -> desktop-entry ids, from mimeapps.list and
// mimeinfo.cache in the given folders (the XDG configuration and application folders).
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
