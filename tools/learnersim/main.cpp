// SPDX-License-Identifier: GPL-3.0-or-later

// learnersim: scripted learners over weeks, answered through the program's own scoring and result
// model, every answer when the item falls due.
//
//   learnersim                         profile table, load run and the count of passes on errors
//   learnersim --json FILE             the same, every answer included, as JSON in FILE
//   learnersim --details               every answer of every profile in the text as well
//   learnersim --new-per-day N --days D --failing-review K --sequence-length L
#include "failure.h"
#include "reporter.h"
#include "simreport.h"
#include "vocabulary.h"

#include <optional>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// Exit status when an option is unreadable or out of range. It is returned before any simulation
// runs, so nothing is printed to standard output.
constexpr int kExitBadInput = 1;
// Exit status for three cases: a Failure thrown during the run, a JSON file that cannot be
// written, or any message counted by the reporter. In the last two cases the text tables have
// already been written.
constexpr int kExitFailed = 2;
// Limits that keep a run to minutes.
constexpr int kMostNewPerDay = 200;
constexpr int kMostDays = 730;
constexpr int kMostSequenceLength = 10;
constexpr int kMostFailingReview = 20;

// A failure the scoring or the model reports makes the run worthless: it is written out and counted.
class CountingReporter final : public Reporter {
public:
    // The title is ignored. Each message goes to standard error and raises the count, so main can
    // reject the figures at the end even when the run itself completed.
    void showMessage(const QString&, const QString& text) override {
        QTextStream(stderr) << u"learnersim: "_s << text << Qt::endl;
        ++reports;
    }
    // Every question is answered no, so the scoring never stops to wait for input in a batch run.
    bool askYesNo(const QString&, const QString&) override { return false; }
    // Read by main after the output is written; any value above zero turns the exit status into
    // kExitFailed.
    int reports = 0;
};

// The whole number of option `option` between `low` and `high`, or nothing.
std::optional<int> Bounded(const QCommandLineParser& parser, const QCommandLineOption& option, int fallback,
                           int low, int high) {
    // An absent option returns the fallback without checking it against the range. For example, a
    // missing --sequence-length gives 8.
    if (!parser.isSet(option))
        return fallback;
    bool ok = false;
    // toInt fails on text such as "5x", "2.5" or an empty value, and these give nullopt just as
    // "--days 800" does, since 800 is above kMostDays.
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"learnersim"_s);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Scripted learners answered through the real scoring and interval model, every answer when due."_s);
    parser.addHelpOption();
    const QCommandLineOption jsonOption(u"json"_s, u"Also write the report as JSON to this file."_s,
                                        u"file"_s);
    const QCommandLineOption detailsOption(u"details"_s, u"List every answer of every profile."_s);
    const QCommandLineOption newOption(u"new-per-day"_s, u"Load run: new items a day (default 20)."_s,
                                       u"n"_s);
    const QCommandLineOption daysOption(u"days"_s, u"Load run: days (default 60; 0 skips the load run)."_s,
                                        u"d"_s);
    const QCommandLineOption failingOption(
        u"failing-review"_s, u"The review that fails in the one-failure profile (default 3)."_s, u"k"_s);
    const QCommandLineOption lengthOption(
        u"sequence-length"_s,
        u"Answers per sequence of the count of passes on errors (default 8; 0 skips it)."_s, u"l"_s);
    parser.addOptions({jsonOption, detailsOption, newOption, daysOption, failingOption, lengthOption});
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    // A default-constructed LoadSettings supplies the fallbacks, so the help texts' defaults hold
    // only while they match its member initialisers.
    const LoadSettings defaults;
    const auto newPerDay = Bounded(parser, newOption, defaults.NewPerDay, 1, kMostNewPerDay);
    const auto days = Bounded(parser, daysOption, defaults.Days, 0, kMostDays);
    const auto failing = Bounded(parser, failingOption, defaults.FailingReview, 1, kMostFailingReview);
    // The sequence length has no settings struct, so its fallback 8 is written here and must match
    // the help text of lengthOption.
    const auto length = Bounded(parser, lengthOption, 8, 0, kMostSequenceLength);
    // All four options are checked before anything runs, and one message lists every range rather
    // than the one that failed.
    if (!newPerDay || !days || !failing || !length) {
        err << u"learnersim: --new-per-day takes 1 to %1, --days 0 to %2, --failing-review 1 to %3, "
               u"--sequence-length 0 to %4"_s.arg(kMostNewPerDay)
                   .arg(kMostDays)
                   .arg(kMostFailingReview)
                   .arg(kMostSequenceLength)
            << Qt::endl;
        return kExitBadInput;
    }

    CountingReporter reporter;
    // The reporter is installed before the first simulation so that messages raised inside scoring
    // are counted. It is removed again once the run finishes normally.
    SetReporter(&reporter);
    SimulationReport report;
    try {
        // Settings are filled first because RunProfile, RunLoad and CountPassesOnErrors all read
        // report.Settings.
        report.Settings = DefaultSettings();
        report.Load.NewPerDay = *newPerDay;
        report.Load.Days = *days;
        report.Load.FailingReview = *failing;
        report.SequenceLength = *length;
        // Each standard profile runs once per learning item, so Profiles holds three consecutive
        // entries per profile. The text table and the JSON keep this profile-major order.
        for (const LearnerProfile& profile : StandardProfiles(*failing)) {
            for (LearningItem learnItem :
                 {LearningItem::Meaning, LearningItem::Spelling, LearningItem::Dictation})
                report.Profiles.append(RunProfile(profile, learnItem, report.Settings));
        }
        // With --days 0, LoadDays stays empty, and both WriteText and ReportJson leave out the
        // load section.
        if (report.Load.Days > 0)
            report.LoadDays = RunLoad(report.Load, report.Settings);
        // With --sequence-length 0, ErrorPasses stays empty and that section is omitted from both
        // outputs.
        if (report.SequenceLength > 0) {
            for (LearningItem learnItem :
                 {LearningItem::Meaning, LearningItem::Spelling, LearningItem::Dictation})
                report.ErrorPasses.append(
                    {learnItem, CountPassesOnErrors(learnItem, report.SequenceLength, report.Settings)});
        }
    } catch (const Failure& failure) {
        // A Failure ends the whole run before any table is printed, so no partial report appears.
        err << u"learnersim: "_s << failure.description() << Qt::endl;
        return kExitFailed;
    }
    SetReporter(nullptr);

    // The text is written before the JSON, so a JSON write error still leaves the tables on
    // standard output.
    WriteText(out, report, parser.isSet(detailsOption));
    if (parser.isSet(jsonOption)) {
        QFile file(parser.value(jsonOption));
        // Truncate keeps a shorter report from leaving the tail of an older file behind. A write
        // result below zero counts as a failed write.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(QJsonDocument(ReportJson(report)).toJson()) < 0) {
            err << u"learnersim: cannot write "_s << file.fileName() << u": "_s << file.errorString()
                << Qt::endl;
            return kExitFailed;
        }
    }
    // Messages counted during an otherwise complete run still make the exit status non-zero, after
    // both outputs have been written.
    if (reporter.reports > 0) {
        err << u"learnersim: "_s << reporter.reports
            << u" failures were reported; the figures are not sound"_s << Qt::endl;
        return kExitFailed;
    }
    return 0;
}
