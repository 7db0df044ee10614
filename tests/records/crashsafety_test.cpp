// SPDX-License-Identifier: GPL-3.0-or-later

// Crash safety of the records file: a child process answers through the real save path and is
// killed (SIGKILL) at random moments, including during the first start and the intake of a new
// book. After every kill the file passes SQLite's integrity check, the counters agree (the day's
// answer counts = the user's count css = the sum of the records' counts), at most the answer in
// flight is lost, and the next start opens the file without a word.
#include "loginpassword.h"
#include "recordsfixture.h"
#include "sql.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTrials = 50;
// Every this many trials the records file and the user list are removed: a first start.
constexpr int kFirstStartEvery = 10;
// The kill comes this many milliseconds after the child was started, drawn at random.
constexpr int kEarliestKillMs = 5;
constexpr int kLatestKillMs = 400;
constexpr int kProcessTimeoutMs = 30000;
// A fixed seed: a failing trial can be run again as it was.
constexpr quint32 kSeed = 20261213;

class CrashSafetyTest : public RecordsFixture {
protected:
    // Starts the child on the folder and kills it after `killAfterMs`; the answers it reported
    // stored.
    int runAndKill(bool firstStart, int killAfterMs) {
        QProcess child;
        child.start(QString::fromUtf8(YH_CRASH_CHILD),
                    {folder, firstStart ? u"first"_s : u"again"_s, kGaokao});
        EXPECT_TRUE(child.waitForStarted(kProcessTimeoutMs));
        QTest::qWait(killAfterMs);
        child.kill();
        EXPECT_TRUE(child.waitForFinished(kProcessTimeoutMs));
        const QByteArray err = child.readAllStandardError();
        // A child that ended on its own failed to start or to save: that is a finding, not a kill.
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << err.constData();
        return int(child.readAllStandardOutput().count("saved\n"));
    }

    // The next start as the program makes it: the user's file opened, or his new one created.
    void startAgain() {
        restart();
        if (QFileInfo::exists(recordsFile()))
            rec->ConnRecDB(u"User1"_s);
        else if (rec->hExistUser(u"User1"_s))
            rec->CreateMissingRecordsFile(u"User1"_s, kDefaultLoginPassword.toString());
        else
            rec->CreateUserMDB(u"User1"_s, kDefaultLoginPassword.toString());
    }

    int number(const QString& sql) const { return QueryValue(rec->records(), sql, {}, 0).toInt(); }
};

} // namespace

TEST_F(CrashSafetyTest, KillsAtRandomMomentsLoseAtMostTheAnswerInFlight) {
    ASSERT_TRUE(QFileInfo::exists(QString::fromUtf8(YH_CRASH_CHILD)));
    QRandomGenerator random(kSeed);
    int saved = 0;  // answers stored before the current records file's last kill
    int killed = 0; // trials whose child was killed after answers began
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE(testing::Message() << "trial " << trial);
        const bool firstStart = trial % kFirstStartEvery == 0;
        if (firstStart) {
            rec.reset();
            QFile::remove(recordsFile());
            Execute(word, u"DELETE FROM Users"_s);
            Execute(word, u"DELETE FROM LastUser"_s);
            saved = 0;
        }
        const bool fileBefore = QFileInfo::exists(recordsFile());
        rec.reset(); // the child must find the file free, as a new start does
        const int reported = runAndKill(!fileBefore, random.bounded(kEarliestKillMs, kLatestKillMs));
        if (reported > 0)
            ++killed;

        reporter.messages.clear();
        ASSERT_NO_THROW(startAgain());
        ASSERT_TRUE(rec->isOpen());
        EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.value(0).text.toStdString();
        EXPECT_EQ(QueryValue(rec->records(), u"PRAGMA integrity_check"_s).toString(), u"ok"_s);
        const int css = number(u"SELECT css FROM Users"_s);
        EXPECT_EQ(number(u"SELECT coalesce(sum(Cs), 0) FROM MeanRec"_s), css);
        EXPECT_EQ(number(u"SELECT coalesce(sum(CAST(OptValue AS INTEGER)), 0) FROM Options"
                         u" WHERE OptName LIKE '%Gesu'"_s),
                  css);
        // Every reported answer is stored; at most the one in flight beyond them.
        EXPECT_GE(css, saved + reported);
        EXPECT_LE(css, saved + reported + 1);
        saved = css;
    }
    EXPECT_GT(killed, kTrials / 2) << "most kills should fall among the answers";
}
