// SPDX-License-Identifier: GPL-3.0-or-later

#include "databaserecordsfigures.h"

#include "clock.h"
#include "failure.h"
#include "itemstate.h"
#include "progressfigures.h"
#include "recdb.h"

using namespace Qt::StringLiterals;

DatabaseRecordsFigures::DatabaseRecordsFigures(std::function<RecDB*()> records)
    : m_records(std::move(records)) {}

// An empty getter is treated like a missing store; either case, or a closed store, throws.
RecDB& DatabaseRecordsFigures::records() {
    RecDB* rec = m_records ? m_records() : nullptr;
    if (!rec || !rec->isOpen())
        throw Failure(u"学习记录尚未打开"_s);
    return *rec;
}

// Of this class's methods, only the two by-day series read through these indexes; the other
// figures go through plain records().
RecDB& DatabaseRecordsFigures::indexedRecords() {
    // Cheap when they exist: the statements find them and write nothing.
    RecDB& rec = records();
    EnsureFigureIndexes(rec.records());
    return rec;
}

QString DatabaseRecordsFigures::todayText() {
    return records().todayText();
}

UseMinutes DatabaseRecordsFigures::useTime() {
    UseMinutes minutes;
    records().GetUseTime(minutes.today, minutes.total);
    return minutes;
}

LearnedSums DatabaseRecordsFigures::learnedSums(int bookId) {
    LearnedSums sums;
    GetLearnedSum(records(), bookId, sums);
    return sums;
}

int DatabaseRecordsFigures::bookPoints(int bookId) {
    return hJifen(records(), bookId);
}

TestHistory DatabaseRecordsFigures::testHistory() {
    TestHistory history;
    GetExamGrade(records(), history.grades, history.dates);
    return history;
}

// The series starts from today's date on CurrentClock and holds `days` daily counts, in the shape
// DueReviewsByDay returns.
QList<int> DatabaseRecordsFigures::dueForecast(int bookId, int days) {
    return DueReviewsByDay(indexedRecords(), bookId, CurrentClock().now().date(), days);
}

QList<int> DatabaseRecordsFigures::dailyPoints(int days) {
    return DailyPointsByDay(indexedRecords(), CurrentClock().now().date(), days);
}

void DatabaseRecordsFigures::eraseRecords(const QString& bookName) {
    EraseRec(records(), bookName);
}
