// SPDX-License-Identifier: GPL-3.0-or-later

#include "progressfigures.h"

#include "datetext.h"
#include "recdb.h"
#include "recordhelpers_p.h"
#include "records.h"
#include "roundwhole.h"
#include "sql.h"

#include <algorithm>
#include <QHash>

using namespace Qt::StringLiterals;

namespace {

// Daily points per answer saved.
constexpr double kPointsPerAnswer = 0.14;
// A date number is yyyymmddhhmm: dividing by this leaves the day number yyyymmdd.
constexpr qint64 kMinutesPart = 10'000;

constexpr QStringView kAnswersSuffix = u"Gesu";
constexpr QStringView kDeletedSuffix = u"Sancu";

// One statement per index; the names of the due-time indexes are the ones group composition
// keeps, so whichever runs first creates them and the other finds them.
const QStringList& indexStatements() {
    static const QStringList statements = [] {
        QStringList s;
        for (const QString& table : {u"MeanRec"_s, u"WordRec"_s, u"DictRec"_s})
            s.append(u"CREATE INDEX IF NOT EXISTS "_s +
                     QuoteIdentifier(u"yh_"_s + table + u"_BookID_Riqi2"_s) + u" ON "_s + table +
                     u" (\"BookID\", \"Riqi2\")"_s);
        s.append(u"CREATE INDEX IF NOT EXISTS yh_Options_OptName ON Options (OptName)"_s);
        return s;
    }();
    return statements;
}

// A day option's name split into its day and its kind; false for any other option.
bool SplitDayOption(const QString& name, int& day, QStringView& kind) {
    for (QStringView suffix : {kAnswersSuffix, kDeletedSuffix}) {
        if (!name.endsWith(suffix))
            continue;
        bool ok = false;
        day = name.chopped(suffix.size()).toInt(&ok);
        kind = suffix;
        return ok;
    }
    return false;
}

} // namespace

QList<int> DueReviewsByDay(RecDB& rec, int bookID, QDate today, int days) {
    QList<int> counts(std::max(days, 0), 0);
    if (counts.isEmpty())
        return counts;
    const qint64 todayNumber = DayNumber(today);
    const qint64 end = qint64(DayNumber(today.addDays(days))) * kMinutesPart;
    // The three learning items in one pass; BookID and Riqi2 are the index's columns.
    QString union_;
    QVariantList params;
    for (const QString& table : {u"MeanRec"_s, u"WordRec"_s, u"DictRec"_s}) {
        if (!union_.isEmpty())
            union_ += u" UNION ALL "_s;
        union_ += u"SELECT Riqi2 FROM "_s + table +
                  u" WHERE BookID IN (0, ?) AND Riqi2 < ? AND Hg = 0 AND Sc = 0 AND (Cs > 0 OR BookID = 0)"_s;
        params << bookID << end;
    }
    Records rows = QueryRows(rec.records(),
                             u"SELECT CAST(Riqi2 / ? AS INTEGER) AS Day, count(*) FROM ("_s + union_ +
                                 u") GROUP BY Day"_s,
                             QVariantList{kMinutesPart} + params);
    for (; !rows.eof(); rows.next()) {
        const QDate day = QDate::fromString(QString::number(rows.value(0).toLongLong()), u"yyyyMMdd"_s);
        const qint64 offset =
            rows.value(0).toLongLong() < todayNumber || !day.isValid() ? 0 : today.daysTo(day);
        if (offset < days)
            counts[offset] += rows.value(1).toInt();
    }
    return counts;
}

int DayPoints(double answers, double deleted, double deletedBefore) {
    const qint64 points = RoundWhole(kPointsPerAnswer * answers + (deleted - deletedBefore));
    return static_cast<int>(std::max<qint64>(points, 0));
}

QList<int> DailyPointsByDay(RecDB& rec, QDate lastDay, int days) {
    QList<int> points;
    if (days <= 0)
        return points;
    const QDate first = lastDay.addDays(1 - days);
    // Every day option of the period (and the snapshot of the day before it) sorts between the
    // day number of that day and the day number after the last day.
    Records rows = QueryRows(
        rec.records(), u"SELECT OptName, OptValue FROM Options WHERE OptName >= ? AND OptName < ?"_s,
        {QString::number(DayNumber(first.addDays(-1))), QString::number(DayNumber(lastDay.addDays(1)))});
    QHash<int, double> answers;
    QHash<int, double> deleted;
    for (; !rows.eof(); rows.next()) {
        int day = 0;
        QStringView kind;
        if (!SplitDayOption(rows.value(0).toString(), day, kind))
            continue;
        (kind == kAnswersSuffix ? answers : deleted).insert(day, LeadingNumber(rows.value(1).toString()));
    }
    for (QDate day = first; day <= lastDay; day = day.addDays(1))
        points.append(DayPoints(answers.value(DayNumber(day)), deleted.value(DayNumber(day)),
                                deleted.value(DayNumber(day.addDays(-1)))));
    return points;
}

void EnsureFigureIndexes(const QSqlDatabase& records) {
    for (const QString& sql : indexStatements())
        Execute(records, sql);
}
