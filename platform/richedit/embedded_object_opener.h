// SPDX-License-Identifier: GPL-2.0-or-later
// The "open" verb of embedded objects: hands a temporary copy to the desktop's program and takes
// its changes back; programs and scripts are opened only after the user agrees. A copy whose
// object leaves the document is no longer watched and is deleted; a program that cannot be
// started, or fails, is reported in Spanish through openFailed().
#pragma once

#include "platform/document/embedded_object.h"

#include <QObject>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <memory>
#include <vector>

class QFileSystemWatcher;
class QTemporaryDir;
class QUrl;

namespace kova::platform {

// Programs and scripts, judged by type, content, extension and (for links) the executable bit.
bool isExecutableObject(const EmbeddedObject& object);
// A file name that is safe to create in a folder of our own: no folders, no control characters.
QString safeObjectFileName(const QString& fileName);

class EmbeddedObjectOpener : public QObject {
    Q_OBJECT
public:
    // Asked before a program or script is opened; true means open it.
    using Confirmation = std::function<bool(const EmbeddedObject&)>;
    // Hands a file to the desktop; false when that failed at once. The default runs the
    // desktop's opener program and reports a later failure of it through openFailed().
    using UrlOpener = std::function<bool(const QUrl&)>;

    explicit EmbeddedObjectOpener(QObject* parent = nullptr);
    ~EmbeddedObjectOpener() override;

    void setConfirmation(Confirmation confirmation) { confirmation_ = std::move(confirmation); }
    void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
    // The program the default opener runs with the file as its one argument ("xdg-open").
    void setDesktopOpener(const QString& program) { desktopOpener_ = program; }
    // A document's link goes to the desktop the same way, so tests see it too.
    bool openUrl(const QUrl& url) { return urlOpener_(url); }

    // The primary verb on the object at position. A link opens the linked file; an embedded
    // object opens as a temporary copy whose later changes come back into the document. False
    // when there is no object, the user refused, or the desktop could not open it (then
    // openFailed() tells the user why).
    bool open(QTextDocument* document, int position);
    // Redraws the link at position whenever its file changes.
    void watchLink(QTextDocument* document, int position);
    // The temporary copy of an open embedded object (empty if none): for tests and diagnostics.
    QString openCopyPath(QTextDocument* document, int position) const;
    // Reads every open copy again and takes changed bytes back (the watcher calls it too).
    void takeBackChanges();

    static bool askInSpanish(const EmbeddedObject& object);
    // Open copies still watched (for tests).
    int openCopyCount() const { return int(copies_.size()); }

signals:
    // A Spanish message for the user: the object could not be opened.
    void openFailed(const QString& message);

private:
    // A cursor selecting the object follows it through edits; it collapses once the object is
    // deleted, and the document pointer clears once the document is gone.
    struct OpenCopy {
        QPointer<QTextDocument> document;
        QTextCursor object;
        QString path;
        QByteArray lastBytes;
    };
    OpenCopy* findCopy(QTextDocument* document, int position);
    const OpenCopy* findCopy(QTextDocument* document, int position) const;
    void takeBack(OpenCopy& copy);
    // Drops the copies whose object has left its document: unwatched and deleted.
    void discardDeletedCopies();
    void linkedFileChanged(const QString& path);
    bool openWithDesktop(const QUrl& url, const QString& name);
    bool startDesktopOpener(const QUrl& url, const QString& name);

    Confirmation confirmation_;
    UrlOpener urlOpener_;
    std::unique_ptr<QTemporaryDir> folder_;
    QFileSystemWatcher* watcher_ = nullptr;
    std::vector<OpenCopy> copies_;
    struct WatchedLink {
        QPointer<QTextDocument> document;
        QTextCursor object;
        QString path;
    };
    std::vector<WatchedLink> links_;
    QString desktopOpener_ = QStringLiteral("xdg-open");
    int foldersMade_ = 0;
};

} // namespace kova::platform
