// SPDX-License-Identifier: GPL-3.0-or-later

#include "intervalmodel.h"

#include "failure.h"
#include "guarded.h"
#include "rounding.h"
#include "roundwhole.h"
#include "vocabulary.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

// Scores and familiarities are single precision; the formulas run in double and each result is
// rounded to single where it is stored. "To integer" rounds halves to the even neighbour.

namespace {

constexpr float kNotSetByHand = -1.0f;
constexpr float kLowestScore = 0.01f;
// The score sum Grips is kept to this many decimals.
constexpr int kScoreSumDecimals = 2;
constexpr double kHighestFamiliarity = 6.0;
constexpr double kHoursPerDay = 24.0;
constexpr qint64 kMinutesPerHour = 60;
constexpr qint64 kSecondsPerMinute = 60;
// A review within this many days of the last one counts as recent: its gain grows with the gap.
constexpr qint64 kRecentDays = 5;
// The meaning unit of familiarity for self-assessed meanings; other meaning ways earn nothing.
constexpr double kSelfAssessedMeaningUnit = 0.8;
// The first meaning answers of a new learner come back a little sooner.
constexpr qint32 kEarlyRecords = 100;
constexpr double kEarlyFirstMeaningShare = 0.7;
constexpr float kLowestSpeedFigure = 3.0f;
// Base exponent by answer count: answers 1 to 11; any other count takes the last value.
constexpr std::array<double, 12> kBaseExponent = {2.1, 3.9, 3.6, 3.3, 3.1, 2.8, 2.7, 2.6, 2.5, 2.4, 2.3, 2.2};
constexpr double kLowestLastScore = 0.39;
constexpr qint64 kUnfamiliarCeiling = 280;
// Interval ceilings in hours for the first, the second and every later answer.
constexpr qint64 kFirstCeiling = 128;
constexpr qint64 kSecondCeiling = 358;
constexpr qint64 kLaterCeiling = 888;
// Meaning ceilings in minutes after a weak answer now, last time, or the time before.
constexpr qint64 kWeakMeaningNow = 12;
constexpr qint64 kWeakMeaningLast = 120;
constexpr qint64 kWeakMeaningBefore = 1200;

double BaseExponent(int count) {
    if (count >= 1 && count < static_cast<int>(kBaseExponent.size()))
        return kBaseExponent[static_cast<std::size_t>(count)];
    return kBaseExponent[0];
}

bool SetByHand(const Ask& ask) {
    return ask.NewSuxidu != kNotSetByHand;
}

double Finite(double value) {
    if (!std::isfinite(value))
        throw Failure(u"溢出"_s);
    return value;
}

qint64 AtMost(qint64 m, double ceiling) {
    return std::min(m, RoundWhole(Finite(ceiling)));
}

// Familiarity after the answer, before the 0..6 clamp.
double NewFamiliarity(const Ask& ask, float g, int before, qint64 days, LearningItem learnKind,
                      LearningWay learnWay) {
    const double old = ask.LastSuxidu;
    double unit = 1;
    if (learnKind == LearningItem::Meaning)
        unit = learnWay == LearningWay::Meaning ? kSelfAssessedMeaningUnit : 0;
    const bool recent = before > 0 && days <= kRecentDays;
    const double gap = static_cast<double>(days);
    const float last = ask.LastGrip;
    const float prev = ask.PrevGrip;

    if (g > 1) {
        double s = recent ? old + (0.1 * gap + 0.5) * unit + (g - 1) : old + unit + (g - 1);
        // A fast answer after fast answers is worth more.
        if (last > 1)
            s += 0.2;
        else if (last == 1)
            s += 0.1;
        if (last > 1 && prev > 1)
            s += 0.3;
        else if (last >= 1 && prev >= 1)
            s += 0.2;
        return s;
    }
    if (g == 1) {
        double s = recent ? old + (0.07 * gap + 0.35) * unit : old + 0.7 * unit;
        if (last > 1)
            s += 0.2;
        else if (last == 1)
            s += 0.1;
        if (last > 1 && prev > 1)
            s += 0.2;
        else if (last >= 1 && prev >= 1)
            s += 0.1;
        return s;
    }
    if (g >= 0.85)
        return recent ? old + (0.05 * gap + 0.25) * unit : old + 0.5 * unit;
    if (ask.Errors > 0)
        return before > 0 ? old - 0.3 : 0.5 * old;
    if (g < 0.6)
        return before > 0 ? old - 0.2 : 0.7 * old;
    return old;
}

// Step 12 of the interval: the learner lowered the familiarity by hand, so the item must come
// back soon; how soon depends on the scores and on how long ago it was last saved.
qint64 AfterLoweredByHand(qint64 m, double g, float e, float d, int hoursSinceLast) {
    if (g < 0.5)
        return std::min<qint64>(m, 1);
    if (g < 0.85) {
        if (m > 4)
            return 4;
        if (e < 0.5 && d < 0.5 && m > 1)
            return 1;
        return m;
    }
    if (g < 1) {
        if (hoursSinceLast < 4 && m > 4)
            return 4;
        if (m > 12)
            return 12;
        if (e < 0.5 && d < 0.5 && m > 4)
            return 4;
        return m;
    }
    if (m > 12 && hoursSinceLast < 6)
        return 12;
    if (m > 24 && hoursSinceLast < 12)
        return 24;
    if (e < 0.5 && m > 4)
        return 4;
    if (e < 0.85 && m > 12)
        return 12;
    if (e < 1 && m > 24)
        return 24;
    if (e >= 1 && d < 0.5 && m > 12)
        return 12;
    if (e >= 1 && d < 0.85 && m > 24)
        return 24;
    if (e >= 1 && d < 1 && m > 48)
        return 48;
    return m;
}

// The interval in minutes for a question carrying its new values (the model's NextJg).
qint64 IntervalMinutes(const Ask& ask, LearningItem learnKind, float jiyili) {
    const int count = ask.Times;
    const double sum = ask.Grips;
    const double g = ask.Grip;
    const double s = ask.Suxidu;
    if (count < 1)
        throw Failure(u"溢出"_s);
    const double a = BaseExponent(count);

    float e = ask.LastGrip;
    if (ask.LastGrip == 0 && count == 1)
        e = 1;
    if (e < kLowestLastScore)
        e = static_cast<float>(kLowestLastScore);
    float d = ask.PrevGrip;
    if (ask.PrevGrip == 0 && count < 3)
        d = 1;

    // Hours: grows with the count, the score sum and the familiarity.
    const double b = sum > 8 ? 8.5 : sum + 0.5;
    const qint64 g0 =
        RoundWhole(Finite(std::pow(count + 1, 0.6 * a) + 0.6 * std::pow(b, a) + 10 * std::pow(s + 1, 1.8)));

    const double e15 = std::pow(e, 1.5);
    double l = 0;
    if (e15 < 0.3)
        l = std::pow(sum / count, 15 / (a + 2)) * g * g * 0.3;
    else if (count == 1)
        l = std::pow((sum + 1) / (count + 1), 15 / (a + 2)) * g * g;
    else
        l = std::pow(sum / count, 12 / (a + 2)) * g * g * e15;
    l = std::clamp(Finite(l), 0.25, 2.5);
    qint64 m = RoundWhole(l * static_cast<double>(g0));

    // Weak scores keep the item close.
    if (g < 1 && e < 0.9)
        m = AtMost(m, count == 1 ? 72 * std::pow(g, 1.6) : 72 * std::pow(g, 1.6) * e);
    if (e < 1)
        m = AtMost(m, 258 * std::pow(e, 1.2) + 16 * s);
    const float average = static_cast<float>(ask.Grips / count);
    if (average < 1)
        m = AtMost(m, 358 * std::pow(average, 4) + 24 * s);
    if (s == 0)
        m = std::min(m, kUnfamiliarCeiling);

    // Growth limit. m is in hours and LastJg in minutes: the two numbers are compared as they
    // stand, so an item last given 12 minutes may now get at most 30 or 36 hours.
    const qint64 lastJg = ask.LastJg == 0 ? 1 : ask.LastJg;
    if (static_cast<double>(m) / static_cast<double>(lastJg) > 2.5 && count > 2)
        m = s < 2 ? RoundWhole(2.5 * static_cast<double>(lastJg)) : 3 * lastJg;

    if (g < 0.75) {
        const qint64 low = RoundWhole((g - 0.35) * 20);
        if (low < m)
            m = low;
    }
    m = std::max<qint64>(m, 0);

    // Memory capacity: a weak memory shortens, a strong one lengthens long intervals.
    const double v = jiyili;
    if (v > 0 && v < 0.85 && m > 20)
        m = RoundWhole(v * v * static_cast<double>(m));
    else if (e > 0.9 && v > 0.95 && g > 0.9 && m > 200)
        m = RoundWhole(1.2 * static_cast<double>(m));

    if (SetByHand(ask) && ask.NewSuxidu < ask.LastSuxidu)
        m = AfterLoweredByHand(m, g, e, d, ask.JgHours);

    const qint64 ceiling = count == 1 ? kFirstCeiling : count == 2 ? kSecondCeiling : kLaterCeiling;
    m = std::max<qint64>(std::min(m, ceiling) * kMinutesPerHour, 1);

    if (learnKind == LearningItem::Meaning) {
        if (g < 1)
            m = std::min(m, kWeakMeaningNow);
        else if (ask.LastGrip < 1 && count > 1)
            m = std::min(m, kWeakMeaningLast);
        else if (ask.PrevGrip < 1 && count > 2)
            m = std::min(m, kWeakMeaningBefore);
    }
    return m;
}

bool DecideFullPass(const Ask& ask, LearningItem learnKind, const ModelFigures& figures) {
    // An item the learner got wrong in this group is not mastered, however good its history: a
    // wrong choice and a spelling shown by Enter both count as errors of the group.
    if (ask.Errors > 0)
        return false;
    const int count = ask.Times;
    const float sum = ask.Grips;
    if (count < 3)
        return false;
    // The average of the stored score sum: Grips holds a sum kept to hundredths, so it is taken as
    // that decimal (4.4f as 4.4) and divided in double; a float quotient would put an average of
    // exactly 1.1 above 1.1.
    const double a = StoredDecimal(ask.Grips, kScoreSumDecimals) / count;

    if (learnKind == LearningItem::Meaning) {
        if (ask.LastSuxidu <= 4)
            return (a > 1.2 && count > 2) || (a > 1.1 && count > 3) || (a > 1.05 && count > 5) ||
                   (a > 1 && count > 7);
        return (a >= 1 && sum >= 8) || (a >= 0.97 && sum > 10) || (a >= 0.94 && sum > 12) ||
               (a >= 0.9 && sum > 14) || (a >= 0.85 && sum > 16) || sum >= 18;
    }

    const qint32 uses = figures.WordUseCnt;
    // A word with very many senses, or one the learner only needs to recognise, passes early.
    if ((sum >= 2.5 && (uses >= 366 || !figures.ActiveWord)) || (uses > 666 && sum > 1))
        return true;
    const bool fewSenses = uses < 7 && sum >= 6;
    if (ask.LastSuxidu <= 3)
        return (a > 1.2 && count > 2) || (a > 1.1 && count > 3) || (a > 1.05 && count > 4) ||
               (a > 1 && count > 5) || fewSenses;
    return (a >= 1 && sum >= 8) || (a >= 0.95 && sum > 9) || (a >= 0.9 && sum > 10) || sum >= 11 || fewSenses;
}

} // namespace

ResultOutcome DecideResult(const Ask& ask, LearningItem learnKind, LearningWay learnWay,
                           const ModelFigures& figures, const QDateTime& now) {
    const bool byHand = SetByHand(ask);
    // A familiarity set by hand says the learner knows the item: the group's slips do not count.
    float grip = ask.Grip;
    if (byHand && grip < 1)
        grip = 1;

    const int before = ask.Times;
    float g = std::max(RoundHundredth(grip), kLowestScore);
    const qint64 days = RoundWhole(static_cast<double>(ask.JgHours) / kHoursPerDay);
    const int count = before + 1;
    // A repeat review within a day proves nothing beyond normal recall.
    if (days < 1 && g > 1 && count > 1)
        g = 1;

    double familiarity = byHand ? ask.NewSuxidu : NewFamiliarity(ask, g, before, days, learnKind, learnWay);
    familiarity = std::clamp(Finite(familiarity), 0.0, kHighestFamiliarity);

    float sum = std::max(RoundHundredth(ask.Grips + g), kLowestScore);
    if (byHand && ask.NewSuxidu > ask.LastSuxidu + 0.5)
        sum = std::max(sum, static_cast<float>(0.9 * count));

    Ask updated = ask;
    updated.Times = count;
    updated.Grip = g;
    updated.Grips = sum;
    updated.Suxidu = static_cast<float>(familiarity);

    ResultOutcome out;
    out.Cs = count;
    out.Ljf = g;
    out.Jfs = sum;
    out.Suxi = updated.Suxidu;
    out.Hg = hFullPass(updated, learnKind, figures);
    out.Jg = hInterval(updated, learnKind, figures.Jiyili);
    out.NextJg = updated.NextJg;
    if (learnKind == LearningItem::Meaning && before == 0 && ask.RecID < kEarlyRecords)
        out.Jg = static_cast<qint32>(RoundWhole(kEarlyFirstMeaningShare * out.Jg));
    out.Riqi1 = now;
    out.Riqi2 = now.addSecs(static_cast<qint64>(out.Jg) * kSecondsPerMinute);
    out.Sk = std::max(RoundHundredth(ask.AverSk > 0 ? ask.AverSk / 2 : 0.0f), kLowestSpeedFigure);
    out.Pjf = ask.LastGrip;
    out.Pjg = ask.LastJg;
    return out;
}

void ApplyResult(Ask& ask, const ResultOutcome& outcome) {
    ask.Times = outcome.Cs;
    ask.Grip = outcome.Ljf;
    ask.Grips = outcome.Jfs;
    ask.Suxidu = outcome.Suxi;
    ask.NextJg = outcome.NextJg;
}

qint32 hInterval(Ask& ask, LearningItem learnKind, float jiyili) {
    const qint64 m = IntervalMinutes(ask, learnKind, jiyili);
    ask.NextJg = static_cast<qint32>(m);
    if (ask.NewSuxidu == 0 && ask.LastSuxidu > 0)
        return 0;
    return ask.NextJg;
}

bool hFullPass(const Ask& ask, LearningItem learnKind, const ModelFigures& figures) {
    return guarded(u"4045 ", u"LearnKind:"_s + QString::number(StoredNumber(learnKind)) + u","_s, false,
                   [&] { return DecideFullPass(ask, learnKind, figures); });
}
