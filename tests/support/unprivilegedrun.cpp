// SPDX-License-Identifier: GPL-3.0-or-later

#include "unprivilegedrun.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// The user and group ids of nobody on Debian.
constexpr int kNobodyId = 65534;
// Two minutes for the whole child run, from start to exit.
constexpr int kChildTimeoutMs = 120000;

} // namespace

// Rebuilds the current test's "Suite.Name" as a gtest filter. It then starts this same test
// program again through setpriv, as user and group 65534 with no supplementary groups.
void RunThisTestUnprivileged() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    ASSERT_NE(test, nullptr);
    const QString filter =
        QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name());

    const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_s);
    ASSERT_FALSE(setpriv.isEmpty())
        << "setpriv (util-linux) is needed to run this test as an unprivileged user";
    const QString program = QCoreApplication::applicationFilePath();
    // The child runs as another user, so the program file must carry the run bit for others.
    ASSERT_TRUE(QFileInfo(program).permissions().testFlag(QFileDevice::ExeOther))
        << "the unprivileged user cannot run " << program.toStdString();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A home the child may enter, and no report file of its own: the parent reports.
    environment.insert(u"HOME"_s, QDir::tempPath());
    environment.remove(u"GTEST_OUTPUT"_s);
    child.setProcessEnvironment(environment);
    // Merged channels let one readAll collect both gtest's output and any errors.
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QString id = QString::number(kNobodyId);
    child.start(setpriv, {u"--reuid="_s + id, u"--regid="_s + id, u"--clear-groups"_s, program,
                          u"--gtest_filter="_s + filter});
    ASSERT_TRUE(child.waitForStarted()) << child.errorString().toStdString();
    ASSERT_TRUE(child.waitForFinished(kChildTimeoutMs)) << "the unprivileged run did not end";
    const std::string output = QString::fromUtf8(child.readAll()).toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    // The child must report exactly one passed test and none skipped, so a skip in the child
    // counts as a failure here.
    EXPECT_NE(output.find("[  PASSED  ] 1 test."), std::string::npos) << output;
    EXPECT_EQ(output.find("[  SKIPPED ]"), std::string::npos) << output;
}
