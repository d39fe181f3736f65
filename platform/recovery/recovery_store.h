// SPDX-License-Identifier: GPL-2.0-or-later
// The recovery copies on disk: for each running instance an RTF copy of its unsaved document and
// a small side file (document name, time), named with the process id, and a lock file that tells
// a run still alive from one that ended without removing its copy.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

class QLockFile;

namespace kova::platform {

// $XDG_STATE_HOME/kovaline, or ~/.local/state/kovaline when the variable is unset or relative.
QString recoveryDirectory();

// What the side file says about a copy.
struct RecoveryInfo {
    QString documentName; // the file last saved or loaded in that run; empty: none
    QDateTime time;       // when the document was as the copy holds it
};

// A copy left by a run that is no longer alive, claimed (its lock held) by this instance so that
// another start does not handle it at the same time.
struct RecoveryCopy {
    QString copyPath;
    QString infoPath;
    RecoveryInfo info; // a missing or unreadable side file: no name, the copy's own file time
    std::shared_ptr<QLockFile> lock;
};

class RecoveryStore {
public:
    // This instance's names: "kovaline-<pid>-<start time>" in `directory`; the start time keeps
    // a later run given the same process id from taking an old run's files for its own.
    explicit RecoveryStore(QString directory);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // Makes the directory and takes this instance's lock; false (nothing written) when the
    // directory cannot be made or written.
    bool open();
    bool isOpen() const { return ownLock_ != nullptr; }
    const QString& directory() const { return directory_; }
    QString copyPath() const;
    QString infoPath() const;

    // Writes the copy, then its side file, each to a temporary file renamed over the old one,
    // so a failure (a full disk) leaves the previous copy whole. Safe to call from one other
    // thread while the GUI thread only reads the names. False with `error` set on failure.
    bool write(const QByteArray& rtf, const RecoveryInfo& info, QString* error) const;
    // This instance's copy and side file, when there are any.
    void remove() const;

    // The copies of runs no longer alive (their lock is free or stale: the process is gone, or
    // its id now belongs to another program), newest first, each claimed until handed back.
    std::vector<RecoveryCopy> claimAbandoned() const;
    // The claimed copy's files become this instance's own copy (a rename, so no moment passes
    // without a copy on disk).
    bool adopt(RecoveryCopy& copy) const;
    // Removes the claimed copy's files.
    static void discard(RecoveryCopy& copy);
    // Moves the copy aside as "<name>.bad" (the side file likewise); returns the new path.
    static QString setAside(RecoveryCopy& copy);
    // Leaves the files for a later start.
    static void release(RecoveryCopy& copy);

private:
    QString directory_;
    QString baseName_;
    std::unique_ptr<QLockFile> ownLock_;
};

// The side file's text and back; a side file that cannot be read gives nullopt-like empty info.
QByteArray recoveryInfoText(const RecoveryInfo& info);
bool readRecoveryInfo(const QByteArray& text, RecoveryInfo& info);

} // namespace kova::platform
