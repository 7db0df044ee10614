// SPDX-License-Identifier: GPL-3.0-or-later

#include "intervalmodel.h"
#include "vocabulary.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The fixed clock passed to every DecideResult call lets Riqi1 and Riqi2 be compared exactly with
// kNow plus an offset in minutes.
const QDateTime kNow(QDate(2024, 12, 11), QTime(15, 7));

// A finished item as the group leaves it: answered once before, nothing set by hand.
Ask Finished(float grip) {
    // RecID 500 lies outside the learner's first hundred records, so the early-record shortening
    // applies only where a test sets a lower id, as the first test does with 42. Times, the score
    // history and the error count keep their defaults for each test to set.
    Ask ask;
    ask.RecID = 500;
    ask.Word = u"cat"_s;
    ask.Kind = EntryKind::Word;
    ask.Grip = grip;
    ask.NewSuxidu = -1;
    return ask;
}

// A never-answered item (n = 0), the first save of its record.
Ask FirstAnswer(float grip) {
    // Times 0 makes this the item's first answer, so DecideResult has no earlier scores to add a
    // history bonus from.
    Ask ask = Finished(grip);
    ask.Times = 0;
    return ask;
}

// A question already carrying its new values, for the interval alone.
Ask Updated(int times, float grips, float grip, float suxidu) {
    // hInterval and hFullPass read these fields as already updated values, so they are set
    // directly rather than through DecideResult.
    Ask ask = Finished(grip);
    ask.Times = times;
    ask.Grips = grips;
    ask.Suxidu = suxidu;
    return ask;
}

ModelFigures Figures() {
    // Describes a word with WordUseCnt 10 in the active vocabulary. The hFullPass cases show that
    // other use counts, or an inactive word, change the pass rule.
    ModelFigures figures;
    figures.WordUseCnt = 10;
    figures.ActiveWord = true;
    return figures;
}

} // namespace

// A first answer scored 1 makes Cs 1 and sets both Jfs and Ljf to that score. With fewer than
// three answers, no pass is possible.
TEST(ResultModel, FirstMeaningAnswerInNormalTime) {
    Ask ask = FirstAnswer(1);
    ask.RecID = 150;
    ResultOutcome out = DecideResult(ask, LearningItem::Meaning, LearningWay::Meaning, Figures(), kNow);
    EXPECT_FLOAT_EQ(out.Suxi, 0.56f) << "0 + 0.7 × 0.8, no history bonus";
    EXPECT_FLOAT_EQ(out.Jfs, 1);
    EXPECT_FLOAT_EQ(out.Ljf, 1);
    EXPECT_EQ(out.Cs, 1);
    EXPECT_EQ(out.NextJg, 1800) << "g0 = 30 hours, multiplier 1";
    EXPECT_EQ(out.Jg, 1800);
    EXPECT_FALSE(out.Hg);
    EXPECT_EQ(out.Riqi1, kNow);
    // Riqi2 is kNow plus Jg minutes, here 1800 × 60 seconds.
    EXPECT_EQ(out.Riqi2, kNow.addSecs(1800 * 60));
    EXPECT_FLOAT_EQ(out.Pjf, 0);
    EXPECT_EQ(out.Pjg, 0);
    EXPECT_FLOAT_EQ(out.Sk, 3) << "speed figure at least 3";

    // One of the learner's first hundred records comes back sooner.
    ask.RecID = 42;
    out = DecideResult(ask, LearningItem::Meaning, LearningWay::Meaning, Figures(), kNow);
    EXPECT_EQ(out.NextJg, 1800);
    // Jg is 1800 × 0.7 = 1260, while NextJg keeps 1800. Only the interval written for the record
    // is shortened.
    EXPECT_EQ(out.Jg, 1260);
    EXPECT_EQ(out.Riqi2, kNow.addSecs(1260 * 60));

    // ApplyResult hands the new values to the question.
    ApplyResult(ask, out);
    EXPECT_EQ(ask.Times, 1);
    EXPECT_FLOAT_EQ(ask.Grips, 1);
    EXPECT_FLOAT_EQ(ask.Suxidu, 0.56f);
    EXPECT_EQ(ask.NextJg, 1800);
}

TEST(ResultModel, FirstSpellingAnswerInNormalTime) {
    // The same first answer given as a spelling: Suxi is 0.7 without the 0.8 factor of meanings,
    // and the base interval is longer.
    const ResultOutcome out =
        DecideResult(FirstAnswer(1), LearningItem::Spelling, LearningWay::Spelling, Figures(), kNow);
    EXPECT_FLOAT_EQ(out.Suxi, 0.7f);
    EXPECT_EQ(out.Jg, 2040) << "g0 = 34 hours; no shortening outside meanings";
}

TEST(ResultModel, NewFamiliarityByScoreHistoryAndGap) {
    struct Case {
        const char* why;
        LearningItem learnItem;
        LearningWay learnWay;
        int times;
        int jgHours;
        float grip;
        float lastGrip;
        float prevGrip;
        float oldSuxi;
        int errors;
        float suxi;
    };
    // Each why string reads as a sum. The gain depends on the score band (fast 1.1, normal 1,
    // slightly slow 0.9), on whether the last save was within a few days (48 or 72 hours) or older
    // (192, 240), and on the two scores before. Errors cost 0.3 after earlier reviews or halve a
    // first answer, and the result is clamped to 0–6. For example, the first row gives 2 + 0.8 +
    // 0.1 + 0.2 + 0.3 = 3.4.
    const Case cases[] = {
        {"review after 3 days, fast after fast: 2 + (0.3 + 0.5) + 0.1 + 0.2 + 0.3", LearningItem::Spelling,
         LearningWay::Spelling, 2, 72, 1.1f, 1.05f, 1.02f, 2, 0, 3.4f},
        {"fast, not recent (8 days): S + 1 + 0.1, last score normal: + 0.1 + 0.2", LearningItem::Spelling,
         LearningWay::Spelling, 2, 192, 1.1f, 1, 1, 2, 0, 3.4f},
        {"normal after 3 days: 2 + (0.21 + 0.35), last fast and both fast: + 0.2 + 0.2",
         LearningItem::Spelling, LearningWay::Spelling, 2, 72, 1, 1.2f, 1.1f, 2, 0, 2.96f},
        {"normal, not recent: 2 + 0.7, last normal: + 0.1 + 0.1", LearningItem::Spelling,
         LearningWay::Spelling, 2, 240, 1, 1, 1, 2, 0, 2.9f},
        {"slightly slow after 2 days: 2 + (0.1 + 0.25)", LearningItem::Spelling, LearningWay::Spelling, 2, 48,
         0.9f, 1, 1, 2, 0, 2.35f},
        {"slightly slow meaning not by self-assessment: no gain", LearningItem::Meaning,
         LearningWay::Spelling, 2, 48, 0.9f, 1, 1, 2, 0, 2},
        {"weak with errors, reviewed before: − 0.3", LearningItem::Spelling, LearningWay::Spelling, 2, 48,
         0.8f, 1, 1, 2, 1, 1.7f},
        {"weak with errors, first answer: halved", LearningItem::Spelling, LearningWay::Spelling, 0, 0, 0.8f,
         0, 0, 2, 1, 1},
        {"poor without errors, reviewed before: − 0.2", LearningItem::Spelling, LearningWay::Spelling, 2, 48,
         0.5f, 1, 1, 2, 0, 1.8f},
        {"poor without errors, first answer: × 0.7", LearningItem::Spelling, LearningWay::Spelling, 0, 0,
         0.5f, 0, 0, 2, 0, 1.4f},
        {"middling without errors: unchanged", LearningItem::Spelling, LearningWay::Spelling, 2, 48, 0.7f, 1,
         1, 2, 0, 2},
        {"never below 0", LearningItem::Spelling, LearningWay::Spelling, 2, 48, 0.5f, 1, 1, 0.1f, 1, 0},
        {"never above 6", LearningItem::Spelling, LearningWay::Spelling, 2, 48, 1.2f, 1.2f, 1.2f, 5.8f, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // JgHours is the time in hours since the last save, and LastSuxidu is the familiarity
        // before this answer.
        Ask ask = Finished(c.grip);
        ask.Times = c.times;
        ask.JgHours = c.jgHours;
        ask.LastGrip = c.lastGrip;
        ask.PrevGrip = c.prevGrip;
        ask.LastSuxidu = c.oldSuxi;
        ask.Errors = c.errors;
        const ResultOutcome out = DecideResult(ask, c.learnItem, c.learnWay, Figures(), kNow);
        EXPECT_NEAR(out.Suxi, c.suxi, 1e-5);
    }
}

TEST(ResultModel, ScoreIsRoundedAndASameDayRepeatCountsAsNormal) {
    struct Case {
        const char* why;
        int times;
        int jgHours;
        float grip;
        float ljf;
    };
    // Ljf is the score rounded to hundredths, with a floor of 0.01. The exception is a fast score
    // on a review whose gap rounds to 0 days, which counts as just 1. 36 hours are 1.5 days, which
    // rounds to 2, so that fast score stands. Jfs then adds Ljf to Grips 2.
    const Case cases[] = {
        {"same-day review at 1.15 counts as 1", 1, 5, 1.15f, 1},
        {"12 hours are half a day, which rounds to 0 days (ties to even)", 1, 12, 1.15f, 1},
        {"36 hours round to 2 days: the fast score stands", 1, 36, 1.15f, 1.15f},
        {"a first answer keeps its fast score the same day", 0, 0, 1.15f, 1.15f},
        {"the score is rounded to hundredths", 1, 48, 1.126f, 1.13f},
        {"at least 0.01", 1, 48, 0.004f, 0.01f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Ask ask = Finished(c.grip);
        ask.Times = c.times;
        ask.JgHours = c.jgHours;
        ask.Grips = 2;
        const ResultOutcome out =
            DecideResult(ask, LearningItem::Spelling, LearningWay::Spelling, Figures(), kNow);
        EXPECT_FLOAT_EQ(out.Ljf, c.ljf);
        EXPECT_NEAR(out.Jfs, 2 + c.ljf, 1e-5);
    }
}

TEST(ResultModel, AFamiliaritySetByHand) {
    // Set to 0 over a known item: due again at once, whatever the score.
    Ask known = Finished(0.8f);
    known.Times = 3;
    known.Grips = 3;
    known.LastGrip = 1;
    known.PrevGrip = 1;
    known.LastSuxidu = 3;
    // NewSuxidu 0 differs from LastSuxidu 3, unlike the -1 left by Finished, so this familiarity
    // counts as set by hand.
    known.NewSuxidu = 0;
    ResultOutcome out = DecideResult(known, LearningItem::Spelling, LearningWay::Spelling, Figures(), kNow);
    EXPECT_FLOAT_EQ(out.Suxi, 0);
    EXPECT_FLOAT_EQ(out.Ljf, 1) << "slips do not count once the learner set the familiarity";
    EXPECT_EQ(out.Jg, 0);
    EXPECT_GT(out.NextJg, 0) << "the interval computed is kept apart from the one written";
    EXPECT_EQ(out.Riqi2, kNow);

    // Set to 0 over an item that was 0 already: an ordinary interval.
    known.LastSuxidu = 0;
    out = DecideResult(known, LearningItem::Spelling, LearningWay::Spelling, Figures(), kNow);
    EXPECT_GT(out.Jg, 0);

    // Raised well above the old familiarity: the score sum is lifted to 0.9 per answer.
    Ask raised = Finished(0.5f);
    raised.Times = 4;
    raised.Grips = 2;
    raised.LastSuxidu = 2;
    // NewSuxidu 4 against the old 2 gives Suxi 4. Ljf counts as 1 once the familiarity is set by
    // hand, so the sum is 2 + 1 = 3. Since Cs becomes 5, that sum is raised to 0.9 × 5 = 4.5.
    raised.NewSuxidu = 4;
    out = DecideResult(raised, LearningItem::Spelling, LearningWay::Spelling, Figures(), kNow);
    EXPECT_FLOAT_EQ(out.Suxi, 4);
    EXPECT_FLOAT_EQ(out.Jfs, 4.5f) << "3 lifted to 0.9 × 5";

    // Lowered by hand: the item comes back within hours, depending on the time since the last save.
    Ask lowered = Finished(1);
    lowered.Times = 5;
    lowered.Grips = 5;
    lowered.LastGrip = 1;
    lowered.PrevGrip = 1;
    lowered.LastJg = 2000;
    lowered.LastSuxidu = 4;
    lowered.NewSuxidu = 2;
    lowered.JgHours = 3;
    EXPECT_EQ(DecideResult(lowered, LearningItem::Spelling, LearningWay::Spelling, Figures(), kNow).Jg,
              12 * 60);
    lowered.JgHours = 8;
    EXPECT_EQ(DecideResult(lowered, LearningItem::Spelling, LearningWay::Spelling, Figures(), kNow).Jg,
              24 * 60);
    lowered.JgHours = 48;
    lowered.PrevGrip = 0.8f;
    EXPECT_EQ(DecideResult(lowered, LearningItem::Spelling, LearningWay::Spelling, Figures(), kNow).Jg,
              24 * 60);
}

TEST(ResultModel, SpeedFigureIsHalvedAndAtLeastThree) {
    struct Case {
        float averSk;
        float sk;
    };
    // 9.99f / 2 is the float 4.99499988…, which rounds to 4.99 (the value itself is rounded).
    const Case cases[] = {{7.5f, 3.75f}, {4, 3}, {0, 3}, {-2, 3}, {9.99f, 4.99f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.averSk);
        Ask ask = FirstAnswer(1);
        ask.AverSk = c.averSk;
        EXPECT_FLOAT_EQ(DecideResult(ask, LearningItem::Spelling, LearningWay::Spelling, Figures(), kNow).Sk,
                        c.sk);
    }
}

TEST(hInterval, MeaningCapsAfterWeakScores) {
    struct Case {
        const char* why;
        LearningItem learnItem;
        int times;
        float grips;
        float grip;
        float lastGrip;
        float prevGrip;
        qint32 minutes;
    };
    // A meaning scored 0.9 now is capped at 12 minutes. A 0.8 as the last score caps it at 120
    // minutes, and a 0.8 before that at 1200. The same figures given as a spelling reach 106 and
    // 174 hours uncapped.
    const Case cases[] = {
        {"meaning scored 0.9 now: at most 12 minutes", LearningItem::Meaning, 3, 3, 0.9f, 1, 1, 12},
        {"meaning scored 1 after a previous 0.8: at most 120 minutes", LearningItem::Meaning, 2, 2, 1, 0.8f,
         1, 120},
        {"the same as a spelling: no cap", LearningItem::Spelling, 2, 2, 1, 0.8f, 1, 106 * 60},
        {"meaning after 1 and 0.8 before that: at most 1200 minutes", LearningItem::Meaning, 3, 3, 1, 1, 0.8f,
         1200},
        {"the same as a spelling: 174 hours", LearningItem::Spelling, 3, 3, 1, 1, 0.8f, 174 * 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // LastJg 1000 puts the growth limit (2.5 or 3 times it, read as hours) far above these
        // results. Suxidu 3 keeps the item out of the cap for unfamiliar items.
        Ask ask = Updated(c.times, c.grips, c.grip, 3);
        ask.LastGrip = c.lastGrip;
        ask.PrevGrip = c.prevGrip;
        ask.LastJg = 1000;
        EXPECT_EQ(hInterval(ask, c.learnItem, 0), c.minutes);
        // hInterval also stores its result in ask.NextJg, not only in its return value.
        EXPECT_EQ(ask.NextJg, c.minutes);
    }
}

TEST(hInterval, CeilingsLimitsAndMemoryCapacity) {
    struct Case {
        const char* why;
        int times;
        float grips;
        float grip;
        float suxidu;
        float lastGrip;
        float prevGrip;
        qint32 lastJg;
        float jiyili;
        qint32 minutes;
    };
    // The caps follow Times: 128 hours after one answer, 358 after two, 888 later. LastJg 12
    // limits growth to 2.5 × 12 = 30 hours, or 3 × 12 = 36 once Suxidu reaches 2. A low score
    // gives (score − 0.35) × 20 hours, and 0.3 gives none, which is written as 1 minute. Suxidu 0
    // caps the interval at 280 hours. Memory capacity 0.8 turns 174 hours into 174 × 0.64 =
    // 111.36, kept as 111, while 0.96 turns 500 into 600.
    const Case cases[] = {
        {"first answer: at most 128 hours", 1, 1.28f, 1.28f, 6, 0, 0, 0, 0, 128 * 60},
        {"second answer: at most 358 hours", 2, 2.56f, 1.28f, 6, 1.28f, 0, 0, 0, 358 * 60},
        {"later answers: at most 888 hours", 5, 6.4f, 1.28f, 6, 1.28f, 1.28f, 1000, 0, 888 * 60},
        {"growth limit: 2.5 × the last 12 (minutes) as hours", 3, 3.3f, 1.1f, 1.5f, 1.1f, 1.1f, 12, 0,
         30 * 60},
        {"growth limit from familiarity 2 on: 3 × the last", 3, 3.3f, 1.1f, 2.5f, 1.1f, 1.1f, 12, 0, 36 * 60},
        {"low score 0.5: (0.5 − 0.35) × 20 = 3 hours", 3, 3, 0.5f, 2, 1, 1, 1000, 0, 3 * 60},
        {"very low score: 0 hours, written as 1 minute", 3, 3, 0.3f, 2, 1, 1, 1000, 0, 1},
        {"unfamiliar: at most 280 hours", 5, 6.4f, 1.28f, 0, 1.28f, 1.28f, 1000, 0, 280 * 60},
        {"weak memory capacity 0.8 shortens: 174 × 0.64", 3, 3, 1, 3, 1, 1, 1000, 0.8f, 111 * 60},
        {"strong capacity 0.96 lengthens long intervals: 500 × 1.2", 3, 3.6f, 1.2f, 3, 1.2f, 1.2f, 1000,
         0.96f, 600 * 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Ask ask = Updated(c.times, c.grips, c.grip, c.suxidu);
        ask.LastGrip = c.lastGrip;
        ask.PrevGrip = c.prevGrip;
        ask.LastJg = c.lastJg;
        EXPECT_EQ(hInterval(ask, LearningItem::Spelling, c.jiyili), c.minutes);
    }
}

TEST(hFullPass, PassingNeedsThreeAnswersAndAGoodScoreSum) {
    struct Case {
        const char* why;
        LearningItem learnItem;
        int times;
        float grips;
        float oldSuxi;
        qint32 uses;
        bool active;
        bool passed;
    };
    // Passing needs at least three answers. A meaning needs an average of 1.25 over 3 answers,
    // while 1.15 passes only from 4 answers on. A familiar meaning (LastSuxidu above 4) passes
    // with a sum of 18, or with average 1 and sum 8. A spelling outside the active vocabulary
    // needs a sum of 2.5. WordUseCnt 366 passes at 2.5 and 667 above 1, while 6 uses pass at a sum
    // of 6. A familiar spelling (above 3) passes with a sum of 11, or average 0.9 with a sum of at
    // least 10.8.
    const Case cases[] = {
        {"two answers never pass", LearningItem::Meaning, 2, 3, 0, 10, true, false},
        {"meaning, average 1.25 over 3", LearningItem::Meaning, 3, 3.75f, 2, 10, true, true},
        {"meaning, average 1.15 over 3 is not enough", LearningItem::Meaning, 3, 3.45f, 2, 10, true, false},
        {"meaning, average 1.15 over 4", LearningItem::Meaning, 4, 4.6f, 2, 10, true, true},
        {"meaning, average 1.01 over 8", LearningItem::Meaning, 8, 8.08f, 2, 10, true, true},
        {"familiar meaning (above 4): sum 18 passes at a low average", LearningItem::Meaning, 30, 18, 4.5f,
         10, true, true},
        {"familiar meaning: sum 17.9 at a low average does not", LearningItem::Meaning, 30, 17.9f, 4.5f, 10,
         true, false},
        {"familiar meaning: average 1 and sum 8", LearningItem::Meaning, 8, 8, 4.5f, 10, true, true},
        {"spelling outside the active vocabulary: sum 2.5 after three", LearningItem::Spelling, 3, 2.5f, 0,
         10, false, true},
        {"spelling outside the active vocabulary: sum 2.49", LearningItem::Spelling, 3, 2.49f, 0, 10, false,
         false},
        {"the same in the active vocabulary", LearningItem::Spelling, 3, 2.5f, 0, 10, true, false},
        {"spelling of a word with 366 senses", LearningItem::Dictation, 3, 2.5f, 0, 366, true, true},
        {"spelling of a word with 667 senses: sum above 1", LearningItem::Spelling, 3, 1.1f, 0, 667, true,
         true},
        {"few senses (6) and sum 6", LearningItem::Spelling, 10, 6, 0, 6, true, true},
        {"spelling, average 1.06 over 5", LearningItem::Spelling, 5, 5.3f, 3, 10, true, true},
        {"familiar spelling (above 3): sum 11", LearningItem::Spelling, 20, 11, 3.5f, 10, true, true},
        {"familiar spelling: average 0.9 and sum 10.8", LearningItem::Spelling, 12, 10.8f, 3.5f, 10, true,
         true},
        {"familiar spelling: average 0.9 and sum 9", LearningItem::Spelling, 10, 9, 3.5f, 10, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Each row starts with grip 1 and Suxidu 0. hFullPass takes the familiarity from
        // LastSuxidu, which is set next.
        Ask ask = Updated(c.times, c.grips, 1, 0);
        ask.LastSuxidu = c.oldSuxi;
        ModelFigures figures;
        figures.WordUseCnt = c.uses;
        figures.ActiveWord = c.active;
        EXPECT_EQ(hFullPass(ask, c.learnItem, figures), c.passed);
    }
}

TEST(hFullPass, AnItemAnsweredWrongInTheGroupNeverPasses) {
    // Each history passes when the group went without errors; one wrong answer (a wrong choice or a
    // spelling shown by Enter: both count as errors) keeps the item in review.
    struct Case {
        const char* why;
        LearningItem learnItem;
        int times;
        float grips;
        float oldSuxi;
        qint32 uses;
        bool active;
    };
    // The rows repeat passing cases from the test above, one for each kind of pass rule.
    const Case cases[] = {
        {"meaning, average 1.25 over 3", LearningItem::Meaning, 3, 3.75f, 2, 10, true},
        {"familiar meaning: sum 18", LearningItem::Meaning, 30, 18, 4.5f, 10, true},
        {"spelling outside the active vocabulary: sum 2.5", LearningItem::Spelling, 3, 2.5f, 0, 10, false},
        {"dictation of a word with 366 senses", LearningItem::Dictation, 3, 2.5f, 0, 366, true},
        {"spelling of a word with 667 senses", LearningItem::Spelling, 3, 1.1f, 0, 667, true},
        {"few senses and sum 6", LearningItem::Spelling, 10, 6, 0, 6, true},
        {"familiar spelling: sum 11", LearningItem::Spelling, 20, 11, 3.5f, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Ask ask = Updated(c.times, c.grips, 1, 0);
        ask.LastSuxidu = c.oldSuxi;
        ModelFigures figures;
        figures.WordUseCnt = c.uses;
        figures.ActiveWord = c.active;
        EXPECT_TRUE(hFullPass(ask, c.learnItem, figures)) << "without errors";
        // The ask is built anew for each row, so the Errors value set here never carries into the
        // next case.
        for (int errors : {1, 3}) {
            ask.Errors = errors;
            EXPECT_FALSE(hFullPass(ask, c.learnItem, figures)) << errors << " errors";
        }
    }
}

TEST(ResultModel, NotKnowingAfterALongGoodRunDoesNotRetireTheItem) {
    // Seven good answers (quick, quick, normal, normal, quick, quick, quick), then 不知道 at the
    // eighth: the group ends at 0.4 and the item comes back within minutes, not never.
    Ask ask = Finished(0.4f);
    ask.Times = 7;
    ask.LastSuxidu = 6;
    ask.Grips = 7.75f;
    ask.LastGrip = 1.15f;
    ask.PrevGrip = 1.15f;
    ask.LastJg = 888 * 60;
    ask.JgHours = 888;
    ask.Errors = 1;
    // Cs becomes 7 + 1 = 8, and Jfs becomes 7.75 + 0.4 = 8.15. The error rules out the pass, and a
    // meaning score below 1 falls under the 12-minute cap.
    const ResultOutcome failed =
        DecideResult(ask, LearningItem::Meaning, LearningWay::Meaning, Figures(), kNow);
    EXPECT_EQ(failed.Cs, 8);
    EXPECT_FLOAT_EQ(failed.Jfs, 8.15f);
    EXPECT_FALSE(failed.Hg);
    EXPECT_EQ(failed.Jg, 12) << "a weak meaning answer comes back within 12 minutes";

    // The same figures from a group without errors still pass: the average 1.02 over 8 answers of
    // a familiar item with a sum of 8 or more.
    ask.Errors = 0;
    // 8.15 / 8 ≈ 1.02. With LastSuxidu 6 above 4 and a sum of at least 8, the familiar-meaning
    // rule is met.
    EXPECT_TRUE(DecideResult(ask, LearningItem::Meaning, LearningWay::Meaning, Figures(), kNow).Hg);
}
