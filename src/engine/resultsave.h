// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ask.h"
#include "intervalmodel.h"
#include "vocabulary.h"

#include <QString>

class ResultStore;
class WordDb;

// What the model needs to know for the finished question `ask` of learning item `learnKind`: the
// user's memory capacity and, for spelling and dictation, the headword's number of senses and
// whether it belongs to the active vocabulary (looked up in the word database).
ModelFigures ModelFiguresFor(const WordDb& words, float jiyili, LearningItem learnKind, const Ask& ask);

// The answer save of a finished question: runs the interval model on it, gives the question its
// new count, score, score sum, familiarity and interval, and writes the result (record, book
// familiarity, day and user counters) in one transaction at the time of the program's clock.
// A failure is reported (a full disk in plain words, else 6150); the database then keeps its old
// state, and the question keeps the values it had. True when the result is stored.
bool SaveResult(ResultStore& store, const QString& userName, LearningItem learnKind, LearningWay learnWay,
                Ask& theAsk, const ModelFigures& figures);
