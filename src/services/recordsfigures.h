// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "statistics.h"

#include <QList>
#include <QString>
#include <QStringList>

// The minutes of use of the current user.
struct UseMinutes {
    float today = 0;
    float total = 0;
};

// The test history: result lines and their dates ("2026年12月11日"), newest first.
struct TestHistory {
    QStringList grades;
    QStringList dates;
};

// What the records screen reads of the user's records and what its reset button clears. The
// figures marked "throws" pass their failures to the caller; the others report their own (with
// the location code of their operation) and give what they computed so far.
class RecordsFigures {
public:
    virtual ~RecordsFigures() = default;

    // Today as date text.
    virtual QString todayText() = 0;
    // Minutes of use today and in total. Throws.
    virtual UseMinutes useTime() = 0;
    // Counts and familiarity bands of book `bookId` (reports 6215).
    virtual LearnedSums learnedSums(int bookId) = 0;
    // Vocabulary points of book `bookId`. Throws.
    virtual int bookPoints(int bookId) = 0;
    // The last twelve test results (reports 6240).
    virtual TestHistory testHistory() = 0;
    // Reviews of book `bookId` falling due on each of `days` days from today on; the first day
    // also holds the overdue ones. Throws.
    virtual QList<int> dueForecast(int bookId, int days) = 0;
    // The daily points of the `days` days ending today, the oldest first. Throws.
    virtual QList<int> dailyPoints(int days) = 0;
    // Clears all learning records of the user, with the copy of book `bookName` (reports 6245);
    // nothing for an empty name.
    virtual void eraseRecords(const QString& bookName) = 0;
};
