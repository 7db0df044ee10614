// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on the real files of a program folder: the first start creates User1, and every
// way out rolls the day over in his records.
#include "databasesession.h"
#include "fonts.h"
#include "hintline.h"
#include "mainwindow.h"
#include "qstringprinter.h"
#include "recordingreporter.h"
#include "testclock.h"
#include "topbar.h"
#include "useroptions.h"
#include "windowtestbed.h"
#include "wordsfixture.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fixture giving each test its own temporary program folder with an empty word database, so the
// runs of one test share files but no two tests do.
class SessionTest : public ::testing::Test {
protected:
    // The font substitutions are installed once for the whole suite, before any window in these
    // tests is shown.
    static void SetUpTestSuite() { InstallFontSubstitutions(); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The path ends in a slash because file names are appended to it directly, as in folder +
        // "Words7.dat".
        folder = dir.path() + u'/';
        // Each test starts with an empty word database present; the missing-database test removes
        // it itself.
        WriteEmptyWordDatabase(folder + u"Words7.dat"_s);
    }

    // One run of the program on the folder: start, then leave with Esc.
    void runOnce(const std::function<void(DatabaseSession&, WindowTestbed&)>& whileRunning = {}) {
        // The session and testbed live only for this call, so each call acts as a separate program
        // start on the same folder, and state carries over only through the files.
        DatabaseSession session(folder);
        WindowTestbed bed(folder, session);
        MainWindow& window = *bed.window;
        int ends = 0;
        // The callback counts program ends instead of quitting, and the run must end exactly once.
        window.setProgramEnd([&] { ++ends; });
        window.show();
        window.initialise();
        // The start must reach the Learn screen before the callback runs; ASSERT_EQ returns from
        // runOnce only, so the caller's later statements still execute.
        ASSERT_EQ(bed.run.state.FormState, ScreenState::Learn);
        if (whileRunning)
            whileRunning(session, bed);
        // Esc goes to the focused widget if there is one, otherwise to the window, so the key
        // reaches the window's handling whichever widget holds focus.
        QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Escape);
        ASSERT_EQ(ends, 1);
        EXPECT_FALSE(session.isOpen()) << "the exit routine closes the records";
    }

    // The value of an option as a new run reads it.
    QString storedOption(const QString& name) {
        // A fresh session reads the files as the next start would, so the value returned is what
        // the exit wrote to disk.
        DatabaseSession session(folder);
        session.open();
        const QString value = session.options().GetOptValue(name);
        session.close();
        return value;
    }

    // Runs one statement on the word database of the folder, as an editor or a damage would.
    void changeWords(const QString& sql, const QVariantList& params = {}) {
        {
            // A named connection keeps this edit apart from the default connection and from
            // whatever connection the session holds.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"test-words-edit"_s);
            db.setDatabaseName(folder + u"Words7.dat"_s);
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            ASSERT_TRUE(query.prepare(sql));
            for (const QVariant& p : params)
                query.addBindValue(p);
            ASSERT_TRUE(query.exec()) << sql.toStdString();
            // The query is finished and the database closed inside the block, so that no handle to
            // the connection is still alive when removeDatabase runs after the block.
            query.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(u"test-words-edit"_s);
    }

    // Holds the messages reported during a test, each with its title and text, so a test can check
    // that a start was quiet or said exactly one thing.
    RecordingReporter reporter;
    QTemporaryDir dir;
    QString folder;
};

} // namespace

// This is a first start on an empty folder. While the window runs, User1's record file must exist,
// the first hint must already be counted in FlashTimes and the hint line must flash. After Esc,
// TodayRiqi must hold the day of the run.
TEST_F(SessionTest, FirstStartCreatesUserOneAndTheExitStoresTheDay) {
    TestClock clock(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
    runOnce([&](DatabaseSession& session, WindowTestbed& bed) {
        EXPECT_EQ(bed.run.state.UserName, u"User1"_s);
        EXPECT_TRUE(QFile::exists(folder + u"User1学习记录7.dat"_s));
        EXPECT_EQ(session.options().GetOptValue(u"FlashTimes"_s), u"1"_s) << "the first hint flashed";
        EXPECT_TRUE(bed.topBar()->hintLine()->isFlashing());
    });
    // The text of the first message is streamed, so a failing start shows what was reported.
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.value(0).text.toStdString();
    EXPECT_EQ(storedOption(u"TodayRiqi"_s), u"2026-03-01"_s);
}

// Two starts two days apart. The first exit stores its day in TodayRiqi. During the second run the
// stored value is still the first day. The second exit moves that day into LastRiqi and writes the
// new day as TodayRiqi.
TEST_F(SessionTest, ANewDayMovesTodayRiqiIntoLastRiqi) {
    TestClock clock(QDateTime(QDate(2026, 3, 1), QTime(23, 50)));
    runOnce();
    clock.set(QDateTime(QDate(2026, 3, 3), QTime(8, 0)));
    runOnce([&](DatabaseSession& session, WindowTestbed& bed) {
        EXPECT_EQ(bed.run.state.UserName, u"User1"_s) << "the last user is found again";
        EXPECT_EQ(session.options().GetOptValue(u"TodayRiqi"_s), u"2026-03-01"_s);
    });
    EXPECT_EQ(storedOption(u"TodayRiqi"_s), u"2026-03-03"_s);
    EXPECT_EQ(storedOption(u"LastRiqi"_s), u"2026-03-01"_s);
    // A second exit on the same day changes nothing.
    runOnce();
    EXPECT_EQ(storedOption(u"LastRiqi"_s), u"2026-03-01"_s);
}

// Without a word database, the start calls the program end once and reports one message titled
// 友情提示：. It stays on the Startup screen and creates neither User1's records nor a word database.
TEST_F(SessionTest, AMissingWordDatabaseEndsTheProgramWithItsMessage) {
    ASSERT_TRUE(QFile::remove(folder + u"Words7.dat"_s));
    DatabaseSession session(folder);
    WindowTestbed bed(folder, session);
    MainWindow& window = *bed.window;
    int ends = 0;
    window.setProgramEnd([&] { ++ends; });
    // initialise() runs without show(), unlike in runOnce, and the program ends inside this call.
    window.initialise();
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0].title, u"友情提示："_s);
    EXPECT_FALSE(QFile::exists(folder + u"User1学习记录7.dat"_s)) << "nothing is created";
    EXPECT_FALSE(QFile::exists(folder + u"Words7.dat"_s)) << "the program never creates a word database";
    EXPECT_EQ(bed.run.state.FormState, ScreenState::Startup);
}

TEST_F(SessionTest, ALastUserNameThatCannotNameAFileFallsBackToAListedUserOrUserOne) {
    // Appending a QChar keeps the embedded NUL; a C-string literal would have cut the name there.
    const QString withNul = u"User1"_s + QChar(u'\0') + u"x"_s;
    const QString badNames[] = {u"../x"_s, u"..\\User1"_s, withNul, u"a/b"_s, u"tab\there"_s};
    const QString fallbackMessage =
        u"词库中记录的上次用户名无效（不能用作文件名），已不再使用。本次改用其他用户的学习记录。"_s;
    TestClock clock(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));

    // Nobody listed yet: the start goes on with a new User1.
    changeWords(u"INSERT INTO LastUser(UserName) VALUES (?)"_s, {badNames[0]});
    runOnce([&](DatabaseSession&, WindowTestbed& bed) { EXPECT_EQ(bed.run.state.UserName, u"User1"_s); });
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0].text, fallbackMessage);
    // User1 has records worth keeping from here on.
    {
        // Sets a marker option in User1's records, so later runs can prove they reached these same
        // records rather than a new User1.
        DatabaseSession session(folder);
        session.open();
        session.options().SetOptValue(u"LearnWays"_s, u"13"_s);
        session.close();
    }
    // For every bad name, the first start falls back to User1 with the marker intact and reports
    // once. The second start must be quiet, so the bad name is not read again.
    for (const QString& bad : badNames) {
        SCOPED_TRACE(bad.toStdString());
        reporter.messages.clear();
        changeWords(u"UPDATE LastUser SET UserName = ?"_s, {bad});
        // The listed user's intact records are reached, on every start from now on.
        runOnce([&](DatabaseSession& session, WindowTestbed& bed) {
            EXPECT_EQ(bed.run.state.UserName, u"User1"_s);
            EXPECT_EQ(session.options().GetOptValue(u"LearnWays"_s), u"13"_s);
        });
        ASSERT_EQ(reporter.messages.size(), 1);
        EXPECT_EQ(reporter.messages[0].text, fallbackMessage);
        reporter.messages.clear();
        runOnce();
        EXPECT_TRUE(reporter.messages.isEmpty()) << "the next start is quiet";
    }
}
