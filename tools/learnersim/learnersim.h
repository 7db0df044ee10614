// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "groupsimulator.h"
#include "itemrecord.h"

#include <array>
#include <functional>
#include <QDateTime>
#include <QList>
#include <QString>

// Scripted learners over weeks: every answer is given when the item falls due, scored by the
// program's scoring and turned into the next interval by its result model.

// A scripted learner: how the n-th answer (counted from 1) of an item is given.
struct LearnerProfile {
    QString Id;    // short name for the command line and the JSON output
    QString Title; // what the learner does
    std::function<AnswerKind(int answer)> KindOf;
};

// The profiles of the report: quick 知道, normal, slow 知道, 有印象 then 知道, one failure at
// review `failingReview` (answer `failingReview` + 1), a hard word that fails every other time,
// and a failure after a long run of good answers (quick, quick, normal, normal, quick, quick,
// quick, then 不知道 at the eighth answer; quick afterwards).
QList<LearnerProfile> StandardProfiles(int failingReview);

struct SimulationSettings {
    SimulatedLearner Learner;
    QDateTime Start;          // the first answer of every item
    int MostAnswers = 30;     // a profile run stops after this many answers
    double HorizonDays = 400; // or when the next answer would come later than this
};

// The learner, the start and the limits the report uses: 0.4 s per key, memory rate 0.85, 500
// meanings learned, memory capacity 0 (intervals as the model gives them).
SimulationSettings DefaultSettings();

// One saved answer of a profile run.
struct SimulatedAnswer {
    int Number = 0;   // 1 for the first answer
    double Day = 0.0; // days since the first answer
    AnswerKind Kind = AnswerKind::Normal;
    int Attempts = 0;  // showings in the group
    int Errors = 0;    // wrong attempts in the group
    float Grip = 0.0f; // the score saved (Ljf)
    float Suxi = 0.0f; // the new familiarity
    qint32 IntervalMinutes = 0;
    bool Passed = false; // Hg
};

struct ProfileRun {
    QString ProfileId;
    QString Title;
    LearningItem LearnItem = LearningItem::Meaning;
    QList<SimulatedAnswer> Answers;
    bool Passed = false;
    // The intervals in days the answers were given before the next one (the last answer's is left
    // out: no answer followed it).
    QList<double> IntervalDays() const;
    // Days from the first answer to the passing one; negative when the item did not pass.
    double PassDay() const;
};

// The item used for all three learning items: the word "harvest" (收获；收割), a word of ten senses
// in the active vocabulary, starting at familiarity 0.
Ask SimulatedEntry();

// Runs `profile` on a new item of learning item `learnItem`.
ProfileRun RunProfile(const LearnerProfile& profile, LearningItem learnItem,
                      const SimulationSettings& settings);

// The load run: `NewPerDay` items are taken into learning on each of `Days` days and every item
// follows one profile of a fixed mix. The learner has one session a day at the start's time of day
// and answers in it every item due by then, once.
struct LoadSettings {
    int NewPerDay = 20;
    int Days = 60;
    int FailingReview = 3;
};

struct LoadDay {
    int Day = 0;                  // 0 for the first
    std::array<int, 3> New{};     // meaning, spelling, dictation
    std::array<int, 3> Reviews{}; // answers to items learned before
    std::array<int, 3> Passed{};  // items that passed in the session
};

QList<LoadDay> RunLoad(const LoadSettings& load, const SimulationSettings& settings);

// The profile mix of the load run: profile ids, one per slot, items cycling through the slots.
QStringList LoadMix();

// Every sequence of `length` answers of four kinds (quick, normal, 有印象 or a hesitant typed
// attempt, 不知道 or a revealed spelling), each answer when due. Counts the answer histories that pass
// on an answer with an error in its group, and how many of the full sequences begin with them.
struct ErrorPassCount {
    int Histories = 0;
    int Sequences = 0;
};
ErrorPassCount CountPassesOnErrors(LearningItem learnItem, int length, const SimulationSettings& settings);

// Short names of the answer kinds and learning items, for the report.
QString KindName(AnswerKind kind, LearningItem learnItem);
QString ItemName(LearningItem learnItem);
