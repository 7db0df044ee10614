// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordsfilelock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// Enough of the path's hash to keep the lock names of different files apart.
constexpr int kKeyLength = 16;

} // namespace

RecordsFileLock::RecordsFileLock(const QString& recordsFile)
    : m_lock(std::make_unique<QLockFile>(lockFilePath(recordsFile))) {
    // A running copy keeps its lock for as long as it runs, however long that is.
    m_lock->setStaleLockTime(0);
}

bool RecordsFileLock::acquire() {
    return m_lock->tryLock(0);
}

QString RecordsFileLock::lockFilePath(const QString& recordsFile) {
    const QFileInfo info(recordsFile);
    const QString resolved =
        info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    const QByteArray key =
        QCryptographicHash::hash(resolved.toUtf8(), QCryptographicHash::Sha1).toHex().left(kKeyLength);
    return QDir::temp().filePath(u"yuhuibaohe-records-"_s + QString::fromLatin1(key) + u".lock"_s);
}
