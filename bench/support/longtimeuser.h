// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recdb.h"

#include <functional>
#include <memory>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

// The program folder of a long-time user, for the benchmarks of the records: a word database
// with the user tables, the catalogue and one book (高考), and User1's records file with 10 000
// records in each learning-record table and a year of daily figures in the options.
class LongTimeUserFolder {
public:
    static constexpr int kRecordsPerTable = 10'000;
    static constexpr int kBookEntries = 5'000;
    static constexpr int kDaysOfOptions = 365;
    static constexpr int kBookID = 2;
    static const QString kBook;

    struct Shape {
        // Whether the book holds its 5 000 entries (else only its table is there).
        bool bookEntries = false;
        // The last review and the due time (date numbers) of the i-th record of each table.
        std::function<qint64(int)> lastReview;
        std::function<qint64(int)> dueTime;
        // The first of the year of days whose figures the options hold.
        QDate firstDay;
    };

    explicit LongTimeUserFolder(const Shape& shape);
    ~LongTimeUserFolder();
    LongTimeUserFolder(const LongTimeUserFolder&) = delete;
    LongTimeUserFolder& operator=(const LongTimeUserFolder&) = delete;

    QTemporaryDir dir;
    QString folder;
    QSqlDatabase word;
    std::unique_ptr<RecDB> rec;

private:
    void fillBook();
    void fillRecords(const Shape& shape);
};
