// SPDX-License-Identifier: GPL-2.0-or-later
// The keeper of the recovery copy, driven by a timer the test fires: a copy only once the
// interval has passed after a change, none without a change, removal that a write still in
// flight cannot undo, and one failure report for a directory that cannot be written.
#include "platform/recovery/recovery_keeper.h"
#include "platform/rtf/rtf_codec.h"

#include "support/fake_recovery_timer.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using namespace kova::platform;

using FakeTimer = kova::testing::FakeRecoveryTimer;

class RecoveryKeeperTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(store.open());
        auto fake = std::make_unique<FakeTimer>();
        timer = fake.get();
        keeper = std::make_unique<RecoveryKeeper>(
            store, [this] { return &document; }, std::move(fake));
    }
    void type(const QString& text) {
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
        keeper->documentChanged();
    }
    // Fires the timer and waits for the copy's write (or failure) to be reported.
    void fireAndWait() {
        QSignalSpy written(keeper.get(), &RecoveryKeeper::copyWritten);
        QSignalSpy failed(keeper.get(), &RecoveryKeeper::writeFailed);
        timer->fire();
        ASSERT_TRUE(QTest::qWaitFor([&] { return written.count() + failed.count() > 0; }, 10000));
        keeper->waitForIdle();
    }
    QString copyText() const {
        QFile file(store.copyPath());
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("<sin copia>");
        QTextDocument copy;
        EXPECT_TRUE(readRtf(file.readAll(), copy));
        return copy.toPlainText();
    }

    QTemporaryDir dir;
    RecoveryStore store{dir.path()};
    QTextDocument document;
    FakeTimer* timer = nullptr;
    std::unique_ptr<RecoveryKeeper> keeper;
};

TEST_F(RecoveryKeeperTest, CopyIsWrittenOnlyWhenTheIntervalAfterAChangeHasPassed) {
    EXPECT_FALSE(timer->isActive());
    type(QStringLiteral("Det A = 18"));
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(QFile::exists(store.copyPath()));
    type(QStringLiteral(" y más")); // a change within the interval does not put the copy off
    fireAndWait();
    EXPECT_EQ(copyText(), QStringLiteral("Det A = 18 y más"));
    EXPECT_FALSE(timer->isActive());
    timer->fire(); // nothing changed since: nothing written
    keeper->waitForIdle();
    EXPECT_EQ(copyText(), QStringLiteral("Det A = 18 y más"));
}

TEST_F(RecoveryKeeperTest, DiscardRemovesTheCopyEvenWithAWriteInFlight) {
    type(QStringLiteral("primera"));
    fireAndWait();
    ASSERT_TRUE(QFile::exists(store.copyPath()));
    type(QStringLiteral(" segunda"));
    timer->fire();
    // The snapshot is read on the event loop; discarding right after it was taken leaves its
    // write queued before the removal.
    QSignalSpy taken(keeper.get(), &RecoveryKeeper::snapshotTaken);
    ASSERT_TRUE(QTest::qWaitFor([&] { return taken.count() > 0; }, 10000));
    keeper->discardCopy();
    keeper->waitForIdle();
    EXPECT_FALSE(QFile::exists(store.copyPath()));
    EXPECT_FALSE(QFile::exists(store.infoPath()));
    EXPECT_FALSE(timer->isActive());
}

TEST_F(RecoveryKeeperTest, SideFileNamesTheDocumentAndTheTime) {
    keeper->setDocumentName(QStringLiteral("/home/ana/tarea.KOVA"));
    const QDateTime before = QDateTime::currentDateTime();
    type(QStringLiteral("x"));
    fireAndWait();
    QFile file(store.infoPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    RecoveryInfo info;
    ASSERT_TRUE(readRecoveryInfo(file.readAll(), info));
    EXPECT_EQ(info.documentName, QStringLiteral("/home/ana/tarea.KOVA"));
    EXPECT_GE(info.time, before.addMSecs(-1));
    EXPECT_LE(info.time, QDateTime::currentDateTime());
}

TEST(RecoveryKeeperUnwritable, ReportsOnceAndWritesNothing) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("estado")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the directory should be
    blocker.close();
    RecoveryStore store(dir.filePath(QStringLiteral("estado/kovaline")));
    auto fake = std::make_unique<FakeTimer>();
    FakeTimer* timer = fake.get();
    QTextDocument document;
    RecoveryKeeper keeper(
        store, [&] { return &document; }, std::move(fake));
    QSignalSpy failed(&keeper, &RecoveryKeeper::writeFailed);
    for (int attempt = 0; attempt < 3; ++attempt) {
        QTextCursor(&document).insertText(QStringLiteral("a"));
        keeper.documentChanged();
        timer->fire();
    }
    EXPECT_EQ(failed.count(), 1);
    EXPECT_TRUE(
        failed.value(0).value(0).toString().contains(QStringLiteral("copia de recuperación")));
    EXPECT_TRUE(timer->isActive()); // tried again later: the directory may become writable
}

} // namespace
