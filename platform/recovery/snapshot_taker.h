// SPDX-License-Identifier: GPL-2.0-or-later
// SnapshotTaker: reads a document into a DocumentSnapshot a few milliseconds at a time between
// the event loop's other events, so that a keystroke never waits for a whole large document. A
// change made between slices to a part already read makes that part be read again, so the
// snapshot is the document as it is when the last slice ends.
#pragma once

#include "platform/recovery/document_snapshot.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>

class QTextDocument;

namespace kova::platform {

class SnapshotTaker : public QObject {
    Q_OBJECT
public:
    using Done = std::function<void(std::shared_ptr<DocumentSnapshot>)>;
    explicit SnapshotTaker(std::chrono::microseconds slice, QObject* parent = nullptr);

    // Drops a snapshot in progress and starts one of `document`; `done` runs on the event loop.
    void start(QTextDocument* document, Done done);
    void cancel();
    bool isRunning() const { return running_; }

private:
    void readSlice();
    void documentChanged(int position);

    std::chrono::microseconds slice_;
    QPointer<QTextDocument> document_;
    QMetaObject::Connection changes_;
    std::shared_ptr<DocumentSnapshot> snapshot_;
    Done done_;
    int next_ = 0; // where the next block to read starts
    bool running_ = false;
};

} // namespace kova::platform
