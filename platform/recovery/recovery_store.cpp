// SPDX-License-Identifier: GPL-2.0-or-later
// Recovery copies on disk, their side files and their locks.
#include "platform/recovery/recovery_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>

#include <algorithm>
#include <atomic>

namespace kova::platform {

namespace {

const QString kPrefix = QStringLiteral("kovaline-");
const QString kCopySuffix = QStringLiteral(".KOVA");
const QString kInfoSuffix = QStringLiteral(".info");
const QString kLockSuffix = QStringLiteral(".lock");

// A lock counts as stale only when its process is gone or is another program: a run keeps its
// lock for hours, and age says nothing about whether it is alive.
std::shared_ptr<QLockFile> claimLock(const QString& path) {
    auto lock = std::make_shared<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

bool writeAtomically(const QString& path, const QByteArray& data, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// QFile::rename refuses to replace an existing file.
bool renameOver(const QString& from, const QString& to) {
    QFile::remove(to);
    return QFile::rename(from, to);
}

// Milliseconds since the epoch, never the same twice in one process (tests make several stores).
qint64 startStamp() {
    static std::atomic<qint64> last{0};
    qint64 stamp = QDateTime::currentMSecsSinceEpoch();
    qint64 previous = last.load();
    do {
        stamp = std::max(stamp, previous + 1);
    } while (!last.compare_exchange_weak(previous, stamp));
    return stamp;
}

} // namespace

QString recoveryDirectory() {
    // Qt 6.4 has no state location among its standard paths.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/kovaline");
}

QByteArray recoveryInfoText(const RecoveryInfo& info) {
    QJsonObject object;
    object.insert(QStringLiteral("document"), info.documentName);
    object.insert(QStringLiteral("time"), info.time.toString(Qt::ISODateWithMs));
    return QJsonDocument(object).toJson();
}

bool readRecoveryInfo(const QByteArray& text, RecoveryInfo& info) {
    const QJsonDocument json = QJsonDocument::fromJson(text);
    if (!json.isObject())
        return false;
    const QDateTime time =
        QDateTime::fromString(json[QStringLiteral("time")].toString(), Qt::ISODateWithMs);
    if (!time.isValid())
        return false;
    info.documentName = json[QStringLiteral("document")].toString();
    info.time = time;
    return true;
}

RecoveryStore::RecoveryStore(QString directory)
    : directory_(std::move(directory)),
      baseName_(kPrefix + QString::number(QCoreApplication::applicationPid()) + QLatin1Char('-') +
                QString::number(startStamp())) {}

RecoveryStore::~RecoveryStore() = default;

bool RecoveryStore::open() {
    if (ownLock_)
        return true;
    if (!QDir().mkpath(directory_) || !QFileInfo(directory_).isWritable())
        return false;
    auto lock = std::make_unique<QLockFile>(QDir(directory_).filePath(baseName_ + kLockSuffix));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    ownLock_ = std::move(lock);
    return true;
}

QString RecoveryStore::copyPath() const {
    return QDir(directory_).filePath(baseName_ + kCopySuffix);
}

QString RecoveryStore::infoPath() const {
    return QDir(directory_).filePath(baseName_ + kInfoSuffix);
}

bool RecoveryStore::write(const QByteArray& rtf, const RecoveryInfo& info, QString* error) const {
    return writeAtomically(copyPath(), rtf, error) &&
           writeAtomically(infoPath(), recoveryInfoText(info), error);
}

void RecoveryStore::remove() const {
    // The copy first: a side file alone is cleaned up by a later start.
    QFile::remove(copyPath());
    QFile::remove(infoPath());
}

std::vector<RecoveryCopy> RecoveryStore::claimAbandoned() const {
    std::vector<RecoveryCopy> copies;
    const QDir dir(directory_);
    // Lock files too: a run killed before its first copy leaves only its lock.
    const QStringList names = dir.entryList({kPrefix + QLatin1Char('*') + kCopySuffix,
                                             kPrefix + QLatin1Char('*') + kInfoSuffix,
                                             kPrefix + QLatin1Char('*') + kLockSuffix},
                                            QDir::Files);
    QStringList bases;
    for (const QString& name : names)
        bases.append(name.left(name.lastIndexOf(QLatin1Char('.'))));
    bases.removeDuplicates();
    for (const QString& base : bases) {
        if (base == baseName_)
            continue;
        auto lock = claimLock(dir.filePath(base + kLockSuffix));
        if (!lock)
            continue; // its run is alive, or another start handles it now
        RecoveryCopy copy{
            dir.filePath(base + kCopySuffix), dir.filePath(base + kInfoSuffix), {}, lock};
        if (!QFile::exists(copy.copyPath)) {
            discard(copy); // a run that left no copy, or a side file whose copy is gone
            continue;
        }
        QFile info(copy.infoPath);
        if (!info.open(QIODevice::ReadOnly) || !readRecoveryInfo(info.readAll(), copy.info))
            copy.info = {QString(), QFileInfo(copy.copyPath).lastModified()};
        copies.push_back(std::move(copy));
    }
    std::stable_sort(copies.begin(), copies.end(),
                     [](const auto& a, const auto& b) { return a.info.time > b.info.time; });
    return copies;
}

bool RecoveryStore::adopt(RecoveryCopy& copy) const {
    if (!renameOver(copy.copyPath, copyPath()))
        return false;
    if (QFile::exists(copy.infoPath))
        renameOver(copy.infoPath, infoPath());
    release(copy);
    return true;
}

void RecoveryStore::discard(RecoveryCopy& copy) {
    QFile::remove(copy.copyPath);
    QFile::remove(copy.infoPath);
    release(copy);
}

QString RecoveryStore::setAside(RecoveryCopy& copy) {
    const QString bad = copy.copyPath + QStringLiteral(".bad");
    renameOver(copy.copyPath, bad);
    if (QFile::exists(copy.infoPath))
        renameOver(copy.infoPath, copy.infoPath + QStringLiteral(".bad"));
    release(copy);
    return bad;
}

void RecoveryStore::release(RecoveryCopy& copy) {
    // Unlocking removes the lock file; a later start finds the copy without one and claims it.
    copy.lock.reset();
}

} // namespace kova::platform
