// SPDX-License-Identifier: GPL-3.0-or-later

#include "examkind.h"

#include "roundwhole.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// One row of facts for each test. A seconds value of 0 means the time follows the typing level.
struct KindFacts {
    QStringView caption;
    QStringView status;
    int questions;
    int seconds; // 0: from the typing level
};

constexpr int kContestQuestions = 1200;
constexpr int kQuarterHour = 900;
constexpr int kHour = 3600;
// Seconds of the spelling test per second of typing level.
constexpr float kSpellingSecondsPerLevel = 2000;

// The rows are in the order of ExamKind, from Meaning to Contest, because facts() reads the row at
// the kind's value minus one.
constexpr std::array<KindFacts, 4> kKinds{{
    {u"词义测验", u"词义测验：抽查所学过的单词，数量：50个，时间：15分钟", kExamMinQuestions, kQuarterHour},
    {u"拼写测验", u"拼写测验：抽查所学过的单词，数量：50个，时间：根据指法水平确定", kExamMinQuestions, 0},
    {u"水平评估", u"水平评估：抽查所有的大纲单词及常用词组，数量：50个，时间：15分钟", kExamMinQuestions,
     kQuarterHour},
    {u"单词竞赛", u"单词竞赛：抽查所有的大纲单词及常用词组，数量：1200个，时间：60分钟", kContestQuestions,
     kHour},
}};

const KindFacts& facts(ExamKind kind) {
    // The enum values start at 1, so Meaning (1) reads row 0 and Contest (4) reads row 3.
    return kKinds[static_cast<std::size_t>(static_cast<int>(kind) - 1)];
}

} // namespace

QString ExamCaption(ExamKind kind) {
    return facts(kind).caption.toString();
}

QString ExamStatusText(ExamKind kind) {
    return facts(kind).status.toString();
}

int ExamQuestionCount(ExamKind kind) {
    return facts(kind).questions;
}

int ExamSeconds(ExamKind kind, float typingLevel) {
    const int seconds = facts(kind).seconds;
    // Example: a typing level of 0.9 gives 2000 × 0.9 = 1800 seconds, which is 30 minutes.
    return seconds > 0 ? seconds : static_cast<int>(RoundWhole(kSpellingSecondsPerLevel * typingLevel));
}

bool ExamSamplesLearned(ExamKind kind) {
    return kind == ExamKind::Meaning || kind == ExamKind::Spelling;
}

bool ExamHasChoices(ExamKind kind) {
    return kind != ExamKind::Spelling;
}
