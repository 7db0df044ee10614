// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The four tests. The numbers are the ones the tests are known by (1 to 4).
enum class ExamKind : int {
    Meaning = 1,  // 词义测验: learned meanings, a sentence with a gap and three choices
    Spelling = 2, // 拼写测验: learned meanings, the word typed from its meaning
    Level = 3,    // 水平评估: the whole book, choices
    Contest = 4,  // 单词竞赛: the whole book, choices, 1200 questions
};

// Every test needs at least this many questions to start.
inline constexpr int kExamMinQuestions = 50;
// Questions drawn beyond the count, to replace those that cannot be shown.
inline constexpr int kExamSpareQuestions = 20;
// Questions on one page.
inline constexpr int kExamPageSize = 5;

// The caption of the test's option button ("词义测验").
QString ExamCaption(ExamKind kind);
// The status-line text that describes the test.
QString ExamStatusText(ExamKind kind);
// The questions a test asks: 1200 for the contest, else 50.
int ExamQuestionCount(ExamKind kind);
// The time of the test in whole seconds; the spelling test's follows the typing level
// (seconds per key): 2000 × level.
int ExamSeconds(ExamKind kind, float typingLevel);
// True for the tests that sample the learned meanings (and so need no book).
bool ExamSamplesLearned(ExamKind kind);
// True for the tests answered by choosing one of three words.
bool ExamHasChoices(ExamKind kind);
