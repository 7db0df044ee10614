// SPDX-License-Identifier: GPL-3.0-or-later

#include "hardwords.h"
#include "lookupsfixture.h"
#include "randomint.h"
#include "sentencelookup.h"
#include "sql.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// The examples of apple's item (2) in the 中考 sentence table, in order: sentences 1 to 4, then the
// short phrases 501 and 502.
constexpr qint32 kAppleItem = 2;
// Tests SentenceLookup's choice of an example sentence for a learning item against the fixture
// lexicon. It also tests SentenceLookup's helpers for sentence texts, word places, linked-word
// details and the reading figure, and HardWords' check of a sentence's first linked word. The
// fixture class gathers GetRandomSentID's three output parameters into a Choice. chosenOverSeeds
// reseeds the random generator from 1 to 40, so a random pick is compared as the set of sentences
// it produced.
const QList<qint32> kAppleExamples{1, 2, 3, 4, 501, 502};

// The three outputs of GetRandomSentID, zero unless the call writes them.
struct Choice {
    qint32 sentId = 0;
    int sentKind = 0;
    qint32 wordId = 0;
};

class SentenceLookupTest : public LookupFixture {
protected:
    SentenceLookup sentences() const { return SentenceLookup(*words, records); }

    // The defaults describe a 中考 book meaning question with grips 1.0 and book ID 1; the notebook
    // test overrides the book, grips and bookId.
    Choice choose(qint32 itemId, const QString& wordIds, int times, const QString& book = kZhongkao,
                  LearningItem learnItem = LearningItem::Meaning, float grips = 1.0f, int bookId = 1) const {
        Choice c;
        sentences().GetRandomSentID(itemId, book, EntryKind::Word, wordIds, times, grips, bookId, learnItem,
                                    c.sentId, c.sentKind, c.wordId);
        return c;
    }

    // The sentences chosen for an item over many seeds of the random generator.
    QSet<qint32> chosenOverSeeds(qint32 itemId, const QString& wordIds, int times) const {
        QSet<qint32> seen;
        // A set equal to the expected one shows that every candidate came up at least once in the
        // forty seeds and that nothing else did.
        for (quint32 seed = 1; seed <= 40; ++seed) {
            SeedRandom(seed);
            seen.insert(choose(itemId, wordIds, times).sentId);
        }
        return seen;
    }

    // Makes the first linked word of example sentence `sentId` the sense `sense` at difficulty `nandu`.
    void setFirstLink(qint32 sentId, qint32 sense, int nandu) const {
        // DCSX 0 makes the link the sentence's first; ZL 1 marks a single word, since
        // ReadingFigureOfAnExample uses ZL 2 for a phrase link.
        executeOnWords(u"INSERT INTO DCJZ (DCBH, ZL, JZBH, DCSX, Nandu) VALUES (?, 1, ?, 0, ?)"_s,
                       {sense, sentId, nandu});
    }
};

} // namespace

// The cases fit an offset of (times − 2) / 2 into kAppleExamples, never below 0: 6 reviews give
// offset 2, sentence 3, and 12 reviews give offset 5, phrase 502 of kind 2.
TEST_F(SentenceLookupTest, LaterExamplesAsTheItemIsReviewedMoreOften) {
    const struct {
        int times;
        LearningItem learnItem;
        qint32 sentId;
        int sentKind;
    } cases[] = {
        {0, LearningItem::Meaning, 1, 1},
        {3, LearningItem::Meaning, 1, 1},
        {4, LearningItem::Meaning, 2, 1},
        {5, LearningItem::Meaning, 2, 1},
        {6, LearningItem::Meaning, 3, 1},
        {7, LearningItem::Meaning, 3, 1},
        {12, LearningItem::Meaning, 502, 2}, // offset 5: the last example, reached without stepping
                                             // back
        {9, LearningItem::Spelling, 1, 1},   // spelling: always the first
        {9, LearningItem::Dictation, 1, 1},  // dictation: the same
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("reviewed " + std::to_string(c.times) + " times, learning item " +
                     std::to_string(StoredNumber(c.learnItem)));
        const Choice choice = choose(kAppleItem, u"2"_s, c.times, kZhongkao, c.learnItem);
        EXPECT_EQ(choice.sentId, c.sentId);
        EXPECT_EQ(choice.sentKind, c.sentKind);
        EXPECT_EQ(choice.wordId, 2);
    }
}

TEST_F(SentenceLookupTest, BeyondTheLastExampleTheChoiceIsRandomAmongAll) {
    // colour (n.), item 4, left with two examples: sentences 7 and 8.
    executeOnWords(u"DELETE FROM \"中考句子\" WHERE ItemID = 4 AND SentID = 504"_s);
    EXPECT_EQ(chosenOverSeeds(4, u"4"_s, 9), (QSet<qint32>{7, 8}));
    EXPECT_EQ(chosenOverSeeds(4, u"4"_s, 3), (QSet<qint32>{7}));
}

TEST_F(SentenceLookupTest, AnUnlearnedHardFirstWordMakesTheChoiceFallBack) {
    const qint32 be = 28;     // "be", the first linked word of sentence 3
    const qint32 article = 1; // "a"
    const struct {
        const char* name;
        qint32 firstWord;
        int nandu;
        bool learned;
        QSet<qint32> chosen; // with 6 reviews the candidate is sentence 3
    } cases[] = {
        {"unlearned hard word: random among the earlier ones", be, 3, false, {1, 2}},
        {"difficulty 2 is hard in the 中考 book", be, 2, false, {1, 2}},
        {"easy word", be, 1, false, {3}},
        {"learned hard word", be, 3, true, {3}},
        {"the article a never counts", article, 5, false, {3}},
        {"the question's own sense never counts", kAppleItem, 5, false, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from no first link on sentence 3 and no meaning records, so nothing
        // from an earlier case carries over.
        executeOnWords(u"DELETE FROM DCJZ WHERE JZBH = 3 AND DCSX = 0"_s);
        Execute(records, u"DELETE FROM MeanRec"_s);
        setFirstLink(3, c.firstWord, c.nandu);
        if (c.learned)
            addMeaningRecord(QString::number(c.firstWord), EntryKind::Word, 15, 28, 1.0);
        // Six reviews give offset 2, sentence 3; when that sentence is refused, the pick falls
        // back to a random one of sentences 1 and 2.
        EXPECT_EQ(chosenOverSeeds(kAppleItem, u"2"_s, 6), c.chosen);
    }
}

TEST_F(SentenceLookupTest, FirstLinkedWordDecidesWhetherAnExampleIsFreeOfHardWords) {
    const HardWords hard(*words, records);
    // The same link at difficulty 2 is hard under the 中考 and 职称 threshold of 2 but easy under the
    // 高考 threshold of 3.
    EXPECT_EQ(HardWords::HardThreshold(kZhongkao), 2);
    EXPECT_EQ(HardWords::HardThreshold(u"职称英语词汇"_s), 2);
    EXPECT_EQ(HardWords::HardThreshold(kGaokao), 3);

    setFirstLink(3, 28, 2);
    EXPECT_FALSE(hard.hAllLearned(3, 1, u"2"_s, EntryKind::Word, kZhongkao));
    EXPECT_TRUE(hard.hAllLearned(3, 1, u"2"_s, EntryKind::Word, kGaokao)) << "difficulty 2 is easy there";
    // A link to one of the question's own word IDs is not held against the sentence.
    EXPECT_TRUE(hard.hAllLearned(3, 1, u"2,28"_s, EntryKind::Word, kZhongkao))
        << "one of the question's senses";
    EXPECT_TRUE(hard.hAllLearned(99999, 1, u"2"_s, EntryKind::Word, kZhongkao)) << "no links";
    // A record of another sense whose ID ends in the same digits does not count as learned.
    addMeaningRecord(u"128"_s, EntryKind::Word, 1, 1, 1.0);
    EXPECT_FALSE(hard.hAllLearned(3, 1, u"2"_s, EntryKind::Word, kZhongkao));
    // Sense 28 counts as learned even when it is not the first ID of the record.
    addMeaningRecord(u"7,28"_s, EntryKind::Word, 1, 1, 1.0);
    EXPECT_TRUE(hard.hAllLearned(3, 1, u"2"_s, EntryKind::Word, kZhongkao));
}

TEST_F(SentenceLookupTest, AMissingExampleGivesWayToTheFirstOneThatExists) {
    // Both the first example and the one that 6 reviews select are missing, and in each case the
    // choice settles on sentence 2.
    executeOnWords(u"DELETE FROM Sentences WHERE ID IN (1, 3)"_s);
    EXPECT_EQ(choose(kAppleItem, u"2"_s, 0).sentId, 2);
    EXPECT_EQ(choose(kAppleItem, u"2"_s, 6).sentId, 2);
}

TEST_F(SentenceLookupTest, NotebookEntriesKeepTheirSentenceWhileWeak) {
    const qint32 beautiful = senseId(u"beautiful"_s);
    Execute(records,
            u"INSERT INTO \"例句生词笔记本\" (Word, WordID, Kind, SentID, SentKind) VALUES (?, ?, 1, 1, 1)"_s,
            {u"beautiful"_s, beautiful});
    const QString id = QString::number(beautiful);
    // A notebook question uses item 0 and book ID 0; with grips 1.5, below 2, the call returns the
    // notebook row's own sentence, 1 of kind 1, with the sense as wordId.
    const Choice weak = choose(0, id, 5, u"例句生词笔记本"_s, LearningItem::Meaning, 1.5f, 0);
    EXPECT_EQ(weak.sentId, 1);
    EXPECT_EQ(weak.sentKind, 1);
    EXPECT_EQ(weak.wordId, beautiful);
    // From a score of 2 on, the examples of the sense: sentence 78, then the phrase 550.
    const Choice known = choose(0, id, 3, u"例句生词笔记本"_s, LearningItem::Meaning, 2.0f, 0);
    EXPECT_EQ(known.sentId, 78);
    EXPECT_EQ(known.sentKind, 1);
    EXPECT_EQ(known.wordId, beautiful);
}

TEST_F(SentenceLookupTest, BooksWithoutASentenceTableUseTheExamplesOfTheSenses) {
    // look, item 18 of senses 18 and 20: sentences 30, 31 (sense 18), 33 (sense 20), phrase 514 (18).
    const QString other = u"职称英语词汇"_s;
    const struct {
        int times;
        qint32 sentId;
        int sentKind;
        qint32 wordId;
    } cases[] = {{0, 30, 1, 18}, {4, 31, 1, 18}, {6, 33, 1, 20}, {8, 514, 2, 18}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.times);
        const Choice choice = choose(18, u"18,20"_s, c.times, other);
        EXPECT_EQ(choice.sentId, c.sentId);
        EXPECT_EQ(choice.sentKind, c.sentKind);
        EXPECT_EQ(choice.wordId, c.wordId);
    }
    // The same in a standard book whose table has no row for the item.
    executeOnWords(u"DELETE FROM \"中考句子\" WHERE ItemID = 18"_s);
    // With the table's row gone, 6 reviews again reach sentence 33 of sense 20.
    EXPECT_EQ(choose(18, u"18,20"_s, 6).sentId, 33);
    // Without any example nothing is chosen and the outputs keep their values.
    executeOnWords(u"DELETE FROM WordSent WHERE Word IN (18, 20)"_s);
    executeOnWords(u"DELETE FROM WordPhrase WHERE Word IN (18, 20)"_s);
    Choice none{0, 7, 9};
    sentences().GetRandomSentID(18, other, EntryKind::Word, u"18,20"_s, 0, 0.0f, 9, LearningItem::Meaning,
                                none.sentId, none.sentKind, none.wordId);
    EXPECT_EQ(none.sentId, 0);
    EXPECT_EQ(none.sentKind, 7);
    EXPECT_EQ(none.wordId, 9);
}

TEST_F(SentenceLookupTest, TextsPlacesAndWordsOfAnExample) {
    QString en = u"old"_s;
    QString cn = u"old"_s;
    sentences().GetSentInfo(1, 1, en, cn);
    EXPECT_EQ(en, u"I eat an apple every day."_s);
    EXPECT_EQ(cn, u"我每天吃一个苹果。"_s);
    sentences().GetSentInfo(99999, 1, en, cn);
    EXPECT_EQ(en, u""_s) << "a missing sentence gives an empty English text";
    EXPECT_EQ(cn, u"我每天吃一个苹果。"_s) << "and keeps the Chinese";

    QList<int> places{9, 9};
    // places starts with two stale entries; the call replaces the list, giving apple's single
    // place 4 in sentence 1, and empties it for a missing sentence.
    sentences().GetPlace(EntryKind::Word, 2, 1, 1, places);
    EXPECT_EQ(places, QList<int>{4});
    sentences().GetPlace(EntryKind::Word, 2, 99999, 1, places);
    EXPECT_TRUE(places.isEmpty());

    QString word;
    QString wordClass;
    QString meaning;
    QString phonetic;
    sentences().GetSentWordInfo(1, 1, 4, word, wordClass, meaning, phonetic);
    EXPECT_EQ(word, u"apple"_s);
    EXPECT_EQ(wordClass, u"n."_s);
    EXPECT_EQ(meaning, u"苹果"_s);
    EXPECT_EQ(phonetic, u"ˈæpl"_s);
    // Place 3 yields no linked word, so all four outputs are emptied even though they held apple's
    // data.
    sentences().GetSentWordInfo(1, 1, 3, word, wordClass, meaning, phonetic);
    EXPECT_TRUE(word.isEmpty() && wordClass.isEmpty() && meaning.isEmpty() && phonetic.isEmpty());

    // Sense 9999 yields no sentence, so the text comes from sense 2, the next ID in the list.
    sentences().GetFirstSent(u"9999,2"_s, EntryKind::Word, en, cn);
    EXPECT_EQ(en, u"I eat an apple every day."_s);
    EXPECT_EQ(sentences().hSentID(2, EntryKind::Word), 1);
    EXPECT_EQ(sentences().hSentID(99999, EntryKind::Word), 0);

    QSet<qint32> drawn;
    for (quint32 seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        qint32 sentId = 0;
        int sentKind = 0;
        // Exam picks come only from apple's sentences of kind 1, never from the phrases 501 and
        // 502.
        sentences().GetExamSentID(2, EntryKind::Word, sentId, sentKind);
        EXPECT_EQ(sentKind, 1);
        drawn.insert(sentId);
    }
    EXPECT_EQ(drawn, (QSet<qint32>{1, 2, 3, 4})) << "the example sentences of the sense, not its phrases";
}

TEST_F(SentenceLookupTest, ReadingFigureOfAnExample) {
    const auto addLinks = [&](qint32 sentId, const QList<std::pair<qint32, int>>& links) {
        int place = 1;
        for (const auto& [sense, kind] : links)
            executeOnWords(u"INSERT INTO DCJZ (DCBH, ZL, JZBH, DCSX, Nandu) VALUES (?, ?, ?, ?, 1)"_s,
                           {sense, kind, sentId, place++});
    };
    addLinks(9101, {{2, 1}});
    addLinks(9102, {{2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 1}, {6, 1}}); // 5 distinct, 6 single-word links
    addLinks(9103, {{2, 1}, {101, 2}});                               // a phrase link is not a single word
    const struct {
        qint32 sentId;
        float figure;
    } cases[] = {
        {0, 0.0f},
        {99999, 0.0f},                           // no links
        {9101, 3.0f},                            // 1 + 1 + 1: not compressed at 3
        {9102, float(std::pow(12.0, 0.85) + 1)}, // 6 + 6 = 12 -> about 9.27
        {9103, float(std::pow(4.0, 0.85) + 1)},  // 3 + 1 = 4
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentId);
        EXPECT_FLOAT_EQ(sentences().hSentLength(c.sentId, 1), c.figure);
    }
    // Worked value: 12 to the power 0.85 is about 8.27, and adding 1 gives 9.27.
    EXPECT_NEAR(sentences().hSentLength(9102, 1), 9.27f, 0.005f);
}
