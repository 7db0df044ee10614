// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the start page without widgets: learning ways, ranges, the start-page message and
// its layout, the status line at rest.
#include "qstringprinter.h"
#include "startchoices.h"
#include "startmessage.h"
#include "statusline.h"

#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

// Button 0 (全面记忆) alone reads the LearnWays option and turns auto-learn on. In these cases each
// digit d from 2 to 4 becomes pass d−1, so "24" gives "13", and an option with none of them gives
// "1" alone. Buttons 1 to 4 ignore the option, and button 5 chooses nothing.
TEST(LearnWays, EachButtonSetsWayItemSequenceAndAutoLearn) {
    struct Case {
        int button;
        QString learnWays;
        std::optional<LearnWayChoice> expected;
    };
    using enum LearningWay;
    constexpr LearningItem kNone = LearningItem::None;
    constexpr LearningItem kMeaning = LearningItem::Meaning;
    constexpr LearningItem kSpelling = LearningItem::Spelling;
    constexpr LearningItem kDictation = LearningItem::Dictation;
    const Case cases[] = {
        {0, u"23"_s,
         LearnWayChoice{Meaning, kMeaning, u"12"_s, true}}, // the default option: meaning, then spelling
        {0, u"234"_s, LearnWayChoice{Meaning, kMeaning, u"123"_s, true}}, // dictation added
        {0, u"24"_s, LearnWayChoice{Meaning, kMeaning, u"13"_s, true}},
        {0, u"0"_s,
         LearnWayChoice{Meaning, kMeaning, u"1"_s, true}}, // an option without passes: the meaning pass alone
        {1, u"23"_s, LearnWayChoice{Preview, kNone, QString(), false}},
        {2, u"234"_s, LearnWayChoice{Meaning, kMeaning, u"1"_s, false}}, // only 全面记忆 reads the option
        {3, u"23"_s, LearnWayChoice{Spelling, kSpelling, u"2"_s, false}},
        {4, u"23"_s, LearnWayChoice{Dictation, kDictation, u"3"_s, false}},
        {5, u"23"_s, std::nullopt}, // no such button: nothing chosen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        SCOPED_TRACE(c.learnWays.toStdString());
        EXPECT_EQ(LearnWayOfButton(c.button, c.learnWays), c.expected);
    }
}

// There are seven ranges in display order. In these cases a range is refused when the count is
// below 100 (99 refused, 100 allowed), and 学新单词 is refused at 0; 智能安排 never is.
TEST(LearnRanges, SevenCaptionsAndTheHundredMeaningsRule) {
    EXPECT_EQ(LearnRanges(), (QStringList{u"智能安排"_s, u"熟悉度<1"_s, u"熟悉度<2"_s, u"熟悉度<3"_s,
                                          u"熟悉度<4"_s, u"熟悉度<5"_s, u"学新单词"_s}));
    EXPECT_EQ(DefaultLearnRange(), u"智能安排"_s);
    EXPECT_TRUE(RangeRefused(u"熟悉度<3"_s, 99));
    EXPECT_FALSE(RangeRefused(u"熟悉度<3"_s, 100));
    EXPECT_TRUE(RangeRefused(u"学新单词"_s, 0));
    EXPECT_FALSE(RangeRefused(u"智能安排"_s, 0)) << "the default range is always open";
}

// The award names only the largest unit reached and how many of it. 437 points make 1 sun, giving
// "1Sun", 250 make 4 moons (250/60) and 40 make 3 stars (40/12).
TEST(StartMessageAward, LargestUnitReachedAnnouncedByItsOption) {
    // A book of 1800 items: sun 300, moon 60, star 12.
    const MedalUnits units = MedalUnitsForItems(1800);
    struct Case {
        int points;
        QString option;
        QString text;
    };
    const Case cases[] = {
        {437, u"1Sun"_s, u"  恭祝你的词汇积分星级获得1个太阳！"_s},
        {250, u"4Moon"_s, u"  恭祝你的词汇积分星级获得4个月亮！"_s},
        {40, u"3Star"_s, u"  恭祝你的词汇积分星级获得3颗星！"_s},
        {12, u"1Star"_s, u"  恭祝你的词汇积分星级获得1颗星！"_s},
        {60, u"1Moon"_s, u"  恭祝你的词汇积分星级获得1个月亮！"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        const MedalAward award = ReachedAward(c.points, units);
        ASSERT_TRUE(award.reached());
        EXPECT_EQ(award.optionName(), c.option);
        EXPECT_EQ(award.message(), (StartMessage{c.text, u"Flower.jpg"_s}));
    }
    EXPECT_FALSE(ReachedAward(11, units).reached()) << "below one star";
    EXPECT_FALSE(ReachedAward(0, units).reached());
    // With 149 items the star unit is 0, so no number of points reaches an award.
    EXPECT_FALSE(ReachedAward(500, MedalUnitsForItems(149)).reached()) << "a book without stars";
}

// With a target of 40, praise goes by either day's count: 36 (90 %) or more is great and 32 (80 %)
// or more is good. Below that only the day before is judged: 24 gives advice, 20 criticism naming
// the 20 points, 12 criticism without points, and 0 no message.
TEST(StartMessageDaily, PraiseAdviceOrCriticismByTheTarget) {
    struct Case {
        int today;
        int lastDay;
        StartMessage expected;
    };
    const StartMessage great{u"      非常棒，如果以这样的进度进行学习，很快就会突破单词关！"_s,
                             u"Praise.jpg"_s};
    const StartMessage good{u"      不错，如果以这样的进度进行学习，不久就会突破单词关！"_s, u"Praise.jpg"_s};
    const StartMessage fair{u"  不错，要是每天再多学一点就好了！"_s, u"Advice.jpg"_s};
    const StartMessage poor{u"  有人不高兴了吧，因为你昨天仅仅获得积分20，如果再多学一会，你就会得到笑脸！"_s,
                            u"Criticize.jpg"_s};
    const StartMessage bad{u"  有人有意见了吧，你昨天学习的数量确实太少了，像这样的进度很难突破单词关！"_s,
                           u"Criticize.jpg"_s};
    // Target 40.
    const Case cases[] = {
        {36, 0, great}, {0, 36, great}, {35, 0, good},
        {0, 32, good},  {31, 24, fair}, {0, 20, poor}, // half the target the day before names its points
        {0, 12, bad},                                  // 30 % names none
        {10, 0, {}},                                   // nothing the day before: no message
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        SCOPED_TRACE(c.lastDay);
        EXPECT_EQ(DailyMessage(c.today, c.lastDay, 40), c.expected);
    }
}

// Lines hold 44 characters. A mark right after a full line joins that line instead of starting the
// next one, and at most three lines are returned.
TEST(StartMessageLayout, ThreeLinesOfFortyFourWithPunctuationMovedUp) {
    const QString a44(44, u'甲');
    const QString b44(44, u'乙');
    EXPECT_EQ(StartMessageLines(QString()), QStringList());
    EXPECT_EQ(StartMessageLines(u"短"_s), QStringList{u"短"_s});
    EXPECT_EQ(StartMessageLines(a44), QStringList{a44});
    EXPECT_EQ(StartMessageLines(a44 + u"，乙乙"_s), (QStringList{a44 + u"，"_s, u"乙乙"_s}));
    EXPECT_EQ(StartMessageLines(a44 + u"。"_s), QStringList{a44 + u"。"_s}) << "no empty line is left";
    EXPECT_EQ(StartMessageLines(a44 + b44 + u"”丙"_s), (QStringList{a44, b44 + u"”"_s, u"丙"_s}));
    EXPECT_EQ(StartMessageLines(a44 + u"乙"_s), (QStringList{a44, u"乙"_s}));
    // Text beyond three lines is not shown.
    EXPECT_EQ(StartMessageLines(a44 + b44 + a44 + b44).size(), 3);

    // The preview advice must break at its comma into exactly two lines that join back to the
    // whole text.
    const QStringList advice = StartMessageLines(PreviewAdvice().text);
    ASSERT_EQ(advice.size(), 2);
    EXPECT_EQ(advice.join(QString()), PreviewAdvice().text);
    EXPECT_TRUE(advice.first().endsWith(u'，')) << "the line ends at a mark, never inside 删除";

    // A mark in the second half of a line ends it there; text that would need a fourth line that
    // way keeps the plain cut.
    const QString a30(30, u'甲');
    const QString b20(20, u'乙');
    // 30 characters plus the comma make 31, past half of 44, so the first line ends after the
    // comma.
    EXPECT_EQ(StartMessageLines(a30 + u"，"_s + b20 + u"。"_s), (QStringList{a30 + u"，"_s, b20 + u"。"_s}));
    // Here the comma is the second character, too early to end the line, so the plain cut at 44
    // applies: 甲， plus 42 characters, then the last 2.
    EXPECT_EQ(StartMessageLines(u"甲，"_s + a44), (QStringList{u"甲，"_s + a44.left(42), a44.right(2)}))
        << "a mark early in the line does not end it";
    EXPECT_EQ(PreviewAdvice().picture, u"Advice.jpg"_s);

    // The top moves up as lines are added: 361 for one line, 345 for two and 330 for three.
    EXPECT_EQ(StartMessageTop(1), 361);
    EXPECT_EQ(StartMessageTop(2), 345);
    EXPECT_EQ(StartMessageTop(3), 330);
}

// The text always gives the word and phrase counts. A due meaning count adds the sum of both due
// counts as 复习词义, while a due notebook count alone is named as notebook meanings. The progress
// part is absent only in that notebook-only case.
TEST(StatusLine, RestTextNamesWhatIsDueNow) {
    struct Case {
        ReviewCounts counts;
        QString text;
    };
    const Case cases[] = {
        {{0, 0, 12, 3}, u"单词数量:12；词组数量:3；今日任务完成进度: "_s},
        {{0, 4, 12, 3}, u"单词数量:12；词组数量:3；此刻任务:复习笔记本词义4个"_s},
        {{5, 4, 12, 3}, u"单词数量:12；词组数量:3；此刻任务:复习词义9个；今日任务完成进度: "_s},
        {{5, 0, 0, 0}, u"单词数量:0；词组数量:0；此刻任务:复习词义5个；今日任务完成进度: "_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(RestStatusText(c.counts), c.text);
    }
    EXPECT_EQ(NoBookStatusText(), u"尚未选择书本"_s);
}

// The percentage is done/target × 100, rounded half to even and capped at 100, so 1/8 = 12.5 gives
// 12 and 3/8 = 37.5 gives 38. A zero or negative target gives 0.
TEST(StatusLine, DayProgressInWholePercentAtMostAHundred) {
    EXPECT_EQ(TargetPercent(6, 12), 50);
    EXPECT_EQ(TargetPercent(1, 8), 12) << "12.5 goes to the even neighbour";
    EXPECT_EQ(TargetPercent(3, 8), 38) << "37.5 goes to the even neighbour";
    EXPECT_EQ(TargetPercent(30, 12), 100);
    EXPECT_EQ(TargetPercent(5, 0), 0) << "no target shows nothing";
    EXPECT_EQ(TargetPercent(5, -3), 0);
    EXPECT_EQ(TargetPercent(0, 40), 0);
}
