// SPDX-License-Identifier: GPL-3.0-or-later

// The counting rule of the operation hints: counters that live in the user's options across runs,
// the once-per-run marks and the phrase-only and tip-dialog kinds.
#include "helptopics.h"
#include "hintrules.h"
#include "memoryoptions.h"
#include "qstringprinter.h"

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Situations are built positionally: the first flag marks a phrase question and the second is
// preview. The third is the open tip dialog, as the tip test uses it. kOnWord has all three false.
constexpr HintSituation kOnWord{};
constexpr HintSituation kOnPhrase{true, false, false};
constexpr HintSituation kInPreview{false, true, false};

// Nothing and OpenTip both count as not shown; only a shown panel counts.
bool shows(const HintVerdict& verdict) {
    return verdict.action == HintVerdict::Action::ShowPanel;
}

// One run of the program: a fresh set of per-run marks on the user's lasting options.
struct ProgramRun {
    // Each ProgramRun builds a new HintRules over the same options, so the per-run marks start
    // over while the stored counters carry on.
    explicit ProgramRun(MemoryOptions& options)
        : rules(&options) {}
    HintRules rules;
};

} // namespace

TEST(HintRules, CountedKindsShowUpToTheirLimitOncePerRunAcrossRuns) {
    struct Case {
        int kind;
        const char* option;
        int limit;
    };
    // Each once-per-run kind shows on limit + 1 runs (counter 0 .. limit), once in each.
    const Case cases[] = {
        {3, "NextWords", 3},   {4, "NextDicts", 3},    {5, "ClickNexts", 2}, {6, "ClickErrors", 2},
        {7, "JudgeMeans", 3},  {10, "SpeedInputs", 3}, {12, "MultTimes", 3}, {19, "LongThinks", 3},
        {22, "AutoModes2", 2}, {26, "YuxiDeletes", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        MemoryOptions options;
        int runsWithHint = 0;
        // Running limit + 4 times leaves at least three runs after the last one that shows. For
        // limit 2 that is 6 runs: the hint shows on runs 0, 1 and 2, and the counter ends at 3.
        for (int run = 0; run < c.limit + 4; ++run) {
            ProgramRun thisRun(options);
            int shownThisRun = 0;
            // Three calls in each run check that the per-run mark lets only the first one through.
            for (int call = 0; call < 3; ++call)
                shownThisRun += shows(thisRun.rules.consider(c.kind, kOnWord));
            EXPECT_LE(shownThisRun, 1) << "run " << run;
            runsWithHint += shownThisRun;
            EXPECT_EQ(shownThisRun, run <= c.limit ? 1 : 0) << "run " << run;
        }
        EXPECT_EQ(runsWithHint, c.limit + 1);
        EXPECT_EQ(options.values.value(QString::fromLatin1(c.option)), QString::number(c.limit + 1))
            << "the counter stops one above the limit";
    }
}

TEST(HintRules, NextWordsReachesANewUserOnHisFirstFourRunsOnly) {
    // The absent counter is read as 0. With NextWords' limit of 3, the hint shows on runs 1 to 4
    // and the counter stops at 4.
    MemoryOptions options; // a new user: no counter stored yet
    for (int run = 1; run <= 6; ++run) {
        SCOPED_TRACE(run);
        ProgramRun thisRun(options);
        const HintVerdict first = thisRun.rules.consider(HintKinds::NextWords, kOnWord);
        const HintVerdict second = thisRun.rules.consider(HintKinds::NextWords, kOnWord);
        EXPECT_EQ(shows(first), run <= 4);
        EXPECT_FALSE(shows(second)) << "once per run";
        EXPECT_TRUE(thisRun.rules.consideredThisRun(HintKinds::NextWords));
        EXPECT_EQ(options.values.value(u"NextWords"_s), QString::number(std::min(run, 4)));
    }
}

TEST(HintRules, EraseAllsCountsEveryCallFiveTimesInAllThenNever) {
    MemoryOptions options;
    {
        ProgramRun first(options);
        // EraseAlls counts every call rather than every run. It shows on calls 1 to 5 and then
        // stops, and a new run does not bring it back.
        for (int call = 1; call <= 7; ++call)
            EXPECT_EQ(shows(first.rules.consider(HintKinds::EraseAlls, kOnWord)), call <= 5) << call;
        EXPECT_FALSE(first.rules.consideredThisRun(HintKinds::EraseAlls)) << "no per-run mark";
    }
    ProgramRun second(options);
    EXPECT_FALSE(shows(second.rules.consider(HintKinds::EraseAlls, kOnWord)));
    EXPECT_EQ(options.values.value(u"EraseAlls"_s), u"5"_s);
}

TEST(HintRules, PhraseHintWaitsForThePhraseQuestionWithoutUsingUpTheRun) {
    MemoryOptions options;
    ProgramRun run(options);
    // On a word question the phrase hint gives nothing, sets no per-run mark and neither reads nor
    // writes its counter, so the run is not used up.
    EXPECT_FALSE(shows(run.rules.consider(HintKinds::InputPhrases, kOnWord)));
    EXPECT_FALSE(run.rules.consideredThisRun(HintKinds::InputPhrases));
    EXPECT_FALSE(options.values.contains(u"InputPhrases"_s)) << "a word question reads no counter";

    const HintVerdict onPhrase = run.rules.consider(HintKinds::InputPhrases, kOnPhrase);
    EXPECT_TRUE(shows(onPhrase));
    EXPECT_EQ(onPhrase.place, QPoint(21, 342));
    EXPECT_FALSE(shows(run.rules.consider(HintKinds::InputPhrases, kOnPhrase))) << "once per run";

    // A stored 4 stands for a counter past the phrase hint's limit of 3.
    options.values.insert(u"InputPhrases"_s, u"4"_s);
    ProgramRun later(options);
    EXPECT_FALSE(shows(later.rules.consider(HintKinds::InputPhrases, kOnPhrase))) << "counter above 3";
}

TEST(HintRules, EachKindGoesToItsPlaceAndNextWordsLowerInPreview) {
    struct Case {
        int kind;
        HintSituation situation;
        QPoint place;
    };
    const Case cases[] = {
        {3, kOnWord, {18, 342}},      {3, kInPreview, {18, 264}}, {4, kOnWord, {18, 342}},
        {4, kInPreview, {18, 342}},   {5, kOnWord, {93, 342}},    {6, kOnWord, {93, 342}},
        {7, kOnWord, {177, 342}},     {10, kOnWord, {18, 342}},   {11, kOnWord, {18, 342}},
        {12, kOnWord, {21, 342}},     {19, kOnWord, {88, 342}},   {22, kOnWord, {21, 342}},
        {26, kInPreview, {128, 378}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << (c.situation.preview ? " in preview" : ""));
        // Fresh options give a zero counter, so every case shows. Only NextWords moves up in
        // preview, from 342 to 264; NextDicts keeps its place.
        MemoryOptions options;
        HintRules rules(&options);
        const HintVerdict verdict = rules.consider(c.kind, c.situation);
        ASSERT_TRUE(shows(verdict));
        EXPECT_EQ(verdict.place, c.place);
    }
}

TEST(HintRules, PlainMessagesAlwaysShowWhereTheCallerPutThePanel) {
    MemoryOptions options;
    HintRules rules(&options);
    for (int call = 0; call < 3; ++call) {
        // Plain carries no place, so the panel stays where the caller put it. It shows on every
        // call, even without options, and never writes any.
        const HintVerdict verdict = rules.consider(HintKinds::Plain, kOnWord);
        EXPECT_TRUE(shows(verdict));
        EXPECT_FALSE(verdict.place.has_value());
    }
    HintRules withoutOptions;
    EXPECT_TRUE(shows(withoutOptions.consider(HintKinds::Plain, kOnWord)));
    EXPECT_TRUE(options.values.isEmpty());
}

TEST(HintRules, NumbersThatAreNoKindShowNothingAndTouchNoOption) {
    MemoryOptions options;
    HintRules rules(&options);
    // Numbers outside the table give Nothing and have no kind entry. The options are never even
    // read, which reads counts.
    for (int kind : {-1, 1, 2, 8, 13, 15, 20, 27, 100}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(rules.consider(kind, kOnPhrase).action, HintVerdict::Action::Nothing);
        EXPECT_EQ(FindHintKind(kind), nullptr);
    }
    EXPECT_EQ(options.reads, 0);
    EXPECT_TRUE(options.values.isEmpty());
}

TEST(HintRules, CountedKindsNeedTheUsersOptions) {
    // A HintRules built without options cannot count, so a counted kind gives Nothing and sets no
    // per-run mark.
    HintRules rules;
    EXPECT_EQ(rules.consider(HintKinds::NextWords, kOnWord).action, HintVerdict::Action::Nothing);
    EXPECT_FALSE(rules.consideredThisRun(HintKinds::NextWords)) << "nothing was counted";
}

TEST(HintRules, StoredCountersAreReadAsNumbers) {
    struct Case {
        QString stored;
        bool shows;
    };
    // ClickNexts shows while its counter is at most 2.
    const Case cases[] = {{u"2"_s, true}, {u"3"_s, false}, {u""_s, true}, {u"abc"_s, true}, {u"2.9"_s, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        MemoryOptions options;
        options.values.insert(u"ClickNexts"_s, c.stored);
        HintRules rules(&options);
        EXPECT_EQ(shows(rules.consider(HintKinds::ClickNexts, kOnWord)), c.shows);
    }
}

TEST(HintRules, TheTipOpensOncePerRunFourTimesInAllAndNeverWhileOpen) {
    MemoryOptions options;
    for (int run = 1; run <= 6; ++run) {
        SCOPED_TRACE(run);
        ProgramRun thisRun(options);
        // While the tip dialog is open the tip gives nothing and sets no mark. Otherwise it opens
        // once per run on runs 1 to 4, and the counter ends at 4.
        const HintSituation open{false, false, true};
        EXPECT_EQ(thisRun.rules.consider(HintKinds::SuxiduTip, open).action, HintVerdict::Action::Nothing);
        EXPECT_FALSE(thisRun.rules.consideredThisRun(HintKinds::SuxiduTip))
            << "an open dialog uses up nothing";
        const HintVerdict verdict = thisRun.rules.consider(HintKinds::SuxiduTip, kOnWord);
        EXPECT_EQ(verdict.action, run <= 4 ? HintVerdict::Action::OpenTip : HintVerdict::Action::Nothing);
        EXPECT_EQ(thisRun.rules.consider(HintKinds::SuxiduTip, kOnWord).action, HintVerdict::Action::Nothing);
    }
    EXPECT_EQ(options.values.value(u"SuxiduHints"_s), u"4"_s);
}

TEST(HintRules, SwitchingTheTipOffStopsItForGood) {
    MemoryOptions options;
    {
        ProgramRun first(options);
        EXPECT_EQ(first.rules.consider(HintKinds::SuxiduTip, kOnWord).action, HintVerdict::Action::OpenTip);
        // switchOff stores 5, one above the last value that still opens the tip. Later runs
        // therefore give nothing and leave the counter at 5.
        first.rules.switchOff(HintKinds::SuxiduTip);
    }
    EXPECT_EQ(options.values.value(u"SuxiduHints"_s), u"5"_s);
    for (int run = 0; run < 3; ++run) {
        ProgramRun later(options);
        EXPECT_EQ(later.rules.consider(HintKinds::SuxiduTip, kOnWord).action, HintVerdict::Action::Nothing);
    }
    EXPECT_EQ(options.values.value(u"SuxiduHints"_s), u"5"_s) << "the counter stays at 5";
}

// The help panel's fixed rules: the topic chosen by the screen before, the explanation's layout.
TEST(HelpTopics, TheScreenTheLearnerCameFromChoosesTheTopic) {
    struct Case {
        ScreenState prevFormState;
        int title;
        const char16_t* caption;
    };
    // Record, About, Help and Startup have no topic of their own and all fall back to title 1.
    const Case cases[] = {
        {ScreenState::Learn, 4, u"智能学习"},   {ScreenState::Exam, 5, u"测验评估"},
        {ScreenState::Dict, 7, u"英汉词典"},    {ScreenState::Record, 1, u"优势特点"},
        {ScreenState::About, 1, u"优势特点"},   {ScreenState::Help, 1, u"优势特点"},
        {ScreenState::Startup, 1, u"优势特点"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StoredNumber(c.prevFormState));
        const int title = HelpTopicForState(c.prevFormState);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(HelpTopics()[title - 1].caption.toString(), QString::fromUtf16(c.caption));
    }
}

TEST(HelpTopics, ExplanationTextPutsTheHeadingBetweenItsLineBreaks) {
    int heading = 0;
    // The text becomes a line break, the first line, a blank line, then the rest without its
    // trailing newline. heading receives the first line's length in characters: 2 for 标题, 4 for
    // the one-line text and 0 for empty text.
    EXPECT_EQ(ExplanationText(u"标题\n第一段\n第二段\n"_s, heading), u"\n标题\n\n第一段\n第二段"_s);
    EXPECT_EQ(heading, 2);
    EXPECT_EQ(ExplanationText(u"只有一行\n"_s, heading), u"\n只有一行\n\n"_s);
    EXPECT_EQ(heading, 4);
    EXPECT_EQ(ExplanationText(QString(), heading), u"\n\n\n"_s);
    EXPECT_EQ(heading, 0);
}
