// SPDX-License-Identifier: GPL-3.0-or-later

// The real program as a process: two copies on one program folder (the second ends at once and
// the first runs on; a lock left by a copy that died is taken over), and its start-up probe.
#include "singleinstance.h"
#include "wordsfixture.h"

#include <chrono>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int kStartTimeoutMs = 30000;
constexpr int kSecondCopyTimeoutMs = 10000;
// Long enough for a start page to be painted once the records exist.
constexpr int kSettleMs = 1500;

QString programPath() {
    return QDir(QString::fromUtf8(YH_APP_DIR)).filePath(u"yuhuibaohe"_s);
}

void startProgram(QProcess& process, const QString& folder) {
    process.setProgram(programPath());
    process.setArguments({u"--data-dir"_s, folder});
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
}

qint64 lockOwner(const QString& folder) {
    QFile lock(SingleInstance::lockFilePath(folder));
    if (!lock.open(QIODevice::ReadOnly))
        return 0;
    return lock.readLine().trimmed().toLongLong();
}

class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(programPath())) << programPath().toStdString();
        ASSERT_TRUE(dir.isValid());
        folder = dir.path();
        WriteEmptyWordDatabase(QDir(folder).filePath(u"Words7.dat"_s));
    }

    void TearDown() override {
        for (QProcess* process : {&first, &third}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    QTemporaryDir dir;
    QString folder;
    QProcess first;
    QProcess third;
};

} // namespace

TEST_F(ProcessTest, ASecondCopyEndsAtOnceAndTheFirstRunsOn) {
    startProgram(first, folder);
    ASSERT_TRUE(first.waitForStarted());
    // The first copy is up once it has created the first user's records.
    const QString records = QDir(folder).filePath(u"User1学习记录7.dat"_s);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QFile::exists(records) || first.state() == QProcess::NotRunning; }, kStartTimeoutMs));
    ASSERT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(lockOwner(folder), first.processId());

    QProcess second;
    startProgram(second, folder);
    ASSERT_TRUE(second.waitForFinished(kSecondCopyTimeoutMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running) << "the first copy is not disturbed";
    EXPECT_EQ(lockOwner(folder), first.processId());

    // A copy that dies leaves its lock behind; the next start takes it over.
    first.kill();
    ASSERT_TRUE(first.waitForFinished());
    startProgram(third, folder);
    ASSERT_TRUE(third.waitForStarted());
    EXPECT_TRUE(QTest::qWaitFor([&] { return lockOwner(folder) == third.processId(); }, kStartTimeoutMs));
    EXPECT_EQ(third.state(), QProcess::Running);
}

TEST(SingleInstanceTest, CopiesOnDifferentFoldersDoNotMeet) {
    QTemporaryDir a;
    QTemporaryDir b;
    EXPECT_NE(SingleInstance::lockFilePath(a.path()), SingleInstance::lockFilePath(b.path()));
    EXPECT_EQ(SingleInstance::lockFilePath(a.path()), SingleInstance::lockFilePath(a.path() + u"/"_s));
    SingleInstance one(a.path());
    SingleInstance other(b.path());
    EXPECT_TRUE(one.acquire());
    EXPECT_TRUE(other.acquire());
}

// The start-up probe of the benchmarks: asked for, the program writes once, on the steady clock
// shared by every process, the moment its start page was painted — after its launch, and once the
// start-up has made the first user's records; not asked for, it writes nothing of the kind.
TEST_F(ProcessTest, WritesWhenItsStartPageWasPaintedOnlyWhenAskedTo) {
    for (const bool asked : {true, false}) {
        QTemporaryDir other;
        WriteEmptyWordDatabase(QDir(other.path()).filePath(u"Words7.dat"_s));
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(u"YH_STARTUP_STAMP"_s);
        if (asked)
            environment.insert(u"YH_STARTUP_STAMP"_s, u"1"_s);
        program.setProcessEnvironment(environment);
        program.setProgram(programPath());
        program.setArguments({u"--data-dir"_s, other.path()});
        const qint64 launched = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::steady_clock::now().time_since_epoch())
                                    .count();
        program.start();
        ASSERT_TRUE(program.waitForStarted());
        const QString records = QDir(other.path()).filePath(u"User1学习记录7.dat"_s);
        QByteArray said;
        const auto stamped = [&] {
            said += program.readAllStandardError();
            return said.contains("start page painted ");
        };
        if (asked) {
            ASSERT_TRUE(QTest::qWaitFor(stamped, kStartTimeoutMs)) << said.toStdString();
            const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count();
            const QByteArray line = said.mid(said.indexOf("start page painted ")).split('\n').first();
            const qint64 painted = line.split(' ').last().toLongLong();
            EXPECT_GT(painted, launched);
            EXPECT_LT(painted, now);
            EXPECT_TRUE(QFile::exists(records));
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(records); }, kStartTimeoutMs));
            QTest::qWait(kSettleMs);
            EXPECT_FALSE(stamped()) << said.toStdString();
        }
        program.kill();
        program.waitForFinished();
    }
}
