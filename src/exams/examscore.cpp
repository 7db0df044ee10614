// SPDX-License-Identifier: GPL-3.0-or-later

#include "examscore.h"

#include "rounding.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr float kPercent = 100;
constexpr float kContestPenalty = 0.5f;

struct GradeStep {
    float atLeast;
    QStringView grade;
};

constexpr std::array<GradeStep, 4> kPercentGrades{{
    {90, u"(优秀)"},
    {80, u"(良好)"},
    {70, u"(一般)"},
    {60, u"(及格)"},
}};
constexpr QStringView kPercentFail = u"(不及格)";
// The contest is graded on points, not a percentage.
constexpr std::array<GradeStep, 4> kContestGrades{{
    {360, u"(优秀)"},
    {300, u"(良好)"},
    {240, u"(一般)"},
    {180, u"(及格)"},
}};
constexpr QStringView kContestFail = u"(不及格) ";

constexpr QStringView kBreak = u"\n";
constexpr QStringView kTwoBreaks = u"\n\n";
constexpr QStringView kHeading = u"                          评 测 结 果";
constexpr QStringView kChoiceListIntro = u"。下面是答错或没有答题的词义：";
constexpr QStringView kSpellingListIntro = u"。下面是拼写错误或没有拼写的单词：";
constexpr QStringView kContestIndent = u"    ";
constexpr QStringView kContestRules =
    u"    评分说明：答题正确得1分，答题错误扣0.5分，未答题得0分，总得分最低0分。";
constexpr QStringView kContestAdvice =
    u"    其它说明：竞赛试题全部选择本软件的词义练习题。目前您的竞赛成绩不太理想，很难获得好名次。"
    u"建议：点击“学习”标签卡进行词义学习（最好采取智能安排方式），"
    u"不仅能够获得更为理想的竞赛成绩，而且还能大大提高考试成绩。";

// The steps are in descending order, so the first threshold reached decides the grade. For
// example, 85 gives (良好).
QString grade(ExamKind kind, float score) {
    const bool contest = kind == ExamKind::Contest;
    for (const GradeStep& step : contest ? kContestGrades : kPercentGrades)
        if (score >= step.atLeast)
            return step.grade.toString();
    return (contest ? kContestFail : kPercentFail).toString();
}

// A spelling line puts the meaning, the expected word and the typed answer on one line. A choice
// line gives the sentence with its gap, the Chinese sentence, then the right and wrong answers on
// their own lines.
QString wrongLine(ExamKind kind, int w, const Ask& ask) {
    if (kind == ExamKind::Spelling)
        return QString::number(w) + u"、"_s + ask.WordClass + ask.CnMean + u": "_s + ask.TestAnswer +
               u"  误: "_s + ask.TestKey + kTwoBreaks;
    return QString::number(w) + u") "_s + ask.TestTitle + u" "_s + ask.CnSent + kBreak + u"正: "_s +
           ask.TestAnswer + kBreak + u"误: "_s + ask.TestKey + kTwoBreaks;
}

} // namespace

bool ExamAnswerRight(const Ask& ask) {
    // An empty expected answer never counts as right, even when the answer is also empty.
    return !ask.TestKey.isEmpty() && ask.TestKey == ask.TestAnswer;
}

ExamOutcome ScoreExam(ExamKind kind, const QList<Ask>& questions) {
    ExamOutcome outcome;
    const bool contest = kind == ExamKind::Contest;
    // For the other tests, questions past the count are spares drawn for replacement, and they are
    // not scored.
    const qsizetype counted =
        contest ? questions.size() : std::min<qsizetype>(questions.size(), ExamQuestionCount(kind));
    int right = 0;
    int wrongNumber = 0;
    int answeredWrong = 0;
    QString wrongList;
    for (qsizetype i = 0; i < counted; ++i) {
        const Ask& ask = questions[i];
        if (ExamAnswerRight(ask)) {
            ++right;
            continue;
        }
        // The number goes up before the check for an empty expected answer. So a question that was
        // never shown still uses a number, and the listed numbers can skip.
        ++wrongNumber;
        outcome.missed.append(int(i));
        if (ask.TestAnswer.isEmpty())
            continue;
        wrongList += wrongLine(kind, wrongNumber, ask);
        // Only questions that were actually answered lose points in the contest. An unanswered one
        // is listed but costs nothing.
        if (!ask.TestKey.isEmpty())
            ++answeredWrong;
    }
    if (contest)
        outcome.score = std::max(0.0f, float(right) - kContestPenalty * float(answeredWrong));
    else
        outcome.score = counted > 0 ? RoundTenth(float(right) / float(counted) * kPercent) : 0;
    outcome.resultLine =
        ExamCaption(kind) + u"："_s + QString::number(outcome.score) + u"分"_s + grade(kind, outcome.score);

    if (contest) {
        outcome.body = kContestIndent + outcome.resultLine + kTwoBreaks + kContestRules;
        // The advice is added only below the pass mark of 180 points.
        if (outcome.score < kContestGrades.back().atLeast)
            outcome.body += kTwoBreaks + kContestAdvice;
    } else if (wrongList.isEmpty()) {
        outcome.body = outcome.resultLine;
    } else {
        outcome.body = outcome.resultLine +
                       (kind == ExamKind::Spelling ? kSpellingListIntro : kChoiceListIntro) + kTwoBreaks +
                       wrongList;
    }
    return outcome;
}

QString ExamReportText(const ExamOutcome& outcome) {
    // The heading's leading blanks are part of the large-size characters counted by
    // kExamReportLargeCharacters.
    return kBreak + kHeading + kTwoBreaks + outcome.body;
}
