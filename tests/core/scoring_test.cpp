// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordingreporter.h"
#include "scoring.h"
#include "vocabulary.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// An ordinary learner: 0.4 s per key, memory rate 0.85 (no time factor), far past the novice count.
LearnerFigures Practised() {
    // SpellLevel is the seconds per key behind v = 3 × 0.4 and r = 1.3 × (0.4 − 0.25) in the
    // worked cat case; 500 learned meanings is far above the novice count of 50 used below.
    LearnerFigures learner;
    learner.SpellLevel = 0.4f;
    learner.Jiyilu = 0.85f;
    learner.LearnMeanCnt = 500;
    return learner;
}

// The two zeros are the sentence figure and the pointer distance in pixels, which only the
// self-assessed meaning cases set.
AttemptContext Spelling() {
    return {LearningItem::Spelling, LearningWay::Spelling, 0, 0};
}

// A question as the answer input leaves it: shown at 100 s, first key at 101 s, done at 102 s.
Ask Question(const QString& word, LearningItem learnItem = LearningItem::Spelling) {
    // KeyCnts 1 marks the first showing; Sequence 2 keeps the question from being the group's
    // first, which gets an extra settling deduction; NewSuxidu and InGrip at -1 mean not yet set.
    Ask ask;
    ask.Word = word;
    ask.Kind = EntryKind::Word;
    ask.Times = 1;
    ask.Sequence = 2;
    ask.KeyCnts = 1;
    ask.Grip = 1;
    ask.NewSuxidu = -1;
    ask.InGrip = -1;
    // These stamps give 1 s of reaction and 1 s of answering before the first key's share is moved
    // from one to the other.
    ask.StartT = 100;
    ask.StartKey = 101;
    ask.EndT = 102;
    // Only meaning items carry a meaning; every other item leaves CnMean empty.
    ask.CnMean = learnItem == LearningItem::Meaning ? u"猫"_s : QString();
    return ask;
}

// Sets the six times of an attempt directly, for the penalty cases.
void Times(Ask& ask, float t1, float s1, float m1, float t2, float s2, float m2) {
    ask.RealTime1 = t1;
    ask.StdTime1 = s1;
    ask.MinTime1 = m1;
    ask.RealTime2 = t2;
    ask.StdTime2 = s2;
    ask.MinTime2 = m2;
}

} // namespace

TEST(CalKeyTime, CatSpelledByAnOrdinaryLearnerGetsTheWorkedStandardAndMinimum) {
    Ask ask = Question(u"cat"_s);
    // The two empty strings stand for the meaning and the entered meaning, and 0 for the chosen
    // button; a plain spelling needs none of them.
    CalKeyTime(ask, u"cat"_s, QString(), QString(), 0, Spelling(), Practised());
    // v = 3 × 0.4 = 1.2, r = 1.3 × (0.4 − 0.25) = 0.195.
    EXPECT_NEAR(ask.StdTime2, 2.475, 1e-5) << "(0.195 + 1.68) × 1.2 × 1.1";
    EXPECT_NEAR(ask.MinTime2, 1.5102, 1e-5) << "(1.2 + 0.3 × 0.195) × 1.2";
    EXPECT_FLOAT_EQ(ask.StdTime1, 3.6f) << "3, plus 0.6 for a typed answer";
    EXPECT_FLOAT_EQ(ask.MinTime1, 1.2f);
    // Reaction 1 s less the first key (0.32 s); answering 1 s plus the first key.
    EXPECT_FLOAT_EQ(ask.RealTime1, 0.68f);
    EXPECT_FLOAT_EQ(ask.RealTime2, 1.32f);
}

TEST(CalKeyTime, ReactionAndAnsweringStandardsFollowItemWayAndLearner) {
    struct Case {
        const char* why;
        LearningItem learnItem;
        LearningWay learnWay;
        QString word;
        QString key;
        QString enterMean;
        int keyCnts;
        int times;
        float jiyilu;
        qint32 learned;
        float s1, m1, s2, m2;
    };
    const QString meaning = u"猫"_s;
    const Case cases[] = {
        {"spelling shown again: 2.55 / 0.85, minimum raised to 1",
         LearningItem::Spelling,
         LearningWay::Spelling,
         u"cat"_s,
         u"cat"_s,
         {},
         2,
         1,
         0.85f,
         500,
         3.15f,
         1.2f,
         2.475f,
         1.5102f},
        {"spelling by a novice (n = 50): +0.8 / +0.2 and answering × (2 − 0.5)",
         LearningItem::Spelling,
         LearningWay::Spelling,
         u"cat"_s,
         u"cat"_s,
         {},
         1,
         1,
         0.85f,
         50,
         4.4f,
         1.4f,
         3.7125f,
         1.5102f},
        {"weak memory (0.7): reaction × 1.3, answering × 1.2",
         LearningItem::Spelling,
         LearningWay::Spelling,
         u"cat"_s,
         u"cat"_s,
         {},
         1,
         1,
         0.7f,
         500,
         4.68f,
         1.56f,
         2.97f,
         1.81224f},
        {"memory rate just below 0.82 as a single: × 1.2 and × 1.1",
         LearningItem::Spelling,
         LearningWay::Spelling,
         u"cat"_s,
         u"cat"_s,
         {},
         1,
         1,
         0.82f,
         500,
         4.32f,
         1.44f,
         2.7225f,
         1.66122f},
        {"very good memory (0.96): answering × 0.95",
         LearningItem::Spelling,
         LearningWay::Spelling,
         u"cat"_s,
         u"cat"_s,
         {},
         1,
         1,
         0.96f,
         500,
         3.6f,
         1.2f,
         2.35125f,
         1.43469f},
        {"never reviewed: +0.3 / +0.1",
         LearningItem::Spelling,
         LearningWay::Spelling,
         u"cat"_s,
         u"cat"_s,
         {},
         1,
         0,
         0.85f,
         500,
         3.9f,
         1.3f,
         2.475f,
         1.5102f},
        {"hyphenated word: +0.4 / +0.2 on the answering",
         LearningItem::Spelling,
         LearningWay::Spelling,
         u"t-shirt"_s,
         u"t-shirt"_s,
         {},
         1,
         1,
         0.85f,
         500,
         3.6f,
         1.2f,
         6.369f,
         3.8358f},
        {"dictation of a word: 0.4 L / 0.2 L, clamped to 2 and 1",
         LearningItem::Dictation,
         LearningWay::Dictation,
         u"cat"_s,
         u"cat"_s,
         {},
         1,
         1,
         0.85f,
         500,
         2.6f,
         1.2f,
         2.475f,
         1.5102f},
        {"dictation with a meaning entered: typing time from the meaning", LearningItem::Dictation,
         LearningWay::Dictation, u"cat"_s, u"cat 猫科动物"_s, u"猫科动物"_s, 1, 1, 0.85f, 500, 2.6f, 1.2f,
         3.3f, 2.0136f},
        {"meaning typed by initials: (1 + (c − w)/10) t",
         LearningItem::Meaning,
         LearningWay::Spelling,
         u"cat"_s,
         u"m"_s,
         {},
         1,
         1,
         0.85f,
         500,
         4.1f,
         1.8f,
         0.572f,
         0.36f},
        {"nothing typed: min(2t, 0.8) / min(1.3t, 0.5)",
         LearningItem::Spelling,
         LearningWay::Spelling,
         u"cat"_s,
         u" "_s,
         {},
         1,
         1,
         0.85f,
         500,
         3.6f,
         1.2f,
         0.88f,
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Ask ask = Question(c.word, c.learnItem);
        // KeyCnts counts the showings and Times the earlier reviews; the shown-again and
        // never-reviewed rows vary these two.
        ask.KeyCnts = c.keyCnts;
        ask.Times = c.times;
        LearnerFigures learner = Practised();
        learner.Jiyilu = c.jiyilu;
        learner.LearnMeanCnt = c.learned;
        // The context follows the row's item and way, with no sentence figure and no pointer
        // movement.
        const AttemptContext context{c.learnItem, c.learnWay, 0, 0};
        // Only meaning rows pass a meaning to compare against; the chosen button is 0 in every
        // row.
        CalKeyTime(ask, c.key, c.learnItem == LearningItem::Meaning ? u"猫科动物"_s : QString(), c.enterMean,
                   0, context, learner);
        EXPECT_NEAR(ask.StdTime1, c.s1, 1e-4);
        EXPECT_NEAR(ask.MinTime1, c.m1, 1e-4);
        EXPECT_NEAR(ask.StdTime2, c.s2, 1e-4);
        EXPECT_NEAR(ask.MinTime2, c.m2, 1e-4);
    }
}

TEST(CalKeyTime, SelfAssessedMeaningAddsTheChoiceMovementAndMovesTheSpeedFigure) {
    Ask ask = Question(u"cat"_s, LearningItem::Meaning);
    // AverSk is the speed figure that the call moves by h − 1.
    ask.AverSk = 3;
    // Sentence figure 10: 6 + 0.3 = 6.3 and 2.5 + 0.3 = 2.8; meaning of 4 characters: +0.5 / +0.3.
    // Clamped to 6.8 and 2.6. The pointer moved 250 px to choice 3: h = 0.5 + 0.6 + 0.6 = 1.7.
    const AttemptContext context{LearningItem::Meaning, LearningWay::Meaning, 10, 250};
    CalKeyTime(ask, u" "_s, u"猫科动物"_s, QString(), 3, context, Practised());
    EXPECT_NEAR(ask.StdTime1, 8.5, 1e-5);
    EXPECT_NEAR(ask.MinTime1, 3.45, 1e-5);
    EXPECT_NEAR(ask.AverSk, 3.7, 1e-5) << "speed figure + h − 1";

    // A pointer far away counts as 800 px at most.
    Ask far = Question(u"cat"_s, LearningItem::Meaning);
    CalKeyTime(far, u" "_s, u"猫科动物"_s, QString(), 1,
               {LearningItem::Meaning, LearningWay::Meaning, 10, 5000}, Practised());
    EXPECT_NEAR(far.StdTime1, 6.8 + 1.6 + 0.6, 1e-5);
}

TEST(CalKeyTime, MeasuredTimesAreCorrectedForFirstQuestionLookUpsRepetitionAndCorrections) {
    const LearnerFigures learner = Practised();

    // The group's first question at its first showing: another 0.258 s of settling off the reaction.
    Ask first = Question(u"cat"_s);
    // Sequence 1 makes this the group's first question, so the reaction drops from 0.68 to 0.68 −
    // 0.258 = 0.422.
    first.Sequence = 1;
    CalKeyTime(first, u"cat"_s, QString(), QString(), 0, Spelling(), learner);
    EXPECT_NEAR(first.RealTime1, 0.422, 1e-5);

    // The reaction crosses midnight: shown at 86399.5 s, first key at 2 s after midnight.
    Ask wrapped = Question(u"cat"_s);
    // The day's 86400 s are added back: 86400 − 86399.5 + 2 = 2.5 s of reaction before the first
    // key's 0.32 s comes off.
    wrapped.StartT = 86399.5f;
    wrapped.StartKey = 2;
    wrapped.EndT = 3;
    CalKeyTime(wrapped, u"cat"_s, QString(), QString(), 0, Spelling(), learner);
    EXPECT_NEAR(wrapped.RealTime1, 2.5 - 0.32, 1e-5);

    // A dictation reaction over its standard loses the look-up time, but not below the minimum.
    Ask lookedUp = Question(u"cat"_s, LearningItem::Dictation);
    // The reaction here is 110 − 100 − 0.32 = 9.68 s, far over the dictation standard, so the
    // look-up time applies.
    lookedUp.StartKey = 110;
    lookedUp.EndT = 111;
    lookedUp.FindTime = 9.5f;
    CalKeyTime(lookedUp, u"cat"_s, QString(), QString(), 0,
               {LearningItem::Dictation, LearningWay::Dictation, 0, 0}, learner);
    EXPECT_NEAR(lookedUp.RealTime1, 1.25, 1e-5) << "9.68 − 9.5 is below the minimum 1.2: 1.2 + 0.05";

    // Typing the word three times triples the answering time before the limits apply.
    Ask once = Question(u"cat"_s);
    Ask thrice = Question(u"cat"_s);
    thrice.Thought = true; // else a slow typed answer is cut back to the standard
    CalKeyTime(once, u"cat"_s, QString(), QString(), 0, Spelling(), learner);
    CalKeyTime(thrice, u"cat cat cat"_s, QString(), QString(), 0, Spelling(), learner);
    EXPECT_NEAR(once.RealTime2, 1.32, 1e-5);
    EXPECT_NEAR(thrice.RealTime2, 3 * 1.32, 1e-5);
    Ask hurried = Question(u"cat"_s);
    CalKeyTime(hurried, u"cat cat cat"_s, QString(), QString(), 0, Spelling(), learner);
    EXPECT_FLOAT_EQ(hurried.RealTime2, hurried.StdTime2) << "slow without a pause to think: the standard";

    // A slow answer loses half its correction time, then stays within [0.88, 2.5] × standard.
    Ask corrected = Question(u"cat"_s);
    corrected.Thought = true;
    // Answering takes 105 − 101 + 0.32 = 4.32 s, and half of the 2 s of corrections comes off to
    // leave 3.32, inside 0.88 × 2.475 = 2.178 and 2.5 × 2.475 = 6.1875.
    corrected.EndT = 105;
    corrected.BackTime = 2;
    CalKeyTime(corrected, u"cat"_s, QString(), QString(), 0, Spelling(), learner);
    EXPECT_NEAR(corrected.RealTime2, 4.32 - 1, 1e-5);
    // The same Ask is measured again: 120 − 101 + 0.32 − 1 = 18.32 s is above 6.1875, so the upper
    // limit is what remains.
    corrected.EndT = 120;
    CalKeyTime(corrected, u"cat"_s, QString(), QString(), 0, Spelling(), learner);
    EXPECT_NEAR(corrected.RealTime2, 2.5 * 2.475, 1e-5);
}

// In the table, meaning 5 against 4 gives ((5 − 4)/4)² = 0.0625; the summed spelling row gives
// (((2.5 + 3) − (2 + 2.5))/(2 + 2.5))², about 0.0494; slow answering alone gives ((3 − 2.5)/2.5)²
// = 0.04. Negative expectations are bonuses.
TEST(CalInGrip, PenaltyOfAnAttemptFromItsTimes) {
    struct Case {
        const char* why;
        LearningItem learnItem;
        float t1, s1, m1, t2, s2, m2;
        float grip;
        int keyCnts;
        EntryKind kind;
        int pressButton;
        float expected;
    };
    const Case cases[] = {
        {"normal time: no penalty", LearningItem::Spelling, 2, 3, 1, 2, 2.5f, 1.5f, 1, 1, EntryKind::Word, 0,
         0},
        {"meaning slow start only: ((T1 − S1)/S1)²", LearningItem::Meaning, 5, 4, 2, 0, 0, 0, 1, 1,
         EntryKind::Word, 0, 0.0625f},
        {"meaning slow start is capped at 0.29", LearningItem::Meaning, 10, 4, 2, 0, 0, 0, 1, 1,
         EntryKind::Word, 0, 0.29f},
        {"spelling slow start only: at most 0.1", LearningItem::Spelling, 4, 2, 1, 1, 2.5f, 1.5f, 1, 1,
         EntryKind::Word, 0, 0.1f},
        {"spelling slow start and answering: summed times", LearningItem::Spelling, 2.5f, 2, 1, 3, 2.5f, 1.5f,
         1, 1, EntryKind::Word, 0, 0.0493827f},
        {"spelling slow both is capped at 0.16", LearningItem::Spelling, 4, 2, 1, 6, 2.5f, 1.5f, 1, 1,
         EntryKind::Word, 0, 0.16f},
        {"normal start, slow answering: ((T2 − S2)/S2)²", LearningItem::Spelling, 2, 3, 1, 3, 2.5f, 1.5f, 1,
         1, EntryKind::Word, 0, 0.04f},
        {"meaning normal start, slow answering: no penalty", LearningItem::Meaning, 3, 4, 2, 3, 1, 0.5f, 1, 1,
         EntryKind::Word, 0, 0},
        {"normal start, fast typing at Grip 1: no bonus", LearningItem::Spelling, 2, 3, 1, 0.5f, 2.5f, 1.5f,
         1, 2, EntryKind::Word, 0, 0},
        {"normal start, fast typing of a weak item (Grip 0.3): bonus", LearningItem::Spelling, 1, 3, 1, 1.2f,
         2.5f, 1.5f, 0.3f, 3, EntryKind::Word, 0, -0.1072167f},
        {"quick start, first showing, much too fast: bonus capped at 0.15", LearningItem::Spelling, 0.2f, 3,
         1.2f, 0.3f, 2.5f, 1.5f, 1, 1, EntryKind::Word, 0, -0.15f},
        {"quick start, first showing, a little fast: bonus", LearningItem::Spelling, 1, 3, 1.2f, 1.4f, 2.5f,
         1.5f, 1, 1, EntryKind::Word, 0, -0.0506970f},
        {"quick start but typing within the standard: no bonus", LearningItem::Spelling, 0.5f, 3, 1.2f, 2,
         2.5f, 1.5f, 1, 1, EntryKind::Word, 0, 0},
        {"quick start on a later showing at an ordinary score: no bonus", LearningItem::Spelling, 0.2f, 3,
         1.2f, 0.3f, 2.5f, 1.5f, 0.8f, 2, EntryKind::Word, 0, 0},
        {"dictation quick start: times weighted half and half", LearningItem::Dictation, 0.5f, 3, 1, 0.5f,
         2.5f, 1.5f, 1, 1, EntryKind::Word, 0, -0.15f},
        {"知道 with a slow reaction: cut to 0", LearningItem::Meaning, 6, 4, 2, 0, 0, 0, 1, 1,
         EntryKind::Word, 2, 0},
        {"有印象 with a quick reaction: raised to 0.2", LearningItem::Meaning, 1, 4, 2, 0, 0, 0, 1, 1,
         EntryKind::Word, 3, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Ask ask = Question(u"cat"_s, c.learnItem);
        // CalKeyTime is not run here, so CalInGrip works only from the row's times, Grip, showing
        // count and kind.
        Times(ask, c.t1, c.s1, c.m1, c.t2, c.s2, c.m2);
        ask.Grip = c.grip;
        ask.KeyCnts = c.keyCnts;
        ask.Kind = c.kind;
        // The empty string is the key used in reports; button 2 cuts a slow-reaction penalty to 0,
        // and button 3 raises the penalty of a quick reaction to 0.2.
        CalInGrip(ask, QString(), c.learnItem, c.pressButton);
        EXPECT_NEAR(ask.InGrip, c.expected, 1e-4);
    }
}

TEST(CalInGrip, WrongAnswersAndHandSetFamiliarity) {
    struct Case {
        const char* why;
        LearningItem learnItem;
        float grip;
        int keyCnts;
        float expected;
    };
    // A wrong answer has a fixed penalty: 0.6 for a meaning, 0.5 for spelling at its first showing
    // or when shown again at Grip 0.6, and 0.2 when shown again at 0.8, or for dictation at 0.75.
    const Case cases[] = {
        {"wrong meaning", LearningItem::Meaning, 1, 1, 0.6f},
        {"wrong spelling at the first showing", LearningItem::Spelling, 1, 1, 0.5f},
        {"wrong spelling shown again while still strong", LearningItem::Spelling, 0.8f, 2, 0.2f},
        {"wrong spelling shown again when weak", LearningItem::Spelling, 0.6f, 2, 0.5f},
        {"wrong dictation shown again while strong", LearningItem::Dictation, 0.75f, 3, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Ask ask = Question(u"cat"_s, c.learnItem);
        // Every time is within its standard, so only Mistaken decides the penalty.
        Times(ask, 1, 3, 1, 1, 2.5f, 1.5f);
        ask.Mistaken = true;
        ask.Grip = c.grip;
        ask.KeyCnts = c.keyCnts;
        CalInGrip(ask, QString(), c.learnItem, 0);
        EXPECT_FLOAT_EQ(ask.InGrip, c.expected);
    }

    Ask byHand = Question(u"cat"_s);
    Times(byHand, 2, 3, 1, 3, 2.5f, 1.5f);
    // Without the hand-set value, answering 3 s against the 2.5 s standard would give ((3 −
    // 2.5)/2.5)² = 0.04.
    byHand.NewSuxidu = 2;
    CalInGrip(byHand, QString(), LearningItem::Spelling, 0);
    EXPECT_FLOAT_EQ(byHand.InGrip, 0) << "a familiarity set by hand cancels the slow answer's penalty";
}

TEST(CalInGrip, DictationKeepsTheWorstMeasurementOfTheAttempt) {
    Ask ask = Question(u"cat"_s, LearningItem::Dictation);
    // The answering time is chosen so that ((T2 − S2)/S2)² comes to exactly 0.1.
    Times(ask, 2, 3, 1, 2.5f + 2.5f * std::sqrt(0.1f), 2.5f, 1.5f);
    CalInGrip(ask, QString(), LearningItem::Dictation, 0);
    EXPECT_NEAR(ask.InGrip, 0.1, 1e-5);
    // A smaller measurement of 0.05 follows on the same Ask.
    Times(ask, 2, 3, 1, 2.5f + 2.5f * std::sqrt(0.05f), 2.5f, 1.5f);
    CalInGrip(ask, QString(), LearningItem::Dictation, 0);
    EXPECT_NEAR(ask.InGrip, 0.1, 1e-5) << "the better second measurement does not replace it";

    Ask spelling = Question(u"cat"_s);
    // A leftover 0.1 from an earlier measurement is replaced by this in-time attempt's 0.
    spelling.InGrip = 0.1f;
    Times(spelling, 2, 3, 1, 2, 2.5f, 1.5f);
    CalInGrip(spelling, QString(), LearningItem::Spelling, 0);
    EXPECT_FLOAT_EQ(spelling.InGrip, 0) << "spelling takes the last measurement";
}

TEST(CalInGrip, AZeroStandardTimeIsReportedAndLeavesThePenalty) {
    RecordingReporter reporter;
    Ask ask = Question(u"cat"_s);
    ask.InGrip = -1;
    // With the standard times at 0 no ratio can be formed, so the call reports code 4030 with the
    // key and button and leaves the earlier -1 in place.
    Times(ask, 1, 0, 0, 0, 0, 0);
    CalInGrip(ask, u"cat"_s, LearningItem::Spelling, 0);
    EXPECT_FLOAT_EQ(ask.InGrip, -1);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].text.contains(u"4030 Key:cat,PressButton:0,\r\n溢出"_s));
}

// The four calls run in this order on one Ask: a wrong meaning takes a penalty of 0.6, progress
// stays 0, and Grip falls from 1 to 1 − 0.6 = 0.4.
TEST(Scoring, AWrongMeaningLeavesNoProgressAndTakesThePenaltyOffTheScore) {
    Ask ask = Question(u"cat"_s, LearningItem::Meaning);
    ask.GoNext = true;
    ask.Mistaken = true;
    CalInGrip(ask, QString(), LearningItem::Meaning, 0);
    CalJindu(ask, LearningItem::Meaning);
    AdjustJindu(ask);
    AdjustGrip(ask, LearningItem::Meaning);
    EXPECT_FLOAT_EQ(ask.InGrip, 0.6f);
    EXPECT_FLOAT_EQ(ask.Jindu, 0);
    EXPECT_FLOAT_EQ(ask.Jindus, 0);
    EXPECT_FLOAT_EQ(ask.Grip, 0.4f);
}

TEST(Scoring, AVagueMeaningEarnsEightTenthsOfProgressAndScore) {
    Ask ask = Question(u"cat"_s, LearningItem::Meaning);
    ask.GoNext = true;
    Times(ask, 1, 4, 2, 0, 0, 0);
    // Button 3 after a quick 1 s reaction raises the penalty to 0.2, so progress is 1 − 0.2 = 0.8
    // and Grip falls to 1 − 0.2.
    CalInGrip(ask, QString(), LearningItem::Meaning, 3);
    CalJindu(ask, LearningItem::Meaning);
    AdjustJindu(ask);
    AdjustGrip(ask, LearningItem::Meaning);
    EXPECT_FLOAT_EQ(ask.Jindu, 0.8f);
    EXPECT_FLOAT_EQ(ask.Jindus, 0.8f);
    EXPECT_FLOAT_EQ(ask.Grip, 0.8f);
}

TEST(CalJindu, ProgressOfACompleteAttempt) {
    struct Case {
        const char* why;
        LearningItem learnItem;
        bool goNext;
        bool mistaken;
        float inGrip;
        int errors;
        float expected;
    };
    // Every row starts from Jindu 0.3 with RealTime1 3 and MinTime1 2; a slow attempt gives 1 −
    // 0.16 = 0.84, and a meaning missed once gives 0.9 × (1 − 0.1) = 0.81.
    const Case cases[] = {
        {"incomplete attempt keeps its progress", LearningItem::Spelling, false, false, 0, 0, 0.3f},
        {"wrong: none", LearningItem::Spelling, true, true, 0.5f, 1, 0},
        {"normal time: all", LearningItem::Spelling, true, false, 0, 0, 1},
        {"a bonus is no more than all", LearningItem::Spelling, true, false, -0.15f, 0, 1},
        {"slow: 1 − penalty", LearningItem::Spelling, true, false, 0.16f, 0, 0.84f},
        {"meaning missed earlier, slow again: 0.9 × (1 − penalty)", LearningItem::Meaning, true, false, 0.1f,
         1, 0.81f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Ask ask = Question(u"cat"_s, c.learnItem);
        ask.Jindu = 0.3f;
        ask.GoNext = c.goNext;
        ask.Mistaken = c.mistaken;
        ask.InGrip = c.inGrip;
        ask.Errors = c.errors;
        ask.RealTime1 = 3;
        ask.MinTime1 = 2;
        CalJindu(ask, c.learnItem);
        EXPECT_FLOAT_EQ(ask.Jindu, c.expected);
    }
}

TEST(AdjustGrip, TheScoreMovesByThePenaltyWithinItsLimits) {
    struct Case {
        const char* why;
        LearningItem learnItem;
        float grip;
        float inGrip;
        int keyCnts;
        float expected;
    };
    // Grip moves by minus the penalty, so 1 − 0.2 = 0.8. A weak item takes twice the bonus: 0.5 +
    // 2 × 0.1 = 0.7, and 0.55 + 0.2 = 0.75 for dictation, while spelling at 0.55 stays put. Limits
    // are 1.18 for meaning, 1.15 at a spelling's first showing, 1.28 for spelling, 0.96 at the
    // third showing and 0.01 as the floor.
    const Case cases[] = {
        {"meaning: penalty off", LearningItem::Meaning, 1, 0.2f, 1, 0.8f},
        {"meaning: no bonus while below 1", LearningItem::Meaning, 0.8f, -0.1f, 2, 0.8f},
        {"meaning: bonus at 1, capped at 1.18", LearningItem::Meaning, 1.1f, -0.15f, 1, 1.18f},
        {"meaning: not below 0.01", LearningItem::Meaning, 0.3f, 0.6f, 2, 0.01f},
        {"spelling: bonus at first showing, at most 1.15", LearningItem::Spelling, 1, -0.15f, 1, 1.15f},
        {"spelling: capped at 1.28", LearningItem::Spelling, 1.2f, -0.15f, 1, 1.28f},
        {"spelling: weak item (0.5) earns a double bonus", LearningItem::Spelling, 0.5f, -0.1f, 3, 0.7f},
        {"spelling: 0.55 is neither strong nor weak, a bonus leaves it", LearningItem::Spelling, 0.55f, -0.1f,
         3, 0.55f},
        {"dictation: 0.55 is weak, double bonus", LearningItem::Dictation, 0.55f, -0.1f, 3, 0.75f},
        {"third showing caps at 0.96 even after a bonus", LearningItem::Spelling, 1, -0.15f, 3, 0.96f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Ask ask = Question(u"cat"_s, c.learnItem);
        ask.Grip = c.grip;
        ask.InGrip = c.inGrip;
        ask.KeyCnts = c.keyCnts;
        AdjustGrip(ask, c.learnItem);
        EXPECT_FLOAT_EQ(ask.Grip, c.expected);
    }
}

TEST(Scoring, MeetingAnItemAgainLaterKeepsItInTheGroupAsAWeakAnswer) {
    // Right at the first showing in normal time: progress 1, which would finish the item.
    Ask ask = Question(u"cat"_s);
    // AdjustJindu adds the attempt's progress to Jindus, here 1. MeetAgainLater lowers that to
    // 0.95 and turns the 0 penalty into 0.2, so Grip ends at 1 − 0.2.
    ask.Jindu = 1;
    ask.InGrip = 0;
    AdjustJindu(ask);
    ASSERT_FLOAT_EQ(ask.Jindus, 1);
    MeetAgainLater(ask);
    AdjustGrip(ask, LearningItem::Spelling);
    EXPECT_FLOAT_EQ(ask.Jindus, 0.95f) << "the item stays in the group";
    EXPECT_FLOAT_EQ(ask.InGrip, 0.2f);
    EXPECT_FLOAT_EQ(ask.Grip, 0.8f);

    Ask slow = Question(u"cat"_s);
    slow.Jindus = 0.5f;
    slow.Jindu = 0.3f;
    slow.InGrip = 0.1f;
    // Jindus becomes 0.5 + 0.3 = 0.8, short of a full 1, and the penalty is already above 0.
    AdjustJindu(slow);
    MeetAgainLater(slow);
    EXPECT_FLOAT_EQ(slow.Jindus, 0.8f) << "unfinished progress stays";
    EXPECT_FLOAT_EQ(slow.InGrip, 0.1f) << "a penalty above 0 stays";
}

TEST(CalAskLearnTime, TimeOnScreenIsBetweenTwoSecondsAndOneMinuteAcrossMidnight) {
    struct Case {
        const char* why;
        float startT;
        float now;
        float expected;
    };
    // 112.34 − 100 = 12.34 is kept to one decimal as 12.3; across midnight 86400 − 86390 + 5 gives
    // 15.
    const Case cases[] = {
        {"ordinary", 100, 112.34, 12.3f},
        {"at least 2 s", 100, 100.5, 2},
        {"at most 60 s", 100, 400, 60},
        {"across midnight", 86390, 5, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Ask ask;
        ask.StartT = c.startT;
        // The second argument is the current time in seconds of the day, measured the same way as
        // StartT.
        CalAskLearnTime(ask, c.now);
        EXPECT_FLOAT_EQ(ask.RealTime, c.expected);
    }
}
