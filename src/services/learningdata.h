// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "answercheck.h"
#include "job.h"
#include "statistics.h"
#include "vocabulary.h"

#include <QString>

class User;

// What the learning screens need of the word database and the user's records for their questions:
// composing groups, filling questions, saving results and item changes, and the lexicon's notes.
// The user's profile, options and figures are the session's (Session). Each operation reports its own
// failures as the layer below does; the lexicon notes throw theirs to the caller.
class LearningData {
public:
    virtual ~LearningData() = default;

    // The group of learning item `learnItem` in `selectRange` of book `bookId` (`bookName`).
    virtual void ChooseOld(Job& job, const QString& selectRange, const QString& bookName, int bookId,
                           LearningItem learnItem, LearningWay learnWay) = 0;
    // The follow-up group of `learnItem` over the questions `asks1` of the pass just finished.
    virtual void ChooseOld2(Job& job, const KeyedList<Job::AskPtr>& asks1, const QString& bookName,
                            int bookId, LearningItem learnItem) = 0;
    // Headword, meaning, example and notes of a question shown for the first time.
    virtual void SetAskMeanSent(Ask& ask, LearningWay learnWay, LearningItem learnItem) = 0;

    // The finished question's new history, written to its record. False when it could not be
    // stored (reported already): the question then keeps its old history.
    virtual bool SaveResult(const QString& userName, LearningItem learnItem, LearningWay learnWay, Ask& ask,
                            const User& user) = 0;
    // An entry that cannot be asked is retired.
    virtual void SetDelWord1(const Ask& ask, LearningItem learnItem) = 0;
    // The learner deletes the item of the question on screen.
    virtual void SetDelWord2(const Ask& ask, LearningItem learnItem) = 0;
    // A familiarity set by hand.
    virtual void SetSuxidu(const Ask& ask, float value, LearningItem learnItem) = 0;
    // The entry's typical example (its easiest sentence). Throws.
    virtual void GetFirstSent(const QString& wordIds, EntryKind kind, QString& enSent, QString& cnSent) = 0;
    // The entry's other meanings in its book. Throws.
    virtual QString hMoreMean(const QString& bookName, qint32 itemId, qint32 indexId, EntryKind kind) = 0;
    // The reading figure of an example (for the reaction time of a meaning question).
    virtual float hSentLength(qint32 sentId, int sentKind) = 0;
    // The other accepted spelling of a word.
    virtual SameWordLookup sameWord() = 0;

    // The program folder (with its trailing separator), where the announcement sound lies.
    virtual QString programFolder() const = 0;
};
