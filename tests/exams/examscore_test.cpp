// SPDX-License-Identifier: GPL-3.0-or-later

// Scoring of a finished test: the share of right answers (tests 1 to 3) or the contest's points,
// the grade, and the report's list of wrong and unanswered questions.
#include "examscore.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// `right` questions answered right, then `wrong` answered wrongly, then `unanswered` shown and not
// answered, then `unshown` never shown; each with its own title and answer.
QList<Ask> questions(int right, int wrong, int unanswered, int unshown = 0) {
    // Question numbers run through the whole list, so with 2 right and 1 wrong the wrong one is
    // number 3.
    QList<Ask> list;
    const auto add = [&](const QString& key, bool shown) {
        Ask ask;
        const QString n = QString::number(list.size() + 1);
        ask.WordClass = u"n."_s;
        ask.CnMean = u"词"_s + n;
        ask.TestTitle = u"Sentence __ "_s + n;
        ask.CnSent = u"句子"_s + n;
        // A question that was never shown has no answer text, which is what sets it apart from one
        // that was shown and left unanswered.
        ask.TestAnswer = shown ? u"word"_s + n + u": n.词"_s + n : QString();
        // A right question's key equals its answer; any other question keeps the key given, either
        // the wrong choice or empty.
        ask.TestKey = key == u"right"_s ? ask.TestAnswer : key;
        list.append(ask);
    };
    for (int i = 0; i < right; ++i)
        add(u"right"_s, true);
    for (int i = 0; i < wrong; ++i)
        add(u"other: n.别的"_s, true);
    for (int i = 0; i < unanswered; ++i)
        add(QString(), true);
    for (int i = 0; i < unshown; ++i)
        add(QString(), false);
    return list;
}

struct ScoreCase {
    const char* why;
    ExamKind kind;
    int right, wrong, unanswered, unshown;
    float score;
    const char16_t* resultLine;
};

// Grade lines for 50 counted questions: 90 gives 优秀, 80 良好, 70 一般, 60 及格 and 58 不及格. Never-shown
// questions do not lower the share (40 of 50 with 20 unshown still gives 80). Contest points are
// right answers minus half the wrong ones: 300 minus 25 gives 275, and 10 minus 50 is held at 0. A
// failing contest line ends with a space.
TEST(ExamScore, ScoresAndGradesEveryKind) {
    const ScoreCase cases[] = {
        {"40 of 50 right", ExamKind::Meaning, 40, 10, 0, 20, 80, u"词义测验：80分(良好)"},
        {"45 of 50: the top grade", ExamKind::Spelling, 45, 5, 0, 0, 90, u"拼写测验：90分(优秀)"},
        {"35 of 50 sits on the 70 line", ExamKind::Level, 35, 0, 15, 0, 70, u"水平评估：70分(一般)"},
        {"30 of 50 just passes", ExamKind::Meaning, 30, 20, 0, 0, 60, u"词义测验：60分(及格)"},
        {"29 of 50 fails", ExamKind::Level, 29, 21, 0, 0, 58, u"水平评估：58分(不及格)"},
        {"only the first 50 count: the spares answered right do not", ExamKind::Meaning, 0, 50, 0, 0, 0,
         u"词义测验：0分(不及格)"},
        {"contest: 300 right, 50 wrong, the rest unanswered", ExamKind::Contest, 300, 50, 850, 20, 275,
         u"单词竞赛：275分(一般)"},
        {"contest: never below 0", ExamKind::Contest, 10, 100, 0, 0, 0, u"单词竞赛：0分(不及格) "},
        {"contest: 360 is the top grade", ExamKind::Contest, 360, 0, 0, 0, 360, u"单词竞赛：360分(优秀)"},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.why);
        QList<Ask> list = questions(c.right, c.wrong, c.unanswered, c.unshown);
        // Adds 20 right answers after the 50 wrong ones, to show that questions past the first 50
        // do not raise the score.
        if (std::string_view(c.why).starts_with("only the first 50"))
            list += questions(20, 0, 0);
        const ExamOutcome outcome = ScoreExam(c.kind, list);
        EXPECT_FLOAT_EQ(outcome.score, c.score);
        EXPECT_EQ(outcome.resultLine, QString::fromUtf16(c.resultLine));
    }
}

TEST(ExamScore, ShareIsRoundedToATenth) {
    // 50 counted questions give whole percents; a list of only 3 gives 66.7.
    const ExamOutcome outcome = ScoreExam(ExamKind::Meaning, questions(2, 1, 0));
    // 2 right of 3 is 66.67 percent, which rounds to 66.7.
    EXPECT_FLOAT_EQ(outcome.score, 66.7f);
    EXPECT_EQ(outcome.resultLine, u"词义测验：66.7分(及格)"_s);
}

TEST(ExamScore, ReportListsWrongAndUnansweredWithTheRightAnswer) {
    // Question 1 right, 2 answered wrongly, 3 shown and left unanswered, 4 never shown.
    const ExamOutcome outcome = ScoreExam(ExamKind::Meaning, questions(1, 1, 1, 1));
    EXPECT_EQ(outcome.body, u"词义测验：25分(不及格)。下面是答错或没有答题的词义：\n\n"
                            "1) Sentence __ 2 句子2\n正: word2: n.词2\n误: other: n.别的\n\n"
                            "2) Sentence __ 3 句子3\n正: word3: n.词3\n误: \n\n"_s);
    // `missed` holds the indexes of every question not answered right, the never-shown one (index
    // 3) included, while the body lists only the two that were shown.
    EXPECT_EQ(outcome.missed, (QList<int>{1, 2, 3}));
    // The report text puts a centred heading and a blank line before the body.
    EXPECT_EQ(ExamReportText(outcome), u"\n                          评 测 结 果\n\n"_s + outcome.body);
}

TEST(ExamScore, SpellingReportNamesTheMeaningAndTheTypedWord) {
    QList<Ask> list = questions(1, 0, 1);
    list[0].TestAnswer = list[0].TestKey = u"apple"_s;
    list[1].TestAnswer = u"banana"_s;
    list[1].TestKey = u"banan"_s;
    // 1 right of 2 gives 50 points; the missed item shows the meaning, the right spelling and,
    // after "误:", what was typed.
    const ExamOutcome outcome = ScoreExam(ExamKind::Spelling, list);
    EXPECT_EQ(
        outcome.body,
        u"拼写测验：50分(不及格)。下面是拼写错误或没有拼写的单词：\n\n1、n.词2: banana  误: banan\n\n"_s);
}

// With nothing missed, the body is the result line alone, without the list heading.
TEST(ExamScore, AllRightGivesTheResultLineAlone) {
    EXPECT_EQ(ScoreExam(ExamKind::Level, questions(50, 0, 0)).body, u"水平评估：100分(优秀)"_s);
}

// 200 right with nothing wrong passes, and the body is the indented points line and the scoring
// note only. 179 right and 2 wrong give 178, a fail, whose body adds the further advice at its
// end.
TEST(ExamScore, ContestExplainsThePointsAndAdvisesBelowAPass) {
    const ExamOutcome good = ScoreExam(ExamKind::Contest, questions(200, 0, 0));
    EXPECT_EQ(
        good.body,
        u"    单词竞赛：200分(及格)\n\n    评分说明：答题正确得1分，答题错误扣0.5分，未答题得0分，总得分最低0分。"_s);
    const ExamOutcome poor = ScoreExam(ExamKind::Contest, questions(179, 2, 0));
    EXPECT_TRUE(poor.body.startsWith(u"    单词竞赛：178分(不及格) \n\n    评分说明："_s));
    EXPECT_TRUE(poor.body.contains(u"\n\n    其它说明：竞赛试题全部选择本软件的词义练习题。"_s));
    EXPECT_TRUE(poor.body.endsWith(u"而且还能大大提高考试成绩。"_s));
}

} // namespace
