// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "job.h"
#include "recdb.h"
#include "recordingreporter.h"
#include "testclock.h"
#include "worddb.h"

#include <gtest/gtest.h>
#include <memory>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QVariantMap>

// The learning way that asks `item`: meanings by self-assessment, spelling, dictation.
LearningWay WayAsking(LearningItem item);

// A program folder of its own per test: a copy of the fixture word database, the records database
// of User1 with the user's copy of the 中考 book (book 1), a recording reporter and a clock
// standing at 2024-12-11 15:07. TearDown fails the test on any report that the test did not take.
class SchedulingFixture : public ::testing::Test {
protected:
    static inline const QString kZhongkao = QStringLiteral("中考英语大纲词汇及常用词组");
    static constexpr int kZhongkaoId = 1;
    static inline const QDateTime kNow{QDate(2024, 12, 11), QTime(15, 7)};

    void SetUp() override;
    void TearDown() override;

    QSqlDatabase records() const { return rec->records(); }
    QSqlDatabase wordConnection() const { return words->connection(); }

    // Date number (yyyymmddhhmm) of the clock's time moved by `minutes`.
    static qint64 dateNumber(qint64 minutes = 0);

    // Inserts a row into MeanRec, WordRec or DictRec: a reviewed (Cs 1), due, undeleted item of
    // book 1 with interval 60, overridden by `fields`. Returns its RecID.
    qint32 addRecord(const QString& table, const QVariantMap& fields);
    // The RecIDs of a group in composition order.
    static QList<qint32> recIds(const Job& job);
    static QList<Job::AskPtr> asks(const Job& job);
    // First column of every row of `sql` on the records connection.
    QList<qint32> column(const QString& sql, const QVariantList& params = {}) const;
    QVariant value(const QString& sql, const QVariantList& params = {}) const;
    // Runs a statement on the copy of the word database.
    void executeOnWords(const QString& sql, const QVariantList& params = {}) const;
    // Takes the report messages recorded so far (so that TearDown does not fail on them).
    QStringList takeReports();

    QTemporaryDir dir;
    QString folder;
    RecordingReporter reporter;
    TestClock clock{kNow};
    std::unique_ptr<WordDb> words;
    std::unique_ptr<RecDB> rec;
};
