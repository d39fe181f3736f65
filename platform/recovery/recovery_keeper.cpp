// SPDX-License-Identifier: GPL-2.0-or-later
// The recovery copy kept while the document holds unsaved text.
#include "platform/recovery/recovery_keeper.h"

#include "platform/recovery/document_snapshot.h"
#include "platform/recovery/snapshot_taker.h"
#include "platform/rtf/rtf_codec.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QSemaphore>
#include <QTextDocument>
#include <QThread>

#include <sys/resource.h>
#include <unistd.h>

namespace kova::platform {

namespace {

QString failureMessage(const QString& directory) {
    return QStringLiteral("No se pudo guardar la copia de recuperación en %1.")
        .arg(QDir::toNativeSeparators(directory));
}

} // namespace

RecoveryKeeper::RecoveryKeeper(RecoveryStore& store, std::function<QTextDocument*()> document,
                               std::unique_ptr<RecoveryTimer> timer, QObject* parent)
    : QObject(parent), store_(store), document_(std::move(document)), timer_(std::move(timer)),
      // A slice well under the 16 ms a keystroke may wait, leaving room for the key itself.
      snapshots_(new SnapshotTaker(std::chrono::milliseconds(4), this)) {
    thread_ = new QThread(this);
    thread_->setObjectName(QStringLiteral("RecoveryKeeper"));
    worker_ = new QObject;
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
    // Rebuilding and writing 2 MB takes a few hundred ms of processor time; on a busy machine it
    // should not take a processor from the typing. (Qt's thread priorities do nothing for normal
    // Linux threads; a nice value does, and SCHED_IDLE could starve the copy altogether.)
    QMetaObject::invokeMethod(worker_, [] { setpriority(PRIO_PROCESS, gettid(), 10); });
}

RecoveryKeeper::~RecoveryKeeper() {
    timer_->stop();
    snapshots_->cancel();
    drain(); // quitting the thread's loop would drop the work still queued
    thread_->quit();
    thread_->wait();
}

void RecoveryKeeper::post(std::function<void()> work) {
    ++inFlight_;
    QMetaObject::invokeMethod(worker_, [this, work = std::move(work)] {
        work();
        --inFlight_;
    });
}

void RecoveryKeeper::documentChanged() {
    changed_ = true;
    timer_->start([this] { writeDue(); });
}

void RecoveryKeeper::setDocumentName(const QString& fileName) {
    documentName_ = fileName;
}

void RecoveryKeeper::discardCopy() {
    changed_ = false;
    discardedAfter_ = serial_;
    timer_->stop();
    snapshots_->cancel();
    if (store_.isOpen())
        post([this] { store_.remove(); });
}

void RecoveryKeeper::finish() {
    discardCopy();
    waitForIdle();
}

void RecoveryKeeper::writeDue() {
    QTextDocument* document = document_();
    if (!changed_ || !document || snapshots_->isRunning())
        return;
    if (!store_.open()) {
        reportFailure();
        timer_->start([this] { writeDue(); }); // the directory may become writable
        return;
    }
    // One write at a time: a write slower than the interval is not queued behind another.
    if (inFlight_ > 0) {
        timer_->start([this] { writeDue(); });
        return;
    }
    changed_ = false;
    snapshots_->start(document, [this](std::shared_ptr<DocumentSnapshot> snapshot) {
        write(std::move(snapshot));
    });
}

void RecoveryKeeper::write(std::shared_ptr<const DocumentSnapshot> snapshot) {
    const quint64 serial = ++serial_;
    const RecoveryInfo info{documentName_, QDateTime::currentDateTime()};
    emit snapshotTaken(serial);
    post([this, snapshot = std::move(snapshot), info, serial] {
        const QByteArray rtf = writeRtf(*rebuildDocument(*snapshot));
        const bool written = store_.write(rtf, info, nullptr);
        QMetaObject::invokeMethod(this, [this, serial, written] { reportResult(serial, written); });
    });
}

void RecoveryKeeper::reportResult(quint64 serial, bool written) {
    if (written) {
        failureReported_ = false;
        emit copyWritten(serial);
        return;
    }
    // The copy on disk is older than this snapshot: try again, unless the copy is no longer
    // wanted since (a save or clear after the snapshot).
    if (serial > discardedAfter_) {
        changed_ = true;
        timer_->start([this] { writeDue(); });
    }
    reportFailure();
}

void RecoveryKeeper::reportFailure() {
    if (failureReported_)
        return;
    failureReported_ = true;
    emit writeFailed(failureMessage(store_.directory()));
}

void RecoveryKeeper::waitForIdle() {
    drain();
    // The results the writes posted back to this thread.
    QCoreApplication::sendPostedEvents(this);
}

void RecoveryKeeper::drain() {
    QSemaphore done;
    QMetaObject::invokeMethod(worker_, [&done] { done.release(); });
    done.acquire();
}

} // namespace kova::platform
