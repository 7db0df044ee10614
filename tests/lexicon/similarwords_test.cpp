// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixturelexicon.h"
#include "randomint.h"
#include "recordingreporter.h"
#include "similarwords.h"
#include "sql.h"
#include "worddb.h"

#include <gtest/gtest.h>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// Tests GetLeisiword, which fills a list with a word followed by distractor words, and hSameWord,
// which returns the other spelling of a word. Both run against a folder copy of the fixture
// database that each test opens through WordDb. The RecordingReporter member collects the failure
// reports that tests check after forcing an SQL failure with SetSqlFaultCountdown. choices starts
// the list with a stale entry, so a result without it shows that GetLeisiword replaces the list
// rather than appending to it.
class SimilarWordsTest : public ::testing::Test {
protected:
    void SetUp() override { words.ConnWordDB(); }

    QSqlDatabase db() const { return words.connection(); }
    // The first sense ID of a word or phrase of the fixture.
    qint32 senseId(const QString& headword) const {
        const bool phrase = headword.contains(u' ');
        const qint32 index = QueryValue(db(),
                                        phrase ? u"SELECT ID FROM PhraseIndex WHERE Word = ?"_s
                                               : u"SELECT ID FROM WordPhone WHERE Word = ?"_s,
                                        {headword})
                                 .toInt();
        // The first sense is the lowest sense ID under the headword's index ID, taken from Phrases
        // for phrases and from Words otherwise.
        return QueryValue(db(),
                          phrase ? u"SELECT min(ID) FROM Phrases WHERE IndexID = ?"_s
                                 : u"SELECT min(ID) FROM Words WHERE IndexID = ?"_s,
                          {index})
            .toInt();
    }
    QStringList choices(qint32 sense, qint32 sentence, const QString& word, EntryKind kind) const {
        QStringList list{u"stale"_s};
        GetLeisiword(db(), sense, sentence, word, kind, list);
        return list;
    }

    RecordingReporter reporter;
    // Members are initialised in declaration order, so folder is filled before words is built from
    // it; declaring words first would hand it an empty folder.
    QString folder = CopyOfFixtureProgramFolder();
    WordDb words{folder};
};

// The word first, then `wrong` different members of `pool`.
void ExpectChoices(const QStringList& list, const QString& word, const QStringList& pool, qsizetype wrong) {
    ASSERT_EQ(list.size(), 1 + wrong) << list.join(u',').toStdString();
    EXPECT_EQ(list.first(), word);
    // Putting the distractors in a set makes a repeated choice show up as a smaller size.
    const QSet<QString> others(list.begin() + 1, list.end());
    EXPECT_EQ(others.size(), wrong) << "no choice twice";
    for (const QString& other : others)
        EXPECT_TRUE(pool.contains(other)) << other.toStdString();
}

} // namespace

TEST_F(SimilarWordsTest, ChosenListOfTheSenseGivesTwoDifferentWordsInRandomOrder) {
    SeedRandom(5);
    const QStringList fruit{u"orange"_s, u"banana"_s, u"pear"_s, u"peach"_s, u"grape"_s};
    QSet<QStringList> seen;
    // With seed 5, two hundred rounds must produce all 20 ordered pairs of the five fruits (5 ×
    // 4), so both which two are chosen and their order vary.
    for (int round = 0; round < 200; ++round) {
        const QStringList list = choices(senseId(u"apple"_s), 1, u"apple"_s, EntryKind::Word);
        ExpectChoices(list, u"apple"_s, fruit, 2);
        seen.insert(list);
    }
    EXPECT_EQ(seen.size(), 20) << "every ordered pair of the five comes up";

    // cat's list holds only dog, so a single distractor comes back rather than two.
    ExpectChoices(choices(senseId(u"cat"_s), 5, u"cat"_s, EntryKind::Word), u"cat"_s, {u"dog"_s}, 1);
    ExpectChoices(choices(senseId(u"look after"_s), 123, u"look after"_s, EntryKind::Phrase), u"look after"_s,
                  {u"look for"_s, u"look at"_s, u"take after"_s}, 2);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(SimilarWordsTest, WithoutAChosenListAGroupOfSimilarWordsServes) {
    // No list for this sense and sentence: the group big, large, huge, great.
    ExpectChoices(choices(999999, 1, u"big"_s, EntryKind::Word), u"big"_s,
                  {u"large"_s, u"huge"_s, u"great"_s}, 2);
    ExpectChoices(choices(999999, 1, u"give in"_s, EntryKind::Phrase), u"give in"_s,
                  {u"give up"_s, u"give away"_s}, 2);
    EXPECT_TRUE(choices(999999, 1, u"zebra"_s, EntryKind::Word).isEmpty()) << "a word in no group";
    EXPECT_TRUE(choices(999999, 1, u"big"_s, EntryKind::Phrase).isEmpty())
        << "phrases have groups of their own";
    EXPECT_TRUE(choices(senseId(u"apple"_s), 1, QString(), EntryKind::Word).isEmpty()) << "an empty word";
    EXPECT_TRUE(choices(999999, 1, u"b_g"_s, EntryKind::Word).isEmpty())
        << "a LIKE wildcard in the word matches itself only";
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(SimilarWordsTest, AFailureIsReportedWithSenseSentenceAndWord) {
    const qint32 apple = senseId(u"apple"_s);
    // A countdown of 0 makes the first statement GetLeisiword runs fail; -1 is set afterwards so
    // later statements run normally.
    SetSqlFaultCountdown(0);
    EXPECT_TRUE(choices(apple, 1, u"apple"_s, EntryKind::Word).isEmpty());
    SetSqlFaultCountdown(-1);
    ASSERT_EQ(reporter.messages.size(), 1);
    // The report carries the code 7175 with the sense, sentence and word, and an empty Kind field.
    EXPECT_TRUE(reporter.messages[0].text.contains(u"7175 WordID:"_s));
    EXPECT_TRUE(reporter.messages[0].text.contains(u",SentID:1,Word:apple,Kind:,\r\n"_s));
}

TEST_F(SimilarWordsTest, hSameWordGivesTheOtherSpelling) {
    struct Case {
        QString word;
        QString other;
    };
    // Capitalised, empty, multi-word and apostrophe forms give an empty string, as does apple, a
    // word with no other spelling.
    const Case cases[] = {
        {u"colour"_s, u"color"_s},    {u"color"_s, u"colour"_s}, {u"programme"_s, u"program"_s},
        {u"apple"_s, QString()},      {u"Colour"_s, QString()},  {QString(), QString()},
        {u"look after"_s, QString()}, {u"don't"_s, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        EXPECT_EQ(hSameWord(db(), c.word), c.other);
    }
    // Short words are not looked up at all: an injected fault stays unused.
    SetSqlFaultCountdown(0);
    // ab comes back empty before any statement runs, so the pending failure is still there for
    // centre.
    EXPECT_EQ(hSameWord(db(), u"ab"_s), QString());
    EXPECT_TRUE(reporter.messages.isEmpty());
    EXPECT_EQ(hSameWord(db(), u"centre"_s), QString()) << "the fault hits the lookup";
    SetSqlFaultCountdown(-1);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].text.contains(u"7145 Word:centre,\r\n"_s));
}
