// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordsfixture.h"
#include "vocabulary.h"

#include <QString>
#include <QVariantMap>

// A records file of User1 with the copy of the 高考 book (book 2: items 101..103, index IDs
// 201..203, words ,301, ,302, ,303,) and helpers to add learning records and notebook rows.
class LearningFixture : public RecordsFixture {
protected:
    static constexpr int kGaokaoID = 2;
    static constexpr int kZhongkaoID = 1;

    void SetUp() override;

    // A learning record as group composition creates it (never answered, due since creation);
    // returns its RecID.
    struct NewRecord {
        int bookID = kGaokaoID;
        qint32 itemID = 101;
        EntryKind kind = EntryKind::Word;
        qint32 indexID = 201;
        QString wordIDs = QStringLiteral(",301,");
    };
    qint32 addRecord(const QString& table, const NewRecord& record);
    qint32 addRecord(const QString& table) { return addRecord(table, NewRecord{}); }
    // Sets columns of a record: {"Cs", 3}, ...
    void setColumns(const QString& table, qint32 recId, const QVariantMap& values);
    // A row of the sentence notebook; returns its NoteTitleID.
    qint32 addNoteRow(qint32 wordID, EntryKind kind);

    QVariantMap row(const QString& table, const QString& where, const QVariantList& params = {}) const;
    QVariantMap record(const QString& table, qint32 recId) const;
    QVariant value(const QString& sql, const QVariantList& params = {}) const;
    // The whole content of the records file (every table, every row), to compare states.
    QString content() const;
};
