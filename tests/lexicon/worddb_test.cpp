// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "fixturelexicon.h"
#include "jiaomi.h"
#include "recordingreporter.h"
#include "sql.h"
#include "worddb.h"
#include "wordschema.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>

using namespace Qt::StringLiterals;

namespace {

// The title every message in these tests must carry; it and the two texts below are compared with
// the RecordingReporter's record character for character.
const QString kTitle = u"友情提示："_s;
const QString kDataMissing = u"数据未找到，请检查数据文件Words7.dat是否存在！"_s;
const QString kDamaged = u"词库文件Words7.dat已损坏，无法使用。请重新安装本软件！"_s;

// Runs statements on a word database file outside WordDb, to prepare or damage it.
void ExecuteOnFile(const QString& file, const QStringList& statements) {
    const QString name = u"worddb-test-editor"_s;
    {
        // The handle lives in an inner scope because Qt's removeDatabase warns about, and cannot
        // cleanly drop, a connection whose QSqlDatabase object still exists; the handle must be
        // gone before the removal below.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(file);
        // ASSERT_TRUE returns from this void function on failure, so a file that cannot be opened
        // ends it before any statement runs.
        ASSERT_TRUE(db.open());
        // Statements run in the given order, so a DROP followed by a CREATE rebuilds a table with
        // other columns in one call.
        for (const QString& s : statements)
            Execute(db, s);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Reads the first column of every row the query returns, as ints, in the order the query yields
// them; a query with no rows gives an empty list, so tests can compare whole ordered lists of IDs
// or positions with ==.
QList<int> IntColumn(const QSqlDatabase& db, const QString& sql, const QVariantList& params = {}) {
    QList<int> values;
    // Records is walked like a cursor: eof() ends the loop, next() advances, and rows[0] reads the
    // current row's first column.
    for (Records rows = QueryRows(db, sql, params); !rows.eof(); rows.next())
        values.append(rows[0].toInt());
    return values;
}

// Each test gets its own copy of the program folder and a WordDb connected to it, so a test may
// close, edit or reopen Words7.dat without affecting the others.
class WordDbTest : public ::testing::Test {
protected:
    // Connecting happens here rather than in the constructor; tests that expect the connection to
    // fail build their own WordDb without this fixture.
    void SetUp() override { words.ConnWordDB(); }

    // Asks WordDb for its connection on every call, so a test that closes and reconnects always
    // queries the current one.
    QSqlDatabase db() const { return words.connection(); }
    QVariant value(const QString& sql, const QVariantList& params = {}) const {
        return QueryValue(db(), sql, params);
    }
    // Index ID of a single-word headword. WordPhone is matched without regard to case:
    // FixtureHoldsTheTablesTheInflectionEngineReads checks that "APPLE" and "apple" give the same
    // ID.
    int wordIndex(const QString& word) const {
        return value(u"SELECT ID FROM WordPhone WHERE Word = ?"_s, {word}).toInt();
    }
    // Index ID of a phrase headword, read from PhraseIndex rather than WordPhone.
    int phraseIndex(const QString& phrase) const {
        return value(u"SELECT ID FROM PhraseIndex WHERE Word = ?"_s, {phrase}).toInt();
    }
    // The sense ID of sense `number` (1, 2 …) of a word or phrase, in sense order.
    int senseId(const QString& headword, int number = 1) const {
        // A blank marks a phrase. This is the same rule hIndexID follows when it is given no kind.
        const bool phrase = headword.contains(u' ');
        // Ordering by ID makes sense order the same as ID order. For example, if report's senses
        // have the IDs 10, 11 and 12, senseId("report", 2) gives 11.
        const QString sql = phrase ? u"SELECT ID FROM Phrases WHERE IndexID = ? ORDER BY ID"_s
                                   : u"SELECT ID FROM Words WHERE IndexID = ? ORDER BY ID"_s;
        const QList<int> ids = IntColumn(db(), sql, {phrase ? phraseIndex(headword) : wordIndex(headword)});
        // number is 1-based: with ids {10, 11}, number 2 gives 11 and number 3 gives 0. Callers
        // pass 1 or more.
        return number <= ids.size() ? ids[number - 1] : 0;
    }

    // Declared before words so that it is initialised first; the WordDb member is constructed from
    // it.
    QString folder = CopyOfFixtureProgramFolder();
    WordDb words{folder};
};

} // namespace

TEST_F(WordDbTest, OpensTheWordDatabaseOfTheProgramFolder) {
    EXPECT_TRUE(words.isOpen());
    EXPECT_TRUE(db().isOpen());
    EXPECT_EQ(words.filePath(), QDir(folder).filePath(u"Words7.dat"_s));
    // The copied Words7.dat lists five books.
    EXPECT_EQ(value(u"SELECT count(*) FROM Books"_s).toInt(), 5);
}

TEST_F(WordDbTest, SecondConnWordDBKeepsTheOpenConnection) {
    RecordingReporter reporter;
    // The name is taken before the second call, so the check below shows that connecting again
    // reuses the connection instead of registering a new one.
    const QString name = db().connectionName();
    words.ConnWordDB();
    EXPECT_TRUE(words.isOpen());
    EXPECT_EQ(db().connectionName(), name);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

// Closing removes the connection from Qt's registry rather than only closing it, which is why
// connection() is then invalid; a later ConnWordDB opens a fresh one on the same file.
TEST_F(WordDbTest, CloseWordDBClosesAndAConnectionCanBeOpenedAgain) {
    const QString name = db().connectionName();
    words.CloseWordDB();
    EXPECT_FALSE(words.isOpen());
    EXPECT_FALSE(db().isValid());
    EXPECT_FALSE(QSqlDatabase::contains(name));
    words.CloseWordDB(); // closing a closed connection does nothing
    words.ConnWordDB();
    EXPECT_TRUE(words.isOpen());
    EXPECT_EQ(value(u"SELECT count(*) FROM Books"_s).toInt(), 5);
}

TEST_F(WordDbTest, TwoObjectsHaveConnectionsOfTheirOwn) {
    // Each WordDb registers a connection under its own name, so closing one leaves the fixture's
    // connection open.
    WordDb other(folder);
    other.ConnWordDB();
    EXPECT_NE(other.connection().connectionName(), db().connectionName());
    other.CloseWordDB();
    EXPECT_TRUE(db().isOpen());
}

// Runs without the fixture because the file is deleted before connecting. The last check makes
// sure connecting to a missing file leaves no new, empty file behind; by default SQLite creates
// one when it opens a path that does not exist.
TEST(WordDbFile, MissingFileShowsTheMessageEndsTheProgramAndCreatesNoFile) {
    const QString folder = CopyOfFixtureProgramFolder();
    ASSERT_TRUE(QFile::remove(QDir(folder).filePath(u"Words7.dat"_s)));
    // Created before ConnWordDB so that the one message the call shows is recorded in messages.
    RecordingReporter reporter;
    WordDb words(folder);
    EXPECT_THROW(words.ConnWordDB(), ProgramEnd);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0].title, kTitle);
    EXPECT_EQ(reporter.messages[0].text, kDataMissing);
    EXPECT_FALSE(words.isOpen());
    EXPECT_FALSE(QFile::exists(words.filePath()));
}

// Each case damages a fresh copy in its own way. Every case must give the single damaged-file
// message, throw ProgramEnd, keep no connection registered and leave the file's bytes untouched.
TEST(WordDbFile, DamagedFileSaysSoAndEndsTheProgramLeavingTheFileAsItWas) {
    struct Case {
        const char* name;
        std::function<void(const QString& file)> damage;
    };
    // Replaces the whole file with the given bytes; an empty array leaves a zero-length file.
    const auto overwrite = [](const QByteArray& bytes) {
        return [bytes](const QString& file) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        };
    };
    // Damages the file through SQL, so it remains a readable SQLite database whose schema differs
    // from what WordDb expects.
    const auto statements = [](QStringList sql) {
        return [sql](const QString& file) { ExecuteOnFile(file, sql); };
    };
    // Keeps the first `bytes` of the file.
    const auto truncate = [](qint64 bytes) {
        // QFile::resize cuts the file in place to the given length.
        return [bytes](const QString& file) { ASSERT_TRUE(QFile::resize(file, bytes)); };
    };
    // The last case shows that SensePhone may be absent (see the next test), but when present it
    // must have its full columns; a table with only ID counts as damage.
    const Case cases[] = {
        {"a text file, not a database", overwrite("Words of a vocabulary list, one per line.\n")},
        {"an empty file", overwrite(QByteArray())},
        {"a table is missing", statements({u"DROP TABLE DCJZ"_s})},
        {"a column is missing", statements({u"ALTER TABLE Words DROP COLUMN PartPhone"_s})},
        {"the table of a listed book is missing",
         statements({u"DROP TABLE \"考研英语大纲词汇及常用词组\""_s})},
        {"truncated to its header page", truncate(4096)},
        {"the sense transcriptions lack a column",
         statements({u"DROP TABLE SensePhone"_s, u"CREATE TABLE SensePhone (ID INTEGER PRIMARY KEY)"_s})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case, so the damage of one case never carries over into the next.
        const QString folder = CopyOfFixtureProgramFolder();
        c.damage(QDir(folder).filePath(u"Words7.dat"_s));
        // The damaged bytes are read before connecting, so the final check can compare the file
        // byte for byte after the failed attempt.
        QFile damagedFile(QDir(folder).filePath(u"Words7.dat"_s));
        ASSERT_TRUE(damagedFile.open(QIODevice::ReadOnly));
        const QByteArray damaged = damagedFile.readAll();
        damagedFile.close();
        RecordingReporter reporter;
        WordDb words(folder);
        EXPECT_THROW(words.ConnWordDB(), ProgramEnd);
        ASSERT_EQ(reporter.messages.size(), 1);
        EXPECT_EQ(reporter.messages[0].title, kTitle);
        EXPECT_EQ(reporter.messages[0].text, kDamaged);
        EXPECT_FALSE(words.isOpen());
        // An invalid handle means the failed attempt also removed its connection instead of
        // leaving it registered.
        EXPECT_FALSE(words.connection().isValid());
        ASSERT_TRUE(damagedFile.open(QIODevice::ReadOnly));
        EXPECT_EQ(damagedFile.readAll(), damaged) << "nothing of it is overwritten";
    }
}

// A learner's word database from before the sense transcriptions opens as it is; the questions
// show the headword's transcription.
TEST(WordDbFile, AWordDatabaseWithoutSenseTranscriptionsOpens) {
    const QString folder = CopyOfFixtureProgramFolder();
    // Dropping SensePhone is the one schema change that is accepted: WordDb connects without a
    // message and reports that there are no sense transcriptions.
    ExecuteOnFile(QDir(folder).filePath(u"Words7.dat"_s), {u"DROP TABLE SensePhone"_s});
    RecordingReporter reporter;
    WordDb words(folder);
    words.ConnWordDB();
    EXPECT_TRUE(words.isOpen());
    EXPECT_FALSE(words.hasSensePhonetics());
    EXPECT_TRUE(reporter.messages.isEmpty());
}

// Several columns are stored enciphered; each block reads raw values and decodes them with the
// Decode functions. The key passed is the row's own ID, and for entry words also the kind: 1 for
// Words and 2 for Phrases, as ZL = 2 marks phrases elsewhere.
TEST_F(WordDbTest, EveryEncipheredColumnReadsBackAsPlainText) {
    {
        SCOPED_TRACE("Words");
        const int id = senseId(u"apple"_s);
        Records r =
            QueryRows(db(), u"SELECT Word, WordClass, CnMean, PartPhone FROM Words WHERE ID = ?"_s, {id});
        // WordClass and PartPhone are compared raw, because they are stored as plain text while
        // Word and CnMean are not.
        EXPECT_EQ(DecodeEntryWord(id, 1, r[u"Word"_s].toString()), u"apple"_s);
        EXPECT_EQ(DecodeMeaning(id, r[u"CnMean"_s].toString()), u"苹果"_s);
        EXPECT_EQ(r[u"WordClass"_s].toString(), u"n."_s);
        EXPECT_EQ(r[u"PartPhone"_s].toString(), u"pg"_s);
    }
    {
        SCOPED_TRACE("Phrases");
        const int id = senseId(u"look forward to"_s);
        Records r = QueryRows(db(), u"SELECT Word, CnMean FROM Phrases WHERE ID = ?"_s, {id});
        EXPECT_EQ(DecodeEntryWord(id, 2, r[u"Word"_s].toString()), u"look forward to"_s);
        EXPECT_EQ(DecodeMeaning(id, r[u"CnMean"_s].toString()), u"盼望，期待"_s);
    }
    {
        SCOPED_TRACE("WordPhone");
        // DecodePhonetic takes no ID, so the same transcription reads back alike in any row.
        EXPECT_EQ(DecodePhonetic(value(u"SELECT Phonetic FROM WordPhone WHERE Word = 'apple'"_s).toString()),
                  u"ˈæpl"_s);
    }
    {
        SCOPED_TRACE("SensePhone");
        EXPECT_TRUE(words.hasSensePhonetics());
        // The copy holds one sense with its own transcription, sense 2 of "import"; a SensePhone
        // row's ID is a sense ID.
        EXPECT_EQ(value(u"SELECT count(*) FROM SensePhone"_s).toInt(), 1);
        EXPECT_EQ(
            DecodePhonetic(value(u"SELECT Phonetic FROM SensePhone WHERE ID = ?"_s, {senseId(u"import"_s, 2)})
                               .toString()),
            u"ˈɪmpɔːt"_s);
    }
    {
        SCOPED_TRACE("Words1");
        // A Words1 row whose Words holds a comma is an item that groups several senses. For
        // "report" there is exactly one such row: its ID is the first sense's ID, and Words lists
        // sense 1's and sense 2's IDs, for example "10,11".
        Records r =
            QueryRows(db(), u"SELECT ID, Words, CnMean FROM Words1 WHERE IndexID = ? AND Words LIKE '%,%'"_s,
                      {wordIndex(u"report"_s)});
        ASSERT_EQ(r.count(), 1);
        const int item = r[u"ID"_s].toInt();
        EXPECT_EQ(item, senseId(u"report"_s, 1));
        EXPECT_EQ(r[u"Words"_s].toString(),
                  QString::number(senseId(u"report"_s, 1)) + u',' + QString::number(senseId(u"report"_s, 2)));
        // The item's meaning is deciphered with the item ID and joins both senses, each prefixed
        // with its word class.
        EXPECT_EQ(DecodeMeaning(item, r[u"CnMean"_s].toString()), u"n.报告，报道；v.报告，汇报"_s);
    }
    {
        SCOPED_TRACE("Ciku1");
        // Ciku1 is keyed by index ID (DCBH) and kind (ZL), and its Word is deciphered with the
        // index ID rather than a sense ID.
        const int index = phraseIndex(u"take care of"_s);
        const QString stored =
            value(u"SELECT Word FROM Ciku1 WHERE DCBH = ? AND ZL = 2"_s, {index}).toString();
        EXPECT_EQ(DecodeEntryWord(index, 2, stored), u"take care of"_s);
    }
    {
        SCOPED_TRACE("Sentences");
        Records r = QueryRows(db(), u"SELECT EnSent, CnSent FROM Sentences WHERE ID = 38"_s);
        // The last argument of DecodeSentence is 1 for Sentences and 2 for Duanyu below; CnSent is
        // stored plain in both tables.
        EXPECT_EQ(DecodeSentence(38, r[u"EnSent"_s].toString(), 1), u"She takes good care of her mother."_s);
        EXPECT_EQ(r[u"CnSent"_s].toString(), u"她把母亲照顾得很好。"_s);
    }
    {
        SCOPED_TRACE("Duanyu");
        Records r = QueryRows(db(), u"SELECT EnSent, CnSent FROM Duanyu WHERE ID = 533"_s);
        EXPECT_EQ(DecodeSentence(533, r[u"EnSent"_s].toString(), 2), u"make a wise decision"_s);
        EXPECT_EQ(r[u"CnSent"_s].toString(), u"作出明智的决定"_s);
    }
    {
        SCOPED_TRACE("WordMean");
        // Meaning is stored plain, with a comma before and after each piece, so a whole piece can
        // be matched; Word deciphers to the sense ID, and ZL gives the kind.
        Records r = QueryRows(db(), u"SELECT Word, ZL FROM WordMean WHERE Meaning = ',盼望,期待,'"_s);
        ASSERT_EQ(r.count(), 1);
        EXPECT_EQ(DecodeMeaningIndex(r[u"Word"_s].toString()), senseId(u"look forward to"_s));
        EXPECT_EQ(r[u"ZL"_s].toInt(), 2);
    }
    {
        SCOPED_TRACE("LeisiWord");
        // LeisiWord rows are keyed by sense ID and sentence ID, and deciphered with the sense ID.
        const int id = senseId(u"apple"_s);
        const QString stored =
            value(u"SELECT LeisiWords FROM LeisiWord WHERE WordID = ? AND SentID = 1"_s, {id}).toString();
        EXPECT_EQ(DecodeSimilarWords(id, stored), u"orange,banana,pear,peach,grape"_s);
    }
    {
        SCOPED_TRACE("LeisiPhrase");
        const int id = senseId(u"look after"_s);
        const QString stored =
            value(u"SELECT LeisiWords FROM LeisiPhrase WHERE WordID = ? AND SentID = 123"_s, {id}).toString();
        EXPECT_EQ(DecodeSimilarWords(id, stored), u"look for,look at,take after"_s);
    }
    {
        SCOPED_TRACE("MainWords");
        // SY is matched against the index ID given as text.
        Records r = QueryRows(db(), u"SELECT ID, PHone, EtymonMean, Gouci FROM MainWords WHERE SY = ?"_s,
                              {QString::number(wordIndex(u"report"_s))});
        ASSERT_EQ(r.count(), 1);
        const int id = r[u"ID"_s].toInt();
        // PHone is deciphered by DecodeEtymon, EtymonMean by the same DecodeMeaning the senses
        // use, and Gouci is plain.
        EXPECT_EQ(DecodeEtymon(id, r[u"PHone"_s].toString()), u"re port"_s);
        EXPECT_EQ(DecodeMeaning(id, r[u"EtymonMean"_s].toString()),
                  u"re-（回）+ port（拿，运）→ 把消息带回来 → 报告"_s);
        EXPECT_EQ(r[u"Gouci"_s].toString(), u"派生"_s);
    }
}

// DCSX is the 1-based position of a linked token, and a phrase link gives one row per word of the
// phrase. In "She takes good care of her mother." the phrase "take care of" gets She=1, takes=2,
// good=3, care=4, of=5, so the rows are 2, 4, 5.
TEST_F(WordDbTest, WordPositionsCountTokensAndSkipNothingButPunctuationMarks) {
    struct Case {
        const char* what;
        int sentence;
        QString headword;
        QList<int> positions;
    };
    const Case cases[] = {
        {"a phrase split by another word (She takes good care of her mother.)",
         38,
         u"take care of"_s,
         {2, 4, 5}},
        {"a word with a full stop attached", 38, u"mother"_s, {7}},
        {"a word that occurs twice (A friend in need is a friend indeed.)", 84, u"friend"_s, {2, 7}},
        {"two links, one per occurrence, capital and small", 84, u"a"_s, {1, 6}},
        {"a phrase after a full stop (He was ill. As a result, he missed the exam.)",
         136,
         u"as a result"_s,
         {4, 5, 6}},
        {"an irregular form (She ran all the way home.)", 23, u"run"_s, {2}},
        {"an irregular plural (Knives and forks are on the table.)", 29, u"knife"_s, {1}},
        {"a free part of a phrase (She was so tired that she fell asleep at once.)",
         137,
         u"so ... that"_s,
         {3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool phrase = c.headword.contains(u' ');
        // ZL chooses the kind of the linked sense, 1 for a word and 2 for a phrase; the positions
        // are ordered so a list compares directly.
        EXPECT_EQ(IntColumn(db(),
                            u"SELECT DCSX FROM DCJZ WHERE JZBH = ? AND DCBH = ? AND ZL = ? ORDER BY DCSX"_s,
                            {c.sentence, senseId(c.headword), phrase ? 2 : 1}),
                  c.positions);
    }
    // DCDY does the same for Duanyu. "make a decision" in "make a wise decision" skips "wise",
    // giving 1, 2, 4.
    EXPECT_EQ(IntColumn(db(),
                        u"SELECT DCSX FROM DCDY WHERE DYBH = 533 AND DCBH = ? AND ZL = 2 ORDER BY DCSX"_s,
                        {senseId(u"make a decision"_s)}),
              (QList<int>{1, 2, 4}));
    // The first link of a sentence is its first linked word.
    EXPECT_EQ(value(u"SELECT DCSX FROM DCJZ WHERE JZBH = 38"_s).toInt(), 2);
    // A link carries the difficulty of its sense.
    EXPECT_EQ(
        value(u"SELECT Nandu FROM DCJZ WHERE JZBH = 14 AND DCBH = ?"_s, {senseId(u"abandon"_s)}).toInt(), 3);
}

TEST_F(WordDbTest, ComputedTablesLinkWhatTheSourceImplies) {
    // Examples of a sense, easiest first: the first WordSent row of "abandon" is its easiest sentence.
    const QList<int> nandus =
        IntColumn(db(), u"SELECT Nandu FROM WordSent WHERE Word = ? AND Kind = 1"_s, {senseId(u"abandon"_s)});
    // abandon has four example sentences; their Nandu values come back in ascending order without
    // an ORDER BY, so the stored row order is easiest first.
    ASSERT_EQ(nandus.size(), 4);
    EXPECT_TRUE(std::is_sorted(nandus.begin(), nandus.end()));
    // Duanyu examples of a phrase sense are linked in WordPhrase, where Kind 2 marks a phrase.
    EXPECT_EQ(IntColumn(db(), u"SELECT Sent FROM WordPhrase WHERE Word = ? AND Kind = 2"_s,
                        {senseId(u"make a decision"_s)}),
              QList<int>{533});

    // The phrases a word is part of.
    const QList<int> phrasesOfTake =
        IntColumn(db(), u"SELECT PhraseID FROM WordCizu WHERE IndexID = ?"_s, {wordIndex(u"take"_s)});
    // WordCizu maps a word's index ID to the index IDs of the phrases containing it; "take care
    // of" is linked from exactly two word indexes.
    EXPECT_TRUE(phrasesOfTake.contains(phraseIndex(u"take care of"_s)));
    EXPECT_TRUE(phrasesOfTake.contains(phraseIndex(u"take part in"_s)));
    EXPECT_EQ(value(u"SELECT count(*) FROM WordCizu WHERE PhraseID = ?"_s, {phraseIndex(u"take care of"_s)})
                  .toInt(),
              2);

    // Every sense of a word is a learning item; a phrase's item is its sense.
    EXPECT_EQ(value(u"SELECT count(*) FROM Words1 WHERE IndexID = ?"_s, {wordIndex(u"take"_s)}).toInt(), 4);
    // report has two items: one groups senses 1 and 2, and sense 3 is an item of its own.
    EXPECT_EQ(value(u"SELECT count(*) FROM Words1 WHERE IndexID = ?"_s, {wordIndex(u"report"_s)}).toInt(), 2);

    // Book tables: learning order, item identity and the user's columns at their start values.
    const QString firstBook = QuoteIdentifier(u"中考英语大纲词汇及常用词组"_s);
    Records first = QueryRows(db(), u"SELECT * FROM "_s + firstBook + u" WHERE TitleID = 1"_s);
    // Row 1 of the first book is the word "a", a single-sense item whose WordIDs holds just its
    // sense ID.
    EXPECT_EQ(first[u"IndexID"_s].toInt(), wordIndex(u"a"_s));
    EXPECT_EQ(first[u"ItemID"_s].toInt(), senseId(u"a"_s));
    EXPECT_EQ(first[u"WordIDs"_s].toString(), QString::number(senseId(u"a"_s)));
    EXPECT_EQ(first[u"ZL"_s].toInt(), 1);
    EXPECT_EQ(first[u"DY"_s].toString(), u"a"_s);
    // The user's learning columns start at 0, −1.0 and 0.
    EXPECT_EQ(first[u"Yuxi"_s].toInt(), 0);
    EXPECT_EQ(first[u"Suxi"_s].toDouble(), -1.0);
    EXPECT_EQ(first[u"SC"_s].toInt(), 0);
    const QString secondBook = QuoteIdentifier(u"高考英语大纲词汇及常用词组"_s);
    // In the second book, row 1 is report's grouped item: ItemID is sense 1's ID and WordIDs lists
    // both senses.
    Records report =
        QueryRows(db(), u"SELECT ItemID, WordIDs FROM "_s + secondBook + u" WHERE TitleID = 1"_s);
    EXPECT_EQ(report[u"ItemID"_s].toInt(), senseId(u"report"_s, 1));
    EXPECT_EQ(report[u"WordIDs"_s].toString(),
              QString::number(senseId(u"report"_s, 1)) + u',' + QString::number(senseId(u"report"_s, 2)));

    // The sentence table of the 高考 book lists the examples of both senses of that item.
    const QList<int> reportExamples =
        IntColumn(db(), u"SELECT SentID FROM \"高考句子\" WHERE ItemID = ? AND Kind = 1 ORDER BY ID"_s,
                  {senseId(u"report"_s, 1)});
    EXPECT_TRUE(reportExamples.contains(10));
    EXPECT_TRUE(reportExamples.contains(12));
    EXPECT_FALSE(reportExamples.contains(13)); // sense 3 is an item of its own
    EXPECT_EQ(
        value(u"SELECT count(*) FROM \"中考句子\" WHERE ItemID = ?"_s, {senseId(u"report"_s, 1)}).toInt(), 0);

    // Word lists by class; phrases are not in them.
    EXPECT_EQ(value(u"SELECT count(*) FROM nouns WHERE Word IN ('apple', 'child', 'knife')"_s).toInt(), 3);
    EXPECT_EQ(value(u"SELECT count(*) FROM adjs WHERE Word = 'beautiful'"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT count(*) FROM verbs WHERE Word IN ('run', 'abandon', 'colour')"_s).toInt(), 3);
    EXPECT_EQ(value(u"SELECT count(*) FROM verbs WHERE Word LIKE '% %'"_s).toInt(), 0);

    // Similar words without a sentence of their own apply to every example of the sense.
    EXPECT_EQ(value(u"SELECT count(*) FROM LeisiWord WHERE WordID = ?"_s, {senseId(u"apple"_s)}).toInt(),
              value(u"SELECT count(*) FROM WordSent WHERE Word = ?"_s, {senseId(u"apple"_s)}).toInt() +
                  value(u"SELECT count(*) FROM WordPhrase WHERE Word = ?"_s, {senseId(u"apple"_s)}).toInt());
    // Groups are stored with a comma at both ends, so LIKE '%,large,%' matches a whole word only.
    EXPECT_EQ(value(u"SELECT Word FROM LeisiWord1 WHERE Word LIKE '%,large,%'"_s).toString(),
              u",big,large,huge,great,"_s);

    // The writable tables start empty, with an empty last user and no complete voice library.
    EXPECT_EQ(value(u"SELECT count(*) FROM Users"_s).toInt(), 0);
    // LastUser holds exactly one row whose UserName is empty.
    EXPECT_EQ(value(u"SELECT count(*) FROM LastUser"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT UserName FROM LastUser"_s).toString(), QString());
    EXPECT_EQ(value(u"SELECT IsFull FROM Phones"_s).toString(), u"no"_s);
}

TEST_F(WordDbTest, FixtureHoldsTheTablesTheInflectionEngineReads) {
    EXPECT_EQ(value(u"SELECT Guoqu1 FROM Tenses WHERE Word = 'go'"_s).toString(), u"went"_s);
    // Guoqu1 may hold several forms separated by commas (see "be" below), so it is searched with
    // LIKE.
    EXPECT_EQ(value(u"SELECT Word FROM Tenses WHERE Guoqu1 LIKE '%ran%'"_s).toString(), u"run"_s);
    EXPECT_EQ(value(u"SELECT Guoqu1 FROM Tenses WHERE Word = 'be'"_s).toString(), u"was,were"_s);
    EXPECT_EQ(value(u"SELECT Word FROM Pluralities WHERE Plurality = 'children'"_s).toString(), u"child"_s);
    EXPECT_EQ(value(u"SELECT Word2 FROM SameWords WHERE Word1 = 'colour'"_s).toString(), u"color"_s);
    // Lookups by typed English ignore case, as they always have.
    EXPECT_EQ(value(u"SELECT Word FROM Pluralities WHERE Plurality = 'Knives'"_s).toString(), u"knife"_s);
    EXPECT_EQ(wordIndex(u"APPLE"_s), wordIndex(u"apple"_s));
    EXPECT_FALSE(
        value(u"SELECT HintContent FROM Hints WHERE HintName = 'EnterMean2'"_s).toString().isEmpty());
    EXPECT_FALSE(value(u"SELECT HintContent FROM Hints WHERE HintName = 'Suxidu'"_s).toString().isEmpty());
}

TEST_F(WordDbTest, BooksAreListedInTheirOrder) {
    QStringList books{u"kept"_s};
    // GetBooks appends the books in their listed order and keeps what the list already held.
    words.GetBooks(books);
    EXPECT_EQ(books, (QStringList{u"kept"_s, u"中考英语大纲词汇及常用词组"_s, u"高考英语大纲词汇及常用词组"_s,
                                  u"大学英语四级词汇及常用词组"_s, u"大学英语六级词汇及常用词组"_s,
                                  u"考研英语大纲词汇及常用词组"_s}));
}

TEST_F(WordDbTest, BookNamesAndNumbers) {
    // hBookID answers 0 for any name not in Books; the apostrophe case shows the name is not
    // spliced into the SQL unquoted.
    EXPECT_EQ(words.hBookID(u"大学英语四级词汇及常用词组"_s), 3);
    EXPECT_EQ(words.hBookID(u"没有这本书"_s), 0);
    EXPECT_EQ(words.hBookID(u"O'Brien's words"_s), 0); // an apostrophe is only data
    // Number 0 gives the notebook's name, and a number with no book gives an empty string.
    EXPECT_EQ(words.hBookName(0), u"例句生词笔记本"_s);
    EXPECT_EQ(words.hBookName(5), u"考研英语大纲词汇及常用词组"_s);
    EXPECT_EQ(words.hBookName(42), QString());
}

// The five standard books report fixed published counts whatever their tables hold. Any other book
// counts its own rows: the three rows below have IndexIDs 7, 7 and 8, so the book has 2 words and
// 3 items.
TEST_F(WordDbTest, StandardBooksReportTheirPublishedCountsOthersTheirOwn) {
    // A book of our own: three items of two headwords.
    const WordTable own = BookWordTable(u"我的词汇"_s);
    // WordDb's connection is closed while the file is edited through another one, then reopened so
    // it sees the new table and Books row.
    words.CloseWordDB();
    ExecuteOnFile(words.filePath(),
                  {own.createSql, u"INSERT INTO Books (ID, BookName, OrderID) VALUES (6, '我的词汇', 6)"_s,
                   u"INSERT INTO \"我的词汇\" (TitleID, ItemID, ZL, IndexID) VALUES (1, 10, 1, 7)"_s,
                   u"INSERT INTO \"我的词汇\" (TitleID, ItemID, ZL, IndexID) VALUES (2, 11, 1, 7)"_s,
                   u"INSERT INTO \"我的词汇\" (TitleID, ItemID, ZL, IndexID) VALUES (3, 12, 1, 8)"_s});
    words.ConnWordDB();

    struct Case {
        QString book;
        int words;
        int items;
    };
    const Case cases[] = {
        {u"中考英语大纲词汇及常用词组"_s, 2700, 5100}, {u"高考英语大纲词汇及常用词组"_s, 4800, 6900},
        {u"大学英语四级词汇及常用词组"_s, 5700, 7700}, {u"大学英语六级词汇及常用词组"_s, 7300, 9600},
        {u"考研英语大纲词汇及常用词组"_s, 6500, 8500}, {u"我的词汇"_s, 2, 3},
    };
    RecordingReporter reporter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.book.toStdString());
        // Both start at −1 so that a count left unset would show.
        qint32 wordCount = -1;
        qint32 itemCount = -1;
        words.GetWordAndItemCnt(c.book, wordCount, itemCount);
        EXPECT_EQ(wordCount, c.words);
        EXPECT_EQ(itemCount, c.items);
    }
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(WordDbTest, CountingAnEmptyOrUnknownBookLeavesTheCounts) {
    RecordingReporter reporter;
    qint32 wordCount = -1;
    qint32 itemCount = -1;
    // An empty name leaves the counts alone and reports nothing.
    words.GetWordAndItemCnt(QString(), wordCount, itemCount);
    EXPECT_TRUE(reporter.messages.isEmpty());
    // A name that is not a book is never used as a table name; the failure is reported.
    words.GetWordAndItemCnt(u"Books; DROP TABLE Words"_s, wordCount, itemCount);
    EXPECT_EQ(wordCount, -1);
    EXPECT_EQ(itemCount, -1);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].text.contains(u"\n\n7000 ,\r\n"_s));
    EXPECT_TRUE(TableExists(db(), u"Words"_s));
}

TEST_F(WordDbTest, IndexIdOfAWordOrPhrase) {
    struct Case {
        QString word;
        // std::optional lets a case leave the kind out so that hIndexID chooses it.
        std::optional<EntryKind> kind; // none: decided by a blank in the word
        int expected;
    };
    const Case cases[] = {
        {u"apple"_s, EntryKind::Word, wordIndex(u"apple"_s)},
        {u"apple"_s, std::nullopt, wordIndex(u"apple"_s)},             // no blank: a word
        {u"look after"_s, std::nullopt, phraseIndex(u"look after"_s)}, // a blank: a phrase
        {u"look after"_s, EntryKind::Phrase, phraseIndex(u"look after"_s)},
        {u"look after"_s, EntryKind::Word, 0},                  // not a word
        {u" Apple "_s, EntryKind::Word, wordIndex(u"apple"_s)}, // trimmed, case ignored
        {u"   "_s, std::nullopt, 0},
        {QString(), EntryKind::Word, 0},
        {u"o'clock"_s, EntryKind::Word, 0}, // an apostrophe is only data
        {u"went"_s, EntryKind::Word, 0},    // an inflected form is no headword
    };
    RecordingReporter reporter;
    for (const Case& c : cases) {
        // StoredNumber converts the kind into the number stored in the database, for the trace
        // only.
        SCOPED_TRACE(c.word.toStdString() + " kind " +
                     (c.kind ? std::to_string(StoredNumber(*c.kind)) : "none"));
        // The trimmed, case-folded headword is looked up in the table of its kind. Blanks alone,
        // an empty string, an apostrophe word or an inflected form all give 0, and none of them is
        // reported.
        EXPECT_EQ(words.hIndexID(c.word, c.kind), c.expected);
    }
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(WordDbTest, IndexIdReportsAFailureAndGivesZero) {
    // The failure is forced by closing the connection first.
    words.CloseWordDB();
    RecordingReporter reporter;
    EXPECT_EQ(words.hIndexID(u"look after"_s), 0);
    ASSERT_EQ(reporter.messages.size(), 1);
    // The report names the word and the kind 2 that the blank chose.
    EXPECT_TRUE(reporter.messages[0].text.contains(u"\n\n7070 Word:look after,Kind:2,\r\n"_s));
}

TEST_F(WordDbTest, ActiveVocabulary) {
    // "it's" reads false without any error, so the apostrophe is taken as data.
    EXPECT_TRUE(words.hIsActiveWord(u"apple"_s));
    EXPECT_FALSE(words.hIsActiveWord(u"abandon"_s));
    EXPECT_FALSE(words.hIsActiveWord(u"it's"_s));
}

// WordUseCnt adds up the Cnt of the listed sense IDs and takes the difficulty from the first one
// listed, unless a nonzero difficulty is passed in, which is kept. IDs that have no row are
// skipped. The kind chooses Words or Phrases, so a phrase sense read as a word gives 0 and 0.
TEST_F(WordDbTest, UseCountAddsTheSensesAndTakesTheFirstDifficulty) {
    struct Case {
        const char* what;
        QString ids;
        EntryKind kind;
        qint16 difficultyIn;
        qint16 useCount;
        qint16 difficulty;
    };
    const QString report =
        QString::number(senseId(u"report"_s, 1)) + u',' + QString::number(senseId(u"report"_s, 2));
    const QString abandon =
        QString::number(senseId(u"abandon"_s, 2)) + u',' + QString::number(senseId(u"abandon"_s, 1));
    const QString setUp = QString::number(senseId(u"set up"_s, 1));
    const Case cases[] = {
        {"two senses of a word", report, EntryKind::Word, 0, 70 + 50, 2},
        {"the first sense gives the difficulty", abandon, EntryKind::Word, 0, 3 + 30, 5},
        {"a difficulty given is kept", abandon, EntryKind::Word, 4, 33, 4},
        {"a missing sense is skipped", report + u",99999"_s, EntryKind::Word, 0, 120, 2},
        {"a phrase reads the phrase senses", setUp, EntryKind::Phrase, 0, 25, 3},
        {"a phrase sense is no word sense", setUp, EntryKind::Word, 0, 0, 0},
    };
    RecordingReporter reporter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts the count at 0, so the expected value is the listed senses' total
        // alone.
        qint16 useCount = 0;
        qint16 difficulty = c.difficultyIn;
        words.WordUseCnt(c.ids, c.kind, useCount, difficulty);
        EXPECT_EQ(useCount, c.useCount);
        EXPECT_EQ(difficulty, c.difficulty);
    }
    EXPECT_TRUE(reporter.messages.isEmpty());
}

// The estimate is the senses' total Cnt divided by 40, and then, for words longer than four
// letters, divided by 1 + (letters − 4) / 10.
TEST_F(WordDbTest, FamiliarityEstimateOfANewHeadword) {
    // A nine-letter word whose senses count 300 in all: 200 / 40 = 5, divided by 1 + 5 / 10.
    words.CloseWordDB();
    // Every sense of "important" gets Cnt 300 through a separate connection, then WordDb
    // reconnects to read it.
    ExecuteOnFile(words.filePath(), {u"UPDATE Words SET Cnt = 300 WHERE IndexID = (SELECT ID FROM WordPhone "
                                     u"WHERE Word = 'important')"_s});
    words.ConnWordDB();
    EXPECT_NEAR(words.hWordSuxidu(wordIndex(u"important"_s), EntryKind::Word), 5.0 / 1.5, 1e-6);
    // "be" is two letters, so no length division applies; the 4.9 it gives instead of 5 shows an
    // upper limit.
    EXPECT_FLOAT_EQ(words.hWordSuxidu(wordIndex(u"be"_s), EntryKind::Word), 4.9f); // 200 / 40 = 5, capped
    EXPECT_FLOAT_EQ(words.hWordSuxidu(wordIndex(u"good"_s), EntryKind::Word),
                    4.0f); // four letters: not lowered
    // report: 130 in all, 130 / 40 = 3.25, and its six letters give 1 + 2 / 10 = 1.2.
    EXPECT_FLOAT_EQ(words.hWordSuxidu(wordIndex(u"report"_s), EntryKind::Word), 130.0f / 40.0f / 1.2f);
    EXPECT_FLOAT_EQ(words.hWordSuxidu(phraseIndex(u"set up"_s), EntryKind::Phrase),
                    40.0f / 40.0f); // length counts for words only
    // An index ID with no senses gives 0.
    EXPECT_FLOAT_EQ(words.hWordSuxidu(99999, EntryKind::Word), 0.0f);
}

TEST_F(WordDbTest, SenseCountOfAHeadword) {
    // hWordUseCnt counts senses (take has 4, set up has 3); a phrase index read as a word kind
    // finds none.
    EXPECT_EQ(words.hWordUseCnt(wordIndex(u"take"_s), EntryKind::Word), 4);
    EXPECT_EQ(words.hWordUseCnt(phraseIndex(u"set up"_s), EntryKind::Phrase), 3);
    EXPECT_EQ(words.hWordUseCnt(phraseIndex(u"set up"_s), EntryKind::Word), 0);
    const int take = wordIndex(u"take"_s);
    // With the connection closed, each lookup gives 0 and reports once, naming the index ID and
    // kind 1.
    words.CloseWordDB();
    RecordingReporter reporter;
    EXPECT_EQ(words.hWordUseCnt(take, EntryKind::Word), 0);
    EXPECT_FLOAT_EQ(words.hWordSuxidu(1, EntryKind::Word), 0.0f);
    ASSERT_EQ(reporter.messages.size(), 2);
    EXPECT_TRUE(reporter.messages[0].text.contains(u"\n\n7046 IndexID:"_s + QString::number(take) +
                                                   u",Kind:1,\r\n"_s));
    EXPECT_TRUE(reporter.messages[1].text.contains(u"\n\n7046 IndexID:1,Kind:1,\r\n"_s));
}

// FixedWordTables must hold exactly the expected tables and columns plus the five sentence tables.
// These are taken out of the map first, so the final comparison sees only the rest.
TEST(WordSchema, TablesHaveTheColumnsTheLookupsRead) {
    // Written out here as the lookups name them, so that a misspelt column of the schema shows.
    const QMap<QString, QStringList> expected{
        {u"Books"_s, {u"ID"_s, u"BookName"_s, u"OrderID"_s}},
        {u"Words"_s,
         {u"ID"_s, u"IndexID"_s, u"Word"_s, u"WordClass"_s, u"CnMean"_s, u"PartPhone"_s, u"Cnt"_s,
          u"Nandu"_s}},
        {u"Phrases"_s,
         {u"ID"_s, u"IndexID"_s, u"Word"_s, u"WordClass"_s, u"CnMean"_s, u"PartPhone"_s, u"Cnt"_s,
          u"Nandu"_s}},
        {u"WordPhone"_s, {u"ID"_s, u"Word"_s, u"Phonetic"_s}},
        {u"PhraseIndex"_s, {u"ID"_s, u"Word"_s, u"Cnt1"_s}},
        {u"WordCizu"_s, {u"IndexID"_s, u"PhraseID"_s}},
        {u"Words1"_s, {u"ID"_s, u"IndexID"_s, u"Words"_s, u"CnMean"_s}},
        {u"Ciku1"_s, {u"DCBH"_s, u"ZL"_s, u"Word"_s}},
        {u"Sentences"_s, {u"ID"_s, u"EnSent"_s, u"CnSent"_s}},
        {u"Duanyu"_s, {u"ID"_s, u"EnSent"_s, u"CnSent"_s}},
        {u"WordSent"_s, {u"Word"_s, u"Kind"_s, u"Sent"_s, u"Nandu"_s}},
        {u"WordPhrase"_s, {u"Word"_s, u"Kind"_s, u"Sent"_s, u"Nandu"_s}},
        {u"DCJZ"_s, {u"DCBH"_s, u"ZL"_s, u"JZBH"_s, u"DCSX"_s, u"Nandu"_s}},
        {u"DCDY"_s, {u"DCBH"_s, u"ZL"_s, u"DYBH"_s, u"DCSX"_s, u"Nandu"_s}},
        {u"WordMean"_s, {u"Meaning"_s, u"Word"_s, u"ZL"_s}},
        {u"MeaningWords"_s, {u"Word"_s, u"Reversed"_s, u"Mean"_s}},
        {u"PinyinWords"_s, {u"Pinyin"_s, u"Word"_s}},
        {u"Tenses"_s, {u"ID"_s, u"Word"_s, u"Guoqu1"_s, u"Guoqu2"_s}},
        {u"Pluralities"_s, {u"Word"_s, u"Plurality"_s}},
        {u"nouns"_s, {u"Word"_s}},
        {u"adjs"_s, {u"Word"_s}},
        {u"verbs"_s, {u"Word"_s}},
        {u"SameWords"_s, {u"Word1"_s, u"Word2"_s}},
        {u"LeisiWord"_s, {u"WordID"_s, u"SentID"_s, u"LeisiWords"_s}},
        {u"LeisiPhrase"_s, {u"WordID"_s, u"SentID"_s, u"LeisiWords"_s}},
        {u"LeisiWord1"_s, {u"Word"_s}},
        {u"LeisiPhrase1"_s, {u"Word"_s}},
        {u"MainWords"_s, {u"ID"_s, u"SY"_s, u"PHone"_s, u"EtymonMean"_s, u"Gouci"_s}},
        {u"积极词汇"_s, {u"ID"_s, u"Word"_s}},
        {u"Hints"_s, {u"HintName"_s, u"HintContent"_s}},
        {u"Users"_s, {u"Name"_s}},
        {u"LastUser"_s, {u"UserName"_s}},
        {u"Phones"_s, {u"IsFull"_s}},
    };
    const QStringList sentenceBooks{u"中考句子"_s, u"高考句子"_s, u"四级句子"_s, u"六级句子"_s,
                                    u"考研句子"_s};
    EXPECT_EQ(SentenceBookTableNames(), sentenceBooks);
    QMap<QString, QStringList> actual;
    for (const WordTable& table : FixedWordTables())
        actual.insert(table.name, table.columns);
    for (const QString& name : sentenceBooks) {
        EXPECT_EQ(actual.take(name),
                  (QStringList{u"ID"_s, u"ItemID"_s, u"Kind"_s, u"WordID"_s, u"SentID"_s, u"SentKind"_s}));
    }
    EXPECT_EQ(actual, expected);
    // A book table's columns are the same for any name, including one that is not a standard book.
    EXPECT_EQ(BookWordTable(u"我的词汇"_s).columns,
              (QStringList{u"ID"_s, u"TitleID"_s, u"ItemID"_s, u"ZL"_s, u"IndexID"_s, u"WordIDs"_s, u"DY"_s,
                           u"Yuxi"_s, u"Suxi"_s, u"SC"_s}));

    struct NameCase {
        QString book;
        QString sentenceTable;
    };
    // The sentence table is chosen by the first examination word found in the book name ("中考高考词汇"
    // gives the 中考 table); a name without one gives an empty string.
    const NameCase names[] = {
        {u"中考英语大纲词汇及常用词组"_s, u"中考句子"_s},
        {u"大学英语六级词汇及常用词组"_s, u"六级句子"_s},
        {u"中考高考词汇"_s, u"中考句子"_s}, // the first examination word decides
        {u"例句生词笔记本"_s, QString()},
        {u"职称英语词汇"_s, QString()},
    };
    for (const NameCase& n : names)
        EXPECT_EQ(SentenceBookTableName(n.book), n.sentenceTable) << n.book.toStdString();
}
