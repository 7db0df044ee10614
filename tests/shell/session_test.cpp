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
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class SessionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallFontSubstitutions(); }

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + u'/';
        WriteEmptyWordDatabase(folder + u"Words7.dat"_s);
    }

    // One run of the program on the folder: start, then leave with Esc.
    void runOnce(const std::function<void(DatabaseSession&, WindowTestbed&)>& whileRunning = {}) {
        DatabaseSession session(folder);
        WindowTestbed bed(folder, session);
        MainWindow& window = *bed.window;
        int ends = 0;
        window.setProgramEnd([&] { ++ends; });
        window.show();
        window.initialise();
        ASSERT_EQ(bed.run.state.FormState, ScreenState::Learn);
        if (whileRunning)
            whileRunning(session, bed);
        QTest::keyClick(window.focusWidget() ? window.focusWidget() : &window, Qt::Key_Escape);
        ASSERT_EQ(ends, 1);
        EXPECT_FALSE(session.isOpen()) << "the exit routine closes the records";
    }

    // The value of an option as a new run reads it.
    QString storedOption(const QString& name) {
        DatabaseSession session(folder);
        session.open();
        const QString value = session.options().GetOptValue(name);
        session.close();
        return value;
    }

    RecordingReporter reporter;
    QTemporaryDir dir;
    QString folder;
};

} // namespace

TEST_F(SessionTest, FirstStartCreatesUserOneAndTheExitStoresTheDay) {
    TestClock clock(QDateTime(QDate(2026, 3, 1), QTime(10, 0)));
    runOnce([&](DatabaseSession& session, WindowTestbed& bed) {
        EXPECT_EQ(bed.run.state.UserName, u"User1"_s);
        EXPECT_TRUE(QFile::exists(folder + u"User1学习记录7.dat"_s));
        EXPECT_EQ(session.options().GetOptValue(u"FlashTimes"_s), u"1"_s) << "the first hint flashed";
        EXPECT_TRUE(bed.topBar()->hintLine()->isFlashing());
    });
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.value(0).text.toStdString();
    EXPECT_EQ(storedOption(u"TodayRiqi"_s), u"2026-03-01"_s);
}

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

TEST_F(SessionTest, AMissingWordDatabaseEndsTheProgramWithItsMessage) {
    ASSERT_TRUE(QFile::remove(folder + u"Words7.dat"_s));
    DatabaseSession session(folder);
    WindowTestbed bed(folder, session);
    MainWindow& window = *bed.window;
    int ends = 0;
    window.setProgramEnd([&] { ++ends; });
    window.initialise();
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages[0].title, u"友情提示："_s);
    EXPECT_FALSE(QFile::exists(folder + u"User1学习记录7.dat"_s)) << "nothing is created";
    EXPECT_FALSE(QFile::exists(folder + u"Words7.dat"_s)) << "the program never creates a word database";
    EXPECT_EQ(bed.run.state.FormState, ScreenState::Startup);
}
