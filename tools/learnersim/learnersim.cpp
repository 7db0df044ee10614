// SPDX-License-Identifier: GPL-3.0-or-later

#include "learnersim.h"

#include "failure.h"
#include "vocabulary.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kMinutesPerDay = 1440.0;
constexpr double kMillisecondsPerSecond = 1000.0;

// The simulated entry: a word of the active vocabulary with ten senses, seen for the first time.
constexpr qint32 kEntryRecord = 500;
constexpr qint32 kEntrySenses = 10;

// The answer of the long good run that fails.
constexpr int kLateFailure = 8;

constexpr std::array<LearningItem, 3> kLearnItems{LearningItem::Meaning, LearningItem::Spelling,
                                                  LearningItem::Dictation};
// The four answer kinds of the exhaustive count.
constexpr std::array<AnswerKind, 4> kCountedKinds{AnswerKind::Quick, AnswerKind::Normal, AnswerKind::Vague,
                                                  AnswerKind::Fail};

// The place of a learning item in the per-item counts of a load day.
std::size_t ItemSlot(LearningItem learnItem) {
    switch (learnItem) {
    case LearningItem::Meaning:
        return 0;
    case LearningItem::Spelling:
        return 1;
    case LearningItem::Dictation:
    case LearningItem::None:
        break;
    }
    return 2;
}

// Fractional days between two times, from their millisecond difference: for example, 36 hours
// apart gives 129600000 ms / 1000 / 86400 = 1.5 days.
double DaysBetween(const QDateTime& from, const QDateTime& to) {
    return double(from.msecsTo(to)) / kMillisecondsPerSecond / kSecondsPerDay;
}

// The interval model's figures for the simulated entry: the learner's memory capacity, the entry's
// ten senses as its use count, and the active-vocabulary flag.
ModelFigures FiguresOf(const SimulationSettings& settings) {
    ModelFigures figures;
    figures.Jiyili = settings.Learner.Jiyili;
    figures.WordUseCnt = kEntrySenses;
    figures.ActiveWord = true;
    return figures;
}

// One group over the item at `at`, and the answer save after it.
SimulatedAnswer AnswerOnce(ItemRecord& record, LearningItem learnItem, AnswerKind kind, const QDateTime& at,
                           const SimulationSettings& settings) {
    // The record is updated in place. The question is composed at `at`, and the group starts at
    // that time of day in seconds since midnight: 19:00 gives 68400.
    Ask ask = ComposedAsk(SimulatedEntry(), record, at);
    const double startSeconds = double(at.time().msecsSinceStartOfDay()) / kMillisecondsPerSecond;
    const GroupAnswer group = AnswerInGroup(ask, learnItem, kind, settings.Learner, startSeconds);
    // The save time is `at` plus the group's length rounded to whole milliseconds, so 12.3456 s
    // becomes 12346 ms. The interval model decides from this moment.
    const QDateTime saved = at.addMSecs(qint64(std::llround(group.Seconds * kMillisecondsPerSecond)));
    const ResultOutcome outcome =
        DecideResult(ask, learnItem, LearnWayOf(learnItem), FiguresOf(settings), saved);
    WriteOutcome(record, outcome);

    SimulatedAnswer answer;
    answer.Number = outcome.Cs;
    // Measured from the run's start, not from the record's last save, so the days of a profile run
    // keep adding up.
    answer.Day = DaysBetween(settings.Start, at);
    answer.Kind = kind;
    answer.Attempts = group.Attempts;
    answer.Errors = ask.Errors;
    answer.Grip = outcome.Ljf;
    answer.Suxi = outcome.Suxi;
    answer.IntervalMinutes = outcome.Jg;
    answer.Passed = outcome.Hg;
    return answer;
}

// A record just taken into learning at `at`.
ItemRecord NewRecord(const QDateTime& at) {
    // Its due time equals its intake time, so the first answer is given at once.
    ItemRecord record;
    record.Riqi1 = at;
    record.Riqi2 = at;
    return record;
}

// A profile that gives the same kind for every answer number.
LearnerProfile Steady(const QString& id, const QString& title, AnswerKind kind) {
    return {id, title, [kind](int) { return kind; }};
}

// `record` is taken by value and each kind is tried on its own copy, so the branches do not
// disturb one another. A pass ends a branch; it is counted only when the passing group had an
// error. Such a history stands for every full sequence that begins with it: 4^(length − done).
// With length 5 and a pass at answer 2, that is 4^3 = 64. A branch that has not passed goes on at
// the record's due time until `length` answers are given. The work grows up to 4^length groups.
void CountFrom(ItemRecord record, const QDateTime& at, LearningItem learnItem, int answered, int length,
               const SimulationSettings& settings, ErrorPassCount& count) {
    for (AnswerKind kind : kCountedKinds) {
        ItemRecord next = record;
        const SimulatedAnswer answer = AnswerOnce(next, learnItem, kind, at, settings);
        const int done = answered + 1;
        if (answer.Passed) {
            if (answer.Errors > 0) {
                ++count.Histories;
                count.Sequences += int(std::lround(std::pow(double(kCountedKinds.size()), length - done)));
            }
            continue;
        }
        if (done < length)
            CountFrom(next, next.Riqi2, learnItem, done, length, settings, count);
    }
}

} // namespace

// Answer 1 is the first learning, so review n is answer n + 1. With `failingReview` = 3, answer 4
// fails.
QList<LearnerProfile> StandardProfiles(int failingReview) {
    QList<LearnerProfile> profiles{
        Steady(u"quick"_s, u"quick 知道 every time"_s, AnswerKind::Quick),
        Steady(u"normal"_s, u"知道 in normal time every time"_s, AnswerKind::Normal),
        Steady(u"slow"_s, u"slow 知道 every time"_s, AnswerKind::Slow),
        Steady(u"vague"_s, u"有印象 then 知道 every time"_s, AnswerKind::Vague),
    };
    profiles.append({u"fail-review-"_s + QString::number(failingReview),
                     u"normal, but 不知道 at review "_s + QString::number(failingReview),
                     [failingReview](int answer) {
                         return answer == failingReview + 1 ? AnswerKind::Fail : AnswerKind::Normal;
                     }});
    profiles.append({u"hard"_s, u"hard word: 不知道 every other time"_s,
                     [](int answer) { return answer % 2 == 1 ? AnswerKind::Fail : AnswerKind::Normal; }});
    profiles.append({u"late-failure"_s, u"7 good answers (q q n n q q q), 不知道 at the 8th, then quick"_s,
                     [](int answer) {
                         // Answers 3 and 4 are normal, answer 8 fails, and every other answer,
                         // before or after, is quick.
                         switch (answer) {
                         case 3:
                         case 4:
                             return AnswerKind::Normal;
                         case kLateFailure:
                             return AnswerKind::Fail;
                         default:
                             return AnswerKind::Quick;
                         }
                     }});
    return profiles;
}

SimulationSettings DefaultSettings() {
    SimulationSettings settings;
    // Typing level, memory rate and meanings learned feed the scoring. A memory capacity of 0
    // leaves the model's intervals unchanged.
    settings.Learner.Figures.SpellLevel = 0.4f;
    settings.Learner.Figures.Jiyilu = 0.85f;
    settings.Learner.Figures.LearnMeanCnt = 500;
    settings.Learner.Jiyili = 0.0f;
    settings.Start = QDateTime(QDate(2025, 3, 3), QTime(19, 0));
    return settings;
}

Ask SimulatedEntry() {
    Ask ask;
    ask.RecID = kEntryRecord;
    ask.Word = u"harvest"_s;
    ask.CnMean = u"收获；收割"_s;
    ask.Kind = EntryKind::Word;
    ask.BookID = 0;
    return ask;
}

// Minutes are turned into days: 2880 minutes gives 2.0. The loop stops one short of the end, so
// the last answer's interval is dropped.
QList<double> ProfileRun::IntervalDays() const {
    QList<double> days;
    for (qsizetype i = 0; i + 1 < Answers.size(); ++i)
        days.append(Answers[i].IntervalMinutes / kMinutesPerDay);
    return days;
}

double ProfileRun::PassDay() const {
    // -1 both when the run did not pass and when it has no answers.
    return Passed && !Answers.isEmpty() ? Answers.back().Day : -1.0;
}

ProfileRun RunProfile(const LearnerProfile& profile, LearningItem learnItem,
                      const SimulationSettings& settings) {
    ProfileRun run;
    run.ProfileId = profile.Id;
    run.Title = profile.Title;
    run.LearnItem = learnItem;
    ItemRecord record = NewRecord(settings.Start);
    QDateTime at = settings.Start;
    // The horizon is checked against the time of the answer about to be given. The first answer
    // past `HorizonDays` is never given, and a run can end without passing.
    while (run.Answers.size() < settings.MostAnswers &&
           DaysBetween(settings.Start, at) <= settings.HorizonDays) {
        const SimulatedAnswer answer =
            AnswerOnce(record, learnItem, profile.KindOf(int(run.Answers.size()) + 1), at, settings);
        run.Answers.append(answer);
        if (answer.Passed) {
            run.Passed = true;
            break;
        }
        // The next answer is given exactly when the item falls due.
        at = record.Riqi2;
    }
    return run;
}

QStringList LoadMix() {
    // Per 20 items: 6 quick, 6 normal, 2 有印象, 3 with one failure, 3 hard words.
    return {u"quick"_s,  u"normal"_s, u"quick"_s, u"normal"_s, u"hard"_s,   u"quick"_s, u"normal"_s,
            u"fail"_s,   u"vague"_s,  u"quick"_s, u"normal"_s, u"hard"_s,   u"fail"_s,  u"quick"_s,
            u"normal"_s, u"vague"_s,  u"quick"_s, u"fail"_s,   u"normal"_s, u"hard"_s};
}

// The profiles are put in mix order, one per slot. Each mix id must match exactly one standard
// profile, or the size check below throws.
QList<LoadDay> RunLoad(const LoadSettings& load, const SimulationSettings& settings) {
    QList<LearnerProfile> byId;
    const QList<LearnerProfile> profiles = StandardProfiles(load.FailingReview);
    for (const QString& id : LoadMix()) {
        for (const LearnerProfile& profile : profiles) {
            if (profile.Id == id || (id == u"fail"_s && profile.Id.startsWith(u"fail-"_s)))
                byId.append(profile);
        }
    }
    if (byId.size() != LoadMix().size())
        throw Failure(u"学习者类型不全"_s);

    struct Item {
        ItemRecord record;
        const LearnerProfile* profile = nullptr;
        int answers = 0;
    };
    // One figure per day, shared by the three learning items: each item fills only its own slot of
    // New, Reviews and Passed.
    QList<LoadDay> days(load.Days);
    for (LearningItem learnItem : kLearnItems) {
        const std::size_t slot = ItemSlot(learnItem);
        QList<Item> items;
        items.reserve(qsizetype(load.NewPerDay) * load.Days);
        for (int day = 0; day < load.Days; ++day) {
            const QDateTime session = settings.Start.addDays(day);
            LoadDay& figures = days[day];
            figures.Day = day;
            for (int i = 0; i < load.NewPerDay; ++i) {
                Item item;
                item.record = NewRecord(session);
                // The profile is chosen by the item's index among all the items taken in so far.
                // Item k follows mix slot k mod 20, whatever day it was taken in.
                item.profile = &byId[items.size() % byId.size()];
                items.append(item);
            }
            // This includes the items taken in today: their due time equals the session, so they
            // are answered at once. Items that have passed, or that fall due after this session,
            // are skipped. An overdue item is answered once, at the session's time.
            for (Item& item : items) {
                if (item.record.Hg || item.record.Riqi2 > session)
                    continue;
                // The answer count is read before it is raised: an item with no saved answer
                // counts as new, and any later one as a review.
                const bool review = item.answers > 0;
                ++item.answers;
                const SimulatedAnswer answer =
                    AnswerOnce(item.record, learnItem, item.profile->KindOf(item.answers), session, settings);
                ++(review ? figures.Reviews[slot] : figures.New[slot]);
                if (answer.Passed)
                    ++figures.Passed[slot];
            }
        }
    }
    return days;
}

ErrorPassCount CountPassesOnErrors(LearningItem learnItem, int length, const SimulationSettings& settings) {
    ErrorPassCount count;
    CountFrom(NewRecord(settings.Start), settings.Start, learnItem, 0, length, settings, count);
    return count;
}

QString KindName(AnswerKind kind, LearningItem learnItem) {
    const bool meaning = learnItem == LearningItem::Meaning;
    switch (kind) {
    case AnswerKind::Quick:
        return u"quick"_s;
    case AnswerKind::Normal:
        return u"normal"_s;
    case AnswerKind::Slow:
        return u"slow"_s;
    case AnswerKind::Vague:
        // Typed items have no 有印象 or 不知道 choice, so the same kinds get names for a slow attempt
        // and a revealed spelling.
        return meaning ? u"有印象"_s : u"hesitant"_s;
    case AnswerKind::Fail:
        return meaning ? u"不知道"_s : u"revealed"_s;
    }
    return QString();
}

QString ItemName(LearningItem learnItem) {
    switch (learnItem) {
    case LearningItem::Meaning:
        return u"meaning"_s;
    case LearningItem::Spelling:
        return u"spelling"_s;
    case LearningItem::Dictation:
        return u"dictation"_s;
    case LearningItem::None:
        break;
    }
    // LearningItem::None, and any value the switch does not name, falls through to "preview".
    return u"preview"_s;
}
