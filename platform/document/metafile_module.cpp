// SPDX-License-Identifier: GPL-2.0-or-later
// Opens the metafile drawing module: from the package's library folder for an installed program
// (lib/<triplet>/kovaline beside its bin), from the build tree's module folder for a program run there.
#include "platform/document/metafile_draw.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace kova::platform {

namespace {

QString modulePath() {
    const QString name = QStringLiteral("kova_metafile_draw.so");
    const QFileInfo program(QStringLiteral("/proc/self/exe"));
    const QString buildTree = QFileInfo(QStringLiteral(KOVA_BUILD_DIR)).canonicalFilePath();
    // An installed program never looks into a build tree, even one left on the machine.
    if (!buildTree.isEmpty() && program.canonicalFilePath().startsWith(buildTree + u'/'))
        return QStringLiteral(KOVA_MODULE_BUILD_DIR "/") + name;
    // The install folder is relative to the prefix, as bin is, unless configured absolute.
    return QDir(program.canonicalPath() + QStringLiteral("/.."))
        .absoluteFilePath(QStringLiteral(KOVA_MODULE_INSTALL_DIR "/") + name);
}

const MetafileDrawing* openModule() {
    QLibrary module(modulePath()); // stays loaded: QLibrary unloads only when asked to
    const auto entry =
        reinterpret_cast<MetafileDrawingEntry>(module.resolve(kMetafileDrawingEntry));
    if (!entry) {
        // The pictures stay blank, as those of an unreadable file; the reason goes to the log.
        qWarning("Kovaline: no se pudo abrir el módulo de metarchivos: %s",
                 qUtf8Printable(module.errorString()));
        return nullptr;
    }
    return entry();
}

} // namespace

const MetafileDrawing* metafileDrawing() {
    static const MetafileDrawing* const drawing = openModule();
    return drawing;
}

} // namespace kova::platform
