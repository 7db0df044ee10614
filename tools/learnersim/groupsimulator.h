// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ask.h"
#include "scoring.h"
#include "vocabulary.h"

// One simulated group over one item: the learner's attempts are turned into key and click times
// and go through the program's own scoring and group queue, exactly as the answer screen and the
// group driver feed them, until the item's progress for the group is complete.

// How a simulated learner answers an item in one group.
enum class AnswerKind {
    Quick,  // right at once: 知道 after a glance, or the word typed briskly
    Normal, // right in normal time
    Slow,   // right but slow: a long look before 知道, or typing with pauses to think
    Vague,  // 有印象 (a typed item: a slow attempt), then right in normal time when asked again
    Fail,   // 不知道 (a typed item: the spelling revealed by Enter), then right in normal time
};

// The learner's figures as the scoring and the interval model read them.
struct SimulatedLearner {
    LearnerFigures Figures; // typing level, memory rate, meanings learned
    float Jiyili = 0.0f;    // memory capacity; 0 leaves the intervals as the model gives them
};

// What the group did with the item.
struct GroupAnswer {
    int Attempts = 0;     // showings until the progress was complete
    double Seconds = 0.0; // time from the first showing to the going-on of the last
};

// Asks `ask` (carrying the history the composition copied into it) in a group of learning item
// `learnItem`, the first showing at `startSeconds` (seconds since midnight), answering every
// attempt as `kind` says, until its summed progress reaches 1. The question leaves with the
// group's score, errors and speed figure, ready for the answer save. Throws Failure when the
// progress does not complete within a sane number of showings.
GroupAnswer AnswerInGroup(Ask& ask, LearningItem learnItem, AnswerKind kind, const SimulatedLearner& learner,
                          double startSeconds);

// The learning way of a group of learning item `learnItem`.
LearningWay LearnWayOf(LearningItem learnItem);
