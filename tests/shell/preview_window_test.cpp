// SPDX-License-Identifier: GPL-3.0-or-later

// Preview in the real main window on a program folder with the fixture word database: 浏览预习
// from the start page, three entries forward and one back with the buttons and the arrow keys, a
// familiarity typed as a digit, the delete box, auto play started, ticking on and stopped, and
// 返回 back to the start page, and Esc ending the program as on every screen. Screenshots go to
// <build>/preview-shots/.
#include "bookchoice.h"
#include "bottombar.h"
#include "databasesession.h"
#include "fonts.h"
#include "learnpanel.h"
#include "mainwindow.h"
#include "pagebutton.h"
#include "pagebuttons.h"
#include "picturebutton.h"
#include "previewcursor.h"
#include "previewpanel.h"
#include "previewtab.h"
#include "programrun.h"
#include "recdb.h"
#include "recordingreporter.h"
#include "recordslearningdata.h"
#include "speaker.h"
#include "sql.h"
#include "startchoices.h"
#include "startpage.h"
#include "startpagecontroller.h"
#include "testclock.h"
#include "windowtestbed.h"

#include <gtest/gtest.h>
#include <memory>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The book behind the third book button (index 2); the test checks that clicking it sets LastBook,
// and later that the junior book chosen from the list is a different one.
const QString kGaokao = u"高考英语大纲词汇及常用词组"_s;

// Plays nothing; notes the words it was asked to speak.
class NotingSpeaker final : public Speaker {
public:
    // Keeps only the voice file's bare name, or the word when there is no voice file, so
    // expectations do not depend on the temporary folder's path; returning true reports every
    // request as played.
    bool SpeakWord(const QString& voiceFile, const QString& word) override {
        spoken << (voiceFile.isEmpty() ? word : QFileInfo(voiceFile).fileName());
        return true;
    }
    bool PlayFileWait(const QString& file) override {
        spoken << QFileInfo(file).fileName();
        return true;
    }
    QStringList spoken;
};

using ProgramRun = ProgramRunWith<NotingSpeaker>;

class PreviewWindowTest : public ::testing::Test {
protected:
    // Runs once before any test of the suite builds a window, so every screenshot and layout uses
    // the same substituted fonts.
    static void SetUpTestSuite() { InstallFontSubstitutions(); }

    // Each test gets a fresh temporary program folder with the fixture database, so saved cursors
    // and familiarities never carry over between tests; the screenshot folder is shared and only
    // created, never emptied.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + u'/';
        ASSERT_TRUE(PrepareFixtureProgramFolder(folder));
        shots = QStringLiteral(YH_BINARY_DIR "/preview-shots/");
        QDir().mkpath(shots);
    }

    // Must run before preview(), page() or titleOnScreen(), which all dereference run. Program end
    // is counted instead of quitting the process, and the browser hook ignores every URL.
    void start() {
        run = std::make_unique<ProgramRun>(folder);
        run->window.setProgramEnd([this] { ++programEnds; });
        run->window.setBrowser([](const QUrl&) {});
        run->window.show();
        run->window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&run->window));
        // Initialisation comes after the window is exposed and is checked at once, since every
        // later step needs the start page it builds.
        run->window.initialise();
        ASSERT_TRUE(run->window.isInitialised());
        // Arrow moves pause a quarter of a second; the test need not.
        preview().setWait([](float) { QCoreApplication::processEvents(); });
    }

    // Expects ExitProgram to end the program exactly once; a test that has already ended it by Esc
    // resets run itself instead.
    void stop() {
        run->window.ExitProgram();
        EXPECT_EQ(programEnds, 1);
        run.reset();
    }

    PreviewController& preview() const { return run->bed.screens->preview.controller(); }
    PreviewPanel& page() const { return run->bed.screens->preview.panel(); }
    // 0 when no entry is shown; the fixture's entries start at TitleID 1, so 0 never stands for a
    // real entry.
    qint32 titleOnScreen() const { return preview().entry() ? preview().entry()->TitleID : 0; }

    // Pending events are processed first so the grab shows the latest paint; a shot of the same
    // name replaces the older file.
    void shoot(const QString& name) {
        QCoreApplication::processEvents();
        run->window.grab().save(shots + name + u".png"_s);
    }

    // Collects messages the run reports; the browsing test expects it to stay empty until Esc.
    RecordingReporter reporter;
    TestClock clock{QDateTime(QDate(2026, 3, 2), QTime(10, 0))};
    QTemporaryDir dir;
    QString folder;
    QString shots;
    std::unique_ptr<ProgramRun> run;
    int programEnds = 0;
};

} // namespace

TEST_F(PreviewWindowTest, BrowsingABookFromTheStartPage) {
    start();
    LearnPanel* panel = run->bed.learnPanel();
    // Book button 2 must make the gaokao book the last book before 浏览预习 opens it.
    QTest::mouseClick(panel->bookChoice()->bookButton(2), Qt::LeftButton);
    ASSERT_EQ(run->bed.run.state.LastBook, kGaokao);

    QTest::mouseClick(panel->startPage()->wayButton(kPreviewButton), Qt::LeftButton);
    ASSERT_TRUE(page().isVisible()) << "浏览预习 shows the preview page";
    EXPECT_TRUE(panel->startPage()->isHidden());
    EXPECT_FALSE(panel->returnBar()->isHidden());
    // A fresh folder has no saved cursor for this book, so preview opens on its first entry.
    EXPECT_EQ(titleOnScreen(), 1);
    EXPECT_TRUE(page().texts().contains(u"【1】"_s));
    EXPECT_TRUE(page().texts().contains(u"【释义】"_s));
    // The expectation truncates the stored value with int(), so a stored 2.5 would have to show as
    // the digit 2.
    const double stored = QueryValue(run->session.recDb()->records(),
                                     u"SELECT Suxi FROM MeanRec WHERE TitleID = 1 AND BookID = 2"_s)
                              .toDouble();
    EXPECT_EQ(page().currentDigit(), int(stored)) << "the familiarity row shows the entry's familiarity";
    shoot(u"1-first-entry"_s);

    // Title 1 goes to 2 and then 3 by clicks and to 4 by the Right arrow; setWait lets the arrow
    // move return without its quarter-second pause.
    QTest::mouseClick(page().button(PreviewPanel::Next), Qt::LeftButton);
    QTest::mouseClick(page().button(PreviewPanel::Next), Qt::LeftButton);
    QTest::keyClick(page().spellingBox(), Qt::Key_Right);
    EXPECT_EQ(titleOnScreen(), 4) << "three entries forward: two clicks and the arrow key";
    QTest::mouseClick(page().button(PreviewPanel::Previous), Qt::LeftButton);
    EXPECT_EQ(titleOnScreen(), 3);
    EXPECT_TRUE(page().texts().contains(u"【3】"_s));

    // The spelling box: clicked, the word typed with a digit at the end.
    QTest::mouseClick(page().spellingBox(), Qt::LeftButton);
    // The placeholder text is cleared by the first click, before anything is typed.
    EXPECT_TRUE(page().spellingBox()->text().isEmpty()) << "the invitation goes at the first click";
    // Of "ab3", the letters stay in the box and the trailing 3 becomes the familiarity, which is
    // already written to MeanRec for title 3 when the query runs.
    QTest::keyClicks(page().spellingBox(), u"ab3"_s);
    EXPECT_EQ(page().spellingBox()->text(), u"ab"_s);
    EXPECT_EQ(page().currentDigit(), 3);
    EXPECT_DOUBLE_EQ(QueryValue(run->session.recDb()->records(),
                                u"SELECT Suxi FROM MeanRec WHERE TitleID = 3 AND BookID = 2"_s)
                         .toDouble(),
                     3.0);
    shoot(u"2-familiarity-typed"_s);

    // Auto play: the player bar, an entry moving on by itself, then stopped.
    QTest::mouseClick(page().button(PreviewPanel::AutoPlay), Qt::LeftButton);
    EXPECT_TRUE(page().playerBar()->isVisible());
    EXPECT_FALSE(page().spellingBox()->isEnabled());
    EXPECT_FALSE(page().familiarityRow()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(titleOnScreen(), 4, 2000);
    shoot(u"3-auto-play"_s);
    QTest::mouseClick(page().playerButton(PreviewPanel::Stop), Qt::LeftButton);
    EXPECT_FALSE(preview().autoPlaying());
    EXPECT_FALSE(page().playerBar()->isVisible());
    EXPECT_TRUE(page().spellingBox()->isEnabled());
    // The 700 ms pause gives an auto-play timer still running after Stop the chance to move on;
    // the title must stay at 4.
    QTest::qWait(700);
    EXPECT_EQ(titleOnScreen(), 4) << "stopped means stopped";

    // 返回 leads back to the start page; the book's place is kept for next time.
    QTest::mouseClick(panel->returnButton(), Qt::LeftButton);
    EXPECT_FALSE(page().isVisible());
    EXPECT_FALSE(panel->startPage()->isHidden());
    // The cursor option for book 2 holds the title as text, here "4", and is what reopening
    // preview reads.
    EXPECT_EQ(run->session.recDb()->GetOptValue(PreviewCursor::cursorOption(2)), u"4"_s);

    QTest::mouseClick(panel->startPage()->wayButton(kPreviewButton), Qt::LeftButton);
    EXPECT_EQ(titleOnScreen(), 4) << "preview goes on where it stopped";
    // Another book chosen meanwhile: preview goes on in that book, at its own place.
    StartPageController& startPage = run->bed.screens->learn.startPage();
    // With preview open, a book chosen from the list switches preview to that book at its own
    // cursor, title 1 in a fresh folder.
    startPage.showBookList();
    const QString juniorBook = run->session.books().value(0);
    ASSERT_NE(juniorBook, kGaokao);
    startPage.chooseListEntry(juniorBook);
    ASSERT_TRUE(preview().entry());
    EXPECT_EQ(preview().entry()->BookName, juniorBook);
    EXPECT_EQ(titleOnScreen(), 1);
    EXPECT_TRUE(page().isVisible());

    // The page button 返 回 at the bottom right leads back as well.
    PageButton* bottomReturn = run->bed.bottomBar()->pageButton(kReturnPageButton);
    ASSERT_TRUE(bottomReturn);
    ASSERT_TRUE(bottomReturn->isVisible()) << "preview offers the way back at the bottom right";
    QTest::mouseClick(bottomReturn, Qt::LeftButton);
    EXPECT_FALSE(page().isVisible());
    EXPECT_FALSE(panel->startPage()->isHidden());
    EXPECT_FALSE(bottomReturn->isVisible());
    QTest::mouseClick(panel->startPage()->wayButton(kPreviewButton), Qt::LeftButton);
    ASSERT_TRUE(page().isVisible());

    // Esc in the spelling box ends the program through the window's exit routine, as in every
    // answer box.
    EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.value(0).text.toStdString();
    QTest::keyClick(page().spellingBox(), Qt::Key_Escape);
    EXPECT_EQ(programEnds, 1);
    // run is reset directly rather than through stop(), whose ExitProgram would end the program a
    // second time.
    run.reset();
}

TEST_F(PreviewWindowTest, TheSpeechBoxSwitchesSpeakingForThisRunAndTheNext) {
    start();
    LearnPanel* panel = run->bed.learnPanel();
    QTest::mouseClick(panel->bookChoice()->bookButton(2), Qt::LeftButton);
    // A new user starts with speech on; each click flips OpenSpeak in memory and stores "True" or
    // "False" in the options at once.
    ASSERT_TRUE(panel->speechBox()->isChecked()) << "a new user has speech on";
    panel->speechBox()->click();
    EXPECT_FALSE(run->bed.run.user.OpenSpeak);
    EXPECT_EQ(run->session.recDb()->GetOptValue(u"OpenSpeak"_s), u"False"_s);
    panel->speechBox()->click();
    EXPECT_TRUE(run->bed.run.user.OpenSpeak);
    EXPECT_EQ(run->session.recDb()->GetOptValue(u"OpenSpeak"_s), u"True"_s);
    stop();
}

// Builds a bare PreviewPanel inside a 1000×549 widget, with no main window or database, and reads
// its paint items.
TEST(PreviewPanel, TheChineseSentenceMovesToItsOwnLinePastTheRightEdge) {
    InstallFontSubstitutions();
    QWidget learningPanel;
    learningPanel.resize(1000, 549);
    PreviewPanel page(&learningPanel);
    // Returns the y of the first text item matching exactly, or -1 when none does.
    const auto yOf = [&page](const QString& text) {
        for (const PaintItem& item : page.items()) {
            if (item.kind == PaintItem::Kind::Text && item.text == text)
                return item.pos.y();
        }
        return -1;
    };
    const auto entryWith = [](const QString& example, const QString& cn) {
        PreviewPage p;
        p.number = 7;
        p.headword = {{u"trans"_s, false}, {u"port"_s, true}};
        p.meaning = u"运输"_s;
        p.exampleLabel = u"【例句】"_s;
        // Words are split on single spaces, so punctuation stays attached, as in "goods."; only
        // the word equal to "transport" is flagged.
        for (const QString& word : example.split(u' '))
            p.example.append({word, word == u"transport"_s});
        p.cnSentence = cn;
        return p;
    };

    page.showEntry(entryWith(u"They transport goods."_s, u"他们运输货物。"_s));
    const int exampleY = yOf(u"They"_s);
    ASSERT_GE(exampleY, 0);
    EXPECT_EQ(yOf(u"他们运输货物。"_s), exampleY)
        << "a short line keeps the Chinese sentence beside the example";
    for (const PaintItem& item : page.items()) {
        if (item.text == u"transport"_s) {
            EXPECT_EQ(item.colour, QColor(255, 0, 0)) << "the entry's own word is red";
        }
    }

    // This sentence is long enough that the Chinese sentence would pass 970 pixels beside it, so
    // it must start on a lower line.
    const QString longExample =
        u"The company decided that it would transport all of the heavy machines to the new factory by train next year."_s;
    page.showEntry(entryWith(longExample, u"公司决定明年用火车把所有重型机器运到新工厂。"_s));
    EXPECT_GT(yOf(u"公司决定明年用火车把所有重型机器运到新工厂。"_s), yOf(u"The"_s))
        << "past 970 pixels the Chinese sentence takes a line of its own";
}
