// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recdb.h"
#include "recordingreporter.h"
#include "testclock.h"

#include <gtest/gtest.h>
#include <memory>
#include <QByteArray>
#include <QSqlDatabase>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

// A program folder of its own per test, with a small word database Words7.dat (Users, LastUser,
// Phones, Books and two book tables), a recording reporter and a clock standing at
// 2024-12-11 15:07.
class RecordsFixture : public ::testing::Test {
protected:
    static inline const QString kGaokao = QStringLiteral("高考英语大纲词汇及常用词组");
    static inline const QString kZhongkao = QStringLiteral("中考英语大纲词汇及常用词组");

    void SetUp() override;
    void TearDown() override;

    // A fresh RecDB on the program folder (the previous one is closed first), as at a new start.
    RecDB& restart();
    // Creates User1 with the default login password and checks that it worked.
    void createFirstUser();

    QString recordsFile(const QString& user = QStringLiteral("User1")) const;
    // The table names of an SQLite file or connection, sorted, without SQLite's own tables.
    static QStringList tableNames(const QSqlDatabase& db);
    static QStringList tableNamesOfFile(const QString& path);
    static int count(const QSqlDatabase& db, const QString& table, const QString& where = QString(),
                     const QVariantList& params = {});
    static QByteArray fileBytes(const QString& path);
    // The rows of Options as "name=value", in row order.
    QStringList options() const;
    void addBookTable(const QString& name, int rows);

    QTemporaryDir dir;
    QString folder;
    QSqlDatabase word;
    RecordingReporter reporter;
    TestClock clock{QDateTime(QDate(2024, 12, 11), QTime(15, 7))};
    std::unique_ptr<RecDB> rec;
};
