// SPDX-License-Identifier: GPL-3.0-or-later

#include "scoring.h"

#include "failure.h"
#include "guarded.h"
#include "texthelpers.h"
#include "timing.h"
#include "vocabulary.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

// Precision: the members and the six times are single precision, as they always were, while the
// formulas run in double, so each step's result is rounded to single when it is stored. A single
// compared with a decimal bound is widened to double first (0.82f counts as just below 0.82),
// which is what the stored figures have always met. The one equality with a decimal, Grip = 0.3,
// is tested in single precision: in double it could never hold.

namespace {

constexpr QChar kBlank = u' ';

// Novices: fewer learned meanings than this get more time.
constexpr qint32 kNoviceMeanings = 100;
// Speed above which the learner is given a reserve for longer words.
constexpr double kFastTypist = 0.25;
// Seconds of the first key itself, in units of the learner's seconds per key.
constexpr double kFirstKeyShare = 0.8;
// The group's very first question gets this much settling time off its reaction.
constexpr double kFirstQuestionSettle = 0.258;
// Look-ups shorter than this are not taken off the reaction.
constexpr double kShortestFindTime = 1.0;
constexpr float kShortestReaction = 0.2f;
// Limits of the penalty of one attempt.
constexpr double kLargestBonus = -0.15;
constexpr double kLargestMeaningPenalty = 0.29;
constexpr double kLargestTypingPenalty = 0.16;
constexpr double kLargestSlowStartPenalty = 0.1;
// The weak-item score at which a fast typed answer still earns a bonus.
constexpr float kWeakGrip = 0.3f;
// Penalties of a wrong answer.
constexpr float kWrongMeaning = 0.6f;
constexpr float kWrongTyping = 0.5f;
constexpr float kWrongTypingWhileStrong = 0.2f;
constexpr double kStrongGrip = 0.7;
// "有印象": a right but weak answer.
constexpr float kVagueAnswer = 0.2f;
// Meet-again-later: the item stays in the group and the attempt counts as weak.
constexpr float kAgainJindus = 0.95f;
constexpr float kAgainInGrip = 0.2f;
// Group score limits.
constexpr double kLowestGrip = 0.01;
constexpr double kHighestMeaningGrip = 1.18;
constexpr double kHighestTypingGrip = 1.28;
constexpr double kRepeatedShowingGrip = 0.96;
// A weak spelling (dictation) item at or below this score earns a double bonus.
constexpr double kDoubleBonusSpelling = 0.5;
constexpr double kDoubleBonusDictation = 0.6;
// Time on screen that a question is booked with.
constexpr double kShortestOnScreen = 2.0;
constexpr double kLongestOnScreen = 60.0;

constexpr int kPressKnown = 2;
constexpr int kPressVague = 3;
constexpr float kNotSetByHand = -1.0f;

bool IsMeaning(LearningItem learnItem) {
    return learnItem == LearningItem::Meaning;
}
bool IsSpelling(LearningItem learnItem) {
    return learnItem == LearningItem::Spelling;
}
bool IsDictation(LearningItem learnItem) {
    return learnItem == LearningItem::Dictation;
}

float Clamped(float value, double low, double high) {
    if (value < low)
        return static_cast<float>(low);
    if (value > high)
        return static_cast<float>(high);
    return value;
}

// A value about to be stored: infinity or NaN (a division by a zero time) fails the operation.
float Stored(double value) {
    if (!std::isfinite(value))
        throw Failure(u"溢出"_s);
    return static_cast<float>(value);
}

bool IsOnlyBlanks(const QString& text) {
    return CutBlanks(text).isEmpty();
}

double Squared(double x) {
    return x * x;
}

// A fast answer: the further the measured time R falls below the minimum M, the larger the bonus.
double Bonus(double r, double m) {
    return -std::pow((m - r) / m, 1.2);
}

// Both reaction times of the attempt: standard and minimum.
struct Reaction {
    float std = 0;
    float min = 0;
};

Reaction ReactionStandard(const Ask& ask, const QString& cnMean, const QString& enterMean, int clickIndex,
                          const AttemptContext& context, const LearnerFigures& learner, float& averSk) {
    const LearningItem type = context.LearnItem;
    const qsizetype wordLength = ask.Word.size();
    const qsizetype meanLength = cnMean.size();
    float s1 = 0;
    float m1 = 0;

    if (IsSpelling(type)) {
        const bool shownBefore = ask.KeyCnts > 1;
        s1 = shownBefore ? 2.55f : 3.0f;
        m1 = shownBefore ? 0.85f : 1.0f;
    } else if (IsDictation(type)) {
        if (!enterMean.isEmpty()) {
            const double g = 0.15 * static_cast<double>(enterMean.size());
            s1 = static_cast<float>(std::min(g, 1.5));
            m1 = static_cast<float>(std::min(0.05 * g, 0.6));
        } else {
            s1 = static_cast<float>(0.4 * static_cast<double>(wordLength));
            m1 = static_cast<float>(0.2 * static_cast<double>(wordLength));
        }
    } else if (IsMeaning(type)) {
        if (context.LearnWay == LearningWay::Meaning) {
            s1 = static_cast<float>(0.6 * context.SentenceFigure + 0.1 * static_cast<double>(wordLength));
            m1 = static_cast<float>(0.25 * context.SentenceFigure + 0.1 * static_cast<double>(wordLength));
        }
        // Reading the meaning: short ones cost a fixed time, long ones more.
        if (meanLength <= 8) {
            s1 += 0.5;
            m1 += 0.3;
        } else if (meanLength > 30) {
            s1 += 1.5;
            m1 += 1.0;
        } else {
            s1 += 0.05 * static_cast<double>(meanLength - 8);
            m1 += 0.03 * static_cast<double>(meanLength - 8);
        }
        if (ask.KeyCnts > 1) {
            s1 *= 0.8;
            m1 *= 0.8;
        }
    }

    if (IsMeaning(type)) {
        s1 = Clamped(s1, 3.5, 11);
        m1 = Clamped(m1, 1.6, 2.6);
    } else if (IsSpelling(type)) {
        if (m1 < 0.98)
            m1 = 1;
        else if (m1 > 1.5)
            m1 = 1.5f;
        s1 = Clamped(s1, 1.5, 4);
    } else if (IsDictation(type)) {
        m1 = Clamped(m1, 1, 3);
        s1 = Clamped(s1, 2, 6);
    }

    // Moving the pointer to the choice takes time too.
    if (context.LearnWay == LearningWay::Meaning) {
        const double h = std::min<double>(context.ClickDistance, 800) / 500 + 0.6 +
                         0.3 * static_cast<double>(clickIndex - 1);
        s1 += h;
        m1 += 0.5 * h;
        averSk += h - 1;
    } else {
        s1 += 0.6;
        m1 += 0.2;
    }

    if (learner.Jiyilu > 0.75 && learner.Jiyilu < 0.82) {
        s1 *= 1.2;
        m1 *= 1.2;
    } else if (learner.Jiyilu <= 0.75) {
        s1 *= 1.3;
        m1 *= 1.3;
    }

    if (learner.LearnMeanCnt < kNoviceMeanings) {
        s1 += 0.8;
        m1 += 0.2;
    } else if (ask.Times == 0) {
        s1 += 0.3;
        m1 += 0.1;
    }
    return {s1, m1};
}

int CountOf(const QString& word, const QString& key) {
    int count = 0;
    for (const QString& part : key.split(kBlank)) {
        if (part == word)
            ++count;
    }
    return count;
}

} // namespace

KeyTimes DecideKeyTimes(const Ask& ask, const QString& key, const QString& cnMean, const QString& enterMean,
                        int clickIndex, const AttemptContext& context, const LearnerFigures& learner) {
    const LearningItem type = context.LearnItem;
    const bool typing = IsSpelling(type) || IsDictation(type);
    const double t = learner.SpellLevel;
    const float jiyilu = learner.Jiyilu;
    const qint32 learned = learner.LearnMeanCnt;
    const double wordLength = static_cast<double>(ask.Word.size());
    const double meanLength = static_cast<double>(cnMean.size());

    KeyTimes out;
    out.AverSk = ask.AverSk;
    const Reaction reaction =
        ReactionStandard(ask, cnMean, enterMean, clickIndex, context, learner, out.AverSk);
    const float s1 = reaction.std;
    const float m1 = reaction.min;

    // Speed reserve: a slower typist is allowed relatively more time for long answers.
    const double r = t <= kFastTypist ? 0.0 : std::min(1.3 * (t - kFastTypist), 0.6);

    // Base typing time.
    double v = 0;
    if (IsSpelling(type)) {
        v = wordLength * t;
    } else if (IsDictation(type)) {
        if (key.endsWith(kBlank) || IsOnlyBlanks(enterMean))
            v = wordLength * t;
        else
            v = static_cast<double>(enterMean.size()) * t;
    }

    const QString trimmed = CutBlanks(key);
    const double w = static_cast<double>(trimmed.size());

    float s2 = 0;
    float m2 = 0;
    if (trimmed.isEmpty()) {
        s2 = static_cast<float>(std::min(2 * t, 0.8));
        m2 = static_cast<float>(std::min(1.3 * t, 0.5));
    } else if (typing && ask.Kind == EntryKind::Phrase) {
        if (t <= 0.3) {
            s2 = static_cast<float>(2.3 * v);
            m2 = static_cast<float>(v);
        } else {
            s2 = static_cast<float>((2.3 + r) * v);
            m2 = static_cast<float>((1.2 + 0.3 * r) * v);
        }
    } else if (typing) {
        double f = 1.68;
        double d = 1.2;
        if (wordLength > 3) {
            f = 1.68 + (wordLength - 3) / 80;
            d = 1.2 + (wordLength - 3) / 100;
        }
        s2 = static_cast<float>((r + f) * v);
        m2 = static_cast<float>((d + 0.3 * r) * v);
        if (trimmed.contains(u'-')) {
            s2 += 0.4;
            m2 += 0.2;
        }
    } else if (IsMeaning(type) && meanLength > w) {
        s2 = static_cast<float>((1 + (meanLength - w) / 10) * t);
        m2 = static_cast<float>((0.6 + (meanLength - w) / 10) * t);
    }

    double answerFactor = 1;
    if (jiyilu > 0.95)
        answerFactor = 0.95;
    else if (jiyilu > 0.9)
        answerFactor = 0.97;
    else if (jiyilu > 0.75 && jiyilu < 0.82)
        answerFactor = 1.1;
    else if (jiyilu <= 0.75)
        answerFactor = 1.2;
    s2 *= answerFactor;
    m2 *= answerFactor;

    if (learned < kNoviceMeanings && !ask.Jumped) {
        if (typing)
            s2 *= 2 - 0.01 * learned;
        else if (IsMeaning(type))
            s2 *= 4 - 0.02 * learned;
    }
    s2 *= 1.1;

    // Measured reaction: question shown to first key, without the first key itself.
    float r1 = static_cast<float>(ElapsedSeconds(ask.StartKey, ask.StartT) - kFirstKeyShare * t);
    if (ask.Sequence == 1 && ask.KeyCnts == 1)
        r1 -= kFirstQuestionSettle;
    if (r1 > s1 && ask.FindTime > kShortestFindTime && (IsMeaning(type) || IsDictation(type))) {
        r1 -= ask.FindTime;
        if (r1 < m1)
            r1 = static_cast<float>(m1 + 0.05);
    }
    r1 = std::max(r1, kShortestReaction);

    // Measured answering: first key to the end.
    float r2 = ElapsedSeconds(ask.EndT, ask.StartKey);
    if (!trimmed.isEmpty())
        r2 += kFirstKeyShare * t;
    // Typing the word several times over is practice, not slowness: it is allowed for here.
    if (CountOf(ask.Word, trimmed) >= 2)
        r2 *= 3;
    if (r2 > s2) {
        if (IsSpelling(type)) {
            r2 -= 0.5 * ask.BackTime;
        } else {
            r2 -= ask.BackTime;
            r2 -= (ask.KeyCnt - ask.BackCnt - w) * t;
        }
        r2 = std::max(r2, static_cast<float>(0.88 * s2));
        r2 = std::min(r2, static_cast<float>((typing ? 2.5 : 1.5) * s2));
    }
    // A slow typed answer without a pause to think is slow typing, not poor memory.
    if (typing && r2 > s2 && !ask.Thought)
        r2 = s2;

    out.StdTime1 = Stored(s1);
    out.MinTime1 = Stored(m1);
    out.StdTime2 = Stored(s2);
    out.MinTime2 = Stored(m2);
    out.RealTime1 = Stored(r1);
    out.RealTime2 = Stored(r2);
    out.AverSk = Stored(out.AverSk);
    return out;
}

void CalKeyTime(Ask& ask, const QString& key, const QString& cnMean, const QString& enterMean, int clickIndex,
                const AttemptContext& context, const LearnerFigures& learner) {
    guarded(u"4025 ", u"Key:"_s + key + u",CnMean:"_s + cnMean + u","_s, [&] {
        const KeyTimes times = DecideKeyTimes(ask, key, cnMean, enterMean, clickIndex, context, learner);
        ask.StdTime1 = times.StdTime1;
        ask.MinTime1 = times.MinTime1;
        ask.StdTime2 = times.StdTime2;
        ask.MinTime2 = times.MinTime2;
        ask.RealTime1 = times.RealTime1;
        ask.RealTime2 = times.RealTime2;
        ask.AverSk = times.AverSk;
    });
}

float DecideInGrip(const Ask& ask, LearningItem learnItem, int pressButton) {
    const bool meaning = IsMeaning(learnItem);
    const bool spelling = IsSpelling(learnItem);
    const bool dictation = IsDictation(learnItem);
    const bool typing = spelling || dictation;
    const double t1 = ask.RealTime1;
    const double s1 = ask.StdTime1;
    const double m1 = ask.MinTime1;
    const double t2 = ask.RealTime2;
    const double s2 = ask.StdTime2;
    const double m2 = ask.MinTime2;

    if (ask.Mistaken && pressButton == 0) {
        if (meaning)
            return kWrongMeaning;
        if (ask.KeyCnts == 1)
            return kWrongTyping;
        return ask.Grip >= kStrongGrip ? kWrongTypingWhileStrong : kWrongTyping;
    }

    float p = 0;
    if (t1 > s1) {
        // Slow start.
        if (t2 > s2) {
            p = Stored(meaning ? Squared((t1 - s1) / s1) : Squared((t1 + t2 - s1 - s2) / (s1 + s2)));
        } else {
            p = Stored(Squared((t1 - s1) / s1));
            if (typing)
                p = std::min(p, static_cast<float>(kLargestSlowStartPenalty));
        }
    } else if (t1 >= m1) {
        // Normal start.
        if (t2 > s2) {
            p = meaning ? 0.0f : Stored(Squared((t2 - s2) / s2));
        } else if (t2 < m2 && spelling) {
            const double share = ask.Kind == EntryKind::Phrase ? 0.5 : 0.3;
            const double r = share * t1 + (1 - share) * t2;
            const double m = share * m1 + (1 - share) * m2;
            if (m > r && ask.Grip == kWeakGrip)
                p = Stored(Bonus(r, m));
        }
    } else {
        // Quick start.
        if (t2 > s2) {
            p = meaning ? 0.0f : Stored(Squared((t2 - s2) / s2));
        } else if (spelling && t2 >= m2 && t2 <= s2) {
            p = 0;
        } else {
            double r = t1;
            double m = m1;
            if (!ask.Jumped && dictation) {
                r = 0.5 * t1 + 0.5 * t2;
                m = 0.5 * m1 + 0.5 * m2;
            } else if (!ask.Jumped && spelling) {
                r = 0.2 * t1 + 0.8 * t2;
                m = 0.2 * m1 + 0.8 * m2;
            }
            const bool fresh = ask.KeyCnts == 1 || (ask.Times == 0 && ask.Grip == 1.0f);
            const bool due = m > r && (fresh || (typing && ask.Grip == kWeakGrip));
            if (due)
                p = Stored(Bonus(r, m));
        }
    }

    p = std::max(p, static_cast<float>(kLargestBonus));
    p = std::min(p, static_cast<float>(meaning ? kLargestMeaningPenalty : kLargestTypingPenalty));

    if (pressButton == kPressKnown && p > 0)
        p = 0;
    else if (pressButton == kPressVague && p < kVagueAnswer)
        p = kVagueAnswer;

    // Setting a familiarity by hand says the learner knows where he stands: no penalty.
    if (ask.NewSuxidu != kNotSetByHand && p > 0)
        p = 0;
    return p;
}

void CalInGrip(Ask& ask, const QString& key, LearningItem learnItem, int pressButton) {
    guarded(u"4030 ", u"Key:"_s + key + u",PressButton:"_s + QString::number(pressButton) + u","_s, [&] {
        const float p = DecideInGrip(ask, learnItem, pressButton);
        // A dictation answer may be measured twice (word, then meaning): the worse measurement stands.
        if (!IsDictation(learnItem) || p >= ask.InGrip)
            ask.InGrip = p;
    });
}

float DecideJindu(const Ask& ask, LearningItem learnItem) {
    if (!ask.GoNext)
        return ask.Jindu;
    if (ask.Mistaken)
        return 0.0f;
    double jindu = 1.0 - ask.InGrip;
    // A meaning that was got wrong earlier in the group and is still not recalled at once.
    if (IsMeaning(learnItem) && ask.Errors > 0 && ask.RealTime1 > ask.MinTime1)
        jindu = 0.9 * (1.0 - ask.InGrip);
    return Stored(std::min(jindu, 1.0));
}

void CalJindu(Ask& ask, LearningItem learnItem) {
    guarded(u"4035 ", QString(), [&] { ask.Jindu = DecideJindu(ask, learnItem); });
}

void AdjustJindu(Ask& ask) {
    ask.Jindus = std::min(ask.Jindus + ask.Jindu, 1.0f);
}

void MeetAgainLater(Ask& ask) {
    if (ask.Jindus >= 1)
        ask.Jindus = kAgainJindus;
    if (ask.InGrip <= 0)
        ask.InGrip = kAgainInGrip;
}

float DecideGrip(const Ask& ask, LearningItem learnItem) {
    float grip = ask.Grip;
    const float inGrip = ask.InGrip;
    if (IsMeaning(learnItem)) {
        // No bonus while the item is below normal in this group.
        if (!(inGrip < 0 && grip < 1))
            grip -= inGrip;
        grip = Clamped(grip, kLowestGrip, kHighestMeaningGrip);
    } else {
        const double doubleBonusBelow = IsSpelling(learnItem) ? kDoubleBonusSpelling : kDoubleBonusDictation;
        if (grip >= 1 || inGrip >= 0)
            grip -= inGrip;
        else if (grip <= doubleBonusBelow)
            grip -= 2 * inGrip;
        grip = Clamped(grip, kLowestGrip, kHighestTypingGrip);
    }
    if (ask.KeyCnts > 1)
        grip = std::min(grip, static_cast<float>(kRepeatedShowingGrip));
    return grip;
}

void AdjustGrip(Ask& ask, LearningItem learnItem) {
    guarded(u"4010 ", QString(), [&] { ask.Grip = Stored(DecideGrip(ask, learnItem)); });
}

void CalAskLearnTime(Ask& ask, float nowSeconds) {
    const float onScreen = ElapsedSeconds(nowSeconds, ask.StartT);
    ask.RealTime = Clamped(onScreen, kShortestOnScreen, kLongestOnScreen);
}
