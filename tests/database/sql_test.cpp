// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "memorydbtest.h"
#include "recordingreporter.h"
#include "sql.h"

#include <gtest/gtest.h>
#include <QSqlDatabase>

using namespace Qt::StringLiterals;

using SqlTest = MemoryDbTest;

// The row is read by column name and by index; name is index 1 because id comes first. With one
// matching row, a single next() reaches eof. The table t still existing shows the DROP text in the
// value never ran.
TEST_F(SqlTest, ValuesTravelAsParametersSoQuotesAndSqlTextAreData) {
    const QString hostile = u"O'Brien'); DROP TABLE t; --"_s;
    Execute(db, u"INSERT INTO t(name) VALUES (?)"_s, {hostile});
    Records rows = QueryRows(db, u"SELECT id, name FROM t WHERE name = ?"_s, {hostile});
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows[u"name"_s].toString(), hostile);
    EXPECT_EQ(rows[1].toString(), hostile);
    rows.next();
    EXPECT_TRUE(rows.eof());
    EXPECT_TRUE(TableExists(db, u"t"_s));
}

// The RecordingReporter collects reports made while it is alive. An empty statement gives an
// unopened Records and no report, and reading from it throws Failure.
TEST_F(SqlTest, OpenRecordsWithEmptyStatementIsUnopenedAndSilent) {
    RecordingReporter reporter;
    Records rows = OpenRecords(QString(), db);
    EXPECT_FALSE(rows.isOpen());
    EXPECT_TRUE(reporter.messages.isEmpty());
    EXPECT_THROW(rows.value(0), Failure);
}

// The report names its code 3060 and the failing statement, which is followed by a comma and CRLF.
TEST_F(SqlTest, OpenRecordsReportsAFailingQueryWithItsStatement) {
    RecordingReporter reporter;
    Records rows = OpenRecords(u"SELECT nothing FROM missing"_s, db);
    EXPECT_FALSE(rows.isOpen());
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].text.contains(u"3060 SQL:SELECT nothing FROM missing,\r\n"_s));
}

// The name mixes CJK text with a double quote and SQL text. The table is created under exactly
// that name, and t survives.
TEST_F(SqlTest, QuoteIdentifierKeepsAHostileNameInsideOneIdentifier) {
    const QString name = u"高考\"; DROP TABLE t; --"_s;
    Execute(db, u"CREATE TABLE "_s + QuoteIdentifier(name) + u" (x)"_s);
    EXPECT_TRUE(TableExists(db, name));
    EXPECT_TRUE(TableExists(db, u"t"_s));
}

// Countdown 1 lets the first insert through and fails the second. The Transaction then leaves
// scope uncommitted, so the count is back to 0.
TEST_F(SqlTest, UncommittedTransactionRollsBackWhenAStatementFails) {
    const auto insertTwoInOneTransaction = [&] {
        Transaction tx(db);
        Execute(db, u"INSERT INTO t(name) VALUES ('a')"_s);
        Execute(db, u"INSERT INTO t(name) VALUES ('b')"_s);
        tx.commit();
    };
    SetSqlFaultCountdown(1);
    EXPECT_THROW(insertTwoInOneTransaction(), Failure);
    EXPECT_EQ(QueryValue(db, u"SELECT count(*) FROM t"_s).toInt(), 0);

    // A second transaction on the same connection commits normally, so the failed one left no
    // transaction open.
    Transaction tx(db);
    Execute(db, u"INSERT INTO t(name) VALUES ('a')"_s);
    tx.commit();
    EXPECT_EQ(QueryValue(db, u"SELECT count(*) FROM t"_s).toInt(), 1);
}
