// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "memorydbtest.h"
#include "sql.h"

#include <gtest/gtest.h>
#include <QSqlDatabase>

using namespace Qt::StringLiterals;

using PreparedStatementTest = MemoryDbTest;

// Three statements are prepared once on one connection and run again with new bound values. Ids
// follow insertion order, so the hostile name is row 2. It is stored and matched as plain text.
TEST_F(PreparedStatementTest, RunsAgainWithNewValues) {
    PreparedStatement insert(db, u"INSERT INTO t (name) VALUES (?)"_s);
    PreparedStatement byName(db, u"SELECT id FROM t WHERE name = ?"_s);
    PreparedStatement all(db, u"SELECT name FROM t ORDER BY id"_s);
    for (const QString& name : {u"a"_s, u"b'; DROP TABLE t; --"_s, u"c"_s})
        EXPECT_EQ(insert.execute({name}), 1);
    EXPECT_EQ(byName.value({u"b'; DROP TABLE t; --"_s}).toInt(), 2);
    EXPECT_EQ(byName.value({u"c"_s}).toInt(), 3);
    // With no row to read, value returns its second argument.
    EXPECT_EQ(byName.value({u"x"_s}, -1).toInt(), -1) << "no row: the fallback";
    // Only the first row of this result is read before the next insert.
    Records rows = all.query();
    EXPECT_EQ(rows.count(), 3);
    EXPECT_EQ(rows[0].toString(), u"a"_s);
    // A query left half read does not hold the table: a write and a second run both work.
    EXPECT_EQ(insert.execute({u"d"_s}), 1);
    EXPECT_EQ(all.query().count(), 4);
}

TEST_F(PreparedStatementTest, ABadStatementFailsWhenRunAndEveryRunCountsAsAStatement) {
    PreparedStatement bad(db, u"SELECT nothing FROM nowhere"_s);
    EXPECT_THROW(bad.query(), Failure);

    PreparedStatement count(db, u"SELECT count(*) FROM t"_s);
    // A countdown of 1 lets the next run through and fails the one after it. TearDown sets it back
    // to -1 even if an expectation stops the test early.
    SetSqlFaultCountdown(1);
    EXPECT_EQ(count.value().toInt(), 0);
    EXPECT_THROW(count.value(), Failure);
    EXPECT_EQ(count.value().toInt(), 0) << "the injected fault fails one run only";
}
