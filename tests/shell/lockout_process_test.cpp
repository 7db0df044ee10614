// The lockout case on the real program: the last user's records file is gone. The first start
// shows its message and ends once the learner closes it; the start after it runs on with the
// user's records. The message box is closed as a learner closes it, with Enter through xdotool.
#include "wordsfixture.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int kStartTimeoutMs = 30000;
constexpr int kToolTimeoutMs = 5000;
// How long a started program is watched for a message box that should not come.
constexpr int kQuietMs = 1500;

QString programPath() {
    return QDir(QString::fromUtf8(YH_APP_DIR)).filePath(u"yuhuibaohe"_s);
}

// Runs xdotool; its output, or an empty text when it found nothing or failed.
QString xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(u"xdotool"_s, arguments);
    if (!tool.waitForFinished(kToolTimeoutMs) || tool.exitCode() != 0)
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The window of a message box of the program (every one is titled "友情提示…").
QString messageBox() {
    return xdotool({u"search"_s, u"--name"_s, u"友情提示"_s});
}

class LockoutProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile::exists(programPath())) << programPath().toStdString();
        ASSERT_FALSE(QStandardPaths::findExecutable(u"xdotool"_s).isEmpty())
            << "scripts/setup installs xdotool";
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "the test needs a display (xvfb-run)";
        ASSERT_TRUE(dir.isValid());
        folder = dir.path();
        WriteEmptyWordDatabase(wordFile());
        // User1 was the last user, and his records file went missing.
        runOnWords(u"INSERT INTO Users(Name) VALUES ('User1')"_s);
        runOnWords(u"INSERT INTO LastUser(UserName) VALUES ('User1')"_s);
    }

    void TearDown() override {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }

    QString wordFile() const { return QDir(folder).filePath(u"Words7.dat"_s); }
    QString recordsFile() const { return QDir(folder).filePath(u"User1学习记录7.dat"_s); }

    QString runOnWords(const QString& sql) {
        QString value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"test-words"_s);
            db.setDatabaseName(wordFile());
            EXPECT_TRUE(db.open());
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
            if (query.next())
                value = query.value(0).toString();
            query.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(u"test-words"_s);
        return value;
    }

    void start() {
        program.setProgram(programPath());
        program.setArguments({u"--data-dir"_s, folder});
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start();
        ASSERT_TRUE(program.waitForStarted());
    }

    QTemporaryDir dir;
    QString folder;
    QProcess program;
};

} // namespace

TEST_F(LockoutProcessTest, TheStartAfterTheMissingFileMessageRunsOn) {
    start();
    ASSERT_TRUE(QTest::qWaitFor([] { return !messageBox().isEmpty(); }, kStartTimeoutMs))
        << "the message about the missing records file";
    xdotool({u"key"_s, u"Return"_s});
    ASSERT_TRUE(program.waitForFinished(kStartTimeoutMs)) << "the program ends after the message";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_FALSE(QFile::exists(recordsFile())) << "the first start creates nothing";
    EXPECT_EQ(runOnWords(u"SELECT count(*) FROM LastUser WHERE UserName = 'User1'"_s), u"0"_s)
        << "the missing user is no longer the last user";

    start();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QFile::exists(recordsFile()) || program.state() == QProcess::NotRunning; },
        kStartTimeoutMs));
    QTest::qWait(kQuietMs);
    EXPECT_EQ(program.state(), QProcess::Running) << "the second start runs on";
    EXPECT_TRUE(messageBox().isEmpty()) << "without a message";
    EXPECT_EQ(runOnWords(u"SELECT UserName FROM LastUser"_s), u"User1"_s);
    // Esc ends the program through its exit routine.
    xdotool({u"key"_s, u"Escape"_s});
    ASSERT_TRUE(program.waitForFinished(kStartTimeoutMs));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(runOnWords(u"SELECT count(*) FROM Users WHERE Name = 'User1'"_s), u"1"_s) << "listed once";
}
