// SPDX-License-Identifier: GPL-2.0-or-later
// The types a new embedded object can be made of: those we can write an empty file of, offered
// only where the desktop has a program registered for them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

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

} // namespace kova::platform
