// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringView>
#include <QVariantList>

// Statements and queries on one SQLite connection. Values always travel as bound parameters
// (`?` placeholders); identifiers that come from data go through QuoteIdentifier.

// The one query operation of the program: runs `sql` with `params` on `db` and returns its rows.
// An empty statement returns unopened Records and reports nothing. A failing query is reported
// with location code 3060 and the statement text, and unopened Records come back.
Records OpenRecords(const QString& sql, const QSqlDatabase& db, const QVariantList& params = {});

// The same query, but a failure is thrown as Failure for the caller's own trap.
Records QueryRows(const QSqlDatabase& db, const QString& sql, const QVariantList& params = {});

// Executes one statement; a failure throws Failure with the engine's description.
// Returns the number of rows the statement changed.
int Execute(const QSqlDatabase& db, const QString& sql, const QVariantList& params = {});

// The first field of the first row, or `fallback` when the query returns no row.
QVariant QueryValue(const QSqlDatabase& db, const QString& sql, const QVariantList& params = {},
                    const QVariant& fallback = {});

// An identifier (table or column name) quoted for SQLite: "name", inner quotes doubled.
QString QuoteIdentifier(const QString& name);

// True when `db` has a table named `name` (exact match).
bool TableExists(const QSqlDatabase& db, const QString& name);

// One statement prepared once and run many times with different values, for loops over many rows
// where preparing each statement anew would cost more than running it. Each run counts against
// the fault countdown like any statement; a failure throws Failure with the engine's description.
// The statement is prepared at its first run, so that a bad statement fails inside the caller's trap.
class PreparedStatement {
public:
    PreparedStatement(QSqlDatabase db, QString sql);

    // The rows of a query.
    Records query(const QVariantList& params = {});
    // The first field of the first row, or `fallback` without a row.
    QVariant value(const QVariantList& params = {}, const QVariant& fallback = {});
    // Runs a statement; returns the number of rows it changed.
    int execute(const QVariantList& params = {});

private:
    QSqlQuery& run(const QVariantList& params);

    QSqlDatabase m_db;
    QString m_sql;
    QSqlQuery m_query;
    bool m_prepared = false;
};

// One transaction on a connection: commit() makes it permanent; leaving the scope without
// commit() rolls it back, so that a failure between statements leaves the old state whole.
class Transaction {
public:
    explicit Transaction(QSqlDatabase db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    // Commits unless a savepoint inside could not undo its work (then the state is unknown and
    // the whole transaction rolls back when it leaves its scope). Never throws; true when committed.
    bool commitIfIntact() noexcept;

private:
    friend class Savepoint;
    QSqlDatabase m_db;
    bool m_open = false;
    bool m_intact = true;
};

// A savepoint inside a transaction: release() keeps the work done since it was set; leaving the
// scope without release() rolls back to it, so that a failure undoes only that work. When even
// that rollback fails, the transaction is marked as no longer intact.
class Savepoint {
public:
    explicit Savepoint(Transaction& transaction);
    ~Savepoint();
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;

    void release();

private:
    Transaction& m_transaction;
    bool m_open = false;
};

// Fault injection for tests: after `successes` more statements, queries or commits succeed, the next one
// fails as if the engine had refused it; a negative value switches the injection off. The failure
// carries `description`, so that a test can make it look like a particular refusal of SQLite
// (kInjectedDiskFull for a full disk).
inline constexpr QStringView kInjectedFault = u"injected database fault";
inline constexpr QStringView kInjectedDiskFull = u"database or disk is full";
void SetSqlFaultCountdown(int successes, QStringView description = kInjectedFault);

// Counts one step of work that is not a statement (a page batch of a file copy) against the fault
// countdown, so that tests can make it fail half-way; throws the injected Failure when it is due.
void CountWorkStep();
