// SPDX-License-Identifier: GPL-2.0-or-later
// The recovery copy seen from outside: the program (its start-up, with an autopilot typing and
// appending reports) is killed with SIGKILL at random moments and started again, and what it
// recovers must be the document exactly as one of its copies held it, never less than the
// last copy on disk; a normal end leaves no copy; a second instance is not offered the copy of
// one still running.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>

#include "platform/recovery/recovery_store.h"

namespace {

using namespace std::chrono_literals;

// What one run of the harness said on its standard output.
struct HarnessRun {
    qint64 pid = 0;
    QStringList lines;
    int actions = 0;
    quint64 lastTaken = 0;
    quint64 lastWritten = 0;
    std::optional<QString> asked;
    bool typing = false;
    bool unreadable = false;

    void read(const QByteArray& output) {
        for (const QByteArray& raw : output.split('\n')) {
            const QString line = QString::fromUtf8(raw);
            if (line.isEmpty())
                continue;
            lines.append(line);
            if (line == QLatin1String("typing"))
                typing = true;
            else if (line.startsWith(QLatin1String("asked ")))
                asked = line.mid(6);
            else if (line.startsWith(QLatin1String("unreadable ")))
                unreadable = true;
            else if (line.startsWith(QLatin1String("a ")))
                actions = line.mid(2).toInt();
            else if (line.startsWith(QLatin1String("s ")))
                lastTaken = line.mid(2).toULongLong();
            else if (line.startsWith(QLatin1String("w ")))
                lastWritten = line.mid(2).toULongLong();
        }
    }
};

class Harness {
public:
    Harness(const QString& state, const QString& journal, int intervalMs) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_STATE_HOME"), state);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("KOVALINE_TEST_RECOVERY_MS"), QString::number(intervalMs));
        process_.setProcessEnvironment(env);
        journal_ = journal;
    }
    void start(QStringList arguments) {
        process_.setProgram(QStringLiteral(KOVA_RECOVERY_HARNESS));
        process_.setArguments(QStringList{QStringLiteral("--journal"), journal_} + arguments);
        process_.start();
        ASSERT_TRUE(process_.waitForStarted());
        run_.pid = process_.processId();
    }
    // Reads the output until `reached` holds; false when the program ended or 30 s passed first.
    bool waitUntil(const std::function<bool(const HarnessRun&)>& reached) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!reached(run_)) {
            if (std::chrono::steady_clock::now() > deadline ||
                process_.state() == QProcess::NotRunning)
                return false;
            process_.waitForReadyRead(100);
            run_.read(process_.readAllStandardOutput());
        }
        return true;
    }
    void kill() {
        ::kill(pid_t(run_.pid), SIGKILL);
        process_.waitForFinished();
        run_.read(process_.readAllStandardOutput());
    }
    bool finishes() {
        const bool done = process_.waitForFinished(30000);
        run_.read(process_.readAllStandardOutput());
        return done && process_.exitStatus() == QProcess::NormalExit;
    }
    const HarnessRun& run() const { return run_; }
    QString text(const QString& name) const {
        QFile file(QDir(journal_).filePath(name));
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

private:
    QProcess process_;
    QString journal_;
    HarnessRun run_;
};

QStringList files(const QString& state, const QString& pattern) {
    return QDir(state + QStringLiteral("/kovaline")).entryList({pattern}, QDir::Files);
}

std::optional<QDateTime> copyTime(const QString& state) {
    const QStringList infos = files(state, QStringLiteral("*.info"));
    if (infos.size() != 1)
        return std::nullopt;
    QFile file(state + QStringLiteral("/kovaline/") + infos.first());
    file.open(QIODevice::ReadOnly);
    kova::platform::RecoveryInfo info;
    if (!kova::platform::readRecoveryInfo(file.readAll(), info))
        return std::nullopt;
    return info.time;
}

TEST(RecoveryKillTest, EveryKillLeavesTheLastCopyWholeAndTheNextStartRecoversIt) {
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state"));
    const QString journal = dir.filePath(QStringLiteral("journal"));
    QDir().mkpath(journal);
    QRandomGenerator random(20261216);
    std::optional<HarnessRun> previous;
    QString previousStart;
    int recoveries = 0; // starts that recovered a document of some length
    for (int kill = 0; kill <= 40; ++kill) {
        SCOPED_TRACE(testing::Message() << "start " << kill);
        Harness harness(state, journal, 20 + int(random.bounded(150)));
        harness.start({QStringLiteral("--seed"), QString::number(kill + 1)});
        ASSERT_TRUE(harness.waitUntil([](const HarnessRun& run) { return run.typing; }))
            << harness.run().lines.join(QLatin1Char('\n')).toStdString();
        const HarnessRun& run = harness.run();
        EXPECT_FALSE(run.unreadable);
        EXPECT_TRUE(files(state, QStringLiteral("*.bad")).isEmpty());
        const QString recovered = harness.text(QStringLiteral("start-%1.txt").arg(run.pid));
        if (previous) {
            // What the killed run may have left: the copy it adopted at its start, or one of its
            // own snapshots no older than the last one it saw written.
            QStringList allowed;
            if (previous->lastWritten == 0)
                allowed.append(previousStart);
            for (quint64 s = std::max<quint64>(previous->lastWritten, 1); s <= previous->lastTaken;
                 ++s)
                allowed.append(
                    harness.text(QStringLiteral("snap-%1-%2.txt").arg(previous->pid).arg(s)));
            if (previous->lastWritten > 0 || !previousStart.isEmpty()) {
                EXPECT_TRUE(run.asked.has_value()) << "no question after a kill with a copy";
            }
            if (run.asked) {
                recoveries += recovered.size() > 0;
                EXPECT_TRUE(allowed.contains(recovered))
                    << "recovered: " << recovered.size() << " characters, last written "
                    << previous->lastWritten << " of " << previous->lastTaken;
            } else {
                EXPECT_TRUE(recovered.isEmpty());
            }
        }
        if (kill == 40) {
            harness.kill();
            break;
        }
        // A random moment: after some number of actions, between and during the copies.
        const int actions = 10 * (1 + int(random.bounded(12)));
        ASSERT_TRUE(
            harness.waitUntil([actions](const HarnessRun& r) { return r.actions >= actions; }));
        const QDateTime killedAt = QDateTime::currentDateTime();
        harness.kill();
        if (const auto time = copyTime(state)) {
            EXPECT_LE(time->secsTo(killedAt), 30);
        }
        previous = harness.run();
        previousStart = recovered;
    }
    // Most kills come after a copy was written; a test where none was would prove nothing.
    EXPECT_GE(recoveries, 30);
}

TEST(RecoveryProcesses, SecondInstanceIsNotOfferedARunningOnesCopyAndNormalEndsLeaveNothing) {
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("state"));
    const QString journal = dir.filePath(QStringLiteral("journal"));
    QDir().mkpath(journal);

    Harness first(state, journal, 30);
    first.start({});
    ASSERT_TRUE(first.waitUntil([](const HarnessRun& run) { return run.lastWritten > 0; }));

    Harness second(state, journal, 30);
    second.start({QStringLiteral("--actions"), QStringLiteral("20"), QStringLiteral("--close")});
    ASSERT_TRUE(second.finishes()) << second.run().lines.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(second.run().asked.has_value());
    EXPECT_GT(second.run().lastWritten, 0u); // it had a copy, and its normal end removed it
    EXPECT_EQ(files(state, QStringLiteral("kovaline-*")).size(), 3) // the first one's three
        << files(state, QStringLiteral("*")).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(files(state, QStringLiteral("kovaline-%1-*.KOVA").arg(first.run().pid)).size(), 1);

    first.kill();
    Harness third(state, journal, 30);
    third.start({QStringLiteral("--answer"), QStringLiteral("no"), QStringLiteral("--actions"),
                 QStringLiteral("0"), QStringLiteral("--close")});
    ASSERT_TRUE(third.finishes());
    EXPECT_TRUE(third.run().asked.has_value());
    EXPECT_EQ(files(state, QStringLiteral("*")), QStringList()); // No deleted it; nothing else left
}

} // namespace
