// SPDX-License-Identifier: GPL-3.0-or-later

#include "simreport.h"

#include "rounding.h"
#include "vocabulary.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// Converts between days and minutes; IntervalText and WriteDetails both rely on it.
constexpr double kMinutesPerDay = 1440.0;
constexpr double kHoursPerDay = 24.0;
// Intervals listed in a line of the profile table; longer runs end in "…".
constexpr qsizetype kListedIntervals = 10;
// leftJustified only pads, so a title longer than 64 characters is printed whole and pushes the
// later columns of that line to the right.
constexpr int kTitleWidth = 64;
constexpr int kItemWidth = 10;
constexpr int kNumberWidth = 8;
// The JSON writes both grip and suxi with three decimals, while the detail table prints grip with
// two and suxi with three.
constexpr int kScoreDecimals = 3;

// A single-precision score as the decimal its column keeps, for the JSON output.
double Decimal(float value) {
    // The JSON score is whatever StoredDecimal makes of the float at kScoreDecimals places; no
    // further rounding happens here.
    return StoredDecimal(value, kScoreDecimals);
}

QString Fixed(double value, int decimals = 1) {
    // Fixed-point notation with a set number of decimals, for example Fixed(2.84) gives "2.8" and
    // Fixed(0.5, 2) gives "0.50".
    return QString::number(value, 'f', decimals);
}

// Lists at most kListedIntervals intervals. A run with eleven intervals shows the first ten texts,
// then "…".
QString IntervalList(const ProfileRun& run) {
    const QList<double> days = run.IntervalDays();
    QStringList parts;
    for (qsizetype i = 0; i < days.size() && i < kListedIntervals; ++i)
        parts.append(IntervalText(days[i]));
    if (days.size() > kListedIntervals)
        parts.append(u"…"_s);
    return parts.join(u' ');
}

// The array index order is meaning, spelling, dictation, the same order as the load table's
// columns.
QJsonObject ItemCounts(const std::array<int, 3>& counts) {
    return {{u"meaning"_s, counts[0]}, {u"spelling"_s, counts[1]}, {u"dictation"_s, counts[2]}};
}

// Each cell's width matches its header word, so the columns line up. The last column shows "yes"
// only on a passing answer, and the interval is turned from minutes into days for IntervalText.
void WriteDetails(QTextStream& out, const ProfileRun& run) {
    out << Qt::endl << run.Title << u" — "_s << ItemName(run.LearnItem) << Qt::endl;
    out << u"  no.    day  answer    shown errors   grip   suxi  interval  passed"_s << Qt::endl;
    for (const SimulatedAnswer& a : run.Answers) {
        out << u"  "_s << QString::number(a.Number).rightJustified(3) << Fixed(a.Day).rightJustified(7)
            << u"  "_s << KindName(a.Kind, run.LearnItem).leftJustified(9)
            << QString::number(a.Attempts).rightJustified(5) << QString::number(a.Errors).rightJustified(7)
            << Fixed(a.Grip, 2).rightJustified(7) << Fixed(a.Suxi, 3).rightJustified(7)
            << IntervalText(a.IntervalMinutes / kMinutesPerDay).rightJustified(10)
            << (a.Passed ? u"  yes"_s : QString()) << Qt::endl;
    }
}

} // namespace

// Example: 0.5 days gives 12 hours, printed as "12.0h". 0.01 days gives 0.24 hours, below one, so
// the result is qRound(14.4), printed as "14m". Exactly 1.0 days prints as "1.0d".
QString IntervalText(double days) {
    if (days >= 1.0)
        return Fixed(days) + u"d"_s;
    const double hours = days * kHoursPerDay;
    if (hours >= 1.0)
        return Fixed(hours) + u"h"_s;
    return QString::number(qRound(days * kMinutesPerDay)) + u"m"_s;
}

// Sections appear in a fixed order: learner line, profile table, the optional detail lists, the
// load table, then the passes on errors. The last two appear only when their lists are not empty.
void WriteText(QTextStream& out, const SimulationReport& report, bool details) {
    const LearnerFigures& learner = report.Settings.Learner.Figures;
    out << u"Learner: %1 s per key, memory rate %2, %3 meanings learned, memory capacity %4; every answer "
           u"when due, at most %5 answers or %6 days."_s.arg(learner.SpellLevel)
               .arg(learner.Jiyilu)
               .arg(learner.LearnMeanCnt)
               .arg(report.Settings.Learner.Jiyili)
               .arg(report.Settings.MostAnswers)
               .arg(report.Settings.HorizonDays)
        << Qt::endl
        << Qt::endl;

    // The header widths repeat the widths of the data lines below. The 15 of "passed on day" has
    // no constant of its own.
    out << u"profile"_s.leftJustified(kTitleWidth) << u"item"_s.leftJustified(kItemWidth)
        << u"answers"_s.rightJustified(kNumberWidth) << u"passed on day"_s.rightJustified(15)
        << u"  intervals"_s << Qt::endl;
    // PassDay is called only for runs that passed; the others show "never".
    for (const ProfileRun& run : report.Profiles) {
        out << run.Title.leftJustified(kTitleWidth) << ItemName(run.LearnItem).leftJustified(kItemWidth)
            << QString::number(run.Answers.size()).rightJustified(kNumberWidth)
            << (run.Passed ? Fixed(run.PassDay()) : u"never"_s).rightJustified(15) << u"  "_s
            << IntervalList(run) << Qt::endl;
    }
    if (details) {
        for (const ProfileRun& run : report.Profiles)
            WriteDetails(out, run);
    }

    if (!report.LoadDays.isEmpty()) {
        out << Qt::endl
            << u"Load: %1 new items a day for %2 days, one session a day; mix per 20 items: %3"_s
                   .arg(report.Load.NewPerDay)
                   .arg(report.Load.Days)
                   .arg(LoadMix().join(u' '))
            << Qt::endl;
        out << u"  day  new   reviews: meaning spelling dictation   passed: meaning spelling dictation"_s
            << Qt::endl;
        for (const LoadDay& day : report.LoadDays) {
            // Day is counted from zero and printed from 1. Of the New counts, only index 0
            // (meaning) is printed.
            out << QString::number(day.Day + 1).rightJustified(5)
                << QString::number(day.New[0]).rightJustified(5)
                << QString::number(day.Reviews[0]).rightJustified(17)
                << QString::number(day.Reviews[1]).rightJustified(9)
                << QString::number(day.Reviews[2]).rightJustified(10)
                << QString::number(day.Passed[0]).rightJustified(16)
                << QString::number(day.Passed[1]).rightJustified(9)
                << QString::number(day.Passed[2]).rightJustified(10) << Qt::endl;
        }
    }

    if (!report.ErrorPasses.isEmpty()) {
        out << Qt::endl
            << u"Passed on an answer with an error, over all sequences of %1 answers of four kinds:"_s.arg(
                   report.SequenceLength)
            << Qt::endl;
        // Each pair gives one line: the learning item's name, then its answer-history and sequence
        // counts.
        for (const auto& [learnItem, count] : report.ErrorPasses)
            out << u"  "_s << ItemName(learnItem).leftJustified(kItemWidth) << count.Histories
                << u" answer histories, "_s << count.Sequences << u" sequences"_s << Qt::endl;
    }
}

// Unlike WriteText, the JSON always holds every answer and the full interval list, without the cap
// or the formatting.
QJsonObject ReportJson(const SimulationReport& report) {
    const SimulationSettings& settings = report.Settings;
    QJsonObject learner{{u"secondsPerKey"_s, settings.Learner.Figures.SpellLevel},
                        {u"memoryRate"_s, settings.Learner.Figures.Jiyilu},
                        {u"meaningsLearned"_s, settings.Learner.Figures.LearnMeanCnt},
                        {u"memoryCapacity"_s, settings.Learner.Jiyili},
                        {u"mostAnswers"_s, settings.MostAnswers},
                        {u"horizonDays"_s, settings.HorizonDays}};

    QJsonArray profiles;
    for (const ProfileRun& run : report.Profiles) {
        QJsonArray answers;
        for (const SimulatedAnswer& a : run.Answers) {
            answers.append(QJsonObject{{u"number"_s, a.Number},
                                       {u"day"_s, a.Day},
                                       {u"kind"_s, KindName(a.Kind, run.LearnItem)},
                                       {u"shown"_s, a.Attempts},
                                       {u"errors"_s, a.Errors},
                                       {u"grip"_s, Decimal(a.Grip)},
                                       {u"suxi"_s, Decimal(a.Suxi)},
                                       {u"intervalMinutes"_s, a.IntervalMinutes},
                                       {u"passed"_s, a.Passed}});
        }
        QJsonArray intervals;
        // Intervals go in as raw day values, uncapped, whereas the text table formats them and
        // stops after kListedIntervals.
        for (double days : run.IntervalDays())
            intervals.append(days);
        QJsonObject profile{{u"profile"_s, run.ProfileId},
                            {u"title"_s, run.Title},
                            {u"item"_s, ItemName(run.LearnItem)},
                            {u"passed"_s, run.Passed},
                            {u"answerCount"_s, run.Answers.size()},
                            {u"intervalDays"_s, intervals},
                            {u"answers"_s, answers}};
        // The passDay key exists only for runs that passed; a reader must test for it rather than
        // look for "never".
        if (run.Passed)
            profile.insert(u"passDay"_s, run.PassDay());
        profiles.append(profile);
    }

    // The load and passesOnErrors keys are added below only when their data exists, so their
    // absence means that part was skipped.
    QJsonObject json{{u"learner"_s, learner}, {u"profiles"_s, profiles}};

    if (!report.LoadDays.isEmpty()) {
        QJsonArray days;
        for (const LoadDay& day : report.LoadDays)
            days.append(QJsonObject{{u"day"_s, day.Day + 1},
                                    {u"new"_s, ItemCounts(day.New)},
                                    {u"reviews"_s, ItemCounts(day.Reviews)},
                                    {u"passed"_s, ItemCounts(day.Passed)}});
        json.insert(u"load"_s, QJsonObject{{u"newPerDay"_s, report.Load.NewPerDay},
                                           {u"days"_s, report.Load.Days},
                                           {u"mix"_s, QJsonArray::fromStringList(LoadMix())},
                                           {u"perDay"_s, days}});
    }
    if (!report.ErrorPasses.isEmpty()) {
        QJsonArray counts;
        for (const auto& [learnItem, count] : report.ErrorPasses)
            counts.append(QJsonObject{{u"item"_s, ItemName(learnItem)},
                                      {u"answerHistories"_s, count.Histories},
                                      {u"sequences"_s, count.Sequences}});
        json.insert(u"passesOnErrors"_s,
                    QJsonObject{{u"sequenceLength"_s, report.SequenceLength}, {u"counts"_s, counts}});
    }
    return json;
}
