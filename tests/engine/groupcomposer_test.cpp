// SPDX-License-Identifier: GPL-3.0-or-later

#include "bookintake.h"
#include "groupcomposer.h"
#include "questionbuilder.h"
#include "schedulingfixture.h"
#include "sql.h"
#include "vocabulary.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The name of the smart range, passed as the range to ChooseOld.
const QString kSmart = u"智能安排"_s;

class GroupComposerTest : public SchedulingFixture {
protected:
    // A new GroupComposer on each call, over the fixture's word and record databases, for the
    // zhongkao book. Anything carried between calls lives only in those databases.
    GroupComposer composer() const { return GroupComposer(*words, *rec, kZhongkao, kZhongkaoId); }

    // Builds a fresh job for User1 and sets its Kind before ChooseOld fills it. The way of asking
    // comes from WayAsking for the same item.
    Job compose(const QString& range, LearningItem learnItem) const {
        Job job;
        job.SetNewJob(u"User1"_s);
        job.Kind = learnItem;
        composer().ChooseOld(job, range, kZhongkaoId, learnItem, WayAsking(learnItem), 0);
        return job;
    }

    // Used only for the intake it causes. The item id and kind written back are thrown away.
    void takeEntries(int count) const {
        qint32 itemId = 0;
        EntryKind kind = EntryKind::Word;
        composer().GetNewWords(count, 0, itemId, kind);
    }

    // The RecID of the record of book entry `titleId` in `table`.
    qint32 recordOfTitle(const QString& table, int titleId) const {
        // The table name is joined into the text unquoted, so callers pass only the fixed record
        // table names.
        return value(u"SELECT RecID FROM "_s + table + u" WHERE BookID = 1 AND TitleID = ?"_s, {titleId})
            .toInt();
    }

    int takenEntries() const {
        // Intake marks a book entry with Yuxi = 1 (see the check after the intake test). This
        // count is the number of entries taken in.
        return value(u"SELECT count(*) FROM \"中考英语大纲词汇及常用词组\" WHERE Yuxi = 1"_s).toInt();
    }
};

// The first `n` RecIDs of `rows` ordered by (Jg, RecID).
QList<qint32> shortestIntervals(QList<std::pair<int, qint32>> rows, int n) {
    // Sorting the pairs orders by Jg and breaks ties by RecID, the order the composer is expected
    // to keep.
    std::sort(rows.begin(), rows.end());
    QList<qint32> ids;
    for (int i = 0; i < n && i < rows.size(); ++i)
        ids.append(rows[i].second);
    return ids;
}

} // namespace

// jg = (i * 7) % 13 * 10 gives 0, 70, 10, 80, … Since 25 > 13, intervals repeat, so the RecID
// tie-break matters. The twenty smallest (Jg, RecID) pairs are expected in that order.
TEST_F(GroupComposerTest, SmartRangeTakesTheTwentyDueReviewsWithTheShortestInterval) {
    QList<std::pair<int, qint32>> due;
    for (int i = 0; i < 25; ++i) {
        const int jg = (i * 7) % 13 * 10; // intervals with ties, not in RecID order
        due.append({jg, addRecord(u"MeanRec"_s, {{u"Jg"_s, jg}, {u"TitleID"_s, 100 + i}})});
    }
    // Each of these would come first by its interval, but none may be taken.
    addRecord(u"MeanRec"_s, {{u"Jg"_s, 0}, {u"Cf"_s, 1}});
    addRecord(u"MeanRec"_s, {{u"Jg"_s, 0}, {u"Hg"_s, 1}});
    addRecord(u"MeanRec"_s, {{u"Jg"_s, 0}, {u"Sc"_s, 1}});
    // Riqi2 one minute ahead of the clock: not yet due.
    addRecord(u"MeanRec"_s, {{u"Jg"_s, 0}, {u"Riqi2"_s, dateNumber(1)}});
    addRecord(u"MeanRec"_s, {{u"Jg"_s, 0}, {u"BookID"_s, 2}});
    const qint32 notebook = addRecord(u"MeanRec"_s, {{u"Jg"_s, 0}, {u"BookID"_s, 0}});
    const qint32 fresh = addRecord(u"MeanRec"_s, {{u"Jg"_s, 0}, {u"Cs"_s, 0}});

    const Job job = compose(kSmart, LearningItem::Meaning);

    EXPECT_EQ(recIds(job), shortestIntervals(due, 20));
    EXPECT_FALSE(recIds(job).contains(notebook));
    EXPECT_FALSE(recIds(job).contains(fresh));
    EXPECT_EQ(takenEntries(), 0) << "no intake while the reviews fill the group";
    const QList<Job::AskPtr> list = asks(job);
    // Sequence numbers start at 1 in group order, and each ask is keyed by its RecID as text at
    // the same 1-based position.
    for (int i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->Sequence, i + 1);
        EXPECT_EQ(job.Asks.keyAt(i + 1), QString::number(list[i]->RecID));
    }
}

TEST_F(GroupComposerTest, SmartRangeTakesDueItemsThenFillsUpWithNewEntriesInBookOrder) {
    // Book entries 1 and 2 are taken in first, so they are stored new items (Cs 0) before the
    // group is composed.
    takeEntries(2); // two stored new items: book entries 1 and 2
    QList<qint32> reviews;
    for (int jg : {50, 10, 40, 20, 30})
        reviews.append(
            addRecord(u"MeanRec"_s, {{u"Jg"_s, jg}, {u"ItemID"_s, 9000 + jg}, {u"WordIDs"_s, u",9999,"_s}}));
    QList<qint32> notebook;
    for (int jg : {5, 0, 7})
        notebook.append(addRecord(u"MeanRec"_s, {{u"Jg"_s, jg}, {u"BookID"_s, 0}, {u"Cs"_s, 0}}));

    const Job job = compose(kSmart, LearningItem::Meaning);

    // 5 + 3 due and 2 stored are fewer than 20: 50 - 8 = 42 entries are taken in.
    EXPECT_EQ(takenEntries(), 2 + 42);
    EXPECT_EQ(value(u"SELECT count(*) FROM MeanRec WHERE BookID = 1 AND Cs = 0"_s).toInt(), 44);
    EXPECT_EQ(value(u"SELECT count(*) FROM WordRec WHERE BookID = 1"_s).toInt(), 44);
    EXPECT_EQ(value(u"SELECT count(*) FROM DictRec WHERE BookID = 1"_s).toInt(), 44);
    // Expected order: the five reviews by rising Jg (10, 20, 30, 40, 50), then the three notebook
    // items by Jg (0, 5, 7). After those come new records by TitleID: 8 + 12 = 20.
    QList<qint32> expected{reviews[1], reviews[3],  reviews[4],  reviews[2],
                           reviews[0], notebook[1], notebook[0], notebook[2]};
    for (int title = 1; title <= 12; ++title)
        expected.append(recordOfTitle(u"MeanRec"_s, title));
    EXPECT_EQ(recIds(job), expected);
}

// Only reviewed items are counted, and the count includes those due now. 0 + 30 = 30 and 10 + 15 =
// 25 exceed a group of 20, so items due within the hour fill the rest. 0 + 15 = 15 does not, so
// new entries fill it instead. The ten notebook new items are never counted.
TEST_F(GroupComposerTest, SmartRangePullsItemsDueWithinTheHourForwardOnlyWhenMoreThanAGroupIsDue) {
    struct Case {
        const char* name;
        int dueReviews;     // reviewed items of the book, due now
        int dueNotebookNew; // never reviewed notebook items, due now (not counted: Cs = 0)
        int dueSoon;        // reviewed items due 30 minutes from now
        int soonTaken;
    };
    const Case cases[] = {
        {"30 due within the hour are more than a group", 0, 10, 30, 10},
        {"15 due within the hour are not", 0, 10, 15, 0},
        {"the count includes the reviews due now", 10, 0, 15, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with empty record tables and no book entry taken, so earlier cases
        // cannot change what is due or taken.
        for (const QString& table : {u"MeanRec"_s, u"WordRec"_s, u"DictRec"_s})
            Execute(records(), u"DELETE FROM "_s + table);
        Execute(records(), u"UPDATE \"中考英语大纲词汇及常用词组\" SET Yuxi = 0, Suxi = -1"_s);
        for (int i = 0; i < c.dueReviews; ++i)
            addRecord(u"MeanRec"_s, {{u"ItemID"_s, 8000 + i}});
        for (int i = 0; i < c.dueNotebookNew; ++i)
            addRecord(u"MeanRec"_s, {{u"BookID"_s, 0}, {u"Cs"_s, 0}});
        QList<std::pair<int, qint32>> soon;
        for (int i = 0; i < c.dueSoon; ++i) {
            // Intervals 0–16 repeat over 30 items and are not in RecID order, so taking by (Jg,
            // RecID) is actually tested.
            const int jg = (i * 11) % 17;
            // A few of them are notebook items: they count and are taken alike.
            soon.append({jg, addRecord(u"MeanRec"_s, {{u"Jg"_s, jg},
                                                      {u"Riqi2"_s, dateNumber(30)},
                                                      {u"BookID"_s, i % 5 == 0 ? 0 : 1}})});
        }
        // Due at 61 minutes, just past the hour, so it is never pulled forward.
        addRecord(u"MeanRec"_s, {{u"Jg"_s, 0}, {u"Riqi2"_s, dateNumber(61)}}); // beyond the hour

        const Job job = compose(kSmart, LearningItem::Meaning);
        const QList<qint32> ids = recIds(job);
        ASSERT_EQ(ids.size(), 20);
        // Pulled-forward items come right after everything due now.
        const QList<qint32> taken = ids.mid(c.dueReviews + c.dueNotebookNew, c.soonTaken);
        EXPECT_EQ(taken, shortestIntervals(soon, c.soonTaken));
        if (c.soonTaken == 0) {
            // New entries follow instead, in book order.
            EXPECT_EQ(
                ids.mid(c.dueReviews + c.dueNotebookNew),
                column(u"SELECT RecID FROM MeanRec WHERE BookID = 1 AND Cs = 0 ORDER BY TitleID LIMIT 10"_s));
        }
    }
}

// 25 spelling items are due in 30 minutes, more than a group, yet none are taken. The group is the
// first 20 new spelling records in title order, further meanings (Cf 1) excluded.
TEST_F(GroupComposerTest, SpellingGroupsNeverLookAhead) {
    for (int i = 0; i < 25; ++i)
        addRecord(u"WordRec"_s, {{u"Riqi2"_s, dateNumber(30)}});
    const Job job = compose(kSmart, LearningItem::Spelling);
    EXPECT_EQ(
        recIds(job),
        column(
            u"SELECT RecID FROM WordRec WHERE BookID = 1 AND Cs = 0 AND Cf = 0 ORDER BY TitleID LIMIT 20"_s));
}

// "<N" takes Suxi strictly below N: 1.0 fails "<1" and 3.0 fails "<3". The notebook record r3 is
// included, while 5.5, the flagged records and book 2 are left out. Reviewed records come first,
// then those with Cs 0, each part here in rising Suxi. r1 is taken although not due, and no entry
// is taken in.
TEST_F(GroupComposerTest, FamiliarityRangesTakeReviewedItemsFirstAndLeaveOutDeletedAndPassedOnes) {
    const qint32 r1 = addRecord(u"MeanRec"_s, {{u"Suxi"_s, 2.5},
                                               {u"Riqi1"_s, dateNumber(-3 * 1440)},
                                               {u"Riqi2"_s, dateNumber(600)}}); // not due: still taken
    const qint32 r2 = addRecord(u"MeanRec"_s, {{u"Suxi"_s, 0.5}, {u"Riqi1"_s, dateNumber(-5 * 1440)}});
    const qint32 r3 =
        addRecord(u"MeanRec"_s, {{u"Suxi"_s, 1.0}, {u"Riqi1"_s, dateNumber(-4 * 1440)}, {u"BookID"_s, 0}});
    const qint32 n1 =
        addRecord(u"MeanRec"_s, {{u"Suxi"_s, 2.0}, {u"Cs"_s, 0}, {u"Riqi1"_s, dateNumber(-9 * 1440)}});
    const qint32 n2 = addRecord(u"MeanRec"_s, {{u"Suxi"_s, 0.2}, {u"Cs"_s, 0}});
    const qint32 n3 = addRecord(u"MeanRec"_s, {{u"Suxi"_s, 1.0}, {u"Cs"_s, 0}});
    const qint32 r4 = addRecord(u"MeanRec"_s, {{u"Suxi"_s, 4.9}, {u"Riqi1"_s, dateNumber(-1 * 1440)}});
    addRecord(u"MeanRec"_s, {{u"Suxi"_s, 5.5}});
    addRecord(u"MeanRec"_s, {{u"Suxi"_s, 0.0}, {u"Sc"_s, 1}});
    addRecord(u"MeanRec"_s, {{u"Suxi"_s, 0.0}, {u"Hg"_s, 1}});
    addRecord(u"MeanRec"_s, {{u"Suxi"_s, 0.0}, {u"Cf"_s, 1}});
    addRecord(u"MeanRec"_s, {{u"Suxi"_s, 0.0}, {u"BookID"_s, 2}});
    const qint32 n4 = addRecord(u"MeanRec"_s, {{u"Suxi"_s, 3.0}, {u"Cs"_s, 0}});

    const struct {
        QString range;
        QList<qint32> expected;
    } cases[] = {
        {u"熟悉度<1"_s, {r2, n2}},
        {u"熟悉度<3"_s, {r2, r3, r1, n2, n3, n1}},
        {u"熟悉度<9"_s, {r2, r3, r1, r4, n2, n3, n1, n4}}, // read as at most 5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range.toStdString());
        EXPECT_EQ(recIds(compose(c.range, LearningItem::Meaning)), c.expected);
    }
    EXPECT_EQ(takenEntries(), 0);
}

// The new-words range takes in 50 entries at once but asks only the first 20 of the records they
// create.
TEST_F(GroupComposerTest, NewWordsRangeTakesFiftyEntriesAndAsksTheFirstTwenty) {
    const Job job = compose(u"学新单词"_s, LearningItem::Meaning);
    EXPECT_EQ(takenEntries(), 50);
    EXPECT_EQ(recIds(job), column(u"SELECT RecID FROM MeanRec ORDER BY RecID LIMIT 20"_s));
}

// colour (v.), book entry 5, is a further meaning of colour. It is flagged Cf 1 in the spelling
// and dictation tables but not among the meanings. A full group of 20 then includes colour's first
// entry and never entry 5.
TEST_F(GroupComposerTest, FurtherMeaningsOfAHeadwordAreNeverOfferedForSpellingOrDictation) {
    takeEntries(5); // a, apple, cat, colour (n.), colour (v.)
    const qint32 colourV = 5;
    for (const QString& table : {u"WordRec"_s, u"DictRec"_s}) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(column(u"SELECT Cf FROM "_s + table + u" ORDER BY TitleID"_s),
                  (QList<qint32>{0, 0, 0, 0, 1}));
    }
    EXPECT_EQ(column(u"SELECT Cf FROM MeanRec ORDER BY TitleID"_s), (QList<qint32>{0, 0, 0, 0, 0}));
    const struct {
        LearningItem learnItem;
        QString table;
    } cases[] = {{LearningItem::Spelling, u"WordRec"_s}, {LearningItem::Dictation, u"DictRec"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        const QList<qint32> ids = recIds(compose(kSmart, c.learnItem));
        EXPECT_EQ(ids.size(), 20);
        EXPECT_TRUE(ids.contains(recordOfTitle(c.table, 4)));
        EXPECT_FALSE(ids.contains(recordOfTitle(c.table, colourV)));
    }
}

TEST_F(GroupComposerTest, IntakeWritesTheThreeRecordsAndMarksTheBookEntry) {
    // The minutes of this clock time are dropped in the stored times, which keep only the hour.
    clock.set(QDateTime(QDate(2024, 12, 11), QTime(15, 47)));
    qint32 itemId = 0;
    EntryKind kind = EntryKind::Phrase; // the intake sets it
    // Two entries are taken: item id and kind come back for the last one taken, apple.
    composer().GetNewWords(2, 0, itemId, kind);
    EXPECT_EQ(itemId, 2); // apple, the last entry taken
    EXPECT_EQ(kind, EntryKind::Word);
    Records meaning = QueryRows(records(), u"SELECT * FROM MeanRec WHERE ItemID = 2"_s);
    ASSERT_FALSE(meaning.eof());
    EXPECT_EQ(meaning[u"Riqi1"_s].toLongLong(), 202412111500LL) << "the hour of intake";
    EXPECT_EQ(meaning[u"Riqi2"_s].toLongLong(), 202412111500LL);
    EXPECT_EQ(meaning[u"WordIDs"_s].toString(), u",2,"_s);
    EXPECT_EQ(meaning[u"TitleID"_s].toInt(), 2);
    EXPECT_EQ(meaning[u"PXBH"_s].toInt(), 2);
    EXPECT_EQ(meaning[u"Stage"_s].toInt(), 1);
    EXPECT_EQ(meaning[u"Cs"_s].toInt(), 0);
    EXPECT_EQ(meaning[u"Sk"_s].toDouble(), 0.0);
    // apple: use count 60 (< 80), difficulty 1: no estimate.
    EXPECT_EQ(meaning[u"Suxi"_s].toDouble(), 0.0);
    // The spelling record starts at the lexicon's own estimate, and dictation starts at the same
    // value held to at most 3.
    const float spelling = words->hWordSuxidu(2, EntryKind::Word);
    EXPECT_NEAR(value(u"SELECT Suxi FROM WordRec WHERE ItemID = 2"_s).toDouble(), spelling, 0.0005);
    EXPECT_NEAR(value(u"SELECT Suxi FROM DictRec WHERE ItemID = 2"_s).toDouble(), std::min(spelling, 3.0f),
                0.0005);
    // Only the two entries taken are marked; the third stays 0.
    EXPECT_EQ(column(u"SELECT Yuxi FROM \"中考英语大纲词汇及常用词组\" ORDER BY TitleID LIMIT 3"_s),
              (QList<qint32>{1, 1, 0}));

    // Taking an entry that already has a meaning record adds nothing.
    itemId = 2;
    kind = EntryKind::Word;
    // A second argument of -1 with itemId set takes that one entry. Apple already has a meaning
    // record, so the count stays 2.
    composer().GetNewWords(1, -1, itemId, kind);
    EXPECT_EQ(value(u"SELECT count(*) FROM MeanRec"_s).toInt(), 2);

    // From preview: a familiarity of 0 becomes 0.1 and the speed figure starts at 3.
    itemId = 16; // child
    // child, taken the same way, gets Suxi 0.1 and Sk 3 and becomes the third marked entry.
    composer().GetNewWords(1, -1, itemId, kind);
    Records previewed = QueryRows(records(), u"SELECT Suxi, Sk FROM MeanRec WHERE ItemID = 16"_s);
    ASSERT_FALSE(previewed.eof());
    EXPECT_DOUBLE_EQ(previewed[0].toDouble(), 0.1);
    EXPECT_DOUBLE_EQ(previewed[1].toDouble(), 3.0);
    EXPECT_EQ(value(u"SELECT count(*) FROM \"中考英语大纲词汇及常用词组\" WHERE Yuxi = 1"_s).toInt(), 3);
}

// Use count 80 or more is frequent. In the gaokao book, difficulty 3 gives 2 when frequent and 1
// when not, and difficulty 2 gives 3 and 2. The zhicheng book gives one less than gaokao for the
// same word, and the zhongkao book gives 2, 1 or 0. Difficulty 1 or 4 gives 0 at any count. Exact
// equality holds because every result is a whole number.
TEST(BookIntake, StartFamiliarityFollowsUseCountDifficultyAndBook) {
    const QString gaokao = u"高考英语大纲词汇及常用词组"_s;
    const QString zhongkao = u"中考英语大纲词汇及常用词组"_s;
    const QString zhicheng = u"职称英语综合类词汇"_s;
    const struct {
        QString book;
        int useCount;
        int difficulty;
        float expected;
    } cases[] = {
        {zhicheng, 100, 3, 1.0f}, {gaokao, 100, 3, 2.0f},  {gaokao, 79, 3, 1.0f}, // frequent from 80 on
        {gaokao, 80, 3, 2.0f},    {gaokao, 80, 2, 3.0f},   {gaokao, 10, 2, 2.0f},  {zhongkao, 80, 2, 2.0f},
        {zhongkao, 79, 2, 1.0f},  {zhongkao, 10, 3, 0.0f}, {gaokao, 200, 1, 0.0f}, {gaokao, 200, 4, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book.toStdString() + " " + std::to_string(c.useCount) + " " +
                     std::to_string(c.difficulty));
        EXPECT_EQ(BookIntake::StartFamiliarity(c.book, c.useCount, c.difficulty), c.expected);
    }
}

// Each case adds a catalogue book holding only abandon and registers it with AddSiftWord, on
// emptied record tables. Intake must then write the start familiarity both to the meaning record
// and to the book's own table. BookID is the catalogue id, which goes up by one per case.
TEST_F(GroupComposerTest, AnEntryStartsLessFamiliarInAZhichengBook) {
    // abandon (difficulty 3) made frequent: use count 100.
    executeOnWords(u"UPDATE Words SET Cnt = 100 WHERE ID = 9"_s);
    const struct {
        QString book;
        double expected;
    } cases[] = {{u"职称英语词汇"_s, 1.0}, {u"行业英语词汇"_s, 2.0}};
    int id = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book.toStdString());
        executeOnWords(u"INSERT INTO Books (ID, BookName, OrderID) VALUES (?, ?, ?)"_s, {id, c.book, id});
        executeOnWords(
            u"CREATE TABLE "_s + QuoteIdentifier(c.book) +
            u" AS SELECT * FROM \"高考英语大纲词汇及常用词组\" WHERE IndexID = 6 AND ItemID = 9"_s);
        ASSERT_TRUE(rec->AddSiftWord(c.book));
        for (const QString& table : {u"MeanRec"_s, u"WordRec"_s, u"DictRec"_s})
            Execute(records(), u"DELETE FROM "_s + table);
        qint32 itemId = 0;
        EntryKind kind = EntryKind::Word;
        GroupComposer(*words, *rec, c.book, id).GetNewWords(1, 0, itemId, kind);
        EXPECT_EQ(value(u"SELECT Suxi FROM MeanRec WHERE ItemID = 9"_s).toDouble(), c.expected);
        EXPECT_EQ(value(u"SELECT Suxi FROM "_s + QuoteIdentifier(c.book)).toDouble(), c.expected);
        EXPECT_EQ(value(u"SELECT BookID FROM MeanRec"_s).toInt(), id);
        ++id;
    }
}

// The book name holds a quote and SQL text and is in no catalogue. Intake reports 5018 once and
// writes no record; MeanRec can still be counted, so it was not dropped.
TEST_F(GroupComposerTest, IntakeOfABookThatIsNotInTheCatalogueIsReportedAndTakesNothing) {
    qint32 itemId = 0;
    EntryKind kind = EntryKind::Word;
    GroupComposer(*words, *rec, u"x\" ; DROP TABLE MeanRec; --"_s, 9).GetNewWords(3, 0, itemId, kind);
    const QStringList reports = takeReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(u"5018 "_s));
    EXPECT_EQ(value(u"SELECT count(*) FROM MeanRec"_s).toInt(), 0);
}

// failAt picks which statement fails. A report with 5018 means the intake stopped; other reports
// must be 7046 or 7047, with all five entries taken. The first run without a report ends the loop
// with five entries. Whatever fails, every table must hold the same number of entries, marked or
// recorded.
TEST_F(GroupComposerTest, AFailingIntakeKeepsTheEntriesTakenBeforeAndUndoesTheEntryAtHand) {
    // Fail each statement of the intake in turn (indexes, savepoints, the statements of each entry
    // and the lookups of the estimates), until the intake gets through.
    constexpr int kMaxStatements = 200;
    int failAt = 0;
    bool keptSome = false;
    for (; failAt < kMaxStatements; ++failAt) {
        for (const QString& table : {u"MeanRec"_s, u"WordRec"_s, u"DictRec"_s})
            Execute(records(), u"DELETE FROM "_s + table);
        Execute(records(), u"UPDATE \"中考英语大纲词汇及常用词组\" SET Yuxi = 0, Suxi = -1"_s);
        SetSqlFaultCountdown(failAt);
        takeEntries(5);
        SetSqlFaultCountdown(-1);
        const QStringList reports = takeReports();
        const int meaning = value(u"SELECT count(*) FROM MeanRec"_s).toInt();
        SCOPED_TRACE(failAt);
        // Each entry is whole or absent: as many marked entries as records of each item.
        EXPECT_EQ(value(u"SELECT count(*) FROM WordRec"_s).toInt(), meaning);
        EXPECT_EQ(value(u"SELECT count(*) FROM DictRec"_s).toInt(), meaning);
        EXPECT_EQ(takenEntries(), meaning);
        EXPECT_EQ(column(u"SELECT TitleID FROM MeanRec ORDER BY RecID"_s).size(), meaning);
        if (reports.isEmpty()) {
            EXPECT_EQ(meaning, 5);
            break;
        }
        ASSERT_EQ(reports.size(), 1);
        if (reports[0].contains(u"5018 "_s)) {
            // Set once any stopped intake kept between one and four entries.
            keptSome = keptSome || (meaning > 0 && meaning < 5);
        } else {
            // A failing estimate is reported by the lexicon; the entry is taken all the same.
            EXPECT_TRUE(reports[0].contains(u"7046 "_s) || reports[0].contains(u"7047 "_s))
                << reports[0].toStdString();
            EXPECT_EQ(meaning, 5);
        }
    }
    // The loop must end by a run getting through, not by reaching the cap.
    EXPECT_LT(failAt, kMaxStatements) << "the intake never got through";
    EXPECT_TRUE(keptSome) << "a failure after the first entry keeps the entries taken before it";
}

TEST_F(GroupComposerTest, FollowUpGroupAsksEachHeadwordOnceAndCopiesTheQuestion) {
    takeEntries(5); // a, apple, cat, colour (n.), colour (v.)
    // Apple's spelling record gets history values, so the test can see them copied into the new
    // ask.
    Execute(records(), u"UPDATE WordRec SET Cs = 4, Jg = 1440, Pjg = 600, Suxi = 2.5, Jfs = 3.5, Ljf = 1.1,"
                       u" Pjf = 0.9, Sk = 4 WHERE TitleID = 2"_s);
    const QuestionBuilder builder(*words, *rec);
    KeyedList<Job::AskPtr> asks1;
    // The meaning asks come in the order colour (n.), colour (v.), apple. Colour is asked once for
    // spelling, through entry 4 since entry 5 is flagged Cf 1, and apple second.
    for (int title : {4, 5, 2}) { // colour (n.), colour (v.), apple
        auto a = std::make_shared<Ask>();
        const qint32 recId = recordOfTitle(u"MeanRec"_s, title);
        a->RecID = recId;
        builder.SetOldAsk(*a, recId, LearningItem::Meaning);
        builder.SetAskMeanSent(*a, LearningWay::Meaning, LearningItem::Meaning);
        a->Grip = 0.8f;
        a->Jindus = 1.0f;
        asks1.add(QString::number(recId), a);
    }
    Job job;
    job.SetNewJob(u"User1"_s);
    job.Kind = LearningItem::Spelling;
    composer().ChooseOld2(job, asks1, LearningItem::Spelling);

    EXPECT_EQ(recIds(job), (QList<qint32>{recordOfTitle(u"WordRec"_s, 4), recordOfTitle(u"WordRec"_s, 2)}));
    const QList<Job::AskPtr> list = asks(job);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(job.Asks.keyAt(1), u"4"_s) << "keyed by the headword";
    const Ask& apple = *list[1];
    // KeyedList::at is 1-based here: the third ask added, apple's meaning ask.
    const Ask& meaning = *asks1.at(3);
    EXPECT_EQ(apple.Sequence, 2);
    EXPECT_EQ(apple.Word, u"apple"_s);
    // The question text comes from the meaning ask. Counts, intervals, Suxi, Jfs, Ljf, Pjf and Sk
    // come from the spelling record. The meaning answer's Grip 0.8 and Jindus 1.0 do not carry
    // over: Grip is 1, Jindus 0, InGrip and NewSuxidu -1.
    EXPECT_EQ(apple.CnMean, meaning.CnMean);
    EXPECT_EQ(apple.SentID, meaning.SentID);
    EXPECT_EQ(apple.EnSent, meaning.EnSent);
    EXPECT_EQ(apple.jPlace, meaning.jPlace);
    EXPECT_EQ(apple.EnPhon, meaning.EnPhon);
    EXPECT_EQ(apple.Times, 4);
    EXPECT_EQ(apple.LastJg, 1440);
    EXPECT_EQ(apple.PrevJg, 600);
    EXPECT_FLOAT_EQ(apple.LastSuxidu, 2.5f);
    EXPECT_FLOAT_EQ(apple.Grips, 3.5f);
    EXPECT_FLOAT_EQ(apple.LastGrip, 1.1f);
    EXPECT_FLOAT_EQ(apple.PrevGrip, 0.9f);
    EXPECT_FLOAT_EQ(apple.AverSk, 4.0f);
    EXPECT_FLOAT_EQ(apple.Grip, 1.0f);
    EXPECT_FLOAT_EQ(apple.Jindus, 0.0f);
    EXPECT_FLOAT_EQ(apple.InGrip, -1.0f);
    EXPECT_FLOAT_EQ(apple.NewSuxidu, -1.0f);
    EXPECT_FALSE(apple.Del);
}

// colour (n.) gets Suxi 2 and colour (v.) Suxi 0.5. A well-answered book entry shows the book's
// weakest meaning of the headword (v., 0.5) first, then its own. A weak answer, or a notebook
// entry, shows only its own meaning.
TEST_F(GroupComposerTest, FollowUpMeaningShowsTheBooksWeakestMeaningBesideAWellAnsweredOne) {
    takeEntries(5);
    Execute(records(), u"UPDATE MeanRec SET Suxi = 2 WHERE TitleID = 4"_s);
    Execute(records(), u"UPDATE MeanRec SET Suxi = 0.5 WHERE TitleID = 5"_s);
    const QuestionBuilder builder(*words, *rec);
    const struct {
        const char* name;
        float grip;
        int bookId;
        QString expected;
    } cases[] = {
        {"well answered", 1.2f, 1, u"1) v.给…着色，涂色；2) n.颜色，色彩"_s},
        {"weakly answered", 0.9f, 1, u"n.颜色，色彩"_s},
        {"notebook entry", 1.2f, 0, u"n.颜色，色彩"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = std::make_shared<Ask>();
        const qint32 recId = recordOfTitle(u"MeanRec"_s, 4);
        a->RecID = recId;
        builder.SetOldAsk(*a, recId, LearningItem::Meaning);
        a->CnMean = u"n.颜色，色彩"_s;
        a->Grip = c.grip;
        a->BookID = c.bookId;
        // The last case also moves the spelling record to the notebook, so the earlier cases do
        // not see this change.
        if (c.bookId == 0)
            Execute(records(), u"UPDATE WordRec SET BookID = 0 WHERE TitleID = 4"_s);
        KeyedList<Job::AskPtr> asks1;
        asks1.add(u"1"_s, a);
        Job job;
        job.SetNewJob(u"User1"_s);
        job.Kind = LearningItem::Spelling;
        composer().ChooseOld2(job, asks1, LearningItem::Spelling);
        ASSERT_EQ(job.Asks.count(), 1);
        EXPECT_EQ(job.Asks.at(1)->CnMean, c.expected);
    }
}

// Dictation drops a (no sound file), cat (passed) and go at 7 (another meaning of go, entry 6, is
// deleted). Spelling keeps all six, because those flags were set only on dictation records.
TEST_F(GroupComposerTest, FollowUpDictationLeavesOutEntriesWithoutSoundAndHeadwordsPassedOrDeleted) {
    takeEntries(8); // ... up to go (v. 变得) at 7 and run at 8
    Execute(records(), u"UPDATE DictRec SET Hg = 1 WHERE TitleID = 3"_s); // cat passed
    Execute(records(), u"UPDATE DictRec SET Sc = 1 WHERE TitleID = 6"_s); // go deleted (item 1)
    const QuestionBuilder builder(*words, *rec);
    KeyedList<Job::AskPtr> asks1;
    for (int title : {1, 2, 3, 4, 7, 8}) {
        auto a = std::make_shared<Ask>();
        const qint32 recId = recordOfTitle(u"MeanRec"_s, title);
        a->RecID = recId;
        builder.SetOldAsk(*a, recId, LearningItem::Meaning);
        a->Grip = 0.5f;
        // a has no sound file; the others have one.
        a->VoiceFile = title == 1 ? QString() : u"/voices/x.wav"_s;
        asks1.add(QString::number(recId), a);
    }
    Job job;
    job.SetNewJob(u"User1"_s);
    job.Kind = LearningItem::Dictation;
    composer().ChooseOld2(job, asks1, LearningItem::Dictation);
    // Left: apple (2), colour (4), run (8). go (7) goes with its headword's deleted record.
    EXPECT_EQ(recIds(job), (QList<qint32>{recordOfTitle(u"DictRec"_s, 2), recordOfTitle(u"DictRec"_s, 4),
                                          recordOfTitle(u"DictRec"_s, 8)}));

    // The same entries for spelling: all have a spelling record that is neither passed nor deleted.
    Job spelling;
    spelling.SetNewJob(u"User1"_s);
    spelling.Kind = LearningItem::Spelling;
    composer().ChooseOld2(spelling, asks1, LearningItem::Spelling);
    EXPECT_EQ(spelling.Asks.count(), 6);
}

// Apple has no spelling record, so only a and cat are asked. Sequence has no gap: cat is 2, and
// Arrange puts both into the lists.
TEST_F(GroupComposerTest, FollowUpLeavesOutAnEntryWithoutARecordOfTheItem) {
    takeEntries(3);
    Execute(records(), u"DELETE FROM WordRec WHERE TitleID = 2"_s);
    const QuestionBuilder builder(*words, *rec);
    KeyedList<Job::AskPtr> asks1;
    for (int title : {1, 2, 3}) {
        auto a = std::make_shared<Ask>();
        const qint32 recId = recordOfTitle(u"MeanRec"_s, title);
        builder.SetOldAsk(*a, recId, LearningItem::Meaning);
        a->RecID = recId;
        asks1.add(QString::number(recId), a);
    }
    Job job;
    job.SetNewJob(u"User1"_s);
    job.Kind = LearningItem::Spelling;
    composer().ChooseOld2(job, asks1, LearningItem::Spelling);
    EXPECT_EQ(recIds(job), (QList<qint32>{recordOfTitle(u"WordRec"_s, 1), recordOfTitle(u"WordRec"_s, 3)}));
    EXPECT_EQ(job.Asks.at(2)->Sequence, 2);
    // The queue can hand out every question.
    job.Arrange();
    EXPECT_EQ(job.Lists.count(), 2);
}

// Countdown 0 fails the first statement of the selection. Three records exist, so the empty job
// comes from the failure, reported once as 5040 with the range name.
TEST_F(GroupComposerTest, AFailingSelectionIsReportedWithItsRange) {
    for (int i = 0; i < 3; ++i)
        addRecord(u"MeanRec"_s, {});
    Job job;
    job.SetNewJob(u"User1"_s);
    SetSqlFaultCountdown(0);
    composer().ChooseOld(job, kSmart, kZhongkaoId, LearningItem::Meaning, LearningWay::Meaning, 0);
    SetSqlFaultCountdown(-1);
    const QStringList reports = takeReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(u"5040 SelectRange:智能安排,"_s)) << reports[0].toStdString();
    EXPECT_TRUE(job.Asks.isEmpty());
}
