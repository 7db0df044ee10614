// SPDX-License-Identifier: GPL-3.0-or-later

#include "resultstore.h"

#include "clock.h"
#include "datetext.h"
#include "failure.h"
#include "recdb.h"
#include "recordhelpers_p.h"
#include "recordsschema.h"
#include "roundwhole.h"
#include "sql.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The answer count stops here; later answers no longer change the user row.
constexpr qint64 kLastCountedAnswer = 8888;
// Decimals kept by the score and familiarity columns (Numeric(5,3)) and by cds (Numeric(8,2)).
constexpr int kScoreDecimals = 3;
constexpr int kScoreSumDecimals = 2;
// A day's answer count is kept in the option named by the day number followed by this text.
constexpr QStringView kAnswersOfDay = u"Gesu";

// Scales by 10^decimals, rounds to a whole number and scales back: 10.7056 with 2 decimals becomes
// 1070.56, then 1071, then 10.71.
double RoundedTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return static_cast<double>(RoundWhole(value * scale)) / scale;
}

void CountAnswerOfDay(const QSqlDatabase& db, int dayNumber) {
    const QString name = QString::number(dayNumber) + kAnswersOfDay;
    // The stored text counts through its leading number. The new count is written with up to 15
    // significant digits, so whole counts stay plain digits.
    const double answers = LeadingNumber(ReadOption(db, name)) + 1;
    WriteOption(db, name, QString::number(answers, 'g', 15));
}

// The placeholders follow the SET list in order. RecID is always the last one, after the two
// sentence columns that a meaning record adds.
void UpdateRecord(const QSqlDatabase& db, const SavedResult& r) {
    QString sql = u"UPDATE "_s + LearnRecTable(r.LearnKind) +
                  u" SET Riqi1 = ?, Riqi2 = ?, Cs = ?, Jg = ?, Suxi = ?, Hg = ?, Ljf = ?, Jfs = ?, Sk = ?,"
                  u" Pjf = ?, Pjg = ?"_s;
    // Dates go in as date numbers and Hg as 1 or 0. Each score is cut to three decimals, as its
    // column keeps it.
    QVariantList values{DateNumber(r.Riqi1),
                        DateNumber(r.Riqi2),
                        r.Cs,
                        r.Jg,
                        StoredDecimal(r.Suxi, kScoreDecimals),
                        r.Hg ? 1 : 0,
                        StoredDecimal(r.Ljf, kScoreDecimals),
                        StoredDecimal(r.Jfs, kScoreDecimals),
                        StoredDecimal(r.Sk, kScoreDecimals),
                        StoredDecimal(r.Pjf, kScoreDecimals),
                        r.Pjg};
    // A meaning record also names the example sentence it was asked with.
    if (r.LearnKind == LearningItem::Meaning) {
        sql += u", Stage = 1, LastJZBH = ?, LastJZZL = ?"_s;
        values << r.SentID << r.SentKind;
    }
    sql += u" WHERE RecID = ?"_s;
    values << r.RecID;
    Execute(db, sql, values);
}

// Writes the same three-decimal familiarity that the record got, so the record and the entry
// agree. A BookID below 1 selects the sentence notebook, matched by WordID and kind. Any other
// BookID goes to the book's copied table through CheckedBookTable, matched by ItemID and ZL.
void UpdateBookFamiliarity(const RecDB& rec, const QSqlDatabase& db, const SavedResult& r) {
    const double suxi = StoredDecimal(r.Suxi, kScoreDecimals);
    if (r.BookID < 1)
        Execute(db,
                u"UPDATE "_s + QuoteIdentifier(kSentenceNotebook.toString()) +
                    u" SET Suxi = ? WHERE WordID = ? AND Kind = ?"_s,
                {suxi, r.WordID, StoredNumber(r.Kind)});
    else
        Execute(db,
                u"UPDATE "_s + CheckedBookTable(rec, r.BookName) +
                    u" SET Suxi = ? WHERE ItemID = ? AND ZL = ?"_s,
                {suxi, r.ItemID, StoredNumber(r.Kind)});
}

void CountAnswerOfUser(const QSqlDatabase& db, const QString& userName, const SavedResult& r) {
    Records row = QueryRows(db, u"SELECT css, cds, cwcs FROM Users WHERE Name = ?"_s, {userName});
    // A user row that cannot be found has no counters to move; the item's result stays saved.
    if (row.eof())
        return;
    qint64 css = row.value(0).toLongLong();
    // A css of 8888 or more leaves the whole row alone. An answer at 8887 lifts it to 8888, and
    // every later answer stops here.
    if (css > kLastCountedAnswer - 1)
        return;
    double cds = row.value(1).toDouble();
    qint64 cwcs = row.value(2).toLongLong();
    css += 1;
    // The answer's score is cut to three decimals and capped at 1 before it is added. From 10.25,
    // a score of 1.234 adds 1 (11.25), and 0.456 gives 10.706, kept as 10.71.
    cds = RoundedTo(cds + std::min<double>(StoredDecimal(r.Ljf, kScoreDecimals), 1.0), kScoreSumDecimals);
    // An error in a review (not in the first learning) counts against the memory.
    if (r.Errors > 0 && r.TimesBefore >= 1)
        cwcs += 1;
    Execute(db, u"UPDATE Users SET css = ?, cds = ?, cwcs = ? WHERE Name = ?"_s, {css, cds, cwcs, userName});
}

} // namespace

ResultStore::ResultStore(RecDB& rec)
    : m_rec(rec) {}

void ResultStore::WriteResult(const QString& userName, const SavedResult& result) {
    const QSqlDatabase db = m_rec.records();
    if (!m_dayNumber)
        m_dayNumber = DayNumber(CurrentClock().now().date());
    // All four steps share one transaction. A Failure thrown by any of them skips the commit, so
    // the day's count is not raised for an item whose record was not written.
    Transaction transaction(db);
    CountAnswerOfDay(db, *m_dayNumber);
    UpdateRecord(db, result);
    UpdateBookFamiliarity(m_rec, db, result);
    CountAnswerOfUser(db, userName, result);
    transaction.commit();
}
