// SPDX-License-Identifier: GPL-3.0-or-later

#include "learnersim.h"
#include "simreport.h"
#include "vocabulary.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Linear search by Id that returns a reference into profiles. The reference is only valid while
// that list lives, so callers either use it within the same expression or keep the list in a
// local.
const LearnerProfile& Profile(const QList<LearnerProfile>& profiles, const QString& id) {
    for (const LearnerProfile& profile : profiles) {
        if (profile.Id == id)
            return profile;
    }
    // Throwing makes an unknown id fail the test instead of running some other profile.
    throw std::invalid_argument("no such profile");
}

// One decimal is enough to compare intervals without floating-point noise; for example, 2.79 and
// 2.81 both read "2.8".
QStringList Rounded(const QList<double>& days) {
    QStringList text;
    for (double d : days)
        text.append(QString::number(d, 'f', 1));
    return text;
}

} // namespace

// Each case answers one group with a single answer kind, starting from Grip 1.0 at 36000 seconds
// (10:00). It then checks the grip, how often the queue showed the item, and the errors. For
// example, a Fail on meaning leaves Grip at 0.4 after three showings with one error, while a Vague
// leaves 0.8 after two.
TEST(LearnerSimulator, OneGroupGoesThroughTheRealScoring) {
    // The attempts of each answer kind, as the scoring and the group queue take them.
    struct Case {
        const char* why;
        LearningItem learnItem;
        AnswerKind kind;
        // Grip expected after the group, compared within 0.005.
        float grip;
        // How many times the group queue presents the item before the group ends.
        int shown;
        // Errors counted on the ask; only the Fail cases count one.
        int errors;
    };
    const Case cases[] = {
        {"知道 at a glance earns the full bonus", LearningItem::Meaning, AnswerKind::Quick, 1.15f, 1, 0},
        {"知道 in normal time", LearningItem::Meaning, AnswerKind::Normal, 1.0f, 1, 0},
        {"a slow 知道 is not penalised", LearningItem::Meaning, AnswerKind::Slow, 1.0f, 1, 0},
        {"有印象 costs 0.2 and asks again", LearningItem::Meaning, AnswerKind::Vague, 0.8f, 2, 0},
        {"不知道, then 知道 twice to make up the progress", LearningItem::Meaning, AnswerKind::Fail, 0.4f, 3,
         1},
        {"a briskly typed word", LearningItem::Spelling, AnswerKind::Quick, 1.15f, 1, 0},
        {"a word typed in normal time", LearningItem::Spelling, AnswerKind::Normal, 1.0f, 1, 0},
        {"typing with pauses to think, twice", LearningItem::Spelling, AnswerKind::Slow, 0.72f, 2, 0},
        {"a revealed spelling, then typed right", LearningItem::Spelling, AnswerKind::Fail, 0.5f, 2, 1},
        {"a revealed dictation, then typed right", LearningItem::Dictation, AnswerKind::Fail, 0.5f, 2, 1},
    };
    const SimulationSettings settings = DefaultSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Ask ask = SimulatedEntry();
        // Grip starts at 1.0, so each expected grip reads directly as the factor the scoring
        // applied, such as 1.15 for a Quick answer.
        ask.Grip = 1.0f;
        const GroupAnswer group = AnswerInGroup(ask, c.learnItem, c.kind, settings.Learner, 36000.0);
        EXPECT_NEAR(ask.Grip, c.grip, 0.005);
        EXPECT_EQ(group.Attempts, c.shown);
        EXPECT_EQ(ask.Errors, c.errors);
        // For every answer kind, including Fail, the group leaves Jindus at 1.0 or above.
        EXPECT_GE(ask.Jindus, 1.0f);
    }
}

// Each case runs one standard profile to the end and checks the rounded gaps between answers, the
// answer count and the day it passed. There is one interval between each pair of consecutive
// answers, so 4 answers give 3 intervals and 7 give 6. The quick spelling and dictation runs are
// expected to be identical and stay at 37.0 days for their last three intervals.
TEST(LearnerSimulator, StandardProfilesKeepTheirIntervals) {
    struct Case {
        const char* profile;
        LearningItem learnItem;
        QStringList intervalDays;
        int answers;
        double passDay;
    };
    const Case cases[] = {
        {"quick", LearningItem::Meaning, {u"2.8"_s, u"9.6"_s, u"20.0"_s}, 4, 32.5},
        {"quick",
         LearningItem::Spelling,
         {u"3.3"_s, u"11.1"_s, u"23.2"_s, u"37.0"_s, u"37.0"_s, u"37.0"_s},
         7,
         148.5},
        {"quick",
         LearningItem::Dictation,
         {u"3.3"_s, u"11.1"_s, u"23.2"_s, u"37.0"_s, u"37.0"_s, u"37.0"_s},
         7,
         148.5},
        {"normal",
         LearningItem::Meaning,
         {u"1.3"_s, u"2.6"_s, u"4.6"_s, u"7.3"_s, u"9.3"_s, u"12.3"_s, u"15.3"_s},
         8,
         52.5},
        {"normal",
         LearningItem::Spelling,
         {u"1.4"_s, u"2.9"_s, u"5.2"_s, u"8.3"_s, u"10.8"_s, u"14.4"_s, u"18.2"_s},
         8,
         61.0},
    };
    const QList<LearnerProfile> profiles = StandardProfiles(3);
    const SimulationSettings settings = DefaultSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " " + ItemName(c.learnItem).toStdString());
        const ProfileRun run =
            RunProfile(Profile(profiles, QString::fromUtf8(c.profile)), c.learnItem, settings);
        EXPECT_EQ(Rounded(run.IntervalDays()), c.intervalDays);
        EXPECT_EQ(run.Answers.size(), c.answers);
        // ASSERT stops the case here, so PassDay is never read from a run that did not pass.
        ASSERT_TRUE(run.Passed);
        EXPECT_NEAR(run.PassDay(), c.passDay, 0.05);
        EXPECT_TRUE(run.Answers.back().Passed);
    }
}

// The vague profile answers 有印象 every time. It runs into the MostAnswers cap without passing, and
// each of its intervals is 12 minutes.
TEST(LearnerSimulator, VagueEveryTimeComesBackWithinMinutesAndNeverPasses) {
    const ProfileRun run =
        RunProfile(Profile(StandardProfiles(3), u"vague"_s), LearningItem::Meaning, DefaultSettings());
    EXPECT_FALSE(run.Passed);
    EXPECT_EQ(run.Answers.size(), DefaultSettings().MostAnswers);
    for (const SimulatedAnswer& answer : run.Answers)
        EXPECT_EQ(answer.IntervalMinutes, 12) << "answer " << answer.Number;
}

// The late-failure profile fails on its eighth answer (index 7) after good ones. That answer must
// show one error, must not pass, and must bring the item back within 180 minutes.
TEST(LearnerSimulator, NotKnowingAfterALongGoodRunKeepsTheItemInReview) {
    const QList<LearnerProfile> profiles = StandardProfiles(3);
    for (LearningItem learnItem : {LearningItem::Meaning, LearningItem::Spelling, LearningItem::Dictation}) {
        SCOPED_TRACE(ItemName(learnItem).toStdString());
        const ProfileRun run = RunProfile(Profile(profiles, u"late-failure"_s), learnItem, DefaultSettings());
        ASSERT_GE(run.Answers.size(), 8);
        const SimulatedAnswer& failed = run.Answers[7];
        EXPECT_EQ(failed.Errors, 1);
        EXPECT_FALSE(failed.Passed);
        EXPECT_LE(failed.IntervalMinutes, 180) << "the item comes back the same day";
    }
}

// 4^8 = 65536 sequences. Both counts must be zero: no history and no sequence may pass on an
// answer that had an error.
TEST(LearnerSimulator, NoSequenceOfEightMeaningAnswersPassesOnAFailedOne) {
    // Over all 4^8 sequences of quick, normal, 有印象 and 不知道.
    const ErrorPassCount count = CountPassesOnErrors(LearningItem::Meaning, 8, DefaultSettings());
    EXPECT_EQ(count.Histories, 0);
    EXPECT_EQ(count.Sequences, 0);
}

// 20 new items a day for 6 days. Each array holds one count per learning item, and index 0 is
// meaning.
TEST(LearnerSimulator, LoadRunCountsNewItemsAndDailyReviews) {
    LoadSettings load;
    load.NewPerDay = 20;
    load.Days = 6;
    const QList<LoadDay> days = RunLoad(load, DefaultSettings());
    ASSERT_EQ(days.size(), 6);
    EXPECT_EQ(days[0].Reviews, (std::array<int, 3>{0, 0, 0})) << "nothing is due before the first session";
    for (const LoadDay& day : days) {
        SCOPED_TRACE(day.Day);
        EXPECT_EQ(day.New, (std::array<int, 3>{20, 20, 20}));
        // The two 有印象 and three hard meaning items of every 20 come back at every session.
        EXPECT_GE(day.Reviews[0], 5 * day.Day);
    }
}

// The same report is written as text and as JSON. Both must show the quick meaning run's three
// intervals and its pass day of 32.5.
TEST(LearnerSimulator, ReportIsTextAndJson) {
    SimulationReport report;
    report.Settings = DefaultSettings();
    report.Profiles.append(
        RunProfile(Profile(StandardProfiles(3), u"quick"_s), LearningItem::Meaning, report.Settings));
    QString text;
    QTextStream out(&text);
    WriteText(out, report, true);
    EXPECT_TRUE(text.contains(u"2.8d 9.6d 20.0d"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"32.5"_s));

    const QJsonObject json = ReportJson(report);
    const QJsonObject quick = json[u"profiles"_s].toArray().at(0).toObject();
    EXPECT_EQ(quick[u"profile"_s].toString(), u"quick"_s);
    EXPECT_EQ(quick[u"item"_s].toString(), u"meaning"_s);
    EXPECT_EQ(quick[u"answerCount"_s].toInt(), 4);
    EXPECT_NEAR(quick[u"passDay"_s].toDouble(), 32.5, 0.05);
    EXPECT_EQ(quick[u"answers"_s].toArray().size(), 4);
    // The JSON holds one interval fewer than answers, matching answerCount 4.
    EXPECT_EQ(quick[u"intervalDays"_s].toArray().size(), 3);
}

// IntervalText takes days. 12/1440 of a day prints as whole minutes, 3/24 prints as hours with one
// decimal, and larger values print as days with one decimal.
TEST(LearnerSimulator, IntervalsReadInMinutesHoursOrDays) {
    EXPECT_EQ(IntervalText(12.0 / 1440), u"12m"_s);
    EXPECT_EQ(IntervalText(3.0 / 24), u"3.0h"_s);
    EXPECT_EQ(IntervalText(2.8), u"2.8d"_s);
}

// Runs the built program with small options to keep it quick, allowing up to 120000 ms. The JSON
// must hold 21 profile runs, 3 load days and 3 counts of passes on errors.
TEST(LearnerSimulatorProgram, WritesTheTablesAndTheJsonFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString json = dir.filePath(u"sim.json"_s);
    QProcess process;
    process.start(
        QStringLiteral(LEARNERSIM_PATH),
        {u"--json"_s, json, u"--days"_s, u"3"_s, u"--new-per-day"_s, u"4"_s, u"--sequence-length"_s, u"2"_s});
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(text.contains(u"quick 知道 every time"_s));
    EXPECT_TRUE(text.contains(u"Load: 4 new items a day for 3 days"_s));

    QFile file(json);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject report = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(report[u"profiles"_s].toArray().size(), 7 * 3) << "seven profiles, three learning items";
    EXPECT_EQ(report[u"load"_s].toObject()[u"perDay"_s].toArray().size(), 3);
    EXPECT_EQ(report[u"passesOnErrors"_s].toObject()[u"counts"_s].toArray().size(), 3);
}

// Each bad value must make the program exit with code 1 and print the option ranges, which begin
// with "--days 0 to", on standard error.
TEST(LearnerSimulatorProgram, RefusesOutOfRangeOptions) {
    const QStringList bad[] = {{u"--days"_s, u"-1"_s},
                               {u"--new-per-day"_s, u"0"_s},
                               {u"--failing-review"_s, u"x"_s},
                               {u"--sequence-length"_s, u"11"_s}};
    for (const QStringList& arguments : bad) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        QProcess process;
        process.start(QStringLiteral(LEARNERSIM_PATH), arguments);
        ASSERT_TRUE(process.waitForFinished(120000));
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains(u"--days 0 to"_s));
    }
}
