// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ask.h"
#include "vocabulary.h"

#include <QDateTime>

// The familiarity and review-interval model: what a finished item's group score makes of its
// learning history (familiarity, score history, answer count, passed flag, next interval and due
// time). DecideResult computes it without touching the question; ApplyResult gives the question
// its new values; the answer save writes the outcome into the item's record.

// What the model needs besides the question.
struct ModelFigures {
    float Jiyili = 0.0f;    // the user's memory capacity; 0 leaves the intervals as they are
    qint32 WordUseCnt = 0;  // sense rows of the headword (hWordUseCnt), for spelling and dictation
    bool ActiveWord = true; // the headword is in the active vocabulary (hIsActiveWord)
};

// The new history of one finished item: the values its record receives.
struct ResultOutcome {
    int Cs = 0;        // answers saved, this one included
    float Ljf = 0;     // this answer's score
    float Jfs = 0;     // sum of all saved scores
    float Suxi = 0;    // new familiarity, 0 to 6
    bool Hg = false;   // passed: no more reviews
    qint32 Jg = 0;     // interval in minutes until the item is due; 0 = due at once
    qint32 NextJg = 0; // the interval the model computed (before the first-answer shortening)
    float Sk = 0;      // speed figure
    float Pjf = 0;     // the score of the answer before this one (the old Ljf)
    qint32 Pjg = 0;    // the interval in force before this one (the old Jg)
    QDateTime Riqi1;   // when the answer was saved
    QDateTime Riqi2;   // when the item falls due
};

// The outcome for the finished item `ask` (its values at the end of the group) of learning item
// `learnKind`, answered in learning way `learnWay`, saved at `now`.
ResultOutcome DecideResult(const Ask& ask, LearningItem learnKind, LearningWay learnWay,
                           const ModelFigures& figures, const QDateTime& now);

// The question takes its new count, score, score sum, familiarity and interval.
void ApplyResult(Ask& ask, const ResultOutcome& outcome);

// The next interval in minutes for a question that already carries its new count, score, score
// sum and familiarity; sets NextJg. 0 when the learner set the familiarity of a known item to 0 by
// hand: it is due again at once.
qint32 hInterval(Ask& ask, LearningItem learnKind, float jiyili);

// True when the item has passed (it needs no more reviews), judged on its new count and score sum;
// never when it was answered wrong in this group.
bool hFullPass(const Ask& ask, LearningItem learnKind, const ModelFigures& figures);
