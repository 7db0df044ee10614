// SPDX-License-Identifier: GPL-3.0-or-later

// Two real copies of the program on one program folder: the second ends at once and the first
// runs on; a lock left by a copy that died is taken over.
#include "singleinstance.h"
#include "wordsfixture.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int kStartTimeoutMs = 30000;
constexpr int kSecondCopyTimeoutMs = 10000;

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
