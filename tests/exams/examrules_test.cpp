// SPDX-License-Identifier: GPL-3.0-or-later

// Paging, the countdown line, the spelling hint, the answers of the choices and the kinds' times.
#include "examkind.h"
#include "examrules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// `position` is the number of questions shown so far, up to the end of the current page. A full
// page goes back 10 (15 gives 5); a part page first drops its own questions and then one full page
// (12 minus 2 minus 5 gives 5; 49 minus 4 minus 5 gives 40).
TEST(ExamRules, PagingBackGoesToThePageBeforeTheOneShown) {
    struct Case {
        int position, start;
        const char* why;
    };
    const Case cases[] = {
        {10, 0, "a full second page: back to the first"},
        {15, 5, "a full third page: back to the second"},
        {12, 5, "a part page of two after 10: back to questions 6 to 10"},
        {49, 40, "a part page of four after 45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(PreviousPageStart(c.position), c.start);
    }
    // A position of 5 means only the first page is shown; from 6 on there is a page before it.
    EXPECT_FALSE(CanPageBack(5)) << "no page before the first";
    EXPECT_TRUE(CanPageBack(6));
    // The arguments are the position, the questions drawn and the test's question count. Paging
    // forward stops at whichever of the last two is reached first.
    EXPECT_TRUE(CanPageForward(45, 70, 50));
    EXPECT_FALSE(CanPageForward(50, 70, 50)) << "the question count is reached";
    EXPECT_FALSE(CanPageForward(52, 52, 1200)) << "no question left";
}

// 899 seconds are 14 minutes and 59 seconds; 65 seconds print as 1:5, with no zero before the
// seconds.
TEST(ExamRules, CountdownLineShowsMinutesAndUnpaddedSeconds) {
    EXPECT_EQ(CountdownLine(u"词义测验：…"_s, 899), u"词义测验：…，剩余时间 14:59"_s);
    EXPECT_EQ(CountdownLine(u"T"_s, 65), u"T，剩余时间 1:5"_s);
    EXPECT_EQ(CountdownLine(u"T"_s, 0), u"T，剩余时间 0:0"_s);
}

// The hint gives the kind, the first letter followed by a space, and the length of each word
// joined by a full-width comma: "look after" gives 4，5.
TEST(ExamRules, SpellingHintNamesKindFirstLetterAndLengths) {
    Ask word;
    word.Word = u"apple"_s;
    EXPECT_EQ(SpellingHint(word), u"类型：单词；首字母：a ；单词长度：5"_s);
    Ask phrase;
    phrase.Word = u"look after"_s;
    phrase.Kind = EntryKind::Phrase;
    EXPECT_EQ(SpellingHint(phrase), u"类型：词组；首字母：l ；单词长度：4，5"_s);
    phrase.WordClass = u"v."_s;
    phrase.CnMean = u"照顾"_s;
    EXPECT_EQ(SpellingTitle(7, phrase), u"7、v.照顾"_s);
}

// The base form is added in brackets only when it differs from the shown form.
TEST(ExamRules, WrongChoiceNamesItsBaseFormAndMeaning) {
    EXPECT_EQ(WrongChoiceKey(u"took"_s, u"take"_s, u"v.拿"_s), u"took(take): v.拿"_s);
    EXPECT_EQ(WrongChoiceKey(u"take"_s, u"take"_s, u"v.拿"_s), u"take: v.拿"_s);
}

// The stored answer is matched by the form before its brackets or colon; an empty answer or one
// whose form is not shown gives -1.
TEST(ExamRules, ChosenChoiceIsFoundFromTheStoredAnswer) {
    const QVariantList shown{u"looked"_s, u"took"_s, u"ate"_s};
    EXPECT_EQ(ChosenChoice(shown, u"took(take): v.拿"_s), 1);
    EXPECT_EQ(ChosenChoice(shown, u"looked(look): v.看"_s), 0);
    EXPECT_EQ(ChosenChoice(shown, u"ate: v.吃"_s), 2);
    EXPECT_EQ(ChosenChoice(shown, QString()), -1);
    EXPECT_EQ(ChosenChoice(shown, u"went(go): v.去"_s), -1);
}

// The Spelling time scales with the typing level: both cases here fit 2000 seconds times the level
// (0.8 gives 1600, 1.25 gives 2500). Meaning and Contest times do not depend on it.
TEST(ExamRules, KindsKnowTheirCountsAndTimes) {
    EXPECT_EQ(ExamQuestionCount(ExamKind::Contest), 1200);
    EXPECT_EQ(ExamQuestionCount(ExamKind::Level), 50);
    EXPECT_EQ(ExamSeconds(ExamKind::Meaning, 0.8f), 900);
    EXPECT_EQ(ExamSeconds(ExamKind::Contest, 0.8f), 3600);
    EXPECT_EQ(ExamSeconds(ExamKind::Spelling, 0.8f), 1600) << "a new user's typing level";
    EXPECT_EQ(ExamSeconds(ExamKind::Spelling, 1.25f), 2500);
    EXPECT_EQ(ExamCaption(ExamKind::Level), u"水平评估"_s);
    EXPECT_EQ(ExamStatusText(ExamKind::Spelling),
              u"拼写测验：抽查所学过的单词，数量：50个，时间：根据指法水平确定"_s);
}

} // namespace
