// SPDX-License-Identifier: GPL-3.0-or-later

#include "job.h"

#include "guarded.h"
#include "vocabulary.h"

using namespace Qt::StringLiterals;

namespace {

// Novices answering meanings by self-assessment meet a failed item again only at the group's end.
constexpr int kNoviceMeaningCount = 100;
// Position 0 is below 1, so KeyedList::add appends: the question goes to the end of the queue.
constexpr int kQueueEnd = 0;

// RecIDs serve as keys in both Asks and Lists, so a RecID already present makes add throw Failure.
QString key(qint32 recId) {
    return QString::number(recId);
}

} // namespace

void Job::SetNewJob(const QString& userName) {
    Learner = userName;
    Asks.clear();
    Lists.clear();
    Kind = LearningItem::Meaning;
}

void Job::Arrange() {
    // Lists is not cleared here, so arranging twice adds every key again and the first duplicate
    // throws.
    guarded(u"5025 ", QString(),
            [&] { Asks.forEach([&](const AskPtr& ask) { Lists.add(key(ask->RecID), ask->RecID); }); });
}

Job::AskPtr Job::GetAsk(int testP, ScreenState formState) {
    return guarded(u"5030 ", u"TestP:"_s + QString::number(testP) + u","_s, AskPtr(), [&]() -> AskPtr {
        // Positions are 1-based, so a testP of 0 or one past the group's size yields null.
        if (formState == ScreenState::Exam)
            return testP > 0 && Asks.count() >= testP ? Asks.at(testP) : AskPtr();
        if (Lists.isEmpty())
            return {};
        // The head is only read, not removed: it stays queued until the caller or DelAllAsk takes
        // it off.
        const qint32 recId = Lists.at(1);
        if (recId == 0)
            return {};
        AskPtr found;
        Asks.forEach([&](const AskPtr& ask) {
            if (!found && ask->RecID == recId)
                found = ask;
        });
        if (found)
            found->ResetAttempt();
        return found;
    });
}

int Job::ReinsertPosition(float grips, LearningWay learnWay, LearningItem learnItem, int learnMeanCnt) {
    // For example, a meaning with grips 2.0 and 150 learned meanings gets position 5. Against a
    // queue of three elements, add appends it instead.
    if (learnItem == LearningItem::Meaning) {
        if (learnWay == LearningWay::Meaning && learnMeanCnt < kNoviceMeaningCount)
            return kQueueEnd;
        if (grips <= 1.5f)
            return 3;
        if (grips <= 3.0f)
            return 5;
        return 7;
    }
    if (grips <= 1.0f)
        return 2;
    if (grips <= 3.0f)
        return 4;
    return 6;
}

void Job::InsertList(const Ask& theAsk, LearningWay learnWay, LearningItem learnItem, int learnMeanCnt) {
    guarded(u"5035 ", QString(), [&] {
        Lists.add(key(theAsk.RecID), theAsk.RecID,
                  ReinsertPosition(theAsk.Grips, learnWay, learnItem, learnMeanCnt));
    });
}

void Job::DelAllAsk(qint32 recId) {
    guarded(u"5010 ", u"RecID:"_s + QString::number(recId) + u","_s, [&] {
        // The driver may already have taken the question off the queue.
        if (Lists.contains(key(recId)))
            Lists.removeKey(key(recId));
        // Keys are unique, so at most one question matches, and the loop stops after removing it.
        for (qsizetype i = 1; i <= Asks.count(); ++i) {
            if (Asks.at(i)->RecID == recId) {
                Asks.removeAt(i);
                break;
            }
        }
    });
}
