// SPDX-License-Identifier: GPL-3.0-or-later

#include "itemstate.h"
#include "learningfixture.h"
#include "sql.h"

using namespace Qt::StringLiterals;

namespace {

// Runs on LearningFixture's records file of User1, where the kGaokao table is the user's copy of
// book 2; the helpers read single values from that copy and from record rows, so each test can
// check exactly which table a call wrote.
class ItemStateTest : public LearningFixture {
protected:
    QString book() const { return QuoteIdentifier(kGaokao); }
    // Reads Suxi of one item's row in the book copy; the tests expect -1 for rows no call has
    // written, so any other value shows that a write reached the book.
    double bookSuxi(qint32 itemID) const {
        return value(u"SELECT Suxi FROM "_s + book() + u" WHERE ItemID = ?"_s, {itemID}).toDouble();
    }
    int bookSc(qint32 itemID) const {
        return value(u"SELECT Sc FROM "_s + book() + u" WHERE ItemID = ?"_s, {itemID}).toInt();
    }
    QVariant column(const QString& table, qint32 recId, const QString& name) const {
        return record(table, recId).value(name);
    }
};

} // namespace

// SetSuxidu picks its target table from the learning item: Spelling writes WordRec, Dictation
// writes DictRec, and only Meaning also writes the book copy; records are matched by the headword
// (index ID 201), so the second WordRec, with item 102 and index 202, must stay at 0.
TEST_F(ItemStateTest, SetSuxiduWritesTheFamiliarityWhereTheItemLives) {
    const qint32 mean = addRecord(u"MeanRec"_s);
    const qint32 spelling = addRecord(u"WordRec"_s);
    const qint32 dict = addRecord(u"DictRec"_s);
    const qint32 otherWord = addRecord(u"WordRec"_s, {kGaokaoID, 102, EntryKind::Word, 202, u",302,"_s});

    SetSuxidu(*rec, kGaokaoID, kGaokao, 1, 101, 201, EntryKind::Word, 2.5f, LearningItem::Spelling);
    EXPECT_DOUBLE_EQ(column(u"WordRec"_s, spelling, u"Suxi"_s).toDouble(), 2.5) << "spelling: by headword";
    EXPECT_DOUBLE_EQ(column(u"WordRec"_s, otherWord, u"Suxi"_s).toDouble(), 0);
    EXPECT_DOUBLE_EQ(column(u"MeanRec"_s, mean, u"Suxi"_s).toDouble(), 0) << "spelling touches WordRec only";
    EXPECT_DOUBLE_EQ(bookSuxi(101), -1);

    SetSuxidu(*rec, kGaokaoID, kGaokao, 1, 101, 201, EntryKind::Word, 1.5f, LearningItem::Dictation);
    EXPECT_DOUBLE_EQ(column(u"DictRec"_s, dict, u"Suxi"_s).toDouble(), 1.5);

    // Meaning writes both the record and the book row of item 101; item 102's book row keeps -1,
    // so the book update is limited to one ItemID.
    SetSuxidu(*rec, kGaokaoID, kGaokao, 1, 101, 201, EntryKind::Word, 4.2f, LearningItem::Meaning);
    EXPECT_DOUBLE_EQ(column(u"MeanRec"_s, mean, u"Suxi"_s).toDouble(), 4.2) << "meaning: the record";
    EXPECT_DOUBLE_EQ(bookSuxi(101), 4.2) << "and the book copy";
    EXPECT_DOUBLE_EQ(bookSuxi(102), -1);

    // For the notebook the book ID is 0, the book name is the notebook table, and the fourth
    // argument carries the NoteTitleID while the item ID is 0; 400 is passed as the index ID.
    const qint32 note = addNoteRow(555, EntryKind::Word);
    SetSuxidu(*rec, 0, u"例句生词笔记本"_s, note, 0, 400, EntryKind::Word, 3, LearningItem::Meaning);
    EXPECT_DOUBLE_EQ(value(u"SELECT Suxi FROM 例句生词笔记本 WHERE NoteTitleID = ?"_s, {note}).toDouble(), 3);
    EXPECT_TRUE(reporter.messages.isEmpty());

    // A name that is no book is refused, and nothing is written.
    SetSuxidu(*rec, kGaokaoID, u"Users"_s, 1, 101, 201, EntryKind::Word, 5, LearningItem::Meaning);
    // The report carries code 6025 with the book ID, item ID, the kind's stored number (Word is 1)
    // and the value; MeanRec still holds 4.2 from the Meaning call, so the refused call wrote
    // nothing there.
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].text.contains(u"6025 :BookID:2,ItemID:101,Kind:1,Suxidu:5\r\n"_s));
    EXPECT_DOUBLE_EQ(column(u"MeanRec"_s, mean, u"Suxi"_s).toDouble(), 4.2);
}

// SetDelWord sets or clears Sc: a single learning item touches only its own record table,
// LearningItem::None covers all three record tables and the book copy, and false puts 0 back into
// every one of them.
TEST_F(ItemStateTest, SetDelWordSetsAndClearsTheFlagOfOneOrAllItems) {
    const qint32 mean = addRecord(u"MeanRec"_s);
    const qint32 spelling = addRecord(u"WordRec"_s);
    const qint32 dict = addRecord(u"DictRec"_s);

    // The arguments are book ID, book name, item ID 101, word ID 301 and index ID 201; with
    // Spelling only WordRec gets the flag.
    SetDelWord(*rec, kGaokaoID, kGaokao, 101, 301, 201, EntryKind::Word, true, LearningItem::Spelling);
    EXPECT_EQ(column(u"WordRec"_s, spelling, u"Sc"_s).toInt(), 1);
    EXPECT_EQ(column(u"MeanRec"_s, mean, u"Sc"_s).toInt(), 0);
    EXPECT_EQ(bookSc(101), 0);

    SetDelWord(*rec, kGaokaoID, kGaokao, 101, 301, 201, EntryKind::Word, true, LearningItem::None);
    EXPECT_EQ(bookSc(101), 1);
    for (const auto& [table, recId] :
         {std::pair{u"MeanRec"_s, mean}, {u"WordRec"_s, spelling}, {u"DictRec"_s, dict}})
        EXPECT_EQ(column(table, recId, u"Sc"_s).toInt(), 1) << table.toStdString();

    SetDelWord(*rec, kGaokaoID, kGaokao, 101, 301, 201, EntryKind::Word, false, LearningItem::None);
    EXPECT_EQ(bookSc(101), 0);
    for (const auto& [table, recId] :
         {std::pair{u"MeanRec"_s, mean}, {u"WordRec"_s, spelling}, {u"DictRec"_s, dict}})
        EXPECT_EQ(column(table, recId, u"Sc"_s).toInt(), 0) << table.toStdString();

    // A notebook entry: the notebook row and its meaning record, found by the word.
    const qint32 noteMean = addRecord(u"MeanRec"_s, {0, 0, EntryKind::Word, 400, u",555,"_s});
    const qint32 note = addNoteRow(555, EntryKind::Word);
    // Item ID 0 and word ID 555: the notebook row was added with WordID 555 and the notebook
    // record holds ,555, so both are reached through the word rather than the item, while the
    // book's MeanRec with words ,301, stays 0.
    SetDelWord(*rec, 0, u"例句生词笔记本"_s, 0, 555, 400, EntryKind::Word, true, LearningItem::Meaning);
    EXPECT_EQ(value(u"SELECT Sc FROM 例句生词笔记本 WHERE NoteTitleID = ?"_s, {note}).toInt(), 1);
    EXPECT_EQ(column(u"MeanRec"_s, noteMean, u"Sc"_s).toInt(), 1);
    EXPECT_EQ(column(u"MeanRec"_s, mean, u"Sc"_s).toInt(), 0);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

// SetDelWord1 takes its arguments in another order (learning item and kind before the item ID,
// word IDs as text, index ID last); for a book entry it flags the record and removes the item's
// row from both the user's book copy and the word database's book table.
TEST_F(ItemStateTest, SetDelWord1RetiresABookEntryForGood) {
    const qint32 mean = addRecord(u"MeanRec"_s);
    SetDelWord1(*rec, kGaokaoID, kGaokao, LearningItem::Meaning, EntryKind::Word, 101, u"301"_s, 201);
    EXPECT_TRUE(reporter.messages.isEmpty());
    EXPECT_EQ(column(u"MeanRec"_s, mean, u"Sc"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT count(*) FROM "_s + book() + u" WHERE ItemID = 101"_s).toInt(), 0)
        << "gone from the user's copy";
    EXPECT_EQ(QueryValue(word, u"SELECT count(*) FROM "_s + book() + u" WHERE ItemID = 101"_s).toInt(), 0)
        << "and from the word database";
    // The book holds items 101..103, so two rows left means only item 101 was removed from the
    // word database.
    EXPECT_EQ(QueryValue(word, u"SELECT count(*) FROM "_s + book()).toInt(), 2);

    const qint32 spelling = addRecord(u"WordRec"_s, {kGaokaoID, 102, EntryKind::Word, 202, u",302,"_s});
    SetDelWord1(*rec, kGaokaoID, kGaokao, LearningItem::Spelling, EntryKind::Word, 102, u"302"_s, 202);
    EXPECT_EQ(column(u"WordRec"_s, spelling, u"Sc"_s).toInt(), 1);

    // A notebook entry stays in the notebook, marked deleted.
    const qint32 noteMean = addRecord(u"MeanRec"_s, {0, 0, EntryKind::Word, 400, u",555,"_s});
    const qint32 note = addNoteRow(555, EntryKind::Word);
    // An empty book name with book ID 0 takes the notebook path: word ID 555, passed without the
    // commas the records store, reaches both the notebook record and the notebook row, which are
    // flagged rather than removed.
    SetDelWord1(*rec, 0, QString(), LearningItem::Meaning, EntryKind::Word, 0, u"555"_s, 400);
    EXPECT_EQ(column(u"MeanRec"_s, noteMean, u"Sc"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT Sc FROM 例句生词笔记本 WHERE NoteTitleID = ?"_s, {note}).toInt(), 1);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

// SetDelWord2 takes learning item, kind, word ID, item ID, book ID, book name and index ID;
// Dictation flags DictRec alone, Meaning flags MeanRec and the book row, and the notebook form
// with book ID 0 and an empty name flags the notebook record and row.
TEST_F(ItemStateTest, SetDelWord2DeletesTheItemUnderReview) {
    const qint32 mean = addRecord(u"MeanRec"_s);
    const qint32 dict = addRecord(u"DictRec"_s);
    SetDelWord2(*rec, LearningItem::Dictation, EntryKind::Word, 301, 101, kGaokaoID, kGaokao, 201);
    EXPECT_EQ(column(u"DictRec"_s, dict, u"Sc"_s).toInt(), 1);
    EXPECT_EQ(column(u"MeanRec"_s, mean, u"Sc"_s).toInt(), 0);

    SetDelWord2(*rec, LearningItem::Meaning, EntryKind::Word, 301, 101, kGaokaoID, kGaokao, 201);
    EXPECT_EQ(column(u"MeanRec"_s, mean, u"Sc"_s).toInt(), 1);
    // Unlike SetDelWord1, the book row of item 101 is kept and only gets Sc = 1.
    EXPECT_EQ(bookSc(101), 1);

    const qint32 noteMean = addRecord(u"MeanRec"_s, {0, 0, EntryKind::Word, 400, u",555,"_s});
    const qint32 note = addNoteRow(555, EntryKind::Word);
    SetDelWord2(*rec, LearningItem::Meaning, EntryKind::Word, 555, 0, 0, QString(), 400);
    EXPECT_EQ(column(u"MeanRec"_s, noteMean, u"Sc"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT Sc FROM 例句生词笔记本 WHERE NoteTitleID = ?"_s, {note}).toInt(), 1);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

// The three records are a WordRec for book 1, item 101, index 201; a notebook DictRec with index
// 202; and a MeanRec for book 1, item 105, words ,305,. Spelling and dictation count when the
// index matches in the asked book or in the notebook, while meaning matches the same item ID or
// the same word IDs of the same kind, in any book.
TEST_F(ItemStateTest, hIsRepeatFindsAnExistingRecordOfTheItem) {
    addRecord(u"WordRec"_s, {kZhongkaoID, 101, EntryKind::Word, 201, u",301,"_s});
    addRecord(u"DictRec"_s, {0, 0, EntryKind::Word, 202, u",302,"_s});
    addRecord(u"MeanRec"_s, {kZhongkaoID, 105, EntryKind::Word, 205, u",305,"_s});
    struct Case {
        const char* why;
        LearningItem learnKind;
        qint32 indexID;
        qint32 itemID;
        EntryKind kind;
        int bookID;
        QString wordIDs;
        bool repeat;
    };
    const Case cases[] = {
        {"spelling of a headword recorded for another book only", LearningItem::Spelling, 201, 101,
         EntryKind::Word, kGaokaoID, u"301"_s, false},
        {"spelling of a headword recorded for this book", LearningItem::Spelling, 201, 101, EntryKind::Word,
         kZhongkaoID, u"301"_s, true},
        {"dictation of a headword recorded in the notebook", LearningItem::Dictation, 202, 102,
         EntryKind::Word, kGaokaoID, u"302"_s, true},
        {"meaning of the same item", LearningItem::Meaning, 0, 105, EntryKind::Word, kGaokaoID, u"999"_s,
         true},
        {"meaning of the same words", LearningItem::Meaning, 0, 999, EntryKind::Word, kGaokaoID, u"305"_s,
         true},
        {"meaning of the same words as a phrase", LearningItem::Meaning, 0, 999, EntryKind::Phrase, kGaokaoID,
         u"305"_s, false},
        {"nothing recorded", LearningItem::Meaning, 0, 106, EntryKind::Word, kGaokaoID, u"306"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(hIsRepeat(*rec, c.learnKind, c.indexID, c.itemID, c.kind, c.bookID, c.wordIDs), c.repeat);
    }
    EXPECT_TRUE(reporter.messages.isEmpty());

    // A countdown of 0 makes the next SQL statement fail; hIsRepeat then reports 6105 with
    // LearnKind 1 for Meaning, the index, item and kind, and answers false even though the fourth
    // case found this item.
    SetSqlFaultCountdown(0);
    EXPECT_FALSE(hIsRepeat(*rec, LearningItem::Meaning, 0, 105, EntryKind::Word, kGaokaoID, u"305"_s))
        << "a failure answers no";
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].text.contains(u"6105 LearnKind:1,IndexID:0,ItemID:105,Kind:1\r\n"_s));
}

// The setup adds a second book copy, sets Yuxi, Suxi and Sc in both copies, adds one record per
// table for book 2 and two answered notebook records, gives the user nonzero totals, adds an exam
// row and sets five options to 7.
TEST_F(ItemStateTest, EraseRecClearsBookRecordsAndResetsTheNotebook) {
    ASSERT_TRUE(rec->AddSiftWord(kZhongkao));
    Execute(rec->records(), u"UPDATE "_s + QuoteIdentifier(kZhongkao) + u" SET Yuxi = 1, Suxi = 2, Sc = 1"_s);
    Execute(rec->records(), u"UPDATE "_s + book() + u" SET Yuxi = 1, Suxi = 3, Sc = 1"_s);
    for (const QString& table : {u"MeanRec"_s, u"WordRec"_s, u"DictRec"_s})
        addRecord(table);
    const qint32 noteMean = addRecord(u"MeanRec"_s, {0, 0, EntryKind::Word, 400, u",555,"_s});
    const qint32 noteWord = addRecord(u"WordRec"_s, {0, 0, EntryKind::Word, 400, u",555,"_s});
    setColumns(u"MeanRec"_s, noteMean, {{u"Cs"_s, 4}, {u"Suxi"_s, 2.5}, {u"Jg"_s, 600}, {u"Hg"_s, 1}});
    setColumns(u"WordRec"_s, noteWord, {{u"Cs"_s, 2}, {u"Jfs"_s, 2}, {u"Riqi2"_s, 202501010000.0}});
    Execute(rec->records(),
            u"UPDATE Users SET sysj = 50, Lastsj = 5, css = 40, cds = 30, cwcs = 3, zfsp = 0.6"_s);
    Execute(rec->records(),
            u"INSERT INTO ExamRec(UserName, ExamGrade, ExamDate) VALUES ('User1', 'A', '2024-12-01')"_s);
    for (const QString& name :
         {u"YuxiLastID_2"_s, u"20241210Gesu"_s, u"20241210Jifen"_s, u"20241210Sancu"_s, u"FlashTimes"_s})
        rec->SetOptValue(name, u"7"_s);

    EraseRec(*rec, QString());
    EXPECT_EQ(value(u"SELECT count(*) FROM MeanRec"_s).toInt(), 2) << "an empty book name does nothing";

    // EraseRec with the book name resets the three rows of that copy to Yuxi 0, Suxi -1 and Sc 0,
    // deletes every record with a book ID, and keeps the notebook records with cleared counters
    // and a new Riqi2. It also empties ExamRec, zeroes the user's time, makes YuxiLastID_2 read 0
    // and drops the options that start with 20241210.
    EraseRec(*rec, kGaokao);
    ASSERT_TRUE(reporter.messages.isEmpty());
    EXPECT_EQ(
        value(u"SELECT count(*) FROM "_s + book() + u" WHERE Yuxi = 0 AND Suxi = -1 AND Sc = 0"_s).toInt(),
        3);
    EXPECT_EQ(value(u"SELECT count(*) FROM "_s + QuoteIdentifier(kZhongkao) + u" WHERE Sc = 1"_s).toInt(), 2)
        << "other books keep their flags";
    for (const QString& table : {u"MeanRec"_s, u"WordRec"_s, u"DictRec"_s})
        EXPECT_EQ(value(u"SELECT count(*) FROM "_s + table + u" WHERE BookID > 0"_s).toInt(), 0);
    const QVariantMap reset = record(u"MeanRec"_s, noteMean);
    EXPECT_EQ(reset.value(u"Cs"_s).toInt(), 0);
    EXPECT_EQ(reset.value(u"Suxi"_s).toDouble(), 0);
    EXPECT_EQ(reset.value(u"Jg"_s).toInt(), 0);
    EXPECT_EQ(reset.value(u"Hg"_s).toInt(), 0);
    // Both notebook records get 202412111507 as their Riqi2, which differs from the 202412111500
    // that addRecord stored.
    EXPECT_EQ(reset.value(u"Riqi2"_s).toLongLong(), 202412111507) << "due at once";
    EXPECT_EQ(record(u"WordRec"_s, noteWord).value(u"Riqi2"_s).toLongLong(), 202412111507);
    EXPECT_EQ(value(u"SELECT count(*) FROM ExamRec"_s).toInt(), 0);
    const QVariantMap user = row(u"Users"_s, u"Name = 'User1'"_s);
    EXPECT_EQ(user.value(u"sysj"_s).toDouble(), 0);
    EXPECT_EQ(user.value(u"Lastsj"_s).toDouble(), 0);
    EXPECT_EQ(user.value(u"css"_s).toInt(), 40) << "the answer counters stay";
    EXPECT_DOUBLE_EQ(user.value(u"zfsp"_s).toDouble(), 0.6);
    EXPECT_EQ(rec->GetOptValue(u"YuxiLastID_2"_s), u"0"_s);
    EXPECT_EQ(value(u"SELECT count(*) FROM Options WHERE OptName LIKE '20241210%'"_s).toInt(), 0);
    EXPECT_EQ(rec->GetOptValue(u"FlashTimes"_s), u"7"_s);
}
