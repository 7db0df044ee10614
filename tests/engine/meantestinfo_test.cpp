// SPDX-License-Identifier: GPL-3.0-or-later

#include "failure.h"
#include "meantestinfo.h"
#include "recordingreporter.h"
#include "schedulingfixture.h"
#include "sql.h"
#include "worddbmeantestlookups.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Answers for the sense 41 of "apple" and records what was asked.
class FixedLookups final : public MeanTestLookups {
public:
    // Logs the sense id and the stored number of the kind, then fills the three out-strings with
    // fixed values. The expected log below shows the Word kind stored as 1.
    void GetTestWordInfo2(qint32 senseId, EntryKind kind, QString& wordClass, QString& word,
                          QString& cnMean) override {
        asked << u"word %1 %2"_s.arg(senseId).arg(StoredNumber(kind));
        wordClass = u"n."_s;
        word = u"apple"_s;
        cnMean = u"苹果"_s;
    }
    // Answers with sentence 2 of kind 1. GetMeanTestInfo has to pass these on to the text, place,
    // hard-word and similar-word lookups.
    void GetExamSentID(qint32 senseId, EntryKind kind, qint32& sentId, int& sentKind) override {
        asked << u"sentence %1 %2"_s.arg(senseId).arg(StoredNumber(kind));
        sentId = 2;
        sentKind = 1;
    }
    void GetSentInfo(qint32 sentId, int sentKind, QString& enSent, QString& cnSent) override {
        asked << u"text %1 %2"_s.arg(sentId).arg(sentKind);
        enSent = u"She gave me a red apple."_s;
        cnSent = u"她给了我一个红苹果。"_s;
    }
    QList<int> GetPlace(EntryKind kind, qint32 senseId, qint32 sentId, int sentKind) override {
        asked << u"place %1 %2 %3 %4"_s.arg(StoredNumber(kind)).arg(senseId).arg(sentId).arg(sentKind);
        return {5};
    }
    // The sense ids arrive as text. With the single sense 41 the log line reads "hard 2 1 41 1".
    QString hHardWordMean(qint32 sentId, int sentKind, const QString& senseIds, EntryKind kind) override {
        asked << u"hard %1 %2 %3 %4"_s.arg(sentId).arg(sentKind).arg(senseIds).arg(StoredNumber(kind));
        return u"red: 红的"_s;
    }
    // With failSimilar set, this last lookup throws, so the failure comes after every other lookup
    // has already answered.
    QStringList GetLeisiword(qint32 senseId, qint32 sentId, const QString& word, EntryKind kind) override {
        asked << u"similar %1 %2 %3 %4"_s.arg(senseId).arg(sentId).arg(word).arg(StoredNumber(kind));
        if (failSimilar)
            throw Failure(u"没有相似词"_s);
        return {u"apple"_s, u"pear"_s, u"grape"_s};
    }

    // Each call appends one line, so comparing the whole list checks both the arguments and the
    // order of the calls.
    QStringList asked;
    bool failSimilar = false;
};

} // namespace

// Traced: sense 41 of kind Word gives the word info, then sentence 2 of kind 1. That id and kind
// feed the text, place, hard-word and similar-word calls, and each answer lands in its own Ask
// field.
TEST(GetMeanTestInfo, LoadsWordSentenceNotesAndChoicesOfTheSense) {
    FixedLookups lookups;
    Ask ask;
    ask.WordID = 41;
    ask.Kind = EntryKind::Word;
    GetMeanTestInfo(lookups, ask);
    EXPECT_EQ(lookups.asked,
              (QStringList{u"word 41 1"_s, u"sentence 41 1"_s, u"text 2 1"_s, u"place 1 41 2 1"_s,
                           u"hard 2 1 41 1"_s, u"similar 41 2 apple 1"_s}));
    EXPECT_EQ(ask.Word, u"apple"_s);
    EXPECT_EQ(ask.WordClass, u"n."_s);
    EXPECT_EQ(ask.CnMean, u"苹果"_s);
    EXPECT_EQ(ask.SentID, 2);
    EXPECT_EQ(ask.SentKind, 1);
    EXPECT_EQ(ask.EnSent, u"She gave me a red apple."_s);
    EXPECT_EQ(ask.CnSent, u"她给了我一个红苹果。"_s);
    EXPECT_EQ(ask.jPlace, QList<int>{5});
    EXPECT_EQ(ask.HardMeans, u"red: 红的"_s);
    EXPECT_EQ(ask.jLeisiWord, (QStringList{u"apple"_s, u"pear"_s, u"grape"_s}));
}

// The word info was already answered when the similar-word lookup threw, yet Word stays empty. So
// the answers reach the Ask only after all lookups succeed, and the failure is reported once, with
// its text after a fixed prefix and a line break.
TEST(GetMeanTestInfo, AFailureIsReportedAndLeavesTheQuestionAsItWas) {
    RecordingReporter reporter;
    FixedLookups lookups;
    lookups.failSimilar = true;
    Ask ask;
    ask.WordID = 41;
    ask.Kind = EntryKind::Word;
    GetMeanTestInfo(lookups, ask);
    EXPECT_TRUE(ask.Word.isEmpty());
    EXPECT_TRUE(ask.jLeisiWord.isEmpty());
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].text.contains(u"7170 ,\r\n没有相似词"_s));
}

namespace {

using MeanTestOnFixture = SchedulingFixture;

} // namespace

// The sense is the lowest Words ID under the WordPhone entry of "apple", read from the fixture's
// word database.
TEST_F(MeanTestOnFixture, AQuestionOfTheFixtureLexicon) {
    const qint32 index =
        QueryValue(wordConnection(), u"SELECT ID FROM WordPhone WHERE Word = 'apple'"_s).toInt();
    Ask ask;
    ask.WordID =
        QueryValue(wordConnection(), u"SELECT min(ID) FROM Words WHERE IndexID = ?"_s, {index}).toInt();
    ask.Kind = EntryKind::Word;
    // The lookups go to the fixture's word database and its records instead of giving fixed
    // answers.
    WordDbMeanTestLookups lookups(*words, records());
    GetMeanTestInfo(lookups, ask);
    EXPECT_EQ(ask.Word, u"apple"_s);
    EXPECT_EQ(ask.WordClass, u"n."_s);
    EXPECT_EQ(ask.CnMean, u"苹果"_s);
    EXPECT_GT(ask.SentID, 0);
    EXPECT_EQ(ask.SentKind, 1);
    EXPECT_TRUE(ask.EnSent.contains(u"apple"_s, Qt::CaseInsensitive)) << ask.EnSent.toStdString();
    EXPECT_FALSE(ask.CnSent.isEmpty());
    EXPECT_FALSE(ask.jPlace.isEmpty());
    // The choices hold the word itself first, then two different other words.
    ASSERT_EQ(ask.jLeisiWord.size(), 3);
    EXPECT_EQ(ask.jLeisiWord.first(), u"apple"_s);
    EXPECT_NE(ask.jLeisiWord[1], ask.jLeisiWord[2]);
}
