// SPDX-License-Identifier: GPL-3.0-or-later

// The lockout case on the real program: the last user's records file is gone. The first start
// shows its message and ends once the learner closes it; the start after it runs on with the
// user's records. The message box is closed as a learner closes it, with Enter through xdotool.
#include "wordsfixture.h"

#include <functional>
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
// A message box that has just appeared is given this long to take the keyboard.
constexpr int kSettleMs = 500;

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

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

    // Starts the program; with `keepLog` its standard error (where each message is written too)
    // is kept for the test instead of being passed on.
    void start(bool keepLog = false) {
        program.setProgram(programPath());
        program.setArguments({u"--data-dir"_s, folder});
        program.setProcessChannelMode(keepLog ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
        program.start();
        ASSERT_TRUE(program.waitForStarted());
    }

    // Waits for the program's message box and answers it with Return once it has settled: a key
    // sent the moment the window appears may reach no window at all.
    void answerMessageBox() {
        ASSERT_TRUE(QTest::qWaitFor([] { return !messageBox().isEmpty(); }, kStartTimeoutMs))
            << "a message box";
        QTest::qWait(kSettleMs);
        xdotool({u"key"_s, u"Return"_s});
    }

    // A first start with no user listed: the program makes User1's records file; then it is
    // ended with Escape.
    void firstStartAndQuit() {
        runOnWords(u"DELETE FROM LastUser"_s);
        runOnWords(u"DELETE FROM Users"_s);
        start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(recordsFile()); }, kStartTimeoutMs));
        QTest::qWait(kQuietMs);
        xdotool({u"key"_s, u"Escape"_s});
        ASSERT_TRUE(program.waitForFinished(kStartTimeoutMs));
    }

    QTemporaryDir dir;
    QString folder;
    QProcess program;
};

} // namespace

TEST_F(LockoutProcessTest, TheStartAfterTheMissingFileMessageRunsOn) {
    start();
    // The message about the missing records file.
    ASSERT_NO_FATAL_FAILURE(answerMessageBox());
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

namespace {

// The records file of User1 as an earlier run left it, changed by one kind of damage.
struct Damage {
    const char* what;
    std::function<QByteArray(const QByteArray&)> bytes; // the damaged file from the whole one
    QString statement;                                  // or a statement run on the whole file
};

// SQLite's default page size; the second page begins with the b-tree header of the first table.
constexpr int kPageSize = 4096;

// The damages of a file's bytes that both databases are tried with, before the dropped tables of each.
QList<Damage> ByteDamages() {
    return {
        {"zero bytes", [](const QByteArray&) { return QByteArray(); }, QString()},
        {"truncated", [](const QByteArray& whole) { return whole.left(kPageSize + kPageSize / 2); },
         QString()},
        {"random bytes",
         [](const QByteArray& whole) {
             QByteArray noise(whole.size(), '\0');
             for (qsizetype i = 0; i < noise.size(); ++i)
                 noise[i] = char((i * 7919 + 13) % 251);
             return noise;
         },
         QString()},
        {"a bad page",
         [](const QByteArray& whole) {
             QByteArray bad = whole;
             bad.replace(kPageSize, 64, QByteArray(64, '\xA5'));
             return bad;
         },
         QString()},
    };
}

} // namespace

TEST_F(LockoutProcessTest, EachDamagedRecordsFileGivesOneMessageAndTheProgramGoesOn) {
    QList<Damage> damages = ByteDamages();
    damages.append({"a dropped table", nullptr, u"DROP TABLE MeanRec"_s});
    // A whole records file from a first start.
    ASSERT_NO_FATAL_FAILURE(firstStartAndQuit());
    QFile wholeFile(recordsFile());
    ASSERT_TRUE(wholeFile.open(QIODevice::ReadOnly));
    const QByteArray whole = wholeFile.readAll();
    wholeFile.close();

    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        WriteEmptyWordDatabase(wordFile());
        runOnWords(u"INSERT INTO Users(Name) VALUES ('User1')"_s);
        runOnWords(u"INSERT INTO LastUser(UserName) VALUES ('User1')"_s);
        {
            QFile file(recordsFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(damage.bytes ? damage.bytes(whole) : whole);
        }
        if (!damage.statement.isEmpty()) {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"test-damage"_s);
            db.setDatabaseName(recordsFile());
            ASSERT_TRUE(db.open());
            QSqlQuery(db).exec(damage.statement);
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(u"test-damage"_s);
        }
        QFile damagedFile(recordsFile());
        ASSERT_TRUE(damagedFile.open(QIODevice::ReadOnly));
        const QByteArray damaged = damagedFile.readAll();
        damagedFile.close();

        // One message; once it is closed the program runs on with a new file.
        start(true);
        ASSERT_NO_FATAL_FAILURE(answerMessageBox());
        QTest::qWait(kQuietMs);
        EXPECT_EQ(program.state(), QProcess::Running) << "no dead end after the message";
        EXPECT_TRUE(messageBox().isEmpty()) << "one message only";
        // Nothing overwritten: the damaged file is kept byte for byte beside the new one.
        const QStringList aside = QDir(folder).entryList({u"User1学习记录7.无法读取-*.dat"_s}, QDir::Files);
        ASSERT_EQ(aside.size(), 1);
        QFile kept(QDir(folder).filePath(aside[0]));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), damaged);
        xdotool({u"key"_s, u"Escape"_s});
        ASSERT_TRUE(program.waitForFinished(kStartTimeoutMs));
        EXPECT_EQ(program.exitCode(), 0);
        const QString log = QString::fromUtf8(program.readAllStandardError());
        EXPECT_EQ(log.count(u"友情提示"_s), 1) << log.toStdString();
        EXPECT_TRUE(log.contains(u"数据记录文件User1学习记录7.dat已损坏，无法读取。它已改名保存为："_s))
            << log.toStdString();

        // The next start is quiet.
        start();
        QTest::qWait(kQuietMs * 2);
        EXPECT_EQ(program.state(), QProcess::Running);
        EXPECT_TRUE(messageBox().isEmpty());
        xdotool({u"key"_s, u"Escape"_s});
        ASSERT_TRUE(program.waitForFinished(kStartTimeoutMs));
    }
}

TEST_F(LockoutProcessTest, AHostileLastUserNameGivesOneMessageAndTheStartGoesOn) {
    // A name with NUL would end the file name early: "User1" with a tail that goes nowhere.
    const QString withNul = QStringView(u"User1\0/../x", 12).toString();
    for (const QString& hostile : {u"../x"_s, u"a/../../b"_s, withNul}) {
        SCOPED_TRACE(QString(hostile).replace(QChar(0), u"\\0"_s).toStdString());
        runOnWords(u"DELETE FROM LastUser"_s);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"test-hostile"_s);
            db.setDatabaseName(wordFile());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            query.prepare(u"INSERT INTO LastUser(UserName) VALUES (?)"_s);
            query.addBindValue(hostile);
            ASSERT_TRUE(query.exec());
            query.finish();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(u"test-hostile"_s);
        }
        start();
        ASSERT_NO_FATAL_FAILURE(answerMessageBox());
        QTest::qWait(kQuietMs);
        EXPECT_EQ(program.state(), QProcess::Running) << "the start goes on with User1";
        EXPECT_TRUE(messageBox().isEmpty());
        EXPECT_EQ(runOnWords(u"SELECT UserName FROM LastUser"_s), u"User1"_s);
        xdotool({u"key"_s, u"Escape"_s});
        ASSERT_TRUE(program.waitForFinished(kStartTimeoutMs));
        EXPECT_FALSE(QFile::exists(QDir(folder).filePath(u"../x学习记录7.dat"_s)));
    }
}

TEST_F(LockoutProcessTest, EachDamagedWordDatabaseSaysItIsDamagedOnceAndStaysAsItWas) {
    // The fixture word database, and User1's records from a first start on it.
    ASSERT_TRUE(QFile::remove(wordFile()));
    ASSERT_TRUE(QFile::copy(QDir(QString::fromUtf8(YH_APP_DIR)).filePath(u"Words7.dat"_s), wordFile()));
    ASSERT_TRUE(QFile::setPermissions(wordFile(), QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_NO_FATAL_FAILURE(firstStartAndQuit());
    ASSERT_EQ(runOnWords(u"SELECT UserName FROM LastUser"_s), u"User1"_s);
    const QByteArray goodWords = fileBytes(wordFile());
    ASSERT_FALSE(goodWords.isEmpty());
    const QStringList filesBefore = QDir(folder).entryList(QDir::Files, QDir::Name);

    // The second page is the root of the book list, which every start reads.
    QList<Damage> damages = ByteDamages();
    damages.append({"a dropped table", nullptr, u"DROP TABLE Words"_s});
    damages.append({"a dropped book table", nullptr, u"DROP TABLE \"高考英语大纲词汇及常用词组\""_s});
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        {
            QFile file(wordFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(damage.bytes ? damage.bytes(goodWords) : goodWords);
        }
        if (!damage.statement.isEmpty())
            runOnWords(damage.statement);
        const QByteArray damaged = fileBytes(wordFile());
        ASSERT_NE(damaged, goodWords);
        const QByteArray records = fileBytes(recordsFile());
        ASSERT_FALSE(records.isEmpty());

        // One message that names the damage, not a missing file; closing it ends the program.
        start(true);
        ASSERT_NO_FATAL_FAILURE(answerMessageBox());
        ASSERT_TRUE(program.waitForFinished(kStartTimeoutMs)) << "no second message, no dead window";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        const QString log = QString::fromUtf8(program.readAllStandardError());
        EXPECT_EQ(log.count(u"友情提示"_s), 1) << log.toStdString();
        EXPECT_TRUE(log.contains(u"词库文件Words7.dat已损坏，无法使用。请重新安装本软件！"_s))
            << log.toStdString();
        EXPECT_FALSE(log.contains(u"数据未找到"_s)) << log.toStdString();
        // Nothing written: the damaged file, the records and the folder are as they were.
        EXPECT_EQ(fileBytes(wordFile()), damaged);
        EXPECT_EQ(fileBytes(recordsFile()), records);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), filesBefore);

        // With a good word database again the next start opens the user's records quietly.
        {
            QFile file(wordFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(goodWords);
        }
        start();
        QTest::qWait(kQuietMs * 2);
        EXPECT_EQ(program.state(), QProcess::Running);
        EXPECT_TRUE(messageBox().isEmpty());
        xdotool({u"key"_s, u"Escape"_s});
        ASSERT_TRUE(program.waitForFinished(kStartTimeoutMs));
        EXPECT_EQ(program.exitCode(), 0);
    }
}
