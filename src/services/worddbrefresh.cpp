// SPDX-License-Identifier: GPL-3.0-or-later

#include "worddbrefresh.h"

#include "failure.h"
#include "sql.h"
#include "sqliteconnection.h"

#include <array>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// The tables the program writes into its word database, with their columns: the users, the last
// user and the voice-library flag. Everything else is the source's content.
struct WritableTable {
    QStringView name;
    QStringView columns;
};
constexpr std::array<WritableTable, 3> kWritableTables{{
    {u"Users", u"Name"},
    {u"LastUser", u"UserName"},
    {u"Phones", u"IsFull"},
}};

constexpr QStringView kOldSchema = u"old";

// The stamp file: the content stamp, then the source's size and modification time.
struct SourceNote {
    QString stamp;
    qint64 size = -1;
    qint64 modifiedMs = -1;
};

SourceNote readNote(const QString& copy) {
    QFile file(CopyStampPath(copy));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList fields = QString::fromUtf8(file.readAll()).split(u' ', Qt::SkipEmptyParts);
    if (fields.size() != 3)
        return {};
    return {fields[0], fields[1].toLongLong(), fields[2].trimmed().toLongLong()};
}

bool sameFileAsNoted(const QFileInfo& source, const SourceNote& note) {
    return !note.stamp.isEmpty() && source.size() == note.size &&
           source.lastModified().toMSecsSinceEpoch() == note.modifiedMs;
}

QString copyFailed(const QString& copy) {
    return u"无法在 "_s + QFileInfo(copy).absolutePath() + u" 中建立词库的副本（磁盘已满或没有写入权限）。"_s;
}

QString mergeFailed(const QString& copy) {
    return u"无法用新版词库更新 "_s + copy + u"（磁盘已满或没有写入权限），将继续使用原来的词库。"_s;
}

// Fills the partial copy: the source's content, the copy's writable tables carried over.
void carryWritableTables(const QString& partial, const QString& copy) {
    SqliteConnection connection(u"word-database-merge-"_s +
                                    QUuid::createUuid().toString(QUuid::WithoutBraces),
                                partial, SqliteConnection::Mode::ReadWrite);
    if (!connection.open())
        throw Failure(connection.lastError());
    const QSqlDatabase db = connection.db();
    Execute(db, u"ATTACH DATABASE ? AS "_s + kOldSchema, {SqliteUri(copy, SqliteMode::ReadOnly)});
    {
        Transaction transaction(db);
        for (const WritableTable& table : kWritableTables) {
            const QString name = QuoteIdentifier(table.name.toString());
            const QString columns = QuoteIdentifier(table.columns.toString());
            const bool inCopy =
                QueryValue(db, u"SELECT count(*) FROM old.sqlite_master WHERE type = 'table' AND name = ?"_s,
                           {table.name.toString()})
                    .toInt() > 0;
            if (!inCopy || !TableExists(db, table.name.toString()))
                continue;
            Execute(db, u"DELETE FROM main."_s + name);
            Execute(db, u"INSERT INTO main."_s + name + u" ("_s + columns + u") SELECT "_s + columns +
                            u" FROM old."_s + name);
        }
        transaction.commit();
    }
    Execute(db, u"DETACH DATABASE "_s + kOldSchema);
}

} // namespace

QString PartialCopyPath(const QString& copy) {
    return copy + u".part"_s;
}

QString OldCopyPath(const QString& copy) {
    return copy + u".old"_s;
}

QString CopyStampPath(const QString& copy) {
    return copy + u".stamp"_s;
}

QString WordDatabaseStamp(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

bool NoteCopySource(const QString& source, const QString& copy) {
    const QString stamp = WordDatabaseStamp(source);
    if (stamp.isEmpty())
        return false;
    const QFileInfo info(source);
    QSaveFile file(CopyStampPath(copy));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write((stamp + u' ' + QString::number(info.size()) + u' ' +
                QString::number(info.lastModified().toMSecsSinceEpoch()) + u'\n')
                   .toUtf8());
    return file.commit();
}

bool RecoverInterruptedCopy(const QString& copy) {
    const QString old = OldCopyPath(copy);
    if (QFileInfo::exists(copy) || !QFileInfo::exists(old))
        return true;
    return QFile::rename(old, copy);
}

QString CopyWordDatabase(const QString& source, const QString& copy) {
    const QString partial = PartialCopyPath(copy);
    QFile::remove(partial);
    if (!QFile::copy(source, partial) ||
        !QFile::setPermissions(partial, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        !QFile::rename(partial, copy)) {
        QFile::remove(partial);
        return copyFailed(copy);
    }
    NoteCopySource(source, copy); // without the note the next start merges once: harmless
    return {};
}

QString MergeWordDatabase(const QString& source, const QString& copy) {
    const QString partial = PartialCopyPath(copy);
    const QString old = OldCopyPath(copy);
    QFile::remove(partial); // left by an interrupted merge
    if (!QFile::copy(source, partial) ||
        !QFile::setPermissions(partial, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        QFile::remove(partial);
        return mergeFailed(copy);
    }
    try {
        carryWritableTables(partial, copy);
    } catch (const Failure&) {
        QFile::remove(partial);
        return mergeFailed(copy);
    }
    // The old copy stays until the new one is in place: an interruption in between leaves it as
    // copy.old, which RecoverInterruptedCopy puts back.
    QFile::remove(old);
    if (!QFile::rename(copy, old)) {
        QFile::remove(partial);
        return mergeFailed(copy);
    }
    if (!QFile::rename(partial, copy)) {
        QFile::rename(old, copy);
        QFile::remove(partial);
        return mergeFailed(copy);
    }
    QFile::remove(old);
    NoteCopySource(source, copy); // without the note the next start merges once more: harmless
    return {};
}

QString RefreshWordDatabaseCopy(const QString& source, const QString& copy) {
    if (!RecoverInterruptedCopy(copy))
        return copyFailed(copy);
    QFile::remove(PartialCopyPath(copy)); // left by an interrupted merge; never taken for a copy
    if (!QFileInfo::exists(copy))
        return CopyWordDatabase(source, copy);
    const QFileInfo sourceInfo(source);
    const SourceNote note = readNote(copy);
    if (sameFileAsNoted(sourceInfo, note))
        return {};
    const QString stamp = WordDatabaseStamp(source);
    if (stamp.isEmpty())
        return {}; // an unreadable source: the copy goes on as it is
    if (stamp == note.stamp) {
        NoteCopySource(source, copy); // touched, not changed: remember its new time
        return {};
    }
    return MergeWordDatabase(source, copy);
}
