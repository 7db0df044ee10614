// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ask.h"
#include "examkind.h"

#include <QList>
#include <QString>

// The outcome of a finished test.
struct ExamOutcome {
    float score = 0;
    QString resultLine; // "词义测验：80分(良好)", stored in the test history
    QString body;       // the report under its heading
    QList<int> missed;  // indexes (into the questions) of the counted questions not answered right
};

// A question is right when it was answered and its answer is the expected one exactly.
bool ExamAnswerRight(const Ask& ask);

// Scores a test over its questions in order. Counted are the first 50 (every question in the
// contest). Tests 1 to 3: the share of right answers in percent, to a tenth; the contest: one
// point per right answer, half a point off per wrong one, never below 0. The report lists every
// counted question that was shown and not answered right (unanswered ones with an empty "误: "),
// except in the contest, whose report explains the points instead.
ExamOutcome ScoreExam(ExamKind kind, const QList<Ask>& questions);

// The whole report as the report box shows it: a line break, the heading, two line breaks, the
// body.
QString ExamReportText(const ExamOutcome& outcome);
// The characters at the start of the report set in the large size.
inline constexpr int kExamReportLargeCharacters = 35;
