// SPDX-License-Identifier: GPL-3.0-or-later

#include "statistics.h"

#include "clock.h"
#include "datetext.h"
#include "failure.h"
#include "guarded.h"
#include "optiondefaults.h"
#include "progressfigures.h"
#include "recdb.h"
#include "recordhelpers_p.h"
#include "roundwhole.h"
#include "sql.h"
#include "vocabulary.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// The rows of the book and of the notebook.
constexpr QStringView kBookFilter = u" AND (BookID = 0 OR BookID = ?)";
// The same for counts over most of a table: they read the table straight through. (The unary +
// keeps SQLite from going through the index on BookID, which would fetch nearly every row twice.)
constexpr QStringView kWholeBookFilter = u" AND (+BookID = 0 OR +BookID = ?)";
constexpr std::array<QStringView, 3> kLearnRecTables = {u"MeanRec", u"WordRec", u"DictRec"};
// Familiarity bands of the records screen: below 0.8, then steps of one up to 4.8 and above.
constexpr std::array<double, 5> kBandLimits = {0.8, 1.8, 2.8, 3.8, 4.8};
// A familiarity point is a fifth of a vocabulary point.
constexpr double kFamiliarityPerPoint = 5.0;
// The memory capacity is measured over the answers up to the counter's cap.
constexpr qint64 kCountedAnswers = 8888;
constexpr double kErrorFreeShare = 0.7;
constexpr double kScoreShare = 0.3;
constexpr int kExamHistory = 12;
constexpr QStringView kExamDateFormat = u"yyyy年MM月dd日";
constexpr QStringView kWeekday = u"星期";
constexpr qsizetype kWeekdayLength = 3;

int Count(const QSqlDatabase& db, const QString& sql, const QVariantList& params = {}) {
    return QueryValue(db, sql, params, 0).toInt();
}

int CountForBook(const QSqlDatabase& db, const QString& sql, int bookID, QVariantList params = {},
                 QStringView filter = kBookFilter) {
    params.append(bookID);
    return Count(db, sql + filter, params);
}

QString ItemCounts(int meaning, int spelling, int dictation) {
    return u"词义: "_s + QString::number(meaning) + u"；拼写: "_s + QString::number(spelling) +
           u"；听写: "_s + QString::number(dictation);
}

// Words and phrases of the book met so far, each as counted by the item furthest on. One pass
// over each table counts both kinds.
struct MetCounts {
    int words = 0;
    int phrases = 0;
};

MetCounts MetEntries(const QSqlDatabase& db, int bookID) {
    MetCounts met;
    const QString conditions[] = {u"(Sk > 0 OR Sc <> 0)"_s, u"Cs > 0"_s, u"Cs > 0"_s};
    for (std::size_t i = 0; i < kLearnRecTables.size(); ++i) {
        Records row =
            QueryRows(db,
                      u"SELECT sum(ZL = 1 AND "_s + conditions[i] + u"), sum(ZL = 2 AND "_s + conditions[i] +
                          u") FROM "_s + kLearnRecTables[i] + u" WHERE 1"_s + kWholeBookFilter,
                      {bookID});
        met.words = std::max(met.words, row.value(0).toInt());
        met.phrases = std::max(met.phrases, row.value(1).toInt());
    }
    return met;
}

qint64 Now() {
    return DateNumber(CurrentClock().now());
}

QString DayOption(QDate day, QStringView what) {
    return QString::number(DayNumber(day)) + what;
}

} // namespace

void GetLearnedSum(RecDB& rec, int bookID, LearnedSums& sums) {
    guarded(u"6215 ", QString(), [&] {
        const QSqlDatabase db = rec.records();
        const qint64 now = Now();
        const qint64 midnight = DateNumber(QDateTime(CurrentClock().now().date(), QTime(0, 0)));
        std::array<int, 3> today{};
        for (std::size_t i = 0; i < kLearnRecTables.size(); ++i)
            today[i] = CountForBook(db,
                                    u"SELECT count(*) FROM "_s + kLearnRecTables[i] +
                                        u" WHERE Cs > 0 AND Riqi1 >= ? AND Riqi1 <= ?"_s,
                                    bookID, {midnight, now});
        sums.TodaySum = ItemCounts(today[0], today[1], today[2]);

        const MetCounts met = MetEntries(db, bookID);
        sums.WordFuxiCnt = met.words;
        sums.PhraseFuxiCnt = met.phrases;

        std::array<int, 3> reviewed{};
        for (std::size_t i = 0; i < kLearnRecTables.size(); ++i)
            reviewed[i] =
                CountForBook(db, u"SELECT count(*) FROM "_s + kLearnRecTables[i] + u" WHERE Cs > 0"_s, bookID,
                             {}, kWholeBookFilter);
        sums.FuxiCnt = ItemCounts(reviewed[0], reviewed[1], reviewed[2]);

        QString bands = u"SELECT sum(Suxi < ?)"_s;
        QVariantList limits{kBandLimits[0]};
        for (std::size_t i = 1; i < kBandLimits.size(); ++i) {
            bands += u", sum(Suxi >= ? AND Suxi < ?)"_s;
            limits << kBandLimits[i - 1] << kBandLimits[i];
        }
        bands += u", sum(Suxi >= ?) FROM MeanRec WHERE (Cs > 0 OR Sc <> 0)"_s + kWholeBookFilter;
        limits << kBandLimits.back() << bookID;
        Records row = QueryRows(db, bands, limits);
        for (int band = 0; band < 6; ++band)
            sums.Suxi[band] = row.value(band).toInt();
    });
}

void GetReviewCnt(RecDB& rec, int bookID, ReviewCounts& counts) {
    guarded(u"6078", QString(), [&] {
        const QSqlDatabase db = rec.records();
        const qint64 now = Now();
        // The notebook's rows are among the book's: one pass counts both.
        Records due = QueryRows(db,
                                u"SELECT sum(Sk > 0 AND Cs > 0), sum(BookID = 0) FROM MeanRec"
                                u" WHERE Riqi2 <= ? AND Hg = 0 AND Sc = 0"_s +
                                    kBookFilter,
                                {now, bookID});
        counts.BookCnt = due.value(0).toInt();
        counts.NoteCnt = due.value(1).toInt();
        const MetCounts met = MetEntries(db, bookID);
        counts.WordCnt = met.words;
        counts.PhraseCnt = met.phrases;
    });
}

int hReviewMeanCnt(RecDB& rec, int bookID, EntryKind kind) {
    return guarded(u"6073 ", u"BookID:"_s + QString::number(bookID), 0, [&] {
        return CountForBook(
            rec.records(),
            u"SELECT count(*) FROM MeanRec WHERE Riqi2 <= ? AND (Suxi > 0 OR Cs > 0) AND Hg = 0"
            u" AND Sc = 0 AND ZL = ?"_s,
            bookID, {Now(), StoredNumber(kind)});
    });
}

int hLearnedCnt(RecDB& rec) {
    return guarded(u"6070 ", QString(), 0, [&] {
        int most = 0;
        for (QStringView table : kLearnRecTables)
            most = std::max(most, Count(rec.records(), u"SELECT count(*) FROM "_s + table +
                                                           u" WHERE Cs > 0 OR Suxi >= 0.01 OR Sc <> 0"_s));
        return most;
    });
}

int hJifen(RecDB& rec, int bookID) {
    Records row = QueryRows(
        rec.records(),
        u"SELECT count(CASE WHEN Sc <> 0 THEN 1 END), sum(CASE WHEN Suxi > 0 AND Sc = 0 THEN Suxi END)"
        u" FROM MeanRec WHERE 1"_s +
            kWholeBookFilter,
        {bookID});
    const int deleted = row.value(0).toInt();
    const QVariant sum = row.value(1);
    if (sum.isNull())
        return deleted;
    return deleted + static_cast<int>(RoundWhole(sum.toDouble() / kFamiliarityPerPoint));
}

void SaveJifen(RecDB& rec) {
    const QSqlDatabase db = rec.records();
    const qint64 last =
        QueryValue(db, u"SELECT RecID FROM MeanRec WHERE Cs > 0 ORDER BY RecID DESC LIMIT 1"_s, {}, 0)
            .toLongLong();
    // Deleted meaning items before the last answered one, and the familiarity of the answered
    // ones that are not deleted, in one pass over MeanRec.
    Records meaning =
        QueryRows(db,
                  u"SELECT count(CASE WHEN Sc <> 0 AND RecID < ? THEN 1 END),"
                  u" sum(CASE WHEN Suxi > 0 AND Sc = 0 AND Cs > 0 THEN Suxi END) FROM MeanRec"_s,
                  {last});
    const int deleted = meaning.value(0).toInt();
    // The sum is rounded to a whole number after each table's part is added (an empty part is 0).
    qint64 sum = RoundWhole(meaning.value(1).toDouble());
    for (QStringView table : {u"WordRec", u"DictRec"}) {
        const QVariant part = QueryValue(
            db, u"SELECT sum(Suxi) FROM "_s + table + u" WHERE Suxi > 0 AND Sc = 0 AND Cs > 0"_s, {}, 0);
        sum = RoundWhole(static_cast<double>(sum) + part.toDouble());
    }
    const QDate today = CurrentClock().now().date();
    const QString deletedName = DayOption(today, u"Sancu");
    const QString sumName = DayOption(today, u"Jifen");
    const QString deletedText = QString::number(deleted);
    const QString sumText = QString::number(sum);
    // The status line asks at every rest; most times nothing has changed, and an unchanged
    // snapshot needs no write (and no wait for the disk).
    if (ReadOption(db, deletedName) == deletedText && ReadOption(db, sumName) == sumText)
        return;
    Transaction transaction(db);
    WriteOption(db, deletedName, deletedText);
    WriteOption(db, sumName, sumText);
    transaction.commit();
}

int hJifen1(RecDB& rec, const QString& riqi) {
    QString text = riqi;
    if (text.contains(kWeekday))
        text = text.chopped(std::min(kWeekdayLength, text.size())).trimmed();
    const QDate day = DateFromText(text);
    if (!day.isValid())
        throw Failure(u"类型不匹配"_s);
    // The first reading of the last day of use stores it (and the day of use) when missing.
    rec.GetOptValue(kLastRiqiOption.toString());
    const QSqlDatabase db = rec.records();
    const double answers = LeadingNumber(ReadOption(db, DayOption(day, u"Gesu")));
    const double deleted = LeadingNumber(ReadOption(db, DayOption(day, u"Sancu")));
    const double deletedBefore = LeadingNumber(ReadOption(db, DayOption(day.addDays(-1), u"Sancu")));
    return DayPoints(answers, deleted, deletedBefore);
}

float hJiyilu(RecDB& rec, const QString& userName) {
    return guarded(u"6070 ", QString(), 0.0f, [&] {
        Records row = QueryRows(rec.records(), u"SELECT css, cds FROM Users WHERE Name = ?"_s, {userName});
        const double css = row.value(0).toDouble();
        const double cds = row.value(1).toDouble();
        if (css > 0 && cds > 0)
            return static_cast<float>(cds / css);
        return 0.0f;
    });
}

float hJiyili(RecDB& rec, const QString& userName) {
    return guarded(u"6065 ", QString(), 0.0f, [&] {
        Records row =
            QueryRows(rec.records(), u"SELECT css, cds, cwcs FROM Users WHERE Name = ?"_s, {userName});
        const double css = row.value(0).toDouble();
        const double cds = row.value(1).toDouble();
        const double cwcs = row.value(2).toDouble();
        // The answer counters stop at their cap; from there on the figure describes the learner.
        if (css >= kCountedAnswers && cds > 0)
            return static_cast<float>(kErrorFreeShare * (1 - cwcs / css) + kScoreShare * cds / css);
        return 0.0f;
    });
}

void SaveExam(RecDB& rec, const QString& userName, const QString& examGrade) {
    guarded(u"6210 ", u"ExamGrade:"_s + examGrade, [&] {
        Execute(rec.records(), u"INSERT INTO ExamRec(UserName, ExamDate, ExamGrade) VALUES (?, ?, ?)"_s,
                {userName, rec.todayText(), examGrade});
    });
}

void GetExamGrade(RecDB& rec, QStringList& examGrades, QStringList& examDates) {
    guarded(u"6240 ", QString(), [&] {
        Records rows =
            QueryRows(rec.records(), u"SELECT ExamGrade, ExamDate FROM ExamRec ORDER BY ID DESC LIMIT ?"_s,
                      {kExamHistory});
        for (; !rows.eof(); rows.next()) {
            examGrades.append(rows.value(0).toString());
            const QString stored = rows.value(1).toString();
            const QDate date = DateFromText(stored);
            examDates.append(date.isValid() ? date.toString(kExamDateFormat) : stored);
        }
    });
}
