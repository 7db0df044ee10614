// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ask.h"
#include "vocabulary.h"

#include <QString>

// Scoring of one attempt: how long the attempt should take, how the measured times compare with
// that, and how the comparison moves the question's group score (Grip) and progress (Jindu,
// Jindus). Every operation reads only the question and the figures passed in; the clock readings
// it compares are the ones the answer input stored in the question (StartT, StartKey, EndT).
//
// Each Decide… function computes without touching anything; the operation of the same name applies
// its result and, should the computation fail, reports it with its location code and leaves the
// question as it was.

// What the scoring needs to know about the learner (from the user profile).
struct LearnerFigures {
    float SpellLevel = 0.8f; // seconds per key
    float Jiyilu = 0.0f;     // memory rate, 0 to 1
    qint32 LearnMeanCnt = 0; // meaning items learned so far
};

// What the screen knows about the attempt.
struct AttemptContext {
    LearningItem LearnItem = LearningItem::None;
    LearningWay LearnWay = LearningWay::Meaning;
    float SentenceFigure = 0; // reading-time figure of the example sentence shown
    float ClickDistance = 0;  // pixels between the choice clicked and the previous go-on click
};

// The six times of an attempt and the item's speed figure after it.
struct KeyTimes {
    float StdTime1 = 0;
    float MinTime1 = 0;
    float StdTime2 = 0;
    float MinTime2 = 0;
    float RealTime1 = 0;
    float RealTime2 = 0;
    float AverSk = 0;
};

// Standard, minimum and measured times of the reaction (question shown to first key) and of the
// answering (first key to the end). `key` is the typed answer, `enterMean` the meaning entered with
// a dictation answer, `clickIndex` the self-assessment choice (1 知道, 2 不知道, 3 有印象; 0 none).
KeyTimes DecideKeyTimes(const Ask& ask, const QString& key, const QString& cnMean, const QString& enterMean,
                        int clickIndex, const AttemptContext& context, const LearnerFigures& learner);
void CalKeyTime(Ask& ask, const QString& key, const QString& cnMean, const QString& enterMean, int clickIndex,
                const AttemptContext& context, const LearnerFigures& learner);

// The penalty of the attempt from its six times: 0 in normal time, positive when slow or wrong,
// negative (a bonus) when fast. `pressButton` is 2 for "知道", 3 for "有印象", else 0.
float DecideInGrip(const Ask& ask, LearningItem learnItem, int pressButton);
// Stores the penalty; a dictation attempt keeps its worst measurement.
void CalInGrip(Ask& ask, const QString& key, LearningItem learnItem, int pressButton);

// The progress earned by a complete attempt; an incomplete one (GoNext false) keeps its Jindu.
float DecideJindu(const Ask& ask, LearningItem learnItem);
void CalJindu(Ask& ask, LearningItem learnItem);

// Adds the attempt's progress to the group's, at most 1.
void AdjustJindu(Ask& ask);

// The learner asked to meet the question again later in the group: it stays unfinished and the
// attempt counts as slightly weak. Applied after AdjustJindu and before AdjustGrip.
void MeetAgainLater(Ask& ask);

// The group score after the attempt's penalty.
float DecideGrip(const Ask& ask, LearningItem learnItem);
void AdjustGrip(Ask& ask, LearningItem learnItem);

// Seconds the question was on screen, from StartT to `nowSeconds` (seconds since midnight),
// between 2 and 60.
void CalAskLearnTime(Ask& ask, float nowSeconds);
