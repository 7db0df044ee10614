// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "learningfixture.h"
#include "sql.h"
#include "statistics.h"

using namespace Qt::StringLiterals;

namespace {

// The fixture's clock stands at 2024-12-11 15:07.
constexpr qint64 kNow = 202412111507;
// Date numbers in yyyyMMddhhmm form around the fixture's clock: 08:30 the same day, and noon on
// the day before and the day after.
constexpr qint64 kEarlierToday = 202412110830;
constexpr qint64 kYesterday = 202412101200;
constexpr qint64 kTomorrow = 202412121200;

class StatisticsTest : public LearningFixture {
protected:
    // The default is an answered, undeleted Gaokao word with Suxi 1, last answered yesterday and
    // due tomorrow. Each record changes only the fields it names.
    struct Saved {
        int bookID = kGaokaoID;
        EntryKind kind = EntryKind::Word;
        int cs = 1;
        double suxi = 1;
        int sc = 0;
        double sk = 3;
        qint64 riqi1 = kYesterday;
        qint64 riqi2 = kTomorrow;
        int hg = 0;
    };
    qint32 add(const QString& table, const Saved& s) {
        // Every record gets ItemID 101, IndexID 201 and word list ",301,". Only book and kind
        // vary.
        const qint32 recId = addRecord(table, {s.bookID, 101, s.kind, 201, u",301,"_s});
        // The save columns are overwritten after the record exists, whatever addRecord left in
        // them.
        setColumns(table, recId,
                   {{u"Cs"_s, s.cs},
                    {u"Suxi"_s, s.suxi},
                    {u"Sc"_s, s.sc},
                    {u"Sk"_s, s.sk},
                    {u"Riqi1"_s, s.riqi1},
                    {u"Riqi2"_s, s.riqi2},
                    {u"Hg"_s, s.hg}});
        return recId;
    }
    void setOption(const QString& name, const QString& value) { rec->SetOptValue(name, value); }
    QString option(const QString& name) const {
        return value(u"SELECT OptValue FROM Options WHERE OptName = ?"_s, {name}).toString();
    }
};

} // namespace

TEST_F(StatisticsTest, DailyPointsFromAnswersAndDeletionsOfTheDay) {
    struct Case {
        const char* why;
        QString gesu;
        QString sancu;
        QString sancuBefore;
        int points;
    };
    const Case cases[] = {
        {"100 answers and nothing deleted", u"100"_s, u"20"_s, u"20"_s, 14},
        {"no snapshot the day before: every deleted item of the day's snapshot counts", u"10"_s, u"5"_s,
         QString(), 6},
        {"answers and 3 deletions since the day before", u"50"_s, u"23"_s, u"20"_s, 10},
        {"fewer deleted than the day before: never below 0", QString(), u"3"_s, u"10"_s, 0},
        {"no snapshot at all", QString(), QString(), QString(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Removes every December 2024 option, so no case sees the previous case's values.
        Execute(rec->records(), u"DELETE FROM Options WHERE OptName LIKE '202412%'"_s);
        // An empty text in a case means that option row is not written at all.
        if (!c.gesu.isEmpty())
            setOption(u"20241211Gesu"_s, c.gesu);
        if (!c.sancu.isEmpty())
            setOption(u"20241211Sancu"_s, c.sancu);
        if (!c.sancuBefore.isEmpty())
            setOption(u"20241210Sancu"_s, c.sancuBefore);
        // 20241210Sancu is the snapshot of the day before. 23 against 20 gives the 3 new
        // deletions, while 3 against 10 would be negative.
        EXPECT_EQ(hJifen1(*rec, u"2024-12-11"_s), c.points);
    }

    // A date text with its weekday, as the system's long form writes it.
    setOption(u"20241211Gesu"_s, u"100"_s);
    setOption(u"20241211Sancu"_s, u"20"_s);
    setOption(u"20241210Sancu"_s, u"20"_s);
    // The same values as the first case read through a date text with a weekday, still giving 14.
    EXPECT_EQ(hJifen1(*rec, u"2024-12-11 星期三"_s), 14);
    // A text that is no date throws Failure instead of reporting a message.
    EXPECT_THROW(hJifen1(*rec, u"yesterday"_s), Failure) << "a failure goes to the caller";
    // Reading also writes LastRiqi and TodayRiqi in the DateText form.
    EXPECT_EQ(option(u"LastRiqi"_s), u"2024-12-11"_s) << "the first reading stores the last day of use";
    EXPECT_EQ(option(u"TodayRiqi"_s), u"2024-12-11"_s);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(StatisticsTest, VocabularyPointsOfABook) {
    EXPECT_EQ(hJifen(*rec, kGaokaoID), 0) << "nothing learned";
    add(u"MeanRec"_s, {.sc = 1});
    // Book 0 is the notebook, and its deleted record counts for Gaokao as well.
    add(u"MeanRec"_s, {.bookID = 0, .sc = 1});
    EXPECT_EQ(hJifen(*rec, kGaokaoID), 2) << "only deleted items: their count";
    add(u"MeanRec"_s, {.suxi = 2.5});
    add(u"MeanRec"_s, {.suxi = 2.5});
    // The notebook's Suxi also counts for Gaokao, making the sum 2.5 + 2.5 + 2.5 + 5 = 12.5.
    add(u"MeanRec"_s, {.bookID = 0, .suxi = 2.5});
    add(u"MeanRec"_s, {.suxi = 5});
    add(u"MeanRec"_s, {.bookID = kZhongkaoID, .suxi = 5});
    add(u"MeanRec"_s, {.bookID = kZhongkaoID, .sc = 1});
    // 2 deleted + 12.5 / 5 = 2.5, which rounds to the even 2.
    EXPECT_EQ(hJifen(*rec, kGaokaoID), 4);
    add(u"MeanRec"_s, {.suxi = 2.5});
    EXPECT_EQ(hJifen(*rec, kGaokaoID), 5) << "15 / 5";
    EXPECT_EQ(hJifen(*rec, kZhongkaoID), 4) << "2 deleted (one in the notebook) + (5 + 2.5) / 5 = 1.5 -> 2";
}

TEST_F(StatisticsTest, SaveJifenStoresTodaysSnapshotRoundingAfterEachTable) {
    add(u"MeanRec"_s, {.cs = 0, .sc = 1});
    add(u"MeanRec"_s, {.cs = 1, .suxi = 0.5});
    add(u"MeanRec"_s, {.cs = 0, .sc = 1});   // after the last answered record: not counted
    add(u"MeanRec"_s, {.cs = 0, .suxi = 4}); // never answered: its familiarity does not count
    add(u"WordRec"_s, {.cs = 1, .suxi = 0.5});
    add(u"DictRec"_s, {.cs = 1, .suxi = 0.5});
    add(u"DictRec"_s, {.cs = 1, .suxi = 3, .sc = 1});
    // The running total is rounded after each table, half to even. With Suxi 0.5 in each of the
    // three tables this gives 0. Rounding once at the end would give round(1.5) = 2.
    SaveJifen(*rec);
    EXPECT_EQ(option(u"20241211Sancu"_s), u"1"_s);
    EXPECT_EQ(option(u"20241211Jifen"_s), u"0"_s) << "0.5 -> 0, 0 + 0.5 -> 0, 0 + 0.5 -> 0";

    // rec ID 1 is the only WordRec record added above.
    setColumns(u"WordRec"_s, 1, {{u"Suxi"_s, 1.5}});
    SaveJifen(*rec);
    EXPECT_EQ(option(u"20241211Jifen"_s), u"2"_s) << "0.5 -> 0, 0 + 1.5 -> 2, 2 + 0.5 -> 2";
    // A second save on the same day replaces the day's row instead of adding one.
    EXPECT_EQ(value(u"SELECT count(*) FROM Options WHERE OptName = '20241211Jifen'"_s).toInt(), 1);
}

TEST_F(StatisticsTest, LearnedSumsOfTheRecordsScreen) {
    // 0.79 and 0.8 sit on either side of a band edge, as do 4.79 and 4.8. The expected bands put
    // 0.79 alone in band 0 and 4.8 in band 5.
    add(u"MeanRec"_s, {.suxi = 0.79, .riqi1 = kEarlierToday});
    add(u"MeanRec"_s, {.suxi = 0.8, .riqi1 = kEarlierToday});
    add(u"MeanRec"_s, {.suxi = 1.79});
    add(u"MeanRec"_s, {.bookID = 0, .suxi = 2.8});
    add(u"MeanRec"_s, {.kind = EntryKind::Phrase, .suxi = 4.79});
    add(u"MeanRec"_s, {.suxi = 4.8});
    add(u"MeanRec"_s, {.cs = 0, .suxi = 6, .sc = 1, .sk = 0});
    add(u"MeanRec"_s, {.cs = 0, .suxi = 3, .sk = 0}); // neither reviewed nor deleted
    add(u"MeanRec"_s, {.bookID = kZhongkaoID, .suxi = 3, .riqi1 = kEarlierToday});
    add(u"WordRec"_s, {.riqi1 = kEarlierToday});
    add(u"WordRec"_s, {.kind = EntryKind::Phrase});
    add(u"WordRec"_s, {.kind = EntryKind::Phrase});
    add(u"DictRec"_s, {.cs = 0});

    LearnedSums sums;
    GetLearnedSum(*rec, kGaokaoID, sums);
    ASSERT_TRUE(reporter.messages.isEmpty());
    // Today's sums count records whose Riqi1 falls on the 11th: two Gaokao meaning records and one
    // spelling record. The Zhongkao record is left out.
    EXPECT_EQ(sums.TodaySum, u"词义: 2；拼写: 1；听写: 0"_s);
    EXPECT_EQ(sums.FuxiCnt, u"词义: 6；拼写: 3；听写: 0"_s);
    EXPECT_EQ(sums.WordFuxiCnt, 6) << "meaning words with a speed figure or deleted";
    EXPECT_EQ(sums.PhraseFuxiCnt, 2) << "spelling is further on with phrases";
    // Band 3 holds only the notebook's 2.8, and band 5 holds 4.8 and the deleted record's 6.
    const int bands[6] = {1, 2, 0, 1, 1, 2};
    for (int band = 0; band < 6; ++band)
        EXPECT_EQ(sums.Suxi[band], bands[band]) << "band " << band;

    LearnedSums empty;
    // Book 5 has no records of its own, so only the notebook's meaning record remains.
    GetLearnedSum(*rec, 5, empty);
    EXPECT_EQ(empty.FuxiCnt, u"词义: 1；拼写: 0；听写: 0"_s) << "the notebook counts for every book";
    EXPECT_EQ(empty.Suxi[3], 1);
    EXPECT_EQ(empty.Suxi[0] + empty.Suxi[1] + empty.Suxi[2] + empty.Suxi[4] + empty.Suxi[5], 0);
}

TEST_F(StatisticsTest, DueCountsOfTheStatusLineAndPreview) {
    add(u"MeanRec"_s, {.riqi2 = kEarlierToday});
    // Riqi2 equal to the current minute already counts as due. BookCnt 4 is the records due
    // earlier today and now, the phrase, and the answered notebook record.
    add(u"MeanRec"_s, {.riqi2 = kNow});
    add(u"MeanRec"_s, {.kind = EntryKind::Phrase, .riqi2 = kYesterday});
    add(u"MeanRec"_s, {.riqi2 = kTomorrow});
    add(u"MeanRec"_s, {.riqi2 = kYesterday, .hg = 1});
    add(u"MeanRec"_s, {.sc = 1, .riqi2 = kYesterday});
    add(u"MeanRec"_s, {.cs = 0, .suxi = 0, .sk = 0, .riqi2 = kYesterday}); // new, never answered
    add(u"MeanRec"_s, {.bookID = kZhongkaoID, .riqi2 = kYesterday});
    add(u"MeanRec"_s, {.bookID = 0, .cs = 0, .suxi = 0, .sk = 0, .riqi2 = kYesterday});
    add(u"MeanRec"_s, {.bookID = 0, .riqi2 = kYesterday});
    // A spelling record, outside all the meaning counts.
    add(u"WordRec"_s, {.bookID = 0});

    ReviewCounts counts;
    GetReviewCnt(*rec, kGaokaoID, counts);
    ASSERT_TRUE(reporter.messages.isEmpty());
    EXPECT_EQ(counts.BookCnt, 4) << "answered, due, not passed or deleted, this book or the notebook";
    EXPECT_EQ(counts.NoteCnt, 2) << "notebook items due, answered or not";
    EXPECT_EQ(counts.WordCnt, 6);
    EXPECT_EQ(counts.PhraseCnt, 1);

    // Words are the records due earlier today and now, plus the answered notebook record. The
    // phrase count is the one phrase.
    EXPECT_EQ(hReviewMeanCnt(*rec, kGaokaoID, EntryKind::Word), 3);
    EXPECT_EQ(hReviewMeanCnt(*rec, kGaokaoID, EntryKind::Phrase), 1);
    // The ten meaning records minus the two never answered with Suxi 0, Zhongkao included.
    EXPECT_EQ(hLearnedCnt(*rec), 8) << "meaning records answered, familiar or deleted, of any book";
}

TEST_F(StatisticsTest, MemoryRateAndCapacity) {
    struct Case {
        const char* why;
        int css;
        double cds;
        int cwcs;
        float jiyilu;
        double jiyili;
    };
    // The rate is cds / css, for example 82 / 100 = 0.82 and 7998.3 / 8887 = 0.9. Capacity stays 0
    // below css 8888, and from 8888 on it weights 1 - cwcs / css by 0.7 and the rate by 0.3.
    const Case cases[] = {
        {"no answers yet", 0, 0, 0, 0, 0},
        {"average capped score", 100, 82, 10, 0.82f, 0},
        {"capacity not yet measured below the cap", 8887, 7998.3, 888, 0.9f, 0},
        {"capacity from the cap on", 8888, 7999.2, 889, 0.9f, 0.7 * (1 - 889.0 / 8888) + 0.3 * 0.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Execute(rec->records(), u"UPDATE Users SET css = ?, cds = ?, cwcs = ?"_s, {c.css, c.cds, c.cwcs});
        EXPECT_FLOAT_EQ(hJiyilu(*rec, u"User1"_s), c.jiyilu);
        // Compared within 1e-6, since the expected capacity is computed in double.
        EXPECT_NEAR(hJiyili(*rec, u"User1"_s), c.jiyili, 1e-6);
    }
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(StatisticsTest, TestHistoryShowsTheLastTwelveNewestFirst) {
    // Fourteen exams on successive days, each saved with the clock on its day.
    for (int day = 1; day <= 14; ++day) {
        clock.set(QDateTime(QDate(2026, 12, day), QTime(10, 0)));
        SaveExam(*rec, u"User1"_s, u"词义测验：%1分"_s.arg(day));
    }
    QStringList grades;
    QStringList dates;
    // Twelve come back, newest first: days 14 down to 3, so the two oldest are left out. Dates
    // give the day with two digits.
    GetExamGrade(*rec, grades, dates);
    ASSERT_EQ(grades.size(), 12);
    ASSERT_EQ(dates.size(), 12);
    EXPECT_EQ(grades.first(), u"词义测验：14分"_s);
    EXPECT_EQ(dates.first(), u"2026年12月14日"_s);
    EXPECT_EQ(grades.last(), u"词义测验：3分"_s);
    EXPECT_EQ(dates.last(), u"2026年12月03日"_s);
    EXPECT_TRUE(reporter.messages.isEmpty());
}
