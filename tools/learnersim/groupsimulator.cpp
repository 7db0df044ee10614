// SPDX-License-Identifier: GPL-3.0-or-later

#include "groupsimulator.h"

#include "failure.h"
#include "job.h"
#include "timing.h"
#include "user.h"
#include "vocabulary.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A question amid the group: the settling time of the group's first question does not apply.
constexpr int kSequenceInGroup = 2;
// More showings than this in one group means the progress can never complete.
constexpr int kMostShowings = 30;
// Seconds between the going-on from one showing and the next showing.
constexpr double kBetweenShowings = 1.5;
// The pointer stays near the choices between questions: pixels from the last go-on click.
constexpr float kClickDistance = 120.0f;
// Reading-time figure of a short example sentence with a few linked words.
constexpr float kSentenceFigure = 6.0f;

// Meaning choices (their index on the screen) and the press codes the scoring reads.
constexpr int kChoiceKnown = 1;
constexpr int kChoiceUnknown = 2;
constexpr int kChoiceVague = 3;
constexpr int kPressKnown = 2;
constexpr int kPressVague = 3;

// What the learner does in one showing.
enum class Attempt { Quick, Normal, Slow, Hesitant, Wrong };

// Seconds from the question's appearance to the choice (meaning) or the first key (typed items),
// and seconds between keys. A pause above 2.18 typing levels marks the attempt as thought over.
struct Pace {
    double Reaction = 0.0;
    double KeyGap = 0.0;
};

constexpr Pace kQuickPace{0.8, 0.3};
constexpr Pace kNormalPace{2.2, 0.7};
constexpr Pace kSlowPace{6.0, 1.2};
constexpr double kQuickChoice = 1.2;
constexpr double kNormalChoice = 4.0;
constexpr double kSlowChoice = 12.0;
// A failed spelling: a few letters typed, a long look, then Enter shows the word.
constexpr qsizetype kLettersBeforeGivingUp = 3;
constexpr double kLookBeforeEnter = 5.0;

Attempt FirstAttempt(AnswerKind kind) {
    switch (kind) {
    case AnswerKind::Quick:
        return Attempt::Quick;
    case AnswerKind::Normal:
        return Attempt::Normal;
    case AnswerKind::Slow:
        return Attempt::Slow;
    case AnswerKind::Vague:
        return Attempt::Hesitant;
    case AnswerKind::Fail:
        return Attempt::Wrong;
    }
    return Attempt::Normal;
}

// Showings after the first: a slip is followed by a right answer in normal time; steady
// learners answer as they did.
Attempt LaterAttempt(AnswerKind kind) {
    if (kind == AnswerKind::Vague || kind == AnswerKind::Fail)
        return Attempt::Normal;
    return FirstAttempt(kind);
}

// The answer screen's work on a complete answer: the verdict, then the three scoring steps.
void CompleteAnswer(Ask& ask, LearningItem learnItem, bool right, const QString& boxText, int choice,
                    double endSeconds, const SimulatedLearner& learner) {
    ask.EndT = float(endSeconds);
    ask.GoNext = true;
    if (right) {
        ask.IsRight = AnswerVerdict::Right;
    } else {
        ask.IsRight = AnswerVerdict::Wrong;
        ask.Mistaken = true;
        ++ask.Errors;
    }
    AttemptContext context;
    context.LearnItem = learnItem;
    context.LearnWay = LearnWayOf(learnItem);
    context.SentenceFigure = learnItem == LearningItem::Meaning ? kSentenceFigure : 0.0f;
    context.ClickDistance = learnItem == LearningItem::Meaning ? kClickDistance : 0.0f;
    CalKeyTime(ask, u" "_s + boxText, ask.CnMean, QString(), choice, context, learner.Figures);
    int press = 0;
    if (learnItem == LearningItem::Meaning)
        press = choice == kChoiceKnown ? kPressKnown : (choice == kChoiceVague ? kPressVague : 0);
    CalInGrip(ask, QString(), learnItem, press);
    CalJindu(ask, learnItem);
}

// A meaning question answered by one of the three choices; returns when the choice was made.
double ChooseMeaning(Ask& ask, Attempt attempt, double shown, const SimulatedLearner& learner) {
    double reaction = kNormalChoice;
    int choice = kChoiceKnown;
    switch (attempt) {
    case Attempt::Quick:
        reaction = kQuickChoice;
        break;
    case Attempt::Normal:
        break;
    case Attempt::Slow:
        reaction = kSlowChoice;
        break;
    case Attempt::Hesitant:
        choice = kChoiceVague;
        break;
    case Attempt::Wrong:
        choice = kChoiceUnknown;
        break;
    }
    const double clicked = shown + reaction;
    ask.StartKey = float(clicked);
    CompleteAnswer(ask, LearningItem::Meaning, choice != kChoiceUnknown, QString(), choice, clicked, learner);
    return clicked;
}

// A spelling or dictation question: the learner types the word (or a few letters and gives up
// with Enter), each key credited to the typing level as the answer box does. Returns when the
// answer was complete.
double TypeWord(Ask& ask, LearningItem learnItem, Attempt attempt, double shown,
                const SimulatedLearner& learner) {
    Pace pace = kNormalPace;
    if (attempt == Attempt::Quick)
        pace = kQuickPace;
    else if (attempt == Attempt::Slow || attempt == Attempt::Hesitant)
        pace = kSlowPace;
    const bool givesUp = attempt == Attempt::Wrong;
    const QString typed = givesUp ? ask.Word.left(kLettersBeforeGivingUp) : ask.Word;

    User typist;
    typist.SpellLevel = learner.Figures.SpellLevel;
    double now = shown + pace.Reaction;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (i > 0)
            now += pace.KeyGap;
        ++ask.KeyCnt;
        if (i == 0) {
            ask.StartKey = float(now);
        } else {
            // The answer box reads the clock in single precision, as the previous key's time is kept.
            typist.CreditKey(ask, ElapsedSeconds(float(now), ask.PrevKeyTime), false, false);
        }
        ask.PrevKeyTime = float(now);
    }
    if (givesUp)
        now += kLookBeforeEnter;
    CompleteAnswer(ask, learnItem, !givesUp, typed, 0, now, learner);
    return now;
}

} // namespace

LearningWay LearnWayOf(LearningItem learnItem) {
    switch (learnItem) {
    case LearningItem::Meaning:
        return LearningWay::Meaning;
    case LearningItem::Spelling:
        return LearningWay::Spelling;
    case LearningItem::Dictation:
    case LearningItem::None:
        break;
    }
    return LearningWay::Dictation;
}

GroupAnswer AnswerInGroup(Ask& ask, LearningItem learnItem, AnswerKind kind, const SimulatedLearner& learner,
                          double startSeconds) {
    Job job;
    job.SetNewJob(u"learner"_s);
    job.Kind = learnItem;
    auto question = std::make_shared<Ask>(ask);
    question->Sequence = kSequenceInGroup;
    question->KeyCnts = 0;
    question->Errors = 0;
    question->NewSuxidu = -1.0f;
    job.Asks.add(QString::number(question->RecID), question);
    job.Arrange();

    GroupAnswer answer;
    double now = startSeconds;
    while (true) {
        const Job::AskPtr shown = job.GetAsk(0, ScreenState::Learn);
        if (!shown)
            throw Failure(u"题目不在队列中"_s);
        if (answer.Attempts == kMostShowings)
            throw Failure(u"本组进度无法完成"_s);
        const Attempt attempt = answer.Attempts == 0 ? FirstAttempt(kind) : LaterAttempt(kind);
        ++answer.Attempts;
        shown->StartT = float(now);
        now = learnItem == LearningItem::Meaning ? ChooseMeaning(*shown, attempt, now, learner)
                                                 : TypeWord(*shown, learnItem, attempt, now, learner);
        // The group driver's going-on.
        AdjustJindu(*shown);
        AdjustGrip(*shown, learnItem);
        job.Lists.removeAt(1);
        now += kBetweenShowings;
        if (shown->Jindus >= 1.0f)
            break;
        job.InsertList(*shown, LearnWayOf(learnItem), learnItem, learner.Figures.LearnMeanCnt);
    }
    answer.Seconds = now - startSeconds;
    ask = *question;
    return answer;
}
