// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sql.h"

#include <gtest/gtest.h>
#include <QSqlDatabase>

// A test on an in-memory SQLite database holding one table t(id, name); the fault injection is
// switched off again after each test.
class MemoryDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        Execute(db, QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT)"));
    }
    void TearDown() override {
        SetSqlFaultCountdown(-1);
        db.close();
        db = {};
        QSqlDatabase::removeDatabase(kConnection);
    }

    const QString kConnection = QStringLiteral("memorydbtest");
    QSqlDatabase db;
};
