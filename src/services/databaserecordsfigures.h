// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordsfigures.h"

#include <functional>

class RecDB;

// The records screen's figures on the current user's records file. The records database is asked
// for at each call, as the program opens it only at start-up; a call before that throws Failure.
class DatabaseRecordsFigures final : public RecordsFigures {
public:
    explicit DatabaseRecordsFigures(std::function<RecDB*()> records);

    QString todayText() override;
    UseMinutes useTime() override;
    LearnedSums learnedSums(int bookId) override;
    int bookPoints(int bookId) override;
    TestHistory testHistory() override;
    QList<int> dueForecast(int bookId, int days) override;
    QList<int> dailyPoints(int days) override;
    void eraseRecords(const QString& bookName) override;

private:
    // The open records database; throws Failure while there is none.
    RecDB& records();
    // The same, with the indexes the pictures read through.
    RecDB& indexedRecords();

    std::function<RecDB*()> m_records;
};
