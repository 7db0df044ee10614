// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordingreporter.h"
#include "worddb.h"

#include <gtest/gtest.h>
#include <memory>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// A copy of the fixture word database, open, beside a small records database with what the
// lookups read of it: MeanRec, the sentence notebook and (on request) the user's copy of a book.
// TearDown fails the test on any report that the test did not take.
class LookupFixture : public ::testing::Test {
protected:
    static inline const QString kZhongkao = QStringLiteral("中考英语大纲词汇及常用词组");
    static inline const QString kGaokao = QStringLiteral("高考英语大纲词汇及常用词组");

    void SetUp() override;
    void TearDown() override;

    QSqlDatabase word() const { return words->connection(); }

    // The sense ID of sense `number` of a headword, in sense order.
    qint32 senseId(const QString& headword, int number = 1) const;
    // Index ID of a headword.
    qint32 indexId(const QString& headword) const;
    // A meaning record of the user for the senses `wordIds` (plain list).
    void addMeaningRecord(const QString& wordIds, EntryKind kind, qint32 indexId, const QVariant& itemId,
                          double suxi);
    // The user's copy of book `bookName`.
    void copyBook(const QString& bookName);
    // Runs a statement on the copy of the word database.
    void executeOnWords(const QString& sql, const QVariantList& params = {}) const;
    // Takes the report texts recorded so far.
    QStringList takeReports();

    QString folder;
    std::unique_ptr<WordDb> words;
    QSqlDatabase records;
    RecordingReporter reporter;

private:
    QString m_connection;
};
