// SPDX-License-Identifier: GPL-2.0-or-later
// RecoveryKeeper: while the document holds unsaved text, keeps this run's recovery copy at most
// one interval (30 s in the program) behind the last change:
//   change → timer → snapshot in slices on the GUI thread → RTF, atomic write on its own thread
// Saving, clearing and a normal end remove the copy; the removal and the writes go through the
// same thread in order, so a write still in flight cannot bring a removed copy back.
#pragma once

#include "platform/recovery/recovery_store.h"
#include "platform/recovery/recovery_timer.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QTextDocument;
class QThread;

namespace kova::platform {

struct DocumentSnapshot;
class SnapshotTaker;

class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // `document` gives the document shown now (a load replaces it). The store must be open and
    // outlive the keeper.
    RecoveryKeeper(RecoveryStore& store, std::function<QTextDocument*()> document,
                   std::unique_ptr<RecoveryTimer> timer, QObject* parent = nullptr);
    ~RecoveryKeeper() override; // waits for the work queued; leaves the copy

    // The document changed while holding unsaved text: a copy becomes due.
    void documentChanged();
    // The file last saved or loaded, named in the side file.
    void setDocumentName(const QString& fileName);
    // Saved, cleared, or the run ends normally: no copy is needed any more.
    void discardCopy();
    // Like discardCopy, and returns only once the copy is gone (the program ends next).
    void finish();

    // The timer's work: take a snapshot, then write it on the keeper's thread. Nothing when
    // nothing changed.
    void writeDue();
    // Returns once every write and removal asked for so far is done (tests, the end of a run).
    void waitForIdle();

signals:
    // A snapshot numbered `serial` was taken; emitted on the GUI thread before the write starts.
    void snapshotTaken(quint64 serial);
    // The copy of snapshot `serial` is on disk.
    void copyWritten(quint64 serial);
    // A copy could not be written; emitted once, then again only after a write has succeeded.
    void writeFailed(const QString& message);

private:
    void post(std::function<void()> work);
    void drain(); // returns once the work queued so far is done
    void write(std::shared_ptr<const DocumentSnapshot> snapshot);
    void reportResult(quint64 serial, bool written);
    void reportFailure();

    RecoveryStore& store_;
    std::function<QTextDocument*()> document_;
    std::unique_ptr<RecoveryTimer> timer_;
    SnapshotTaker* snapshots_;
    QThread* thread_ = nullptr;
    QObject* worker_ = nullptr; // lives on thread_; posted work runs there in order
    QString documentName_;
    bool changed_ = false;         // changes since the last snapshot
    bool failureReported_ = false; // writeFailed sent and no write succeeded since
    quint64 serial_ = 0;           // snapshots taken
    quint64 discardedAfter_ = 0;   // the last snapshot taken before the copy was last removed
    std::atomic<int> inFlight_{0}; // posted work not yet done
};

} // namespace kova::platform
