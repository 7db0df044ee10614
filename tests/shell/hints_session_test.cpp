// SPDX-License-Identifier: GPL-3.0-or-later

// The hint counters on real records across runs of the program: the fixture word database in a
// program folder of its own, one user's records file, the main window started again and again.
#include "databasesession.h"
#include "fonts.h"
#include "hintpanel.h"
#include "hintrules.h"
#include "mainwindow.h"
#include "operationhints.h"
#include "qstringprinter.h"
#include "recordingreporter.h"
#include "tipdialog.h"
#include "useroptions.h"
#include "windowtestbed.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// The tests below count only whether the panel is showing after each call and what is stored under
// the NextWords option, so the text is simply passed through to ShowHint.
const QString kNextWordsText = u"操作提示：按回车键学习下一个，不熟悉的单词可输入多遍。"_s;

// Reads the fixture tip from the source tree as UTF-8 and trims it. If the file cannot be opened
// it returns an empty string, which the familiarity test's ASSERT_FALSE turns into a failed
// precondition instead of a misleading comparison.
QString fixtureTip() {
    QFile file(QString::fromUtf8(YH_SOURCE_DIR) + u"/data/fixture/hints/Suxidu.txt"_s);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

// Each test gets a fresh temporary folder holding its own copy of the built word database. Runs
// inside one test share that folder, so the counters one run stores are the ones the next run
// reads, while nothing carries over from one test to another.
class HintsSessionTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, before any window of any test is created.
    static void SetUpTestSuite() { InstallFontSubstitutions(); }

    void SetUp() override {
        // Without a valid temporary directory there is no folder to stage into, so the test stops
        // here. The trailing slash is needed because folder is later joined directly with file
        // names.
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + u'/';
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(YH_APP_DIR) + u"/Words7.dat"_s, folder + u"Words7.dat"_s));
        // Gives the owner read and write on the copy whatever permissions the built file had, so
        // the program can store records in it.
        QFile::setPermissions(folder + u"Words7.dat"_s, QFile::ReadOwner | QFile::WriteOwner);
    }

    // One run of the program: start, do `whileRunning`, leave through the exit routine.
    void runOnce(const std::function<void(MainWindow&)>& whileRunning) {
        // A new session on the same folder per run. Persistence across runs therefore goes only
        // through the files in that folder.
        DatabaseSession session(folder);
        WindowTestbed bed(folder, session);
        MainWindow& window = *bed.window;
        // The program-end action is set to do nothing, so leaving through ExitProgram does not end
        // the test process.
        window.setProgramEnd([] {});
        window.show();
        window.initialise();
        // An ASSERT failure here returns only from runOnce, skipping whileRunning and ExitProgram.
        // The test body then goes on with whatever the earlier runs stored.
        ASSERT_EQ(bed.run.state.FormState, ScreenState::Learn);
        whileRunning(window);
        // Runs while session and bed are still alive; both are destroyed only at the end of this
        // scope.
        window.ExitProgram();
    }

    // Reads one option through a separate session opened after the runs. This is the value a later
    // run would start from.
    QString storedOption(const QString& name) {
        DatabaseSession session(folder);
        session.open();
        const QString value = session.options().GetOptValue(name);
        session.close();
        return value;
    }

    // Collects every message reported during the test. The NextWords test expects it to stay
    // empty.
    RecordingReporter reporter;
    QTemporaryDir dir;
    QString folder;
};

} // namespace

// NextWords is shown at most once per run and in at most four runs.
TEST_F(HintsSessionTest, ANewUserSeesTheSpellingHintOnceInEachOfHisFirstFourRuns) {
    QList<int> shownPerRun;
    for (int run = 1; run <= 6; ++run) {
        runOnce([&](MainWindow& window) {
            int shown = 0;
            // Three right answers per run. Each one hides the previous hint first, so hintShown
            // reflects only the latest ShowHint call.
            for (int rightAnswer = 0; rightAnswer < 3; ++rightAnswer) {
                window.hideHint();
                window.ShowHint(HintKinds::NextWords, kNextWordsText);
                // The bool adds 0 or 1, so shown ends up as the number of calls that put the hint
                // on screen.
                shown += window.hintShowing();
            }
            shownPerRun.append(shown);
        });
    }
    // Worked example: runs 1 to 4 each show it once and refuse the other two calls, giving
    // 1,1,1,1. Runs 5 and 6 show nothing, giving 0,0.
    EXPECT_EQ(shownPerRun, (QList<int>{1, 1, 1, 1, 0, 0}));
    // The refused calls of runs 5 and 6 leave the stored count at the four showings.
    EXPECT_EQ(storedOption(u"NextWords"_s), u"4"_s);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

// EraseAlls has no once-per-run limit. It is used up inside a single run.
TEST_F(HintsSessionTest, TheLongTypingHintShowsFiveTimesInOneRunThenNeverAgain) {
    int firstRun = 0;
    runOnce([&](MainWindow& window) {
        for (int call = 0; call < 8; ++call) {
            window.hideHint();
            window.ShowHint(HintKinds::EraseAlls, u"提示：输入错误时，可按逗号键“,”一次性删除所有字符。"_s);
            // Eight calls, each after hiding the hint, so firstRun counts the calls that showed
            // it.
            firstRun += window.hintShowing();
        }
    });
    int secondRun = 0;
    runOnce([&](MainWindow& window) {
        window.ShowHint(HintKinds::EraseAlls, u"提示：输入错误时，可按逗号键“,”一次性删除所有字符。"_s);
        secondRun += window.hintShowing();
    });
    // Five of the eight calls show the hint. The second run then finds the stored 5 and shows
    // nothing.
    EXPECT_EQ(firstRun, 5);
    EXPECT_EQ(secondRun, 0);
    EXPECT_EQ(storedOption(u"EraseAlls"_s), u"5"_s);
}

TEST_F(HintsSessionTest, TheFamiliarityTipComesFromTheWordDatabaseUntilSwitchedOff) {
    // The expected text is read straight from the fixture file. The test therefore checks that the
    // dialog's text comes from there, not from the empty text passed to ShowHint.
    const QString tip = fixtureTip();
    ASSERT_FALSE(tip.isEmpty());
    QStringList shownTexts;
    // Run 1: the tip opens once; closed with the window's close button it will come again.
    // Run 2: it opens again; its button switches it off. Run 3: it never opens.
    const std::function<void(TipDialog&)> closings[] = {
        [](TipDialog& dialog) { dialog.close(); },
        [](TipDialog& dialog) { QTest::mouseClick(dialog.offButton(), Qt::LeftButton); },
    };
    // Run 0 closes the dialog with its close button, run 1 with its off button, and run 2 expects
    // no dialog at all.
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        runOnce([&](MainWindow& window) {
            int opened = 0;
            // Two familiarity clicks per run. The second one must open nothing, because the tip
            // opens at most once per run.
            for (int click = 0; click < 2; ++click) {
                if (run < 2) {
                    // Queued before ShowHint because ShowHint blocks in the dialog's modal loop.
                    // The zero timer fires inside that loop and finds the dialog as the active
                    // modal widget.
                    QTimer::singleShot(0, &window, [&, run] {
                        auto* dialog = qobject_cast<TipDialog*>(QApplication::activeModalWidget());
                        // When ShowHint opened no dialog, the timer fires during processEvents,
                        // finds no modal widget and returns without counting.
                        if (!dialog)
                            return;
                        ++opened;
                        shownTexts.append(dialog->textBox()->toPlainText());
                        // closings[0] closes through the window and closings[1] clicks the off
                        // button, matching runs 0 and 1.
                        closings[run](*dialog);
                    });
                }
                window.ShowHint(HintKinds::SuxiduTip, QString());
                // Lets a pending timer fire even when no dialog opened, so it cannot linger and
                // act on a dialog of a later click or run.
                QApplication::processEvents();
            }
            EXPECT_EQ(opened, run < 2 ? 1 : 0) << "at most once per run";
        });
    }
    // Exactly two openings, one in run 0 and one in run 1, both with the text from the database
    // fixture.
    EXPECT_EQ(shownTexts, (QStringList{tip, tip}));
    // The off button stores 5, which is what keeps run 2 from opening the tip.
    EXPECT_EQ(storedOption(u"SuxiduHints"_s), u"5"_s);
}
