// SPDX-License-Identifier: GPL-3.0-or-later

#include "job.h"
#include "recordingreporter.h"
#include "vocabulary.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Builds a group for User1 with one Ask per id, keyed in Asks by the id as text, with Grip 1 and
// Sequence numbered from 1 in the order given; nothing is queued until Arrange runs.
Job groupOf(std::initializer_list<qint32> recIds) {
    Job job;
    job.SetNewJob(u"User1"_s);
    int sequence = 0;
    for (qint32 recId : recIds) {
        auto ask = std::make_shared<Ask>();
        ask->RecID = recId;
        ask->Sequence = ++sequence;
        ask->Grip = 1.0f;
        job.Asks.add(QString::number(recId), ask);
    }
    return job;
}

// Copies the queued ids out of Lists in iteration order, so a test can compare the whole queue
// with one list literal.
QList<qint32> queue(const Job& job) {
    QList<qint32> ids;
    job.Lists.forEach([&](qint32 id) { ids.append(id); });
    return ids;
}

} // namespace

// The ids 30, 10, 20 are not in numeric order, so the expectation shows that Arrange keeps the
// order of composition rather than sorting by id.
TEST(Job, ArrangeQueuesInCompositionOrderAndAnEmptyGroupStaysEmpty) {
    Job job = groupOf({30, 10, 20});
    job.Arrange();
    EXPECT_EQ(queue(job), (QList<qint32>{30, 10, 20}));

    Job empty = groupOf({});
    empty.Arrange();
    EXPECT_TRUE(empty.Lists.isEmpty());
}

TEST(Job, GetAskResetsTheAttemptButKeepsWhatAccumulatesOverTheGroup) {
    RecordingReporter reporter;
    Job job = groupOf({7});
    job.Arrange();
    // In Learn mode the call hands out the head of the queue, here the only item, 7.
    Job::AskPtr ask = job.GetAsk(0, ScreenState::Learn);
    ASSERT_TRUE(ask);
    ask->Errors = 2;
    ask->Jindus = 0.5f;
    ask->InGrip = 0.3f;
    ask->KeyCnt = 9;
    ask->Mistaken = true;
    ask->NewSuxidu = 0.0f;
    // The result of this second showing is dropped and only its effects count, so KeyCnts reaches
    // 3 after the third call below.
    job.GetAsk(0, ScreenState::Learn);
    ask = job.GetAsk(0, ScreenState::Learn);
    EXPECT_EQ(ask->KeyCnts, 3);
    EXPECT_EQ(ask->Errors, 2);
    EXPECT_FLOAT_EQ(ask->Jindus, 0.5f);
    EXPECT_FLOAT_EQ(ask->InGrip, -1.0f);
    EXPECT_EQ(ask->KeyCnt, 0);
    EXPECT_FALSE(ask->Mistaken);
    EXPECT_FLOAT_EQ(ask->NewSuxidu, -1.0f) << "a hand-set 0 means not set";

    // A non-zero hand-set figure survives the next GetAsk, unlike the 0 above.
    ask->NewSuxidu = 3.0f;
    EXPECT_FLOAT_EQ(job.GetAsk(0, ScreenState::Learn)->NewSuxidu, 3.0f);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST(Job, GetAskReturnsNoneWhenTheHeadWasRemovedOrTheQueueIsEmpty) {
    RecordingReporter reporter;
    Job job = groupOf({1, 2});
    job.Arrange();
    // The head's group entry is taken out while its id is still queued, which leaves GetAsk with
    // nothing to return.
    job.Asks.removeAt(1);
    EXPECT_FALSE(job.GetAsk(0, ScreenState::Learn));
    // With the queue itself empty GetAsk also returns an empty pointer, and neither case reports
    // anything.
    job.Lists.clear();
    EXPECT_FALSE(job.GetAsk(0, ScreenState::Learn));
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST(Job, DuringATestGetAskHandsOutTheNumberedQuestion) {
    Job job = groupOf({5, 6});
    // Arrange is never called here: in Exam mode the number counts from 1 through the group, so 2
    // gives the second id, 6, while 3 and 0 fall outside.
    EXPECT_EQ(job.GetAsk(2, ScreenState::Exam)->RecID, 6);
    EXPECT_FALSE(job.GetAsk(3, ScreenState::Exam));
    EXPECT_FALSE(job.GetAsk(0, ScreenState::Exam));
}

TEST(Job, InsertListPutsWeakItemsBackSooner) {
    struct Case {
        const char* why;
        float grips;
        LearningWay learnWay;
        LearningItem learnItem;
        int learnMeanCnt;
        int queueLength;
        int expectedPlace; // 1-based place of the re-queued item
    };
    // Place follows Grips, item, way and the learned-meaning count: meaning at 1.5 lands at place
    // 3, just above 1.5 at 5 and above 3 at 7; spelling 1 lands at 2 and above 3 at 6; dictation 2
    // lands at 4; a place past the queue's end means the end.
    const Case cases[] = {
        {"meaning 1.5 with 2 queued: third place is the end", 1.5f, LearningWay::Spelling,
         LearningItem::Meaning, 500, 2, 3},
        {"meaning 1.5 with 6 queued becomes element 3", 1.5f, LearningWay::Spelling, LearningItem::Meaning,
         500, 6, 3},
        {"meaning 1.51 goes before position 5", 1.51f, LearningWay::Spelling, LearningItem::Meaning, 500, 6,
         5},
        {"meaning above 3 goes before position 7", 3.2f, LearningWay::Spelling, LearningItem::Meaning, 500, 8,
         7},
        {"novice self-assessing meanings meets it at the end", 0.5f, LearningWay::Meaning,
         LearningItem::Meaning, 99, 6, 7},
        {"100 learned meanings is no longer a novice", 0.5f, LearningWay::Meaning, LearningItem::Meaning, 100,
         6, 3},
        {"spelling 1 goes before position 2", 1.0f, LearningWay::Spelling, LearningItem::Spelling, 0, 6, 2},
        {"spelling 3.01 with 6 queued becomes element 6", 3.01f, LearningWay::Spelling,
         LearningItem::Spelling, 0, 6, 6},
        {"dictation 2 goes before position 4", 2.0f, LearningWay::Dictation, LearningItem::Dictation, 0, 6,
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Job job;
        job.SetNewJob(u"User1"_s);
        // Ids 1 to n, keyed by their text, fill the queue; 99 lies outside that range, so indexOf
        // finds only the re-queued item.
        for (int i = 1; i <= c.queueLength; ++i)
            job.Lists.add(QString::number(i), i);
        Ask ask;
        ask.RecID = 99;
        ask.Grips = c.grips;
        job.InsertList(ask, c.learnWay, c.learnItem, c.learnMeanCnt);
        // indexOf gives -1 when 99 is absent, so a missing item shows as place 0 and fails every
        // case.
        EXPECT_EQ(queue(job).indexOf(99) + 1, c.expectedPlace);
        // The count shows the insert added one entry and displaced none.
        EXPECT_EQ(job.Lists.count(), c.queueLength + 1);
    }
}

TEST(Job, DuplicateKeysFailAndAreReported) {
    RecordingReporter reporter;
    Job job = groupOf({4});
    job.Arrange();
    Ask again;
    again.RecID = 4;
    // RecID 4 is already queued under the key "4", so the duplicate is refused: the queue keeps
    // one entry and one message carrying code 5035 is reported.
    job.InsertList(again, LearningWay::Spelling, LearningItem::Meaning, 500);
    EXPECT_EQ(job.Lists.count(), 1);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].text.contains(u"\n\n5035 "_s));
}

TEST(Job, DelAllAskTakesTheItemOutOfGroupAndQueue) {
    RecordingReporter reporter;
    Job job = groupOf({1, 2, 3});
    job.Arrange();
    // Removing the middle item closes the gap in the queue and also drops it from Asks.
    job.DelAllAsk(2);
    EXPECT_EQ(queue(job), (QList<qint32>{1, 3}));
    EXPECT_EQ(job.Asks.count(), 2);
    job.Lists.removeAt(1); // the driver has already dequeued the head
    // After the head has been dequeued, DelAllAsk still takes the item out of Asks and reports
    // nothing, even though its id is no longer queued.
    job.DelAllAsk(1);
    EXPECT_EQ(job.Asks.count(), 1);
    EXPECT_TRUE(reporter.messages.isEmpty());
}
