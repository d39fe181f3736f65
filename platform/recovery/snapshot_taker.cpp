// SPDX-License-Identifier: GPL-2.0-or-later
// The document read in slices between events.
#include "platform/recovery/snapshot_taker.h"

#include <QElapsedTimer>
#include <QTextDocument>
#include <QTimer>

namespace kova::platform {

// Copies a document in time-limited slices, each run from a zero-delay timer so that the event
// loop handles input in between. readSlice() moves next_ forward until no block is left, while an
// edit before next_ moves it back.
SnapshotTaker::SnapshotTaker(std::chrono::microseconds slice, QObject* parent)
    : QObject(parent), slice_(slice) {}

void SnapshotTaker::start(QTextDocument* document, Done done) {
    cancel();
    document_ = document;
    done_ = std::move(done);
    snapshot_ = std::make_shared<DocumentSnapshot>();
    next_ = 0;
    running_ = true;
    changes_ = connect(document, &QTextDocument::contentsChange, this,
                       [this](int position, int, int) { documentChanged(position); });
    QTimer::singleShot(0, this, &SnapshotTaker::readSlice);
}

void SnapshotTaker::cancel() {
    disconnect(changes_);
    running_ = false;
    snapshot_.reset();
    done_ = nullptr;
}

void SnapshotTaker::documentChanged(int position) {
    // Text from next_ on is still unread, so edits there need nothing. With next_ at 500, an edit
    // at 120 drops blocks already read; one at 800 does not.
    if (position < next_)
        next_ = forgetFrom(*snapshot_, position);
}

void SnapshotTaker::readSlice() {
    if (!running_)
        return;
    if (!document_) { // replaced and deleted meanwhile: nothing to copy any more
        cancel();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    const auto budget = std::chrono::duration_cast<std::chrono::nanoseconds>(slice_).count();
    const QTextBlock rest = readBlocks(*snapshot_, document_->findBlock(next_),
                                       [&] { return clock.nsecsElapsed() < budget; });
    if (rest.isValid()) {
        next_ = rest.position();
        QTimer::singleShot(0, this, &SnapshotTaker::readSlice);
        return;
    }
    finishSnapshot(*snapshot_, *document_);
    // Both are moved out before cancel() clears them. It runs ahead of the callback, which thus
    // finds isRunning() false and can start another snapshot.
    auto snapshot = std::move(snapshot_);
    Done done = std::move(done_);
    cancel();
    done(std::move(snapshot));
}

} // namespace kova::platform
