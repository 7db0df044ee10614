// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ask.h"
#include "keyedlist.h"
#include "vocabulary.h"

#include <memory>
#include <QString>
#include <QVariant>

// One learning pass: at most 20 questions of one learning item and the queue that says which is
// asked next. The screens hold a shared pointer to the question on screen, so questions are shared.
class Job {
public:
    using AskPtr = std::shared_ptr<Ask>;

    QString Learner;
    KeyedList<AskPtr> Asks;  // composition order; key = RecID (or IndexID for follow-up groups)
    KeyedList<qint32> Lists; // the queue of RecIDs; element 1 is asked now
    KeyedList<QVariant> TestLists;
    LearningItem Kind = LearningItem::Meaning;

    // Starts an empty group for `userName`, learning item 1.
    void SetNewJob(const QString& userName);
    // Queues every question of the group in composition order.
    void Arrange();
    // The next question, reset for a new attempt, or null. During a test (formState 3) it is
    // question `testP` of the group instead.
    AskPtr GetAsk(int testP, ScreenState formState);
    // Puts an unfinished question back into the queue; weakly known items come back sooner.
    // `learnMeanCnt` is the user's count of learned meanings.
    void InsertList(const Ask& theAsk, LearningWay learnWay, LearningItem learnItem, int learnMeanCnt);
    // Takes an item out of the group and its queue.
    void DelAllAsk(qint32 recId);

    // Queue position (1-based) at which InsertList puts a question back.
    static int ReinsertPosition(float grips, LearningWay learnWay, LearningItem learnItem, int learnMeanCnt);
};
