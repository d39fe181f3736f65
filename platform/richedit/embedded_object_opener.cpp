// SPDX-License-Identifier: GPL-2.0-or-later
// The "open" verb of embedded objects and the checks that guard it.
#include "platform/richedit/embedded_object_opener.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QUrl>

#include <algorithm>

namespace kova::platform {

namespace {

// Opens an embedded object or linked file in the desktop's program and, for an embedded object,
// brings saved changes back into the document. open() finds the object, asks first when
// isExecutableObject() judges it a program, then hands over the linked path or a copy written to a
// private folder and recorded in copies_. The file watcher drives takeBackChanges() and
// linkedFileChanged(), while document changes queue discardDeletedCopies(). The cursors held in
// copies_ and links_ keep each entry attached to its object as the text around it moves.
const QStringList& executableTypes() {
    static const QStringList types = {
        QStringLiteral("application/x-executable"),
        QStringLiteral("application/x-pie-executable"),
        QStringLiteral("application/x-sharedlib"),
        QStringLiteral("application/x-shellscript"),
        QStringLiteral("application/x-ms-dos-executable"),
        QStringLiteral("application/x-msdownload"),
        QStringLiteral("application/x-msi"),
        QStringLiteral("application/x-desktop"),
        QStringLiteral("application/x-java-archive"),
        QStringLiteral("application/x-perl"),
        QStringLiteral("application/x-ruby"),
        QStringLiteral("application/javascript"),
        QStringLiteral("text/javascript"),
        QStringLiteral("text/x-python"),
        QStringLiteral("text/x-python3"),
        QStringLiteral("application/x-ms-shortcut"),
        QStringLiteral("application/x-bat"),
        QStringLiteral("application/x-appimage"),
    };
    return types;
}

// Entries carry no dot because QFileInfo::suffix() returns only what follows the last one:
// "setup.tar.SH" gives "SH", which the case-insensitive search matches to "sh".
const QStringList& executableSuffixes() {
    static const QStringList suffixes = {
        QStringLiteral("exe"), QStringLiteral("com"),     QStringLiteral("bat"),
        QStringLiteral("cmd"), QStringLiteral("scr"),     QStringLiteral("pif"),
        QStringLiteral("msi"), QStringLiteral("vbs"),     QStringLiteral("vbe"),
        QStringLiteral("js"),  QStringLiteral("jse"),     QStringLiteral("wsf"),
        QStringLiteral("ps1"), QStringLiteral("lnk"),     QStringLiteral("jar"),
        QStringLiteral("sh"),  QStringLiteral("bash"),    QStringLiteral("zsh"),
        QStringLiteral("csh"), QStringLiteral("ksh"),     QStringLiteral("py"),
        QStringLiteral("pl"),  QStringLiteral("rb"),      QStringLiteral("run"),
        QStringLiteral("bin"), QStringLiteral("desktop"), QStringLiteral("appimage"),
    };
    return suffixes;
}

// Starting the opener program takes a fork and an exec; a missing one fails within this.
constexpr int kOpenerStartTimeout = 5000; // ms

QString shownName(const EmbeddedObject& object) {
    return object.fileName.isEmpty() ? object.typeName : object.fileName;
}

// The ELF marker is written as two literals because a hex escape swallows every hex digit after
// it: in one literal the E would become part of the escape. A head shorter than a marker simply
// does not match.
bool looksLikeProgram(const QByteArray& head) {
    return head.startsWith("#!") ||
           head.startsWith("\x7f"
                           "ELF") ||
           head.startsWith("MZ");
}

} // namespace

// Any single test is enough for a yes: suffix, executable bit of a link, leading bytes, then MIME
// type. The suffix goes first because it needs no file access.
bool isExecutableObject(const EmbeddedObject& object) {
    // For a link the path decides, since that is the file open() will hand over, even if the
    // stored file name differs.
    const QString name = object.linkPath.isEmpty() ? object.fileName : object.linkPath;
    if (executableSuffixes().contains(QFileInfo(name).suffix(), Qt::CaseInsensitive))
        return true;
    // These stored bytes remain the sample for a link whose file cannot be read; otherwise the
    // linked file's own first 4096 bytes replace them.
    QByteArray head = object.bytes.left(4096);
    if (!object.linkPath.isEmpty()) {
        const QFileInfo info(object.linkPath);
        // Folders are left out because on Unix their executable bit means permission to enter, not
        // to run.
        if (info.isExecutable() && !info.isDir())
            return true;
        QFile file(object.linkPath);
        if (file.open(QIODevice::ReadOnly))
            head = file.read(4096);
    }
    if (looksLikeProgram(head))
        return true;
    // Name and content are weighed together, and inherits() also accepts types derived from a
    // listed one, so the list need not name every descendant.
    const QMimeType type = QMimeDatabase().mimeTypeForFileNameAndData(name, head);
    for (const QString& executable : executableTypes())
        if (type.inherits(executable))
            return true;
    return false;
}

// Keeps the last path component and makes it usable as a file name. "C:\docs\..plan.txt" becomes
// "..plan.txt" and then "plan.txt"; "a:b.txt" becomes "a_b.txt"; ".." or a name ending in a slash
// leaves nothing and yields "objeto".
QString safeObjectFileName(const QString& fileName) {
    QString name = fileName;
    // Must come before section(), which splits on the forward slash only; a Windows path would
    // otherwise count as one component.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    QString safe;
    for (const QChar c : name)
        safe += (c.unicode() < 0x20 || c == QChar(0x7f) || c == QLatin1Char(':')) ? QChar(u'_') : c;
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    safe = safe.left(120);
    return safe.isEmpty() ? QStringLiteral("objeto") : safe;
}

EmbeddedObjectOpener::EmbeddedObjectOpener(QObject* parent)
    : QObject(parent), confirmation_(&EmbeddedObjectOpener::askInSpanish),
      watcher_(new QFileSystemWatcher(this)) {
    // desktopOpener_ is read when the lambda runs, so setDesktopOpener() still takes effect after
    // construction. The name in later failure messages is the URL's file name, which for a copy is
    // the cleaned one.
    urlOpener_ = [this](const QUrl& url) { return startDesktopOpener(url, url.fileName()); };
    // The changed path is dropped here because takeBackChanges() rereads all copies. The same
    // signal also reaches linkedFileChanged() below, which does need the path to pick out its
    // links.
    connect(watcher_, &QFileSystemWatcher::fileChanged, this,
            &EmbeddedObjectOpener::takeBackChanges);
    // Editors that save by writing a new file and renaming it show up as a folder change.
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this,
            &EmbeddedObjectOpener::takeBackChanges);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this,
            &EmbeddedObjectOpener::linkedFileChanged);
}

EmbeddedObjectOpener::~EmbeddedObjectOpener() {
    // Deleting a QProcess kills its program: the user's editor must outlive this program, so a
    // running opener is let go instead of deleted.
    for (QProcess* process : findChildren<QProcess*>()) {
        if (process->state() == QProcess::NotRunning)
            continue;
        // The finished handler must not call into an object being destroyed, and without a parent
        // the process escapes the deletion of children that QObject's destructor performs.
        process->disconnect(this);
        process->setParent(nullptr);
    }
}

// True means only that the program started. A failure to start is answered by the fallback's
// result, while a crash or nonzero exit arrives later through openFailed().
bool EmbeddedObjectOpener::startDesktopOpener(const QUrl& url, const QString& name) {
    // Run directly, not through QDesktopServices, to learn how the opener ends; the path is one
    // argument and no shell sees it.
    auto* process = new QProcess(this);
    process->setProgram(desktopOpener_);
    process->setArguments({url.toLocalFile()});
    // With pipes instead of null devices, an opener left running after this program exits would be
    // writing to a closed pipe.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this,
            [this, process, name](int exitCode, QProcess::ExitStatus status) {
                // Deferred because the process is still emitting its own signal here.
                process->deleteLater();
                // Checked before the exit code, which has meaning only after a normal exit.
                if (status == QProcess::CrashExit)
                    emit openFailed(QStringLiteral("El programa que abría «%1» se cerró de "
                                                   "forma inesperada.")
                                        .arg(name));
                else if (exitCode != 0)
                    emit openFailed(QStringLiteral("No se pudo abrir «%1»: el escritorio no "
                                                   "tiene un programa para este tipo de "
                                                   "archivo, o el programa terminó con un "
                                                   "error.")
                                        .arg(name));
            });
    process->start();
    // Blocks the caller for up to 5000 ms. A process that failed to start emits no finished
    // signal, so the handler above would not delete it; that is done here.
    if (process->waitForStarted(kOpenerStartTimeout))
        return true;
    delete process;
    // Without the opener program Qt's desktop services may still find a program for the file.
    return QDesktopServices::openUrl(url);
}

// Reports only failures known at once. urlOpener_ must hold a callable, as calling an empty
// std::function throws; an empty confirmation_, by contrast, counts as a refusal in open().
bool EmbeddedObjectOpener::openWithDesktop(const QUrl& url, const QString& name) {
    if (urlOpener_(url))
        return true;
    emit openFailed(QStringLiteral("No se pudo abrir «%1»: no hay ningún programa del escritorio "
                                   "que lo abra.")
                        .arg(name));
    return false;
}

bool EmbeddedObjectOpener::askInSpanish(const EmbeddedObject& object) {
    const QString name = object.fileName.isEmpty() ? object.typeName : object.fileName;
    // The last button argument makes No the default, so pressing Enter refuses, and any result
    // other than Yes does too.
    return QMessageBox::question(
               nullptr, QStringLiteral("Kovaline"),
               QStringLiteral("El objeto «%1» es un programa o una secuencia de órdenes y "
                              "podría dañar su equipo.\n¿Desea abrirlo de todas formas?")
                   .arg(name),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool EmbeddedObjectOpener::open(QTextDocument* document, int position) {
    const auto object = embeddedObjectAt(*document, position);
    if (!object)
        return false;
    // Asked on each open, also when a copy already exists, and before anything is written to disk
    // or watched.
    if (isExecutableObject(*object) && !(confirmation_ && confirmation_(*object)))
        return false;
    if (!object->linkPath.isEmpty()) {
        // Watching starts before the program does, so its first save is already noticed.
        watchLink(document, position);
        return openWithDesktop(QUrl::fromLocalFile(object->linkPath), shownName(*object));
    }

    // An object opened before gets its existing file again instead of a fresh one, so what the
    // program has written there is not overwritten.
    OpenCopy* copy = findCopy(document, position);
    if (!copy) {
        const QString failure =
            QStringLiteral("No se pudo preparar una copia de «%1» para abrirla.")
                .arg(shownName(*object));
        if (!folder_) {
            // Created on first need and shared by all copies. QTemporaryDir deletes its contents
            // when destroyed, so no copy outlives this object. After a failure the pointer is
            // reset so that the next open tries again.
            folder_ = std::make_unique<QTemporaryDir>();
            if (!folder_->isValid()) {
                folder_.reset();
                emit openFailed(failure);
                return false;
            }
        }
        // A folder of its own per object: two objects may carry the same file name.
        const QString folder = folder_->filePath(QString::number(++foldersMade_));
        // The counter only grows, so folders are named 1, 2, 3 and a number is not reused after
        // its folder has been deleted.
        if (!QDir().mkdir(folder)) {
            emit openFailed(failure);
            return false;
        }
        // lastBytes starts as the bytes about to be written, so rereading the untouched copy does
        // not count as a change.
        OpenCopy made{document, QTextCursor(document),
                      QDir(folder).filePath(safeObjectFileName(object->fileName)), object->bytes};
        made.object.setPosition(position);
        made.object.setPosition(position + 1, QTextCursor::KeepAnchor);
        QFile file(made.path);
        // Owner read and write only, never executable, whatever the object is.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            file.write(object->bytes) != object->bytes.size()) {
            emit openFailed(failure);
            return false;
        }
        // Closing flushes the buffered bytes before watching begins, so this write is not reported
        // as an edit.
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The file is watched for writes in place, its folder for saves that replace the file by
        // renaming.
        watcher_->addPath(made.path);
        watcher_->addPath(folder);
        // Growing the vector may move its elements, so a pointer from findCopy() holds only until
        // copies_ next changes.
        copies_.push_back(made);
        copy = &copies_.back();
        // Queued: a change taken back edits the document while the copies are being walked.
        connect(document, &QTextDocument::contentsChanged, this,
                &EmbeddedObjectOpener::discardDeletedCopies,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        connect(document, &QObject::destroyed, this, &EmbeddedObjectOpener::discardDeletedCopies,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    }
    return openWithDesktop(QUrl::fromLocalFile(copy->path), shownName(*object));
}

// An entry ends when its document is gone or its cursor has collapsed. If the deletion is undone
// later, the object has no copy any more and the next open() makes a new one.
void EmbeddedObjectOpener::discardDeletedCopies() {
    for (auto copy = copies_.begin(); copy != copies_.end();) {
        if (copy->document && copy->object.hasSelection()) {
            ++copy;
            continue;
        }
        // The folder is ours alone; whatever the program left there goes with the copy.
        const QString folder = QFileInfo(copy->path).absolutePath();
        // Unwatched before removal, so deleting the files does not signal back into
        // takeBackChanges().
        watcher_->removePath(copy->path);
        watcher_->removePath(folder);
        QDir(folder).removeRecursively();
        copy = copies_.erase(copy);
    }
    for (auto link = links_.begin(); link != links_.end();) {
        if (link->document && link->object.hasSelection()) {
            ++link;
            continue;
        }
        const QString path = link->path;
        link = links_.erase(link);
        // Several objects may link to one file and share its watch. With two links to the same
        // picture, dropping the first keeps the watch and dropping the second ends it.
        if (std::none_of(links_.begin(), links_.end(),
                         [&](const WatchedLink& other) { return other.path == path; }))
            watcher_->removePath(path);
    }
}

void EmbeddedObjectOpener::watchLink(QTextDocument* document, int position) {
    const auto object = embeddedObjectAt(*document, position);
    // A missing file has nothing to watch; the object shows its icon until it is there again.
    if (!object || object->linkPath.isEmpty() || !QFileInfo::exists(object->linkPath))
        return;
    // Repeated calls for the same object add nothing. The comparison uses the cursor's current
    // position, so a link registered at 10 and pushed to 14 by typing is recognised at 14.
    for (const WatchedLink& link : links_)
        if (link.document == document && link.object.hasSelection() &&
            link.object.selectionStart() == position)
            return;
    WatchedLink link{document, QTextCursor(document), object->linkPath};
    link.object.setPosition(position);
    link.object.setPosition(position + 1, QTextCursor::KeepAnchor);
    links_.push_back(link);
    watcher_->addPath(object->linkPath);
    connect(document, &QTextDocument::contentsChanged, this,
            &EmbeddedObjectOpener::discardDeletedCopies,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void EmbeddedObjectOpener::linkedFileChanged(const QString& path) {
    for (WatchedLink& link : links_) {
        if (link.path != path || !link.document || !link.object.hasSelection())
            continue;
        // A program that saves by renaming replaces the watched file: watch the new one.
        if (!watcher_->files().contains(path) && QFileInfo::exists(path))
            watcher_->addPath(path);
        // Asks the layout to redo the one character the object occupies; neither the text nor the
        // undo history changes.
        link.document->markContentsDirty(link.object.selectionStart(), 1);
    }
}

const EmbeddedObjectOpener::OpenCopy* EmbeddedObjectOpener::findCopy(QTextDocument* document,
                                                                     int position) const {
    // hasSelection() matters because a collapsed cursor still reports a start, which could
    // coincide with another object now at that position.
    for (const OpenCopy& copy : copies_)
        if (copy.document == document && copy.object.hasSelection() &&
            copy.object.selectionStart() == position)
            return &copy;
    return nullptr;
}

EmbeddedObjectOpener::OpenCopy* EmbeddedObjectOpener::findCopy(QTextDocument* document,
                                                               int position) {
    // Casting const away is sound because this overload is called on a non-const opener, whose
    // copies_ is itself modifiable.
    return const_cast<OpenCopy*>(std::as_const(*this).findCopy(document, position));
}

QString EmbeddedObjectOpener::openCopyPath(QTextDocument* document, int position) const {
    const OpenCopy* copy = findCopy(document, position);
    return copy ? copy->path : QString();
}

// One copy that cannot be read does not keep the others from being taken back.
void EmbeddedObjectOpener::takeBackChanges() {
    for (OpenCopy& copy : copies_)
        takeBack(copy);
}

void EmbeddedObjectOpener::takeBack(OpenCopy& copy) {
    // A rename-saving editor removes the watched file: watch the new one.
    if (!watcher_->files().contains(copy.path) && QFileInfo::exists(copy.path))
        watcher_->addPath(copy.path);
    // Gone from the document (deleted, cleared, another file loaded): closed without saving.
    if (!copy.document || !copy.object.hasSelection())
        return;
    QFile file(copy.path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // One save can raise both a file and a folder signal; comparing with lastBytes turns them into
    // a single edit of the document.
    const QByteArray bytes = file.readAll();
    // An editor truncates before it writes: an empty file is a save in progress.
    if (bytes.isEmpty() || bytes == copy.lastBytes)
        return;
    const int position = copy.object.selectionStart();
    // Read anew from the document so that only the bytes are replaced and its other properties
    // stay as they are now, not as they were when the copy was made.
    auto object = embeddedObjectAt(*copy.document, position);
    if (!object)
        return;
    object->bytes = bytes;
    replaceEmbeddedObject(*copy.document, position, *object);
    // Updated only after the replacement, so an early return above leaves the change to be picked
    // up by a later signal.
    copy.lastBytes = bytes;
}

} // namespace kova::platform
