// SPDX-License-Identifier: GPL-2.0-or-later
// Which copies a start may offer: only those of runs that are no longer alive (their process is
// gone, or its id now belongs to another program), never this run's own nor one of a run still
// going; newest first; with a side file that is missing or damaged, still offered.
#include "platform/recovery/recovery_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace kova::platform;

class RecoveryStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    void put(const QString& name, const QByteArray& data) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }
    // The copy of a run named `base`, written at `time`.
    void putCopy(const QString& base, const QDateTime& time, const QString& name = {}) const {
        put(base + QStringLiteral(".KOVA"), "{\\rtf1 texto}");
        put(base + QStringLiteral(".info"), recoveryInfoText({name, time}));
    }
    // A lock file as a process `pid` of this program would leave it.
    void putLock(const QString& base, qint64 pid) const {
        QLockFile model(path(QStringLiteral("model.lock")));
        ASSERT_TRUE(model.tryLock(0));
        QFile file(path(QStringLiteral("model.lock")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        lines[0] = QByteArray::number(pid);
        put(base + QStringLiteral(".lock"), lines.join('\n'));
    }
    // The id of a process that has ended.
    static qint64 endedPid() {
        QProcess ended;
        ended.start(QStringLiteral("true"));
        ended.waitForStarted();
        const qint64 pid = ended.processId();
        ended.waitForFinished();
        return pid;
    }
    QStringList claimedBases(const RecoveryStore& store) const {
        QStringList bases;
        for (const RecoveryCopy& copy : store.claimAbandoned())
            bases.append(QFileInfo(copy.copyPath).completeBaseName());
        return bases;
    }

    QTemporaryDir dir;
    const QDateTime earlier = QDateTime::currentDateTime().addSecs(-3600);
};

TEST_F(RecoveryStoreTest, OffersDeadRunsNewestFirstAndNeverALiveOne) {
    RecoveryStore own(dir.path());
    ASSERT_TRUE(own.open());
    ASSERT_TRUE(own.write("{\\rtf1 propio}", {QString(), earlier}, nullptr));
    RecoveryStore running(dir.path()); // another instance, alive: this very process
    ASSERT_TRUE(running.open());
    ASSERT_TRUE(running.write("{\\rtf1 otro}", {QString(), earlier.addSecs(60)}, nullptr));

    putCopy(QStringLiteral("kovaline-1-1"), earlier.addSecs(5)); // no lock file left at all
    putCopy(QStringLiteral("kovaline-2-2"), earlier.addSecs(30));
    putLock(QStringLiteral("kovaline-2-2"), endedPid()); // its process has ended
    QProcess other;                                      // a live process, another program
    other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(other.waitForStarted());
    putCopy(QStringLiteral("kovaline-3-3"), earlier.addSecs(20));
    putLock(QStringLiteral("kovaline-3-3"), other.processId());

    EXPECT_EQ(claimedBases(own), (QStringList{"kovaline-2-2", "kovaline-3-3", "kovaline-1-1"}));
    other.kill();
    other.waitForFinished();
}

TEST_F(RecoveryStoreTest, ACopyClaimedByOneStartIsNotOfferedToAnother) {
    putCopy(QStringLiteral("kovaline-1-1"), earlier);
    RecoveryStore first(dir.path()), second(dir.path());
    ASSERT_TRUE(first.open() && second.open());
    std::vector<RecoveryCopy> claimed = first.claimAbandoned();
    ASSERT_EQ(claimed.size(), 1u);
    EXPECT_TRUE(second.claimAbandoned().empty());
    RecoveryStore::release(claimed.front()); // kept for a later start
    EXPECT_EQ(second.claimAbandoned().size(), 1u);
}

TEST_F(RecoveryStoreTest, MissingSideFileGivesNoNameAndLeftoversWithoutACopyAreRemoved) {
    put(QStringLiteral("kovaline-1-1.KOVA"), "{\\rtf1 x}");
    put(QStringLiteral("kovaline-2-2.KOVA"), "{\\rtf1 y}");
    put(QStringLiteral("kovaline-2-2.info"), "no es JSON");
    put(QStringLiteral("kovaline-3-3.info"), recoveryInfoText({QString(), earlier})); // no copy
    putLock(QStringLiteral("kovaline-4-4"), endedPid()); // a killed run that never wrote a copy
    RecoveryStore store(dir.path());
    ASSERT_TRUE(store.open());
    const std::vector<RecoveryCopy> copies = store.claimAbandoned();
    ASSERT_EQ(copies.size(), 2u);
    for (const RecoveryCopy& copy : copies) {
        EXPECT_TRUE(copy.info.documentName.isEmpty());
        EXPECT_EQ(copy.info.time, QFileInfo(copy.copyPath).lastModified());
    }
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("kovaline-3-3.info"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("kovaline-4-4.lock"))));
}

TEST_F(RecoveryStoreTest, AdoptedCopyBecomesThisRunsOwnAndAsideCopyIsKeptAsBad) {
    putCopy(QStringLiteral("kovaline-1-1"), earlier, QStringLiteral("/tmp/tarea.KOVA"));
    putCopy(QStringLiteral("kovaline-2-2"), earlier);
    RecoveryStore store(dir.path());
    ASSERT_TRUE(store.open());
    std::vector<RecoveryCopy> copies = store.claimAbandoned();
    ASSERT_EQ(copies.size(), 2u);
    ASSERT_TRUE(store.adopt(copies[0]));
    EXPECT_TRUE(QFile::exists(store.copyPath()));
    EXPECT_FALSE(QFile::exists(copies[0].copyPath));
    const QString bad = RecoveryStore::setAside(copies[1]);
    EXPECT_TRUE(QFile::exists(bad));
    EXPECT_TRUE(bad.endsWith(QStringLiteral(".bad")));
    EXPECT_TRUE(store.claimAbandoned().empty());
}

TEST(RecoveryDirectory, FollowsXdgStateHome) {
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", "/srv/estado");
    EXPECT_EQ(recoveryDirectory(), QStringLiteral("/srv/estado/kovaline"));
    qputenv("XDG_STATE_HOME", "relativo");
    EXPECT_EQ(recoveryDirectory(), QDir::homePath() + QStringLiteral("/.local/state/kovaline"));
    qunsetenv("XDG_STATE_HOME");
    EXPECT_EQ(recoveryDirectory(), QDir::homePath() + QStringLiteral("/.local/state/kovaline"));
    if (!saved.isNull())
        qputenv("XDG_STATE_HOME", saved);
}

} // namespace
