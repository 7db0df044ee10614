// SPDX-License-Identifier: GPL-3.0-or-later

#include "sql.h"

#include "failure.h"
#include "guarded.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// A negative value means no injection. A value n lets n counted steps pass and fails the next;
// e.g. 2 lets two statements run and fails the third.
int g_faultCountdown = -1;
QString g_faultDescription;

// Counts one statement against the injected fault countdown.
void countStatement() {
    if (g_faultCountdown < 0)
        return;
    // The countdown switches itself off before throwing, so only one step fails and a test's
    // cleanup statements after it succeed.
    if (g_faultCountdown == 0) {
        g_faultCountdown = -1;
        throw Failure(g_faultDescription);
    }
    --g_faultCountdown;
}

// The step is counted before the open check, so an injected fault fires even on a closed
// connection. Values bind in the order of `params` to the `?` placeholders.
QSqlQuery run(const QSqlDatabase& db, const QString& sql, const QVariantList& params) {
    countStatement();
    if (!db.isOpen())
        throw Failure(u"连接无法用于执行此操作。在此上下文中它可能已被关闭或无效。"_s);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw Failure(query.lastError().text());
    for (const QVariant& p : params)
        query.addBindValue(p);
    if (!query.exec())
        throw Failure(query.lastError().text());
    return query;
}

} // namespace

// Every row is read before returning. An error met while stepping ends the loop like the last row
// does, so lastError is checked after it.
Records QueryRows(const QSqlDatabase& db, const QString& sql, const QVariantList& params) {
    QSqlQuery query = run(db, sql, params);
    QList<QSqlRecord> rows;
    while (query.next())
        rows.append(query.record());
    if (query.lastError().isValid())
        throw Failure(query.lastError().text());
    return Records(std::move(rows));
}

// An empty statement returns before anything is counted or run. Any Failure from QueryRows is
// handed to guarded with code 3060, the statement text and unopened Records as the result.
Records OpenRecords(const QString& sql, const QSqlDatabase& db, const QVariantList& params) {
    if (sql.isEmpty())
        return {};
    return guarded(u"3060 ", u"SQL:"_s + sql + u","_s, Records(), [&] { return QueryRows(db, sql, params); });
}

int Execute(const QSqlDatabase& db, const QString& sql, const QVariantList& params) {
    return run(db, sql, params).numRowsAffected();
}

// Only the first row is read. A query with no row gives `fallback`, unless stepping failed, which
// throws.
QVariant QueryValue(const QSqlDatabase& db, const QString& sql, const QVariantList& params,
                    const QVariant& fallback) {
    QSqlQuery query = run(db, sql, params);
    if (query.next())
        return query.value(0);
    if (query.lastError().isValid())
        throw Failure(query.lastError().text());
    return fallback;
}

// Example: a"b becomes "a""b".
QString QuoteIdentifier(const QString& name) {
    QString inner = name;
    inner.replace(u'"', u"\"\""_s);
    return u'"' + inner + u'"';
}

// The fallback 0 only applies if the count query returns no row; a missing table gives count 0 and
// false.
bool TableExists(const QSqlDatabase& db, const QString& name) {
    return QueryValue(db, u"SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ?"_s, {name},
                      0)
               .toInt() > 0;
}

// Nothing is prepared here, so a bad statement throws from the first run, inside the caller's
// trap.
PreparedStatement::PreparedStatement(QSqlDatabase db, QString sql)
    : m_db(std::move(db))
    , m_sql(std::move(sql))
    , m_query(m_db) {
    m_query.setForwardOnly(true);
}

// The prepare happens once. Each run binds every value by position and counts one step against the
// fault countdown.
QSqlQuery& PreparedStatement::run(const QVariantList& params) {
    countStatement();
    if (!m_db.isOpen())
        throw Failure(u"连接无法用于执行此操作。在此上下文中它可能已被关闭或无效。"_s);
    if (!m_prepared) {
        if (!m_query.prepare(m_sql))
            throw Failure(m_query.lastError().text());
        m_prepared = true;
    }
    for (qsizetype i = 0; i < params.size(); ++i)
        m_query.bindValue(int(i), params[i]);
    if (!m_query.exec())
        throw Failure(m_query.lastError().text());
    return m_query;
}

// The error is read before finish(), which ends the active statement so the next run can start it
// again.
Records PreparedStatement::query(const QVariantList& params) {
    QSqlQuery& query = run(params);
    QList<QSqlRecord> rows;
    while (query.next())
        rows.append(query.record());
    const QSqlError error = query.lastError();
    query.finish();
    if (error.isValid())
        throw Failure(error.text());
    return Records(std::move(rows));
}

// Only the first row is read, and finish() discards the others.
QVariant PreparedStatement::value(const QVariantList& params, const QVariant& fallback) {
    QSqlQuery& query = run(params);
    QVariant result = fallback;
    if (query.next())
        result = query.value(0);
    const QSqlError error = query.lastError();
    query.finish();
    if (error.isValid())
        throw Failure(error.text());
    return result;
}

int PreparedStatement::execute(const QVariantList& params) {
    QSqlQuery& query = run(params);
    const int changed = query.numRowsAffected();
    query.finish();
    return changed;
}

// If BEGIN fails the constructor throws and m_open stays false, so no destructor runs.
Transaction::Transaction(QSqlDatabase db)
    : m_db(std::move(db)) {
    if (!m_db.transaction())
        throw Failure(m_db.lastError().text());
    m_open = true;
}

Transaction::~Transaction() {
    if (m_open)
        m_db.rollback(); // roll back on failure: nothing of the unfinished work stays
}

// m_open is cleared only after a successful commit. A failed or injected commit leaves it set, so
// the destructor rolls the work back.
void Transaction::commit() {
    // A commit is the step that meets a full disk: it counts against the fault countdown too.
    countStatement();
    if (!m_db.commit())
        throw Failure(m_db.lastError().text());
    m_open = false;
}

// An injected fault is caught and returned as false, as a refused commit is. m_open stays set in
// both cases, so the destructor rolls back.
bool Transaction::commitIfIntact() noexcept {
    if (!m_intact || !m_open)
        return false;
    try {
        countStatement();
    } catch (const Failure&) {
        return false;
    }
    if (!m_db.commit())
        return false;
    m_open = false;
    return true;
}

namespace {
// Savepoints nest by name in SQLite; one name serves every level.
constexpr QStringView kSavepointName = u"work_step";
} // namespace

// If SAVEPOINT fails, Execute throws before m_open is set, so the destructor does nothing.
Savepoint::Savepoint(Transaction& transaction)
    : m_transaction(transaction) {
    Execute(m_transaction.m_db, u"SAVEPOINT "_s + kSavepointName);
    m_open = true;
}

// ROLLBACK TO undoes the work but leaves the savepoint on SQLite's stack, so RELEASE must follow.
// A failure of either is swallowed and clears m_intact, so commitIfIntact then refuses to commit.
Savepoint::~Savepoint() {
    if (!m_open)
        return;
    try {
        Execute(m_transaction.m_db, u"ROLLBACK TO "_s + kSavepointName);
        Execute(m_transaction.m_db, u"RELEASE "_s + kSavepointName);
    } catch (...) {
        m_transaction.m_intact = false;
    }
}

// If RELEASE throws, m_open stays set and the destructor tries to roll back instead.
void Savepoint::release() {
    Execute(m_transaction.m_db, u"RELEASE "_s + kSavepointName);
    m_open = false;
}

void SetSqlFaultCountdown(int successes, QStringView description) {
    g_faultCountdown = successes;
    g_faultDescription = description.toString();
}

// This shares the statement countdown, so one countdown can fail a statement or a page batch of a
// file copy, whichever comes first.
void CountWorkStep() {
    countStatement();
}
