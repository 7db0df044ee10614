// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordsfilelock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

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
    // Every name of one file, hard links included, shares its device and inode; stat follows
    // symbolic links to the file they name.
    struct stat status {};
    QByteArray identity;
    if (::stat(QFile::encodeName(recordsFile).constData(), &status) == 0) {
        identity = "file:" + QByteArray::number(static_cast<qulonglong>(status.st_dev)) + ':' +
                   QByteArray::number(static_cast<qulonglong>(status.st_ino));
    } else {
        // Not there yet: the path with its folder's links followed.
        const QFileInfo info(recordsFile);
        const QString folder = QDir(info.absolutePath()).canonicalPath();
        const QString resolved =
            folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
        identity = "path:" + resolved.toUtf8();
    }
    const QByteArray key =
        QCryptographicHash::hash(identity, QCryptographicHash::Sha1).toHex().left(kKeyLength);
    return QDir::temp().filePath(u"yuhuibaohe-records-"_s + QString::fromLatin1(key) + u".lock"_s);
}
