// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetext.h"
#include "learnersim.h"
#include "learnrectable.h"
#include "questionbuilder.h"
#include "resultsave.h"
#include "resultstore.h"
#include "schedulingfixture.h"
#include "vocabulary.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The simulator keeps an item's history between groups itself. Here the same answers go once
// through the simulator and once through the program's answer save into the records database and
// its composition back out of it: the questions the next groups ask must carry the same history.
class SimulatedHistoryTest : public SchedulingFixture {
protected:
    // Each history field is compared on its own, so a run reports every field that differs and not
    // just the first. The float fields use EXPECT_EQ, so the simulator must reproduce the stored
    // values exactly, not only approximately.
    void expectSameHistory(const Ask& simulated, const Ask& stored) {
        EXPECT_EQ(simulated.Times, stored.Times);
        EXPECT_EQ(simulated.LastJg, stored.LastJg);
        EXPECT_EQ(simulated.PrevJg, stored.PrevJg);
        EXPECT_EQ(simulated.LastSuxidu, stored.LastSuxidu);
        EXPECT_EQ(simulated.Grips, stored.Grips);
        EXPECT_EQ(simulated.LastGrip, stored.LastGrip);
        EXPECT_EQ(simulated.PrevGrip, stored.PrevGrip);
        EXPECT_EQ(simulated.AverSk, stored.AverSk);
        EXPECT_EQ(simulated.LastDate, stored.LastDate);
        EXPECT_EQ(simulated.JgHours, stored.JgHours);
        EXPECT_EQ(simulated.Grip, stored.Grip);
    }
};

// Each of the three learning items gets a fresh record with every counter at zero. The same seven
// answers then go through both paths, and both paths must agree before every answer.
TEST_F(SimulatedHistoryTest, MatchesWhatTheRecordsDatabaseKeeps) {
    const QList<AnswerKind> answers{AnswerKind::Normal, AnswerKind::Vague, AnswerKind::Fail,
                                    AnswerKind::Quick,  AnswerKind::Slow,  AnswerKind::Quick,
                                    AnswerKind::Fail};
    const SimulationSettings settings = DefaultSettings();
    for (LearningItem learnItem : {LearningItem::Meaning, LearningItem::Spelling, LearningItem::Dictation}) {
        const QString table = LearnRecTable(learnItem);
        SCOPED_TRACE(table.toStdString());
        // The previous item's loop left the clock at its last Riqi2, so each item starts again at
        // kNow.
        clock.set(kNow);
        const qint32 recId = addRecord(table, {{u"Cs"_s, 0},
                                               {u"Jg"_s, 0},
                                               {u"Suxi"_s, 0},
                                               {u"Jfs"_s, 0},
                                               {u"Ljf"_s, 0},
                                               {u"Pjf"_s, 0},
                                               {u"Sk"_s, 0},
                                               {u"Riqi1"_s, dateNumber()},
                                               {u"Riqi2"_s, dateNumber()}});
        Ask entry = SimulatedEntry();
        entry.RecID = recId;
        ItemRecord simulated;
        // Riqi1 is built from the same date number the record was given, so the first composed
        // LastDate can match the one read from the table.
        simulated.Riqi1 = DateTimeOfNumber(double(dateNumber()));
        QuestionBuilder builder(*words, *rec);
        ResultStore store(*rec);
        ModelFigures figures;
        figures.WordUseCnt = 10;
        figures.ActiveWord = true;

        for (AnswerKind kind : answers) {
            // stored is filled from the database by SetOldAsk. The fields copied after it come
            // from the entry, as they would in a real question.
            Ask stored;
            builder.SetOldAsk(stored, recId, learnItem);
            stored.Word = entry.Word;
            stored.CnMean = entry.CnMean;
            stored.RecID = recId;
            stored.NewSuxidu = -1.0f;
            // mine is composed from the simulator's own ItemRecord at the current clock time.
            // Before any answer it must carry the same history as stored.
            Ask mine = ComposedAsk(entry, simulated, clock.now());
            expectSameHistory(mine, stored);

            // Seconds since midnight of the simulated clock. Both AnswerInGroup calls get the same
            // value, so both asks are answered at the same time of day.
            const double seconds = double(clock.now().time().msecsSinceStartOfDay()) / 1000.0;
            AnswerInGroup(stored, learnItem, kind, settings.Learner, seconds);
            AnswerInGroup(mine, learnItem, kind, settings.Learner, seconds);
            // The stored ask goes through the program's save into the table. The simulated ask is
            // decided with the same figures and written into the simulator's record.
            SaveResult(store, u"User1"_s, learnItem, LearnWayOf(learnItem), stored, figures);
            WriteOutcome(simulated,
                         DecideResult(mine, learnItem, LearnWayOf(learnItem), figures, clock.now()));
            // After every answer, the Hg column in the table must agree with the simulator's Hg
            // flag.
            EXPECT_EQ(value(u"SELECT Hg FROM "_s + table + u" WHERE RecID = ?"_s, {recId}).toBool(),
                      simulated.Hg);
            // The next question is asked at the time the simulator scheduled, so any difference in
            // intervals shows up in the next comparison.
            clock.set(simulated.Riqi2);
        }
        // Cs grows by one per answer, so it ends at seven for each learning item.
        EXPECT_EQ(simulated.Cs, answers.size());
    }
}
