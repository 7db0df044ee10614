// SPDX-License-Identifier: GPL-3.0-or-later

#include "cnwordlookup.h"
#include "entrylookup.h"
#include "etymology.h"
#include "failure.h"
#include "hardwords.h"
#include "itemmeanings.h"
#include "jiaomi.h"
#include "jiaomiencode.h"
#include "lookupsfixture.h"
#include "sql.h"
#include "wordclasses.h"

using namespace Qt::StringLiterals;

namespace {

// Each helper builds a fresh lookup object over the fixture's word database, and for ItemMeanings
// and HardWords over its records too.
class EntryLookupTest : public LookupFixture {
protected:
    EntryLookup lookup() const { return EntryLookup(*words); }
    ItemMeanings meanings() const { return ItemMeanings(*words, records); }
    HardWords hardWords() const { return HardWords(*words, records); }

    // Links sense `sense` (kind `kind`) into example sentence `sentId` at `place` with difficulty `nandu`.
    void link(qint32 sentId, qint32 sense, int place, int nandu, EntryKind kind = EntryKind::Word) const {
        // Writes one DCJZ row, which links a sense of the given kind to a sentence at a place with
        // a difficulty; the tests below use such rows as example links.
        executeOnWords(u"INSERT INTO DCJZ (DCBH, ZL, JZBH, DCSX, Nandu) VALUES (?, ?, ?, ?, ?)"_s,
                       {sense, StoredNumber(kind), sentId, place, nandu});
    }
};

} // namespace

// Each piece loses its word-class prefix and the pieces are joined with ",": separators ；and ，,
// spaces, and compound classes such as "vt.&vi." all go. In "a.b.c" everything up to the last dot
// is dropped.
TEST(StripWordClasses, RemovesTheWordClassOfEveryPiece) {
    const struct {
        QString meaning;
        QString stripped;
    } cases[] = {
        {u""_s, u""_s},
        {u"苹果"_s, u"苹果"_s},
        {u"n.报告；v.报道"_s, u"报告,报道"_s},
        {u"v.看，瞧"_s, u"看,瞧"_s},
        {u" n. 苹果 ; adj. 好的 "_s, u"苹果,好的"_s},
        {u"vt.&vi.打"_s, u"打"_s},
        {u"a.b.c"_s, u"c"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meaning.toStdString());
        EXPECT_EQ(StripWordClasses(c.meaning), c.stripped);
    }
}

// Headwords are read by index ID through hCikuWord and by sense ID through hWord. ID 0, an unknown
// ID, or a kind with no entry under that ID all give an empty string.
TEST_F(EntryLookupTest, HeadwordsAndPhoneticsAreDeciphered) {
    EXPECT_EQ(lookup().hCikuWord(indexId(u"apple"_s), EntryKind::Word), u"apple"_s);
    EXPECT_EQ(lookup().hCikuWord(indexId(u"set up"_s), EntryKind::Phrase), u"set up"_s);
    EXPECT_EQ(lookup().hCikuWord(0, EntryKind::Word), u""_s);
    EXPECT_EQ(lookup().hCikuWord(indexId(u"apple"_s), EntryKind::Phrase), u""_s) << "no phrase of that index";
    EXPECT_EQ(lookup().hWord(senseId(u"look after"_s), EntryKind::Phrase), u"look after"_s);
    EXPECT_EQ(lookup().hWord(99999, EntryKind::Word), u""_s);

    EXPECT_EQ(lookup().GetEnPhon(u"apple"_s), u"ˈæpl"_s);
    EXPECT_EQ(lookup().GetEnPhon(u"Apple"_s), u"ˈæpl"_s) << "headwords compare without regard to case";
    EXPECT_EQ(lookup().GetEnPhon(u"look after"_s), u""_s) << "phrases have none";
    EXPECT_EQ(lookup().GetEnPhon(u""_s), u""_s);
    EXPECT_EQ(lookup().GetEnPhon(u"zebra"_s), u""_s);
    // An apostrophe in the headword gives an empty result rather than a failed query.
    EXPECT_EQ(lookup().GetEnPhon(u"o'clock"_s), u""_s) << "an apostrophe is only text";
}

// import n. is ˈɪmpɔːt, import v. ɪmˈpɔːt: a sense with a transcription of its own shows it; any other
// sense, or a sense ID that is no sense of a word, shows the headword's.
TEST_F(EntryLookupTest, ASenseShowsItsOwnTranscription) {
    EXPECT_EQ(lookup().GetEnPhon(u"import"_s, senseId(u"import"_s, 2)), u"ˈɪmpɔːt"_s);
    EXPECT_EQ(lookup().GetEnPhon(u"import"_s, senseId(u"import"_s, 1)), u"ɪmˈpɔːt"_s);
    EXPECT_EQ(lookup().GetEnPhon(u"import"_s, 0), u"ɪmˈpɔːt"_s);
    EXPECT_EQ(lookup().GetEnPhon(u"apple"_s, senseId(u"apple"_s)), u"ˈæpl"_s);
    EXPECT_EQ(lookup().GetEnPhon(u"look after"_s, senseId(u"look after"_s)), u""_s) << "phrases have none";
}

// GetTestWordInfo empties all three outputs when the sense is missing. GetTestWordInfo2 takes them
// in a different order (class before word) and leaves them as they were when no row is found.
TEST_F(EntryLookupTest, TestWordInfoReadsOneSense) {
    QString word = u"x"_s;
    QString meaning = u"x"_s;
    QString wordClass = u"x"_s;
    lookup().GetTestWordInfo(senseId(u"colour"_s, 2), EntryKind::Word, word, meaning, wordClass);
    EXPECT_EQ(word, u"colour"_s);
    EXPECT_EQ(meaning, u"给…着色，涂色"_s);
    EXPECT_EQ(wordClass, u"v."_s);
    lookup().GetTestWordInfo(99999, EntryKind::Word, word, meaning, wordClass);
    EXPECT_TRUE(word.isEmpty() && meaning.isEmpty() && wordClass.isEmpty());

    QString partPhone = u"kept"_s;
    wordClass = u"kept"_s;
    lookup().GetTestWordInfo2(99999, EntryKind::Word, wordClass, word, meaning, partPhone);
    EXPECT_EQ(partPhone, u"kept"_s) << "without a row the outputs keep their values";
    lookup().GetTestWordInfo2(senseId(u"beautiful"_s), EntryKind::Word, wordClass, word, meaning, partPhone);
    EXPECT_EQ(partPhone, u"mld,hk"_s);
    EXPECT_EQ(word, u"beautiful"_s);

    const qint32 apple = senseId(u"apple"_s);
    // With the fault countdown at 0 the next query fails: the call ends the program and files one
    // report naming the sense and kind asked for (WordId:2, apple's sense). Setting it to -1 turns
    // faults off again for the rest of the test.
    SetSqlFaultCountdown(0);
    EXPECT_THROW(lookup().GetTestWordInfo2(apple, EntryKind::Word, wordClass, word, meaning, partPhone),
                 ProgramEnd);
    SetSqlFaultCountdown(-1);
    const QStringList reports = takeReports();
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(u"7065 WordId:2,Kind:1,"_s)) << reports[0].toStdString();
}

// Senses of the same word class are kept next to each other, words come in word-class order, at
// most three senses are given, and an unknown headword leaves the entry untouched.
TEST_F(EntryLookupTest, ShortEntryKeepsSensesOfOneClassTogether) {
    const struct {
        QString text;
        QStringList classes;
        QList<int> senseNumbers; // sense numbers of the headword, in the order returned
    } cases[] = {
        {u"set up"_s, {u"v."_s, u"v."_s, u"n."_s}, {1, 3, 2}}, // v., n., v. -> v., v., n.
        {u"colour"_s, {u"n."_s, u"v."_s}, {1, 2}},
        {u"run"_s, {u"n."_s, u"v."_s, u"v."_s}, {3, 1, 2}},  // words come in word-class order
        {u"take"_s, {u"v."_s, u"v."_s, u"v."_s}, {1, 2, 3}}, // at most three
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EntryLookup::ShortEntry entry;
        lookup().GetWordInfo7(c.text, entry);
        EXPECT_EQ(entry.wordClasses, c.classes);
        QList<qint32> ids;
        for (int n : c.senseNumbers)
            ids.append(senseId(c.text, n));
        EXPECT_EQ(entry.senseIds, ids);
        EXPECT_EQ(entry.meanings.size(), ids.size());
    }
    EntryLookup::ShortEntry colour;
    lookup().GetWordInfo7(u"colour"_s, colour);
    EXPECT_EQ(colour.phonetic, u"ˈkʌlə"_s);
    EXPECT_EQ(colour.meanings, (QStringList{u"颜色，色彩"_s, u"给…着色，涂色"_s}));

    EntryLookup::ShortEntry untouched;
    untouched.phonetic = u"kept"_s;
    lookup().GetWordInfo7(u"zebra"_s, untouched);
    EXPECT_EQ(untouched.phonetic, u"kept"_s);
}

TEST_F(EntryLookupTest, FullEntryLeavesOutSensesWithoutAnExampleSentence) {
    // Removing the links of abandon's second sense leaves that sense without an example, so it
    // drops out of the full entry.
    executeOnWords(u"DELETE FROM DCJZ WHERE DCBH = ?"_s, {senseId(u"abandon"_s, 2)});
    EntryLookup::FullEntry abandon;
    lookup().GetWordInfo5(u"abandon"_s, abandon);
    EXPECT_EQ(abandon.senseIds, QList<qint32>{senseId(u"abandon"_s, 1)});
    EXPECT_EQ(abandon.enSents.size(), 1);
    EXPECT_FALSE(abandon.enSents[0].isEmpty());

    EntryLookup::FullEntry apple;
    lookup().GetWordInfo5(u"apple"_s, apple);
    ASSERT_EQ(apple.enSents.size(), 1);
    EXPECT_EQ(apple.enSents[0], u"The apple pie smells good."_s) << "the newest sentence";
    EXPECT_EQ(apple.cnSents[0], u"苹果派闻起来很香。"_s);

    // With no sense left, the entry still gets the headword's phonetic.
    executeOnWords(u"DELETE FROM DCJZ WHERE DCBH = ?"_s, {senseId(u"apple"_s)});
    EntryLookup::FullEntry none;
    lookup().GetWordInfo5(u"apple"_s, none);
    EXPECT_TRUE(none.senseIds.isEmpty());
    EXPECT_EQ(none.phonetic, u"ˈæpl"_s);
}

TEST_F(EntryLookupTest, MeaningLineListsTheMostFrequentSensesFirst) {
    // The surrounding spaces of " look " are trimmed; the senses are joined with ；, the most
    // frequent first.
    EXPECT_EQ(lookup().hWordMean(u" look "_s, EntryKind::Word), u"v.看，瞧；v.看起来，显得；n.看，瞧"_s);
    EXPECT_EQ(lookup().hWordMean(u"set up"_s, EntryKind::Phrase),
              u"v.建立，创立；v.安排，准备；n.组织，机构"_s);
    EXPECT_EQ(lookup().hWordMean(u"zebra"_s, EntryKind::Word), u""_s);
}

TEST_F(EntryLookupTest, BookMeaningOfAnItem) {
    const qint32 colour = indexId(u"colour"_s);
    // colour gets two records: item 4 with 2.0 and item 5 with 0.5. Spelling and dictation pick
    // item 5, the least familiar, and so give its v. meaning.
    addMeaningRecord(u"4"_s, EntryKind::Word, colour, 4, 2.0);
    addMeaningRecord(u"5"_s, EntryKind::Word, colour, 5, 0.5);
    const struct {
        const char* name;
        qint32 itemId;
        QString wordIds;
        EntryKind kind;
        qint32 indexId;
        LearningItem learnItem;
        QString meaning;
    } cases[] = {
        {"an item of several senses", 6, u"6,7"_s, EntryKind::Word, indexId(u"report"_s),
         LearningItem::Meaning, u"n.报告，报道；v.报告，汇报"_s},
        {"a single sense", 2, u"2"_s, EntryKind::Word, indexId(u"apple"_s), LearningItem::Meaning,
         u"n.苹果"_s},
        {"a phrase", senseId(u"look after"_s), QString::number(senseId(u"look after"_s)), EntryKind::Phrase,
         indexId(u"look after"_s), LearningItem::Meaning, u"照顾，照料"_s},
        {"a missing item", 9999, u"9999"_s, EntryKind::Word, 1, LearningItem::Meaning, u""_s},
        {"meaning: the item itself", 4, u"4"_s, EntryKind::Word, colour, LearningItem::Meaning,
         u"n.颜色，色彩"_s},
        {"spelling: the least familiar meaning", 4, u"4"_s, EntryKind::Word, colour, LearningItem::Spelling,
         u"v.给…着色，涂色"_s},
        {"dictation: the same", 4, u"4"_s, EntryKind::Word, colour, LearningItem::Dictation,
         u"v.给…着色，涂色"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(meanings().GetBookCnMean(c.itemId, c.wordIds, c.kind, c.indexId, c.learnItem), c.meaning);
    }
    // A notebook record (no item) as the least familiar leaves the item as it is.
    addMeaningRecord(u"4"_s, EntryKind::Word, colour, QVariant(), 0.0);
    EXPECT_EQ(meanings().GetBookCnMean(4, u"4"_s, EntryKind::Word, colour, LearningItem::Spelling),
              u"n.颜色，色彩"_s);
}

// The other meanings of a headword besides the item are numbered "1)" and so on only when there
// are several. A single one, or the senses of an item outside the book, are given as they are; a
// phrase here has none.
TEST_F(EntryLookupTest, OtherMeaningsAreNumberedWhenThereAreSeveral) {
    copyBook(kZhongkao);
    copyBook(kGaokao);
    const struct {
        const char* name;
        QString book;
        qint32 itemId;
        QString headword;
        QString more;
    } cases[] = {
        {"three others", kZhongkao, 21, u"take"_s, u"1) v.带走，带去； 2) v.乘坐； 3) v.花费"_s},
        {"one other", kZhongkao, 4, u"colour"_s, u"v.给…着色，涂色"_s},
        {"an item of the word database outside the book", kGaokao, 11, u"go"_s, u"v.变得"_s},
        {"an item of several senses", kGaokao, 8, u"report"_s, u"n.报告，报道；v.报告，汇报"_s},
        {"none", kZhongkao, 1, u"a"_s, u""_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(meanings().hMoreMean(c.book, c.itemId, indexId(c.headword), EntryKind::Word), c.more);
    }
    EXPECT_EQ(meanings().hMoreMean(kZhongkao, senseId(u"look after"_s), indexId(u"look after"_s),
                                   EntryKind::Phrase),
              u""_s);
    // A table name that is not a book of the catalogue throws Failure instead of being read.
    EXPECT_THROW(meanings().hMoreMean(u"MeanRec"_s, 21, indexId(u"take"_s), EntryKind::Word), Failure)
        << "only books of the catalogue are read";
}

// Only the first three links of a sentence are looked at, and only those of difficulty 3 or more
// get a note. The question's own senses, words already learned and repeats are left out, and
// bracketed text is dropped from each note.
TEST_F(EntryLookupTest, HardWordNotesLeaveOutOwnSensesLearnedWordsAndAllButTheFirstThree) {
    const qint32 apple = senseId(u"apple"_s);
    const qint32 abandon = senseId(u"abandon"_s);
    const qint32 economy = senseId(u"economy"_s);
    const qint32 environment = senseId(u"environment"_s);
    const qint32 criterion = senseId(u"criterion"_s);
    // A meaning record for environment makes it a learned word, so case 2 leaves it out.
    addMeaningRecord(QString::number(environment), EntryKind::Word, indexId(u"environment"_s), 66, 1.0);
    executeOnWords(u"UPDATE Words SET CnMean = ? WHERE ID = ?"_s,
                   {EncodeMeaning(criterion, u"标准(复数 criteria)，准则"_s), criterion});
    const struct {
        const char* name;
        qint32 sentId;
        QList<std::tuple<qint32, int, int>> links; // sense, place, difficulty
        QString wordIds;
        EntryKind kind;
        QString notes;
    } cases[] = {
        {"own sense, a word twice, the fourth hard word",
         9001,
         {{apple, 1, 3}, {abandon, 2, 3}, {abandon, 3, 4}, {economy, 4, 3}},
         QString::number(apple),
         EntryKind::Word,
         u"abandon：v.放弃，抛弃"_s},
        {"learned word left out, brackets dropped",
         9002,
         {{economy, 1, 3}, {environment, 2, 3}, {criterion, 3, 5}, {abandon, 4, 3}},
         u"1"_s,
         EntryKind::Word,
         u"economy：n.经济；criterion：n.标准，准则"_s},
        {"easier words are not glossed",
         9003,
         {{economy, 1, 2}, {abandon, 2, 1}},
         u"1"_s,
         EntryKind::Word,
         u""_s},
        {"a sense of the other kind is not the question's own",
         9004,
         {{apple, 1, 3}},
         QString::number(apple),
         EntryKind::Phrase,
         u"apple：n.苹果"_s},
        {"no links", 9005, {}, u"1"_s, EntryKind::Word, u""_s},
    };
    // Every case uses its own sentence ID, so the links added by earlier cases do not change later
    // ones.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [sense, place, nandu] : c.links)
            link(c.sentId, sense, place, nandu);
        EXPECT_EQ(hardWords().hHardWordMean(c.sentId, 1, c.wordIds, c.kind), c.notes);
    }
}

TEST_F(EntryLookupTest, TheSenseOfAPointedWord) {
    // Sentence 33: "Let me have a look at your photos." links a (4) and look, n. (5).
    const EntryLookup::FormTest same = [](const QString& headword, const QString& word) {
        return headword.compare(word, Qt::CaseInsensitive) == 0;
    };
    const struct {
        const char* name;
        qint32 sentId;
        QString word;
        QString shown;
        qint32 sense;
    } cases[] = {
        {"the first link that matches", 33, u"a"_s, u"art.一个，一"_s, senseId(u"a"_s)},
        {"a later link that matches", 33, u"look"_s, u"n.看，瞧"_s, senseId(u"look"_s, 3)},
        {"no meaning matches: the last link", 33, u"look"_s, u"v.看见"_s, senseId(u"look"_s, 3)},
        {"not a form of the headword", 33, u"looks"_s, u"n.看，瞧"_s, senseId(u"look"_s, 3)},
        {"a sentence without links", 99999, u"a"_s, u"art.一个，一"_s, 0},
    };
    // "a" matches the first link. For "look", the link whose meaning equals the shown one is
    // chosen; when no meaning matches, the last link is used. "looks" matches no headword under
    // `same` and still gives look's third sense. A sentence with no links gives 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lookup().GetWordID(c.sentId, 1, c.word, c.shown, same), c.sense);
    }
    // A sentence whose links are gone.
    executeOnWords(u"DELETE FROM DCJZ WHERE JZBH = 33"_s);
    EXPECT_EQ(lookup().GetWordID(33, 1, u"look"_s, u"n.看，瞧"_s, same), 0);
}

TEST_F(EntryLookupTest, HelpTextsByNumber) {
    // Help texts 8 and 14 both exist and differ; number 9 gives an empty string.
    EXPECT_FALSE(lookup().hHelpContent(8).isEmpty());
    EXPECT_FALSE(lookup().hHelpContent(14).isEmpty());
    EXPECT_NE(lookup().hHelpContent(8), lookup().hHelpContent(14));
    EXPECT_EQ(lookup().hHelpContent(9), u""_s);
}

TEST_F(EntryLookupTest, WordFormationNotesAndRuleTexts) {
    // export gets the rule key "ex", which has no rule text, and transport gets "er元音".
    executeOnWords(u"UPDATE MainWords SET Gouci = 'ex' WHERE SY = ?"_s,
                   {QString::number(indexId(u"export"_s))});
    executeOnWords(u"UPDATE MainWords SET Gouci = 'er元音' WHERE SY = ?"_s,
                   {QString::number(indexId(u"transport"_s))});
    const struct {
        QString headword;
        QString etymon;
        QString rule;
    } cases[] = {
        {u"report"_s, u"re port"_s,
         u"派生构词法：由词根加上一个或多个词缀(前缀或后缀)构成新词的方法称为派生构词法"_s},
        {u"import"_s, u"im port"_s,
         u"拼写规则：当前缀in后面词根的首字母是l、m(b、p)或r时要相应地变为il、im或ir"_s},
        {u"transport"_s, u"trans port"_s,
         u"拼写规则：当单词以er结尾，后缀以元音字母开头时，应去掉词尾e后再加上后缀"_s},
        {u"export"_s, u"ex port"_s, u"ex"_s}, // a key without a text stays as it is
        {u"abandon"_s, u"a band on"_s, u""_s},
        {u"apple"_s, u""_s, u""_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.headword.toStdString());
        QString etymon;
        QString mean;
        QString rule;
        GetEtymon(*words, indexId(c.headword), etymon, mean, rule);
        EXPECT_EQ(etymon, c.etymon);
        EXPECT_EQ(rule, c.rule);
        // The meaning text is present exactly when an etymon is.
        EXPECT_EQ(mean.isEmpty(), c.etymon.isEmpty());
    }
    QString etymon;
    QString mean;
    QString rule;
    GetEtymon(*words, indexId(u"report"_s), etymon, mean, rule);
    EXPECT_EQ(mean, u"re-（回）+ port（拿，运）→ 把消息带回来 → 报告"_s);
    EXPECT_TRUE(GouciRuleText(u"ad"_s).startsWith(u"当前缀ad后面"_s));
    EXPECT_EQ(GouciRuleText(u"ieing"_s), u"拼写规则：当单词以ie结尾，后缀是ing时，应将ie改为y后再加上ing"_s);
}

// The index of meaning words must find exactly what a scan of WordMean finds: every meaning word
// of the fixture, whole, by its first and by its last characters, against the scan.
TEST_F(EntryLookupTest, MeaningWordIndexFindsWhatTheScanFinds) {
    // The reference result: every WordMean row whose Meaning is LIKE the pattern, in rowid order,
    // each turned into "headword|class meaning", the same form the lines from GetCnWord3 take.
    const auto scan = [&](const QString& pattern) {
        QStringList found;
        for (Records rows = QueryRows(
                 word(), u"SELECT Word, ZL FROM WordMean WHERE Meaning LIKE ? ORDER BY rowid"_s, {pattern});
             !rows.eof(); rows.next()) {
            const qint32 id = DecodeMeaningIndex(rows[0].toString());
            QString headword;
            QString meaning;
            QString wordClass;
            EntryLookup(*words).GetTestWordInfo(
                id, EntryKindFromStored(rows[1].toInt()).value_or(EntryKind::Word), headword, meaning,
                wordClass);
            found.append(headword + u'|' + wordClass + u' ' + meaning);
        }
        return found;
    };
    QStringList meaningWords;
    for (Records rows = QueryRows(word(), u"SELECT DISTINCT Word FROM MeaningWords"_s); !rows.eof();
         rows.next())
        meaningWords.append(rows[0].toString());
    // Over 100 meaning words, so that the comparison covers enough cases to matter.
    ASSERT_GT(meaningWords.size(), 100);
    int compared = 0;
    for (const QString& w : meaningWords) {
        const QString first = w.left(1);
        const QString last = w.right(1);
        // A whole word matches between commas; "x*" matches a piece that starts with x, and "*x"
        // one that ends with x.
        const std::pair<QString, QString> queries[] = {
            {w, u"%,"_s + w + u",%"_s},
            {first + u'*', u"%,"_s + first + u'%'},
            {u'*' + last, u'%' + last + u",%"_s},
        };
        for (const auto& [query, pattern] : queries) {
            QStringList headwords;
            QStringList lines;
            QStringList en;
            QStringList cn;
            GetCnWord3(*words, query, headwords, lines, en, cn);
            QStringList found;
            for (qsizetype i = 0; i < headwords.size(); ++i)
                found.append(headwords[i] + u'|' + lines[i]);
            EXPECT_EQ(found, scan(pattern)) << query.toStdString();
            ++compared;
        }
    }
    // Three queries for every meaning word, none of them skipped.
    EXPECT_EQ(compared, 3 * meaningWords.size());
}

TEST_F(EntryLookupTest, LookupByChineseMeaningWithWildcards) {
    // Meanings with 看: look v.看，瞧 / v.看起来，显得 / n.看，瞧; see 看见，看到; beautiful 美丽的，好看;
    // invisible 看不见的，无形的.
    const struct {
        QString text;
        QStringList headwords;
    } cases[] = {
        {u"看"_s, {u"look"_s, u"look"_s}},
        {u"*看"_s, {u"look"_s, u"look"_s, u"beautiful"_s}},
        {u"看*"_s, {u"look"_s, u"look"_s, u"look"_s, u"see"_s, u"invisible"_s}},
        {u"*看*"_s, {u"look"_s, u"look"_s, u"look"_s, u"see"_s, u"beautiful"_s, u"invisible"_s}},
        {u"斑马"_s, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QStringList headwords;
        QStringList lines;
        QStringList en;
        QStringList cn;
        GetCnWord3(*words, c.text, headwords, lines, en, cn);
        EXPECT_EQ(headwords, c.headwords);
        EXPECT_EQ(lines.size(), headwords.size());
        EXPECT_EQ(en.size(), headwords.size());
        EXPECT_EQ(cn.size(), headwords.size());
    }
    // Deleting see's example sentences leaves its sense with no example.
    executeOnWords(u"DELETE FROM WordSent WHERE Word = ?"_s, {senseId(u"see"_s)});
    QStringList headwords;
    QStringList lines;
    QStringList en;
    QStringList cn;
    GetCnWord3(*words, u"看"_s, headwords, lines, en, cn);
    // GetCnWord3 appends to its lists, so see follows the two look results of the first call.
    GetCnWord3(*words, u"看见"_s, headwords, lines, en, cn); // appended
    ASSERT_EQ(headwords, (QStringList{u"look"_s, u"look"_s, u"see"_s}));
    EXPECT_EQ(lines[0], u"v. 看，瞧"_s);
    EXPECT_EQ(en[0], u"Look at the blackboard, please."_s);
    EXPECT_EQ(cn[0], u"请看黑板。"_s);
    EXPECT_EQ(lines[2], u"v. 看见，看到"_s);
    EXPECT_EQ(en[2], u""_s) << "a sense without an example";
    EXPECT_EQ(cn[2], u""_s);
}
