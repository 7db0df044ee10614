// SPDX-License-Identifier: GPL-3.0-or-later

#include "learningfixture.h"
#include "resultsave.h"
#include "resultstore.h"
#include "sql.h"
#include "storagefault.h"
#include "vocabulary.h"

using namespace Qt::StringLiterals;

namespace {

// Adds a ResultStore on the fixture's RecDB, and every save of a test goes through it. Any state
// the store keeps, such as the day it counts under, therefore lasts through the whole test.
class SaveResultTest : public LearningFixture {
protected:
    void SetUp() override {
        LearningFixture::SetUp();
        // Built after the base SetUp, which is where rec is created.
        store = std::make_unique<ResultStore>(*rec);
    }

    // The question of a record, finished in normal time at its first showing.
    Ask finished(qint32 recId, int bookID = kGaokaoID, const QString& bookName = kGaokao) const {
        // ItemID 101, IndexID 201 and WordID 301 match the first row of each book table, so a save
        // touches exactly that row.
        Ask ask;
        ask.RecID = recId;
        ask.BookID = bookID;
        ask.BookName = bookName;
        ask.ItemID = 101;
        ask.IndexID = 201;
        ask.WordID = 301;
        ask.Kind = EntryKind::Word;
        ask.Word = u"cat"_s;
        ask.SentID = 77;
        ask.SentKind = 1;
        ask.Grip = 1;
        ask.NewSuxidu = -1;
        ask.KeyCnts = 1;
        return ask;
    }

    // Defaults to the meaning item and way. Spelling and dictation tests pass their own.
    void save(Ask& ask, LearningItem learnKind = LearningItem::Meaning,
              LearningWay learnWay = LearningWay::Meaning) {
        SaveResult(*store, u"User1"_s, learnKind, learnWay, ask, ModelFigures{});
    }

    QString option(const QString& name) const {
        // A missing option row gives an invalid value whose text is empty, which the tests read as
        // "not written yet".
        return value(u"SELECT OptValue FROM Options WHERE OptName = ?"_s, {name}).toString();
    }

    std::unique_ptr<ResultStore> store;
};

// Compares a record after a save with the record before: the named columns have the expected
// values, every other column is unchanged.
void ExpectOnlyChanged(const QVariantMap& before, const QVariantMap& after, const QVariantMap& expected) {
    // Equal key lists are checked first, so a column added or lost by the save fails here.
    ASSERT_EQ(before.keys(), after.keys());
    for (auto it = after.begin(); it != after.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        // Expected columns compare as doubles, so integer columns such as Cs and real ones such as
        // Suxi share one check.
        if (expected.contains(it.key()))
            EXPECT_DOUBLE_EQ(it.value().toDouble(), expected.value(it.key()).toDouble());
        else
            EXPECT_EQ(it.value(), before.value(it.key()));
    }
    // The loop above only walks columns present after the save. This catches expected names that
    // the record lacks.
    for (const QString& column : expected.keys())
        EXPECT_TRUE(after.contains(column)) << column.toStdString();
}

} // namespace

TEST_F(SaveResultTest, FirstSaveOfANewMeaningItemWritesItsRecordBookDayAndUser) {
    const qint32 recId = addRecord(u"MeanRec"_s);
    const QVariantMap before = record(u"MeanRec"_s, recId);
    EXPECT_TRUE(option(u"20241211Gesu"_s).isEmpty());

    Ask ask = finished(recId);
    save(ask);
    // Jg is in minutes. 1260 is 21 hours, and 15:07 on the 11th plus 21 hours is 12:07 on the
    // 12th, hence Riqi2. Riqi1 is the save time itself.
    ASSERT_TRUE(reporter.messages.isEmpty());

    // Saved at 15:07; an early record's first meaning answer is due after 0.7 × 30 hours.
    ExpectOnlyChanged(before, record(u"MeanRec"_s, recId),
                      {{u"Riqi1"_s, 202412111507.0},
                       {u"Riqi2"_s, 202412121207.0},
                       {u"Cs"_s, 1},
                       {u"Jg"_s, 1260},
                       {u"Suxi"_s, 0.56},
                       {u"Hg"_s, 0},
                       {u"Ljf"_s, 1},
                       {u"Jfs"_s, 1},
                       {u"Sk"_s, 3},
                       {u"Pjf"_s, 0},
                       {u"Pjg"_s, 0},
                       {u"Stage"_s, 1},
                       {u"LastJZBH"_s, 77},
                       {u"LastJZZL"_s, 1}});
    // The first save of the day creates the counter at 1.
    EXPECT_EQ(option(u"20241211Gesu"_s), u"1"_s);
    EXPECT_DOUBLE_EQ(
        value(u"SELECT Suxi FROM "_s + QuoteIdentifier(kGaokao) + u" WHERE ItemID = 101"_s).toDouble(), 0.56);
    // Only the answered entry's row in the book table changes. The other two keep the default -1.
    EXPECT_EQ(value(u"SELECT count(*) FROM "_s + QuoteIdentifier(kGaokao) + u" WHERE Suxi = -1"_s).toInt(), 2)
        << "the book's other entries keep theirs";
    // One answer in css, Grip 1 added to cds, and no error counted.
    const QVariantMap user = row(u"Users"_s, u"Name = 'User1'"_s);
    EXPECT_EQ(user.value(u"css"_s).toInt(), 1);
    EXPECT_DOUBLE_EQ(user.value(u"cds"_s).toDouble(), 1);
    EXPECT_EQ(user.value(u"cwcs"_s).toInt(), 0);

    // The question gets its new figures back. NextJg 1800 is not the Jg 1260 stored in the record.
    EXPECT_EQ(ask.Times, 1);
    EXPECT_FLOAT_EQ(ask.Suxidu, 0.56f);
    EXPECT_EQ(ask.NextJg, 1800);
}

TEST_F(SaveResultTest, SpellingAndDictationRecordsNameNoSentence) {
    const struct {
        QString table;
        LearningItem item;
        LearningWay way;
    } cases[] = {{u"WordRec"_s, LearningItem::Spelling, LearningWay::Spelling},
                 {u"DictRec"_s, LearningItem::Dictation, LearningWay::Dictation}};
    // Both tables run in one test on the same day, so the day counter ends at 2.
    for (const auto& [table, item, way] : cases) {
        SCOPED_TRACE(table.toStdString());
        const qint32 recId = addRecord(table);
        const QVariantMap before = record(table, recId);
        Ask ask = finished(recId);
        save(ask, item, way);
        ASSERT_TRUE(reporter.messages.isEmpty());
        // Jg 2040 minutes is 34 hours, and 15:07 on the 11th plus 34 hours is 01:07 on the 13th.
        // LastJZBH and LastJZZL are not expected here, so they must stay as they were even though
        // the question has SentID 77.
        ExpectOnlyChanged(before, record(table, recId),
                          {{u"Riqi1"_s, 202412111507.0},
                           {u"Riqi2"_s, 202412130107.0},
                           {u"Cs"_s, 1},
                           {u"Jg"_s, 2040},
                           {u"Suxi"_s, 0.7},
                           {u"Hg"_s, 0},
                           {u"Ljf"_s, 1},
                           {u"Jfs"_s, 1},
                           {u"Sk"_s, 3},
                           {u"Pjf"_s, 0},
                           {u"Pjg"_s, 0}});
    }
    EXPECT_EQ(option(u"20241211Gesu"_s), u"2"_s);
}

TEST_F(SaveResultTest, AReviewMovesTheLastScoreAndIntervalIntoTheirPreviousColumns) {
    const qint32 recId = addRecord(u"WordRec"_s);
    Ask ask = finished(recId);
    // Times 2 before the save, so this is the third answer.
    ask.Times = 2;
    ask.Grips = 2.1f;
    ask.LastGrip = 1.05f;
    ask.PrevGrip = 1.02f;
    ask.LastJg = 2040;
    ask.LastSuxidu = 2;
    ask.JgHours = 72;
    ask.Grip = 1.1f;
    save(ask, LearningItem::Spelling, LearningWay::Spelling);
    const QVariantMap after = record(u"WordRec"_s, recId);
    // Ljf takes the new Grip 1.1, and Jfs becomes Grips plus Grip, 2.1 + 1.1 = 3.2. Pjf takes
    // LastGrip 1.05, Pjg takes LastJg 2040, and Cs becomes Times + 1 = 3.
    EXPECT_DOUBLE_EQ(after.value(u"Suxi"_s).toDouble(), 3.4);
    EXPECT_DOUBLE_EQ(after.value(u"Ljf"_s).toDouble(), 1.1);
    EXPECT_DOUBLE_EQ(after.value(u"Jfs"_s).toDouble(), 3.2);
    EXPECT_DOUBLE_EQ(after.value(u"Pjf"_s).toDouble(), 1.05);
    EXPECT_EQ(after.value(u"Pjg"_s).toInt(), 2040);
    EXPECT_EQ(after.value(u"Cs"_s).toInt(), 3);
}

TEST_F(SaveResultTest, ANotebookEntryUpdatesTheNotebookByWordAndKind) {
    // Book ID 0 puts the record in the notebook, and its word list names word 555.
    const qint32 recId = addRecord(u"MeanRec"_s, {0, 0, EntryKind::Word, 400, u",555,"_s});
    const qint32 note = addNoteRow(555, EntryKind::Word);
    // A second notebook row, for another word, that must keep its Suxi.
    const qint32 other = addNoteRow(556, EntryKind::Word);
    // All Suxi values of the book table joined into one text, so that any change in the book shows
    // afterwards.
    const QString bookBefore =
        value(u"SELECT group_concat(Suxi) FROM "_s + QuoteIdentifier(kGaokao)).toString();
    // Book 0 with the notebook's table name. The row is found by WordID 555 and kind, not by
    // ItemID.
    Ask ask = finished(recId, 0, u"例句生词笔记本"_s);
    ask.WordID = 555;
    save(ask);
    ASSERT_TRUE(reporter.messages.isEmpty());
    EXPECT_DOUBLE_EQ(value(u"SELECT Suxi FROM 例句生词笔记本 WHERE NoteTitleID = ?"_s, {note}).toDouble(),
                     0.56);
    EXPECT_DOUBLE_EQ(value(u"SELECT Suxi FROM 例句生词笔记本 WHERE NoteTitleID = ?"_s, {other}).toDouble(),
                     0);
    EXPECT_EQ(value(u"SELECT group_concat(Suxi) FROM "_s + QuoteIdentifier(kGaokao)).toString(), bookBefore);
}

TEST_F(SaveResultTest, UserCountersCountCappedScoresReviewErrorsAndStopAt8888) {
    struct Case {
        const char* why;
        int cssBefore;
        int timesBefore;
        int errors;
        float grip;
        int css;
        double cds;
        int cwcs;
    };
    // cds grows by Grip capped at 1: 5 + min(1.15, 1) = 6, and 5 + 0.5 = 5.5. cwcs grows with
    // errors only when Times was above 0, taking it from 2 to 3. Once css stands at 8888 the row
    // is left alone, while 8887 still steps to 8888.
    const Case cases[] = {
        {"a fast first answer adds at most 1 to the score sum", 10, 0, 0, 1.15f, 11, 6, 2},
        {"errors in a first learning do not count against the memory", 10, 0, 1, 0.5f, 11, 5.5, 2},
        {"errors in a review do", 10, 1, 1, 0.5f, 11, 5.5, 3},
        {"the 8888th answer is still counted", 8887, 1, 1, 0.5f, 8888, 5.5, 3},
        {"after that the user row stays as it is", 8888, 1, 1, 0.5f, 8888, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case resets the counters. Records pile up across cases, but only the user row and
        // the new record are checked.
        Execute(rec->records(), u"UPDATE Users SET css = ?, cds = 5, cwcs = 2"_s, {c.cssBefore});
        const qint32 recId = addRecord(u"WordRec"_s);
        Ask ask = finished(recId);
        ask.Times = c.timesBefore;
        ask.Errors = c.errors;
        ask.Grip = c.grip;
        save(ask, LearningItem::Spelling, LearningWay::Spelling);
        ASSERT_TRUE(reporter.messages.isEmpty());
        const QVariantMap user = row(u"Users"_s, u"Name = 'User1'"_s);
        EXPECT_EQ(user.value(u"css"_s).toInt(), c.css);
        EXPECT_DOUBLE_EQ(user.value(u"cds"_s).toDouble(), c.cds);
        EXPECT_EQ(user.value(u"cwcs"_s).toInt(), c.cwcs);
        // The record is saved even when the user row no longer changes.
        EXPECT_EQ(record(u"WordRec"_s, recId).value(u"Cs"_s).toInt(), c.timesBefore + 1)
            << "the item is saved";
    }
}

TEST_F(SaveResultTest, TheDayOfTheFirstSaveCountsTheAnswersPastMidnight) {
    // 23:59 on the fixture's day, the 11th.
    clock.setTime(QTime(23, 59));
    Ask first = finished(addRecord(u"WordRec"_s));
    save(first, LearningItem::Spelling, LearningWay::Spelling);
    // Two minutes later, past midnight.
    clock.set(QDateTime(QDate(2024, 12, 12), QTime(0, 1)));
    Ask second = finished(addRecord(u"WordRec"_s));
    save(second, LearningItem::Spelling, LearningWay::Spelling);
    // Both saves count under the day of the store's first save, and no counter exists for the
    // 12th.
    EXPECT_EQ(option(u"20241211Gesu"_s), u"2"_s);
    EXPECT_TRUE(option(u"20241212Gesu"_s).isEmpty());
    EXPECT_EQ(store->dayNumber(), 20241211);

    // The next start counts under its own day.
    ResultStore nextRun(*rec);
    Ask third = finished(addRecord(u"WordRec"_s));
    // A store made on the 12th counts this save under 20241212.
    SaveResult(nextRun, u"User1"_s, LearningItem::Spelling, LearningWay::Spelling, third, ModelFigures{});
    EXPECT_EQ(option(u"20241212Gesu"_s), u"1"_s);
}

TEST_F(SaveResultTest, AFaultAtAnyStatementLeavesTheOldStateWhole) {
    const qint32 recId = addRecord(u"MeanRec"_s);
    // Starting at 3 lets the test see that only the one completed save added to it.
    rec->SetOptValue(u"20241211Gesu"_s, u"3"_s);
    const QString before = content();

    int faults = 0;
    // Each pass lets one more statement succeed before the injected fault. The first pass that
    // reports nothing is a save that ran through, and it ends the loop. The cap of 50 stops a save
    // that never completes.
    for (int successes = 0;; ++successes) {
        ASSERT_LT(successes, 50) << "the save never completed";
        reporter.messages.clear();
        Ask ask = finished(recId);
        SetSqlFaultCountdown(successes);
        save(ask);
        // Disarmed at once, so the checks below run without injection.
        SetSqlFaultCountdown(-1);
        if (reporter.messages.isEmpty())
            break;
        ++faults;
        SCOPED_TRACE(testing::Message() << "fault after " << successes << " statements");
        ASSERT_EQ(reporter.messages.size(), 1);
        EXPECT_TRUE(reporter.messages[0].text.contains(u"6150 injected database fault"_s));
        // A save broken at any statement leaves the records database exactly as before.
        EXPECT_EQ(content(), before);
    }
    // At least six passes failed, one for each statement the save writes.
    EXPECT_GE(faults, 6) << "day counter, record, book, user: every statement was hit";
    // Only the completed save counted, so 3 becomes 4 and Cs becomes 1.
    EXPECT_EQ(option(u"20241211Gesu"_s), u"4"_s);
    EXPECT_EQ(record(u"MeanRec"_s, recId).value(u"Cs"_s).toInt(), 1);
}

TEST_F(SaveResultTest, AFullDiskAtAnyStatementSaysSoPlainlyAndTheQuestionKeepsItsHistory) {
    const qint32 recId = addRecord(u"MeanRec"_s);
    rec->SetOptValue(u"20241211Gesu"_s, u"3"_s);
    const QString before = content();
    const Ask original = finished(recId);

    int faults = 0;
    for (int successes = 0;; ++successes) {
        ASSERT_LT(successes, 50) << "the save never completed";
        SCOPED_TRACE(testing::Message() << "disk full after " << successes << " statements");
        reporter.messages.clear();
        // A fresh copy from original on each pass, so the checks on ask below see only what this
        // try did.
        Ask ask = original;
        // The same countdown as above, but the injected failure is of the disk-full kind.
        SetSqlFaultCountdown(successes, kInjectedDiskFull);
        const bool saved =
            SaveResult(*store, u"User1"_s, LearningItem::Meaning, LearningWay::Meaning, ask, ModelFigures{});
        SetSqlFaultCountdown(-1);
        // A true result ends the loop, and then no message may have been reported.
        if (saved) {
            EXPECT_TRUE(reporter.messages.isEmpty());
            EXPECT_EQ(ask.Times, 1);
            break;
        }
        ++faults;
        // One message in plain words, no report codes; nothing stored, and the question still
        // has the history it had, so that the next try saves the same answer.
        ASSERT_EQ(reporter.messages.size(), 1);
        // The whole text must equal the fixed disk-full message, not merely contain it.
        EXPECT_EQ(reporter.messages[0].text, kDiskFullSaveMessage.toString());
        EXPECT_EQ(content(), before);
        EXPECT_EQ(ask.Times, original.Times);
        EXPECT_EQ(ask.Grips, original.Grips);
        EXPECT_EQ(ask.Suxidu, original.Suxidu);
    }
    EXPECT_GE(faults, 6);
    // Counters agree: the day's count, the user's and the record's grew by exactly one.
    EXPECT_EQ(option(u"20241211Gesu"_s), u"4"_s);
    EXPECT_EQ(record(u"MeanRec"_s, recId).value(u"Cs"_s).toInt(), 1);
    // The user row counted only the completed save.
    EXPECT_EQ(value(u"SELECT css FROM Users"_s).toInt(), 1);
}

TEST_F(SaveResultTest, ABookNameOutsideTheCatalogueIsRefusedAndNothingIsWritten) {
    const qint32 recId = addRecord(u"MeanRec"_s);
    const QString before = content();
    // "Users" is a table of the word database but not a row of Books. The save must refuse it
    // before writing anything.
    Ask ask = finished(recId, kGaokaoID, u"Users"_s);
    save(ask);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].text.contains(u"6150 词库中没有“Users”这本书。"_s));
    EXPECT_EQ(content(), before);
}
