// SPDX-License-Identifier: GPL-3.0-or-later

#include "onlinebackup.h"

#include "failure.h"
#include "sql.h"

#include <memory>
#include <QFile>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

// Pages copied per step: a records file has a few hundred pages of 4 KiB, so a copy takes a few
// steps, and a test can fail it between them.
constexpr int kPagesPerStep = 64;
// A source held by another writer is tried again after a short sleep, a bounded number of times.
constexpr int kBusyRetries = 50;
constexpr int kBusySleepMs = 20;

// The sqlite3 handle of a QSQLITE connection. Qt hands it out as a QVariant of type "sqlite3*";
// Debian's driver links the same shared libsqlite3 as this program, so the handle is usable here.
sqlite3* HandleOf(const QSqlDatabase& db) {
    if (!db.isOpen() || !db.driver())
        throw Failure(u"连接无法用于执行此操作。在此上下文中它可能已被关闭或无效。"_s);
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw Failure(u"数据库驱动不是 SQLite。"_s);
    sqlite3* raw = *static_cast<sqlite3* const*>(handle.constData());
    if (!raw)
        throw Failure(u"连接无法用于执行此操作。在此上下文中它可能已被关闭或无效。"_s);
    return raw;
}

struct CloseTarget {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};

QString ErrorText(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

} // namespace

void CopyDatabaseFile(const QSqlDatabase& source, const QString& targetPath) {
    sqlite3* from = HandleOf(source);
    sqlite3* rawTarget = nullptr;
    const QByteArray name = QFile::encodeName(targetPath);
    const int opened =
        sqlite3_open_v2(name.constData(), &rawTarget, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<sqlite3, CloseTarget> target(rawTarget);
    if (opened != SQLITE_OK)
        throw Failure(target ? ErrorText(target.get()) : u"out of memory"_s);

    sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", from, "main");
    if (!backup)
        throw Failure(ErrorText(target.get()));
    int step = SQLITE_OK;
    int busyLeft = kBusyRetries;
    try {
        do {
            CountWorkStep();
            step = sqlite3_backup_step(backup, kPagesPerStep);
            if (step == SQLITE_BUSY || step == SQLITE_LOCKED) {
                if (--busyLeft < 0)
                    break;
                sqlite3_sleep(kBusySleepMs);
            }
        } while (step == SQLITE_OK || step == SQLITE_BUSY || step == SQLITE_LOCKED);
    } catch (...) {
        sqlite3_backup_finish(backup);
        throw;
    }
    const int finished = sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE || finished != SQLITE_OK)
        throw Failure(ErrorText(target.get()));
}
