// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetext.h"
#include "etymology.h"
#include "groupcomposer.h"
#include "jiaomi.h"
#include "questionbuilder.h"
#include "schedulingfixture.h"
#include "sql.h"
#include "vocabulary.h"
#include "wordschema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Builds on the scheduling fixture's word database and records. Its helpers create records for the
// first entries of the Zhongkao book and rebuild questions from them the way a group does.
class QuestionBuilderTest : public SchedulingFixture {
protected:
    // A fresh builder over the word database and the records on each call, so nothing carries over
    // between calls.
    QuestionBuilder builder() const { return QuestionBuilder(*words, *rec); }

    // GroupComposer creates the records of the book's first count entries. itemId and kind only
    // satisfy its reference parameters; their values afterwards are ignored.
    void takeEntries(int count) const {
        qint32 itemId = 0;
        EntryKind kind = EntryKind::Word;
        GroupComposer(*words, *rec, kZhongkao, kZhongkaoId).GetNewWords(count, 0, itemId, kind);
    }

    // Returns the RecID of book 1's entry titleId in the given record table. The table name is
    // concatenated into the SQL, so only the fixed table names below are passed.
    qint32 recordOfTitle(const QString& table, int titleId) const {
        return value(u"SELECT RecID FROM "_s + table + u" WHERE BookID = 1 AND TitleID = ?"_s, {titleId})
            .toInt();
    }

    // A question of item `learnItem` on the record of book entry `titleId`, filled as a group does.
    Ask composed(int titleId, LearningItem learnItem = LearningItem::Meaning) const {
        // Each learning item keeps its own record table: Meaning in MeanRec, Spelling in WordRec,
        // anything else (Dictation) in DictRec.
        const QString table = learnItem == LearningItem::Meaning    ? u"MeanRec"_s
                              : learnItem == LearningItem::Spelling ? u"WordRec"_s
                                                                    : u"DictRec"_s;
        Ask ask;
        ask.RecID = recordOfTitle(table, titleId);
        // SetOldAsk must run first, because SetAskMeanSent reads what it copied (Times, LastGrip
        // and the stored sentence) to pick the example.
        builder().SetOldAsk(ask, ask.RecID, learnItem);
        builder().SetAskMeanSent(ask, WayAsking(learnItem), learnItem);
        return ask;
    }

    // An entry of book 2 (高考) as the question builder gets it, without records.
    static Ask gaokaoEntry(qint32 indexId, qint32 itemId, const QString& wordIds) {
        return bookEntry(2, u"高考英语大纲词汇及常用词组"_s, indexId, itemId, wordIds);
    }
    // An entry of any book as the question builder gets it, without records.
    static Ask bookEntry(int bookId, const QString& bookName, qint32 indexId, qint32 itemId,
                         const QString& wordIds) {
        // Only the fields an entry carries are set; RecID, Times and the grips are left untouched,
        // as for an entry read straight from its book.
        Ask ask;
        ask.BookID = bookId;
        ask.BookName = bookName;
        ask.IndexID = indexId;
        ask.ItemID = itemId;
        ask.WordIDs = wordIds;
        ask.Kind = EntryKind::Word;
        return ask;
    }
};

} // namespace

// JgHours counts hour boundaries crossed, not elapsed hours: 09:59 to 10:00 is 1, 10:00 to 10:59
// is 0, 23:30 to 00:10 the next day is 1, 15:00 to 15:07 two days later is 48, and an invalid last
// date gives 0.
TEST(JgHours, CountsHourBoundariesNotElapsedHours) {
    const QDate day(2024, 12, 11);
    const struct {
        const char* name;
        QDateTime last;
        QDateTime now;
        int hours;
    } cases[] = {
        {"one minute across the hour", QDateTime(day, QTime(9, 59)), QDateTime(day, QTime(10, 0)), 1},
        {"59 minutes within the hour", QDateTime(day, QTime(10, 0)), QDateTime(day, QTime(10, 59)), 0},
        {"across midnight", QDateTime(day, QTime(23, 30)), QDateTime(day.addDays(1), QTime(0, 10)), 1},
        {"two days", QDateTime(day.addDays(-2), QTime(15, 0)), QDateTime(day, QTime(15, 7)), 48},
        {"no last date", QDateTime(), QDateTime(day, QTime(15, 7)), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(JgHours(c.last, c.now), c.hours);
    }
}

// The number is read as the digits yyyyMMddhhmm, so 202412110959 is 2024-12-11 09:59. Zero, month
// 13 and hour 24 all give an invalid date-time.
TEST(DateTimeOfNumber, ReadsDateNumbersAndRefusesOthers) {
    EXPECT_EQ(DateTimeOfNumber(202412110959.0), QDateTime(QDate(2024, 12, 11), QTime(9, 59)));
    EXPECT_FALSE(DateTimeOfNumber(0).isValid());
    EXPECT_FALSE(DateTimeOfNumber(202413011200.0).isValid()) << "month 13";
    EXPECT_FALSE(DateTimeOfNumber(202412112460.0).isValid()) << "hour 24";
}

TEST_F(QuestionBuilderTest, SetOldAskCopiesTheRecord) {
    // The clock is set one minute after Riqi1, so the computed JgHours comes out as 1.
    clock.set(QDateTime(QDate(2024, 12, 11), QTime(10, 0)));
    // Columns map onto the Ask as follows: WordIDs loses its surrounding commas, PXBH becomes
    // IndexID, ZL 2 becomes Phrase, Cs becomes Times, Jg and Pjg become LastJg and PrevJg, Suxi
    // becomes LastSuxidu, Jfs becomes Grips, Ljf and Pjf become LastGrip and PrevGrip, and Riqi1
    // becomes LastDate. BookID 2 also brings its book name.
    const qint32 recId = addRecord(u"MeanRec"_s, {{u"WordIDs"_s, u",12,"_s},
                                                  {u"ItemID"_s, QVariant()},
                                                  {u"BookID"_s, 2},
                                                  {u"TitleID"_s, 33},
                                                  {u"PXBH"_s, 5},
                                                  {u"ZL"_s, 2},
                                                  {u"Cs"_s, 3},
                                                  {u"Jg"_s, 120},
                                                  {u"Pjg"_s, 60},
                                                  {u"Suxi"_s, 2.5},
                                                  {u"Jfs"_s, 3.25},
                                                  {u"Ljf"_s, 0.8},
                                                  {u"Pjf"_s, 1.1},
                                                  {u"Sk"_s, QVariant()},
                                                  {u"Riqi1"_s, 202412110959LL}});
    Ask ask;
    ask.ItemID = 77;
    // These presets show which fields SetOldAsk overwrites: Grip and Jindus are reset to 1 and 0,
    // while AverSk and ItemID survive because their columns are null.
    ask.AverSk = 7.0f;
    ask.Grip = 0.3f;
    ask.Jindus = 0.5f;
    builder().SetOldAsk(ask, recId, LearningItem::Meaning);
    EXPECT_EQ(ask.WordIDs, u"12"_s);
    EXPECT_EQ(ask.ItemID, 77) << "an empty ItemID leaves it";
    EXPECT_EQ(ask.BookID, 2);
    EXPECT_EQ(ask.BookName, u"高考英语大纲词汇及常用词组"_s);
    EXPECT_EQ(ask.TitleID, 33);
    EXPECT_EQ(ask.IndexID, 5);
    EXPECT_EQ(ask.Kind, EntryKind::Phrase);
    EXPECT_EQ(ask.Times, 3);
    EXPECT_EQ(ask.LastJg, 120);
    EXPECT_EQ(ask.PrevJg, 60);
    EXPECT_FLOAT_EQ(ask.LastSuxidu, 2.5f);
    EXPECT_FLOAT_EQ(ask.Grips, 3.25f);
    EXPECT_FLOAT_EQ(ask.LastGrip, 0.8f);
    EXPECT_FLOAT_EQ(ask.PrevGrip, 1.1f);
    EXPECT_FLOAT_EQ(ask.AverSk, 7.0f) << "an empty Sk leaves it";
    EXPECT_EQ(ask.LastDate, QDateTime(QDate(2024, 12, 11), QTime(9, 59)));
    EXPECT_EQ(ask.JgHours, 1) << "09:59 to 10:00 crosses one hour boundary";
    EXPECT_FLOAT_EQ(ask.Grip, 1.0f);
    EXPECT_FLOAT_EQ(ask.Jindus, 0.0f);
    EXPECT_EQ(ask.RecID, 0) << "SetOldAsk is given the RecID, it does not set it";

    // With no row for RecID 999 nothing is copied, not even the Grip reset, so the fresh Ask keeps
    // its defaults.
    Ask missing;
    missing.RecID = 999;
    builder().SetOldAsk(missing, 999, LearningItem::Spelling);
    EXPECT_EQ(missing.RecID, 999);
    EXPECT_TRUE(missing.WordIDs.isEmpty());
    EXPECT_FLOAT_EQ(missing.Grip, 0.0f);
}

// SetOldAsk2 finds the record by the entry, not by RecID. The wrong 12345 is replaced, and the
// DictRec row is found even though the Ask was composed from MeanRec; Sc 1 becomes Del and Cs
// becomes Times.
TEST_F(QuestionBuilderTest, SetOldAsk2FindsTheRecordOfTheEntryOrLeavesRecIDZero) {
    takeEntries(2);
    Execute(records(), u"UPDATE DictRec SET Sc = 1, Cs = 2 WHERE TitleID = 2"_s);
    Ask apple = composed(2);
    apple.RecID = 12345;
    builder().SetOldAsk2(apple, LearningItem::Dictation);
    EXPECT_EQ(apple.RecID, recordOfTitle(u"DictRec"_s, 2));
    EXPECT_TRUE(apple.Del);
    EXPECT_EQ(apple.Times, 2);

    // A notebook entry (BookID 0) with no WordRec row gets RecID 0. Once a row with BookID 0,
    // WordIDs ",53," and PXBH 34 exists, that row is found.
    Ask notebook;
    notebook.BookID = 0;
    notebook.WordIDs = u"53"_s;
    notebook.IndexID = 34;
    notebook.Kind = EntryKind::Word;
    notebook.RecID = 5;
    builder().SetOldAsk2(notebook, LearningItem::Spelling);
    EXPECT_EQ(notebook.RecID, 0);
    const qint32 noted =
        addRecord(u"WordRec"_s,
                  {{u"BookID"_s, 0}, {u"WordIDs"_s, u",53,"_s}, {u"PXBH"_s, 34}, {u"ItemID"_s, QVariant()}});
    builder().SetOldAsk2(notebook, LearningItem::Spelling);
    EXPECT_EQ(notebook.RecID, noted);
}

TEST_F(QuestionBuilderTest, FillsABookEntryWithItsFirstExample) {
    takeEntries(2);
    // An empty wav file, named by EncodeVoiceName for the headword, is created in the fixture's
    // Voices folder before composing so the builder finds it. The paths are compared in canonical
    // form because their spellings may differ.
    const QString voices = QDir(folder).filePath(u"Voices"_s);
    QDir().mkpath(voices);
    const QString voiceFile = QDir(voices).filePath(EncodeVoiceName(u"apple"_s) + u".wav"_s);
    QFile(voiceFile).open(QIODevice::WriteOnly);

    const Ask apple = composed(2);
    EXPECT_FALSE(apple.Illegal);
    EXPECT_EQ(apple.Word, u"apple"_s);
    // The word class is prefixed to the meaning, and the first example of sense 2 is taken:
    // sentence 1 of kind 1.
    EXPECT_EQ(apple.CnMean, u"n.苹果"_s);
    EXPECT_EQ(apple.SentID, 1);
    EXPECT_EQ(apple.SentKind, 1);
    EXPECT_EQ(apple.WordID, 2);
    EXPECT_EQ(apple.EnSent, u"I eat an apple every day."_s);
    EXPECT_EQ(apple.CnSent, u"我每天吃一个苹果。"_s);
    EXPECT_EQ(apple.jPlace, QList<int>{4});
    EXPECT_EQ(apple.EnPhon, u"ˈæpl"_s);
    EXPECT_EQ(QFileInfo(apple.VoiceFile).canonicalFilePath(), QFileInfo(voiceFile).canonicalFilePath());
    EXPECT_TRUE(apple.HardMeans.isEmpty());
    EXPECT_TRUE(apple.Etymon.isEmpty());
    EXPECT_TRUE(apple.EtymonMean.isEmpty());
    EXPECT_TRUE(apple.CnPhon.isEmpty()) << "book entries get no pinyin initials here";
}

// The record's stored sentence is shown again only for a weak last answer (LastGrip 0.8 rather
// than 1.0) of an item already reviewed (Cs 3 rather than 0) that has a stored sentence. Otherwise
// the first example, sentence 1, is shown.
TEST_F(QuestionBuilderTest, AWeakLastAnswerShowsTheSameSentenceAgain) {
    takeEntries(2);
    const struct {
        const char* name;
        double lastGrip;
        int times;
        int storedSentence;
        int shown;
    } cases[] = {
        {"weak answer of a reviewed item", 0.8, 3, 3, 3},
        {"answer in normal time", 1.0, 3, 3, 1},
        {"never reviewed", 0.8, 0, 3, 1},
        {"no stored sentence", 0.8, 3, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Execute(records(),
                u"UPDATE MeanRec SET Ljf = ?, Cs = ?, LastJZBH = ?, LastJZZL = 1 WHERE TitleID = 2"_s,
                {c.lastGrip, c.times, c.storedSentence});
        const Ask apple = composed(2);
        EXPECT_FALSE(apple.Illegal);
        EXPECT_EQ(apple.SentID, c.shown);
        EXPECT_EQ(apple.WordID, 2);
    }
}

// The repeated sentence 33 belongs to sense 20, so WordID becomes 20 rather than the first sense,
// 18.
TEST_F(QuestionBuilderTest, TheRepeatedSentenceNamesTheSenseItIllustrates) {
    takeEntries(13); // entry 13: look, senses 18 (v.看) and 20 (n.看)
    Execute(records(),
            u"UPDATE MeanRec SET Ljf = 0.5, Cs = 2, LastJZBH = 33, LastJZZL = 1 WHERE TitleID = 13"_s);
    const Ask look = composed(13);
    EXPECT_FALSE(look.Illegal);
    EXPECT_EQ(look.SentID, 33);
    EXPECT_EQ(look.WordID, 20);
    EXPECT_EQ(look.EnSent, u"Let me have a look at your photos."_s);

    // A stored sentence that none of the senses illustrates cannot be asked.
    Execute(records(), u"UPDATE MeanRec SET LastJZBH = 1 WHERE TitleID = 13"_s);
    // Sentence 1 illustrates neither sense, so the question is Illegal and building stops before
    // the text and phonetic are fetched.
    const Ask broken = composed(13);
    EXPECT_TRUE(broken.Illegal);
    EXPECT_TRUE(broken.EnSent.isEmpty()) << "nothing more is fetched";
    EXPECT_TRUE(broken.EnPhon.isEmpty());
}

// With spelling RecIDs one ahead, a's WordRec and apple's MeanRec share a RecID. a's weak answer
// must be served from its own WordRec row, not from apple's MeanRec row with sentence 3.
TEST_F(QuestionBuilderTest, ASpellingQuestionNeverTakesTheSentenceOfAnotherEntrysMeaningRecord) {
    addRecord(u"WordRec"_s, {{u"BookID"_s, 9}}); // spelling RecIDs now run one ahead
    takeEntries(2);
    ASSERT_EQ(recordOfTitle(u"WordRec"_s, 1), recordOfTitle(u"MeanRec"_s, 2)); // a's WordRec, apple's MeanRec
    Execute(records(), u"UPDATE MeanRec SET LastJZBH = 3, LastJZZL = 1 WHERE TitleID = 2"_s);
    Execute(records(), u"UPDATE WordRec SET Ljf = 0.5, Cs = 2 WHERE TitleID = 1"_s);
    const Ask a = composed(1, LearningItem::Spelling);
    EXPECT_FALSE(a.Illegal);
    EXPECT_EQ(a.Word, u"a"_s);
    EXPECT_EQ(a.SentID, 25) << "the first example of a, not apple's sentence 3";
}

// The senses' meanings are joined by a full-width semicolon, each led by its word class.
// EtymonMean is the etymology followed by the meanings in quotes with ASCII commas, so "报告，报道" and
// "报告，汇报" become "报告,报道,报告,汇报".
TEST_F(QuestionBuilderTest, WordFormationNotesAndTheFixedMemoryAidOfAbandon) {
    Ask report = gaokaoEntry(5, 6, u"6,7"_s);
    builder().SetAskMeanSent(report, LearningWay::Meaning, LearningItem::Meaning);
    EXPECT_FALSE(report.Illegal);
    EXPECT_EQ(report.Word, u"report"_s);
    EXPECT_EQ(report.CnMean, u"n.报告，报道；v.报告，汇报"_s);
    EXPECT_EQ(report.Etymon, u"re port"_s);
    EXPECT_EQ(report.EtymonMean, u"re-（回）+ port（拿，运）→ 把消息带回来 → 报告“报告,报道,报告,汇报”"_s);
    EXPECT_EQ(report.Gouci, GouciRuleText(u"派生"_s));
    EXPECT_EQ(report.SentID, 10);

    // abandon gets a fixed memory-aid text in place of a formed etymology, and no word-formation
    // rule.
    Ask abandon = gaokaoEntry(6, 9, u"9"_s);
    builder().SetAskMeanSent(abandon, LearningWay::Meaning, LearningItem::Meaning);
    EXPECT_FALSE(abandon.Illegal);
    EXPECT_EQ(abandon.Etymon, u"a band on"_s);
    EXPECT_EQ(abandon.EtymonMean,
              u"联想记忆 a（一个）+ bandon（发音：板凳）→ 一个坐冷板凳的人就是被“放弃”或“抛弃”了。"_s);
    EXPECT_TRUE(abandon.Gouci.isEmpty());
}

// import n. ˈɪmpɔːt, import v. ɪmˈpɔːt (the headword's): the question of an item shows the
// transcription of the item's senses.
TEST_F(QuestionBuilderTest, AnItemShowsTheTranscriptionOfItsWordClass) {
    const QString book = u"大学英语四级词汇及常用词组"_s;
    // Entries are taken in ID order, one per sense. Sense 1 at OFFSET 0 expects ɪmˈpɔːt; sense 2
    // at OFFSET 1 expects ˈɪmpɔːt.
    for (const auto& [sense, phonetic] : {std::pair{1, u"ɪmˈpɔːt"_s}, std::pair{2, u"ˈɪmpɔːt"_s}}) {
        SCOPED_TRACE(sense);
        Records row = QueryRows(words->connection(),
                                u"SELECT b.ItemID, b.IndexID, b.WordIDs FROM "_s + QuoteIdentifier(book) +
                                    u" b JOIN WordPhone p ON p.ID = b.IndexID WHERE p.Word = 'import' "
                                    u"ORDER BY b.ID LIMIT 1 OFFSET ?"_s,
                                {sense - 1});
        ASSERT_FALSE(row.eof());
        // Book 3 under the book name above, built from that book's row: column 0 is ItemID, 1 is
        // IndexID and 2 is WordIDs.
        Ask ask = bookEntry(3, book, row[1].toInt(), row[0].toInt(), row[2].toString());
        builder().SetAskMeanSent(ask, LearningWay::Meaning, LearningItem::Meaning);
        EXPECT_EQ(ask.Word, u"import"_s);
        EXPECT_EQ(ask.EnPhon, phonetic) << ask.CnMean.toStdString();
    }
}

TEST_F(QuestionBuilderTest, FillsANotebookEntryFromItsSenseAndItsSentence) {
    // PartPhone is made to differ from the note's PY, so the expected CnPhon shows which source
    // the builder reads: the note's "mld,hk".
    executeOnWords(u"UPDATE Words SET PartPhone = 'mld;hk' WHERE ID = 53"_s);
    // The notebook row lives in the records database and carries the word, meaning, pinyin, sense
    // 53 and sentence 78.
    Execute(
        records(),
        u"INSERT INTO \"例句生词笔记本\" (Word, CnMean, PY, DY, WordID, Kind, SentID, SentKind, Yuxi, Suxi)"
        u" VALUES ('beautiful', '美丽的，好看', 'mld,hk', 'b', 53, 1, 78, 1, 1, 0)"_s);
    Ask note;
    note.BookID = 0;
    note.BookName = u"例句生词笔记本"_s;
    note.WordIDs = u"53"_s;
    note.IndexID = 34;
    note.Kind = EntryKind::Word;
    builder().SetAskMeanSent(note, LearningWay::Meaning, LearningItem::Meaning);
    EXPECT_FALSE(note.Illegal);
    EXPECT_EQ(note.Word, u"beautiful"_s);
    EXPECT_EQ(note.CnMean, u"美丽的，好看"_s);
    // WordClass is not a column of the note, so it comes from sense 53 in the word database.
    EXPECT_EQ(note.WordClass, u"adj."_s);
    EXPECT_EQ(note.CnPhon, u"mld,hk"_s);
    EXPECT_EQ(note.SentID, 78);
    EXPECT_EQ(note.WordID, 53);
    EXPECT_EQ(note.jPlace, QList<int>{3});
    EXPECT_EQ(note.EtymonMean, u"beauty（美）+ -ful（充满…的）→ 美丽的“美丽的,好看”"_s);
    EXPECT_EQ(note.Gouci, GouciRuleText(u"yi1"_s));

    // Once known (score 2 and more) the entry moves on to the examples of its sense.
    Execute(records(), u"UPDATE \"例句生词笔记本\" SET SentID = 1"_s);
    // With Grips at 2.5 the note's SentID, now 1, is no longer used. The builder takes an example
    // of sense 53, and its only example is 78.
    Ask known = note;
    known.Grips = 2.5f;
    known.SentID = 0;
    known.CnMean.clear();
    builder().SetAskMeanSent(known, LearningWay::Meaning, LearningItem::Meaning);
    EXPECT_FALSE(known.Illegal);
    EXPECT_EQ(known.SentID, 78) << "its only example";
}

// The word database keeps a book item whose senses have no example in its book rather than show a
// placeholder made from the headword: such an item is asked without an example line, never retired.
TEST_F(QuestionBuilderTest, ABookEntryWithoutAnyExampleIsAskedWithoutOne) {
    // Deleting item 6's sentences from the book's sentence table and the WordSent and WordPhrase
    // rows of senses 6 and 7 leaves report with no example anywhere.
    executeOnWords(u"DELETE FROM "_s +
                   QuoteIdentifier(SentenceBookTableName(u"高考英语大纲词汇及常用词组"_s)) +
                   u" WHERE ItemID = 6"_s);
    executeOnWords(u"DELETE FROM WordSent WHERE Word IN (6, 7)"_s);
    executeOnWords(u"DELETE FROM WordPhrase WHERE Word IN (6, 7)"_s);
    // Built after the deletion, the entry has SentID 0 and empty text, places and hard meanings,
    // yet it is not Illegal.
    Ask report = gaokaoEntry(5, 6, u"6,7"_s);
    builder().SetAskMeanSent(report, LearningWay::Meaning, LearningItem::Meaning);
    EXPECT_FALSE(report.Illegal);
    EXPECT_EQ(report.Word, u"report"_s);
    EXPECT_EQ(report.CnMean, u"n.报告，报道；v.报告，汇报"_s);
    EXPECT_EQ(report.SentID, 0);
    EXPECT_TRUE(report.EnSent.isEmpty());
    EXPECT_TRUE(report.CnSent.isEmpty());
    EXPECT_TRUE(report.jPlace.isEmpty());
    EXPECT_TRUE(report.HardMeans.isEmpty());
    EXPECT_EQ(report.Etymon, u"re port"_s) << "the rest of the entry is filled as usual";

    // A notebook entry is collected from a sentence: without one it still cannot be asked.
    Ask note;
    note.BookID = 0;
    note.WordIDs = u"7"_s;
    note.IndexID = 5;
    note.Kind = EntryKind::Word;
    builder().SetAskMeanSent(note, LearningWay::Meaning, LearningItem::Meaning);
    EXPECT_TRUE(note.Illegal);
}

// Each missing part makes the entry Illegal. An empty meaning stops building before the sentence
// and phonetic. The unknown IndexID 9999 leaves no headword and CnMean stays empty. The unknown
// senses 9999 and 9998 still give the headword report, but no sentence.
TEST_F(QuestionBuilderTest, AnEntryWithoutMeaningOrHeadwordIsFlaggedIllegal) {
    executeOnWords(u"UPDATE Words SET CnMean = '' WHERE ID = 53"_s);
    Ask note;
    note.BookID = 0;
    note.WordIDs = u"53"_s;
    note.IndexID = 34;
    note.Kind = EntryKind::Word;
    builder().SetAskMeanSent(note, LearningWay::Meaning, LearningItem::Meaning);
    EXPECT_TRUE(note.Illegal);
    EXPECT_EQ(note.SentID, 0);
    EXPECT_TRUE(note.EnSent.isEmpty());
    EXPECT_TRUE(note.EnPhon.isEmpty());

    Ask nameless = gaokaoEntry(9999, 6, u"6,7"_s);
    builder().SetAskMeanSent(nameless, LearningWay::Meaning, LearningItem::Meaning);
    EXPECT_TRUE(nameless.Illegal);
    EXPECT_TRUE(nameless.CnMean.isEmpty());

    Ask meaningless = gaokaoEntry(5, 9999, u"9999,9998"_s);
    builder().SetAskMeanSent(meaningless, LearningWay::Meaning, LearningItem::Meaning);
    EXPECT_TRUE(meaningless.Illegal);
    EXPECT_EQ(meaningless.Word, u"report"_s);
    EXPECT_EQ(meaningless.SentID, 0);
}

// takeEntries(200) covers the whole Zhongkao book, as the count check confirms. So every record of
// every item table is rebuilt as a group would, and each must give a legal question with a word,
// meaning, example and places.
TEST_F(QuestionBuilderTest, EveryEntryOfTheBookCanBeAskedInEveryLearningItem) {
    takeEntries(200);
    const int entries = value(u"SELECT count(*) FROM \"中考英语大纲词汇及常用词组\""_s).toInt();
    ASSERT_EQ(value(u"SELECT count(*) FROM MeanRec"_s).toInt(), entries);
    const struct {
        LearningItem learnItem;
        QString table;
    } items[] = {{LearningItem::Meaning, u"MeanRec"_s},
                 {LearningItem::Spelling, u"WordRec"_s},
                 {LearningItem::Dictation, u"DictRec"_s}};
    for (const auto& item : items) {
        for (const qint32 recId : column(u"SELECT RecID FROM "_s + item.table)) {
            Ask ask;
            ask.RecID = recId;
            builder().SetOldAsk(ask, recId, item.learnItem);
            builder().SetAskMeanSent(ask, WayAsking(item.learnItem), item.learnItem);
            SCOPED_TRACE(item.table.toStdString() + " " + ask.Word.toStdString());
            EXPECT_FALSE(ask.Illegal);
            EXPECT_FALSE(ask.Word.isEmpty());
            EXPECT_FALSE(ask.CnMean.isEmpty());
            EXPECT_FALSE(ask.EnSent.isEmpty());
            EXPECT_FALSE(ask.CnSent.isEmpty());
            EXPECT_FALSE(ask.jPlace.isEmpty()) << "the word is marked in its example";
            // The chosen sense must be one of the entry's comma-separated WordIDs.
            EXPECT_TRUE(ask.WordIDs.split(u',').contains(QString::number(ask.WordID)));
        }
    }
}
