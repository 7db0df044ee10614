// SPDX-License-Identifier: GPL-3.0-or-later

// The help screen, the "重要说明" link and the hint panel on the real main window: which topic
// the help tab opens on, clicking titles, the review explanation in front until the next tab
// click, the hint panel's situation, and a screenshot of the help screen for a look.
#include "fakesession.h"
#include "fonts.h"
#include "helppanel.h"
#include "helptitle.h"
#include "hintline.h"
#include "hintpanel.h"
#include "learnpanel.h"
#include "mainwindow.h"
#include "operationhints.h"
#include "qstringprinter.h"
#include "recordingreporter.h"
#include "screenpanel.h"
#include "tabmarker.h"
#include "tabs.h"
#include "tipdialog.h"
#include "topbar.h"
#include "vocabulary.h"
#include "windowtestbed.h"

#include <gtest/gtest.h>
#include <memory>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// A place of the top bar with no tab, button or link.
constexpr QPoint kQuietPlace{700, 12};
// Window point that clickLink clicks, which it expects to fall on the top bar's link; clickLink
// first asserts the link is visible.
constexpr QPoint kLinkPlace{930, 40};

// Reads a file from the program folder's Text folder as UTF-8. It drops every carriage return and
// one trailing newline so the result compares equal to what a text box shows. A file that cannot
// be opened gives an empty string.
QString stagedText(QStringView fileName) {
    QFile file(QDir(QString::fromUtf8(YH_APP_DIR) + u"/Text"_s).filePath(fileName.toString()));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll());
    text.remove(u'\r');
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

// Titles count from 1 while HelpTopics is indexed from 0, so title 4 reads the fourth topic's
// file.
QString topicText(int title) {
    return stagedText(HelpTopics()[title - 1].fileName);
}

class HelpWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallFontSubstitutions(); }

    // The last book is set before the testbed is built, so the window starts with it. initialise
    // runs only after the window is active. Every test starts on the Learn screen, which the last
    // assertion checks. Program ends are counted in programEnds instead of quitting.
    void SetUp() override {
        session.lastBookName = u"高考英语大纲词汇及常用词组"_s;
        session.lastBookId = 2;
        bed = std::make_unique<WindowTestbed>(QString::fromUtf8(YH_APP_DIR) + u'/', session);
        window = bed->window.get();
        window->setProgramEnd([this] { ++programEnds; });
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->initialise();
        ASSERT_EQ(bed->run.state.FormState, ScreenState::Learn);
    }

    // Moving to a quiet place first makes the second move a real change of position, so hover
    // handling runs even when the pointer already sat on the target.
    void pointTo(QPoint at) {
        QTest::mouseMove(window->windowHandle(), kQuietPlace);
        QTest::mouseMove(window->windowHandle(), at);
    }

    // A click on a tab as the learner makes it: hover, then click the hover marker.
    void clickTab(ScreenState formState) {
        const TabInfo* tab = TabOfState(formState);
        ASSERT_NE(tab, nullptr);
        pointTo(QPoint(tab->hotLeft + 5, 40));
        TabMarker* hover = bed->topBar()->hoverMarker();
        // The tab that is already pressed shows no hover marker, so its screen is switched to
        // directly instead of clicked.
        if (bed->topBar()->pressedMarker()->formState() == formState) {
            window->SwitchScreen(formState);
            return;
        }
        ASSERT_TRUE(hover->isVisible()) << StoredNumber(formState);
        // The click lands inside the hover marker, 20 by 10 from its corner, the way a learner
        // clicks the highlighted tab.
        QTest::mouseClick(hover, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    }

    void clickLink() {
        ASSERT_TRUE(bed->topBar()->importantLink()->isVisible());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, kLinkPlace);
    }

    void clickTitle(int title) {
        // Title geometry is relative to the help panel, which sits MainWindow::kPanelTop below the
        // window's top. Adding that offset turns the title's centre into a window point. The click
        // goes to the window handle, so whatever widget lies under that point receives it.
        const QPoint onTitle = help()->title(title)->geometry().center() + QPoint(0, MainWindow::kPanelTop);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, onTitle);
    }

    HelpPanel* help() const { return bed->helpPanel(); }
    QString hint() const { return bed->topBar()->hintLine()->text(); }

    // Saves the window as the learner sees it (inside its rounded shape) for a look.
    void saveScreenshot(const QString& name) {
        // Screenshots go to test-artifacts in the build folder, which is created if missing. The
        // short wait lets pending paints land before the grab, and a failed save fails the test,
        // naming the path.
        QDir().mkpath(QString::fromUtf8(YH_BINARY_DIR) + u"/test-artifacts"_s);
        const QString path = QString::fromUtf8(YH_BINARY_DIR) + u"/test-artifacts/"_s + name;
        QTest::qWait(50);
        EXPECT_TRUE(window->grab(QRect(0, 0, 1001, 700)).save(path)) << path.toStdString();
    }

    // Members are destroyed in reverse order, so the testbed goes before the session it was built
    // with, and before reporter.
    RecordingReporter reporter;
    FakeSession session;
    std::unique_ptr<WindowTestbed> bed;
    MainWindow* window = nullptr;
    int programEnds = 0;
};

} // namespace

TEST_F(HelpWindowTest, TheHelpTabShowsTheTitlesAndTheLearningTopic) {
    ASSERT_NE(help(), nullptr);
    // The titles must not exist until the help screen is first shown; the click below builds them.
    EXPECT_FALSE(help()->titlesBuilt()) << "built on the first visit";
    clickTab(ScreenState::Help);

    EXPECT_EQ(bed->run.state.FormState, ScreenState::Help);
    EXPECT_EQ(bed->run.state.PrevFormState, ScreenState::Learn);
    EXPECT_TRUE(help()->isVisible());
    EXPECT_EQ(help()->pos(), QPoint(0, 83));
    EXPECT_EQ(help()->backgroundName(), u"HelpBack.jpg"_s);
    EXPECT_FALSE(bed->learnPanel()->isVisible());
    for (int i = 1; i <= kHelpTopicCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(help()->title(i)->isVisible());
        EXPECT_EQ(help()->title(i)->texts(), QStringList{HelpTopics()[i - 1].caption.toString()});
        // Only title 4, the topic chosen when coming from Learn, carries the pressed background.
        EXPECT_EQ(help()->title(i)->backgroundName(), i == 4 ? u"TitlePress.jpg"_s : u"TitleNormal.jpg"_s);
    }
    EXPECT_EQ(help()->PressedTitle(), 4) << "from 学习 the help opens on 智能学习";
    EXPECT_TRUE(help()->helpBox()->isVisible());
    EXPECT_EQ(help()->helpBox()->toPlainText(), topicText(4));
    EXPECT_FALSE(help()->explanationBox()->isVisible()) << "the tab shows no explanation";
    EXPECT_EQ(hint(), UseHintText(u"操作提示：点击标题查看具体的帮助信息"_s));
    // The pressed marker moves to the help tab's place in the top bar.
    EXPECT_EQ(bed->topBar()->pressedMarker()->pos(), QPoint(288, 29));
    EXPECT_FALSE(bed->topBar()->importantLink()->isVisible());

    saveScreenshot(u"help_screen.png"_s);
}

TEST_F(HelpWindowTest, TheHelpTabOpensOnTheTopicOfTheScreenBefore) {
    struct Case {
        ScreenState from;
        int title;
    };
    // Record and About both open on title 1. Learn comes last, so it is reached from About and
    // still opens on 4.
    const Case cases[] = {{ScreenState::Dict, 7},
                          {ScreenState::Record, 1},
                          {ScreenState::Exam, 5},
                          {ScreenState::About, 1},
                          {ScreenState::Learn, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(StoredNumber(c.from));
        // Visiting the screen first makes it PrevFormState when the help tab is then clicked.
        clickTab(c.from);
        clickTab(ScreenState::Help);
        EXPECT_EQ(bed->run.state.PrevFormState, c.from);
        EXPECT_EQ(help()->PressedTitle(), c.title);
        EXPECT_EQ(help()->helpBox()->toPlainText(), topicText(c.title));
        // Exactly one title may be pressed after each switch; a press left over from an earlier
        // case would make the count 2.
        int pressed = 0;
        for (int i = 1; i <= kHelpTopicCount; ++i)
            pressed += help()->title(i)->isPressed();
        EXPECT_EQ(pressed, 1);
    }
}

TEST_F(HelpWindowTest, ClickingATitleShowsItsText) {
    clickTab(ScreenState::Help);
    // The titles are clicked out of order, so each click moves the press away from another title.
    // The text cursor must return to the start every time.
    for (int title : {2, 8, 1, 6}) {
        SCOPED_TRACE(title);
        clickTitle(title);
        EXPECT_EQ(help()->PressedTitle(), title);
        EXPECT_EQ(help()->helpBox()->toPlainText(), topicText(title));
        EXPECT_EQ(help()->helpBox()->textCursor().position(), 0);
    }
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(HelpWindowTest, TheLinkOpensHelpWithTheExplanationUntilTheNextTabClick) {
    // Clicked while on Learn, which SetUp guarantees.
    clickLink();

    EXPECT_EQ(bed->run.state.FormState, ScreenState::Help);
    EXPECT_EQ(bed->run.state.PrevFormState, ScreenState::Learn) << "the screen the link was clicked on";
    EXPECT_TRUE(help()->isVisible());
    EXPECT_EQ(bed->topBar()->pressedMarker()->pos(), QPoint(288, 29));
    EXPECT_FALSE(bed->topBar()->hoverMarker()->isVisible());
    EXPECT_EQ(help()->PressedTitle(), 4);
    EXPECT_EQ(help()->helpBox()->toPlainText(), topicText(4));
    QTextEdit* explanation = help()->explanationBox();
    EXPECT_TRUE(explanation->isVisible());
    const QString file = stagedText(u"复习说明.txt");
    // The box shows a line break, the file's first line, a blank line, then the rest of the file.
    EXPECT_EQ(explanation->toPlainText(),
              u"\n"_s + file.section(u'\n', 0, 0) + u"\n\n"_s + file.section(u'\n', 1));
    // The point 100 pixels below the panel's top at x 70 lies over the titles. Finding the
    // explanation's viewport there proves it covers them.
    EXPECT_EQ(window->childAt(QPoint(70, 83 + 100)), explanation->viewport()) << "in front of the titles";
    EXPECT_EQ(hint(), UseHintText(u"操作提示：请点击“学习”标签卡返回到学习窗口。"_s));
    EXPECT_FALSE(bed->topBar()->importantLink()->isVisible());
    EXPECT_TRUE(reporter.messages.isEmpty());

    saveScreenshot(u"help_explanation.png"_s);

    // Leaving the help screen hides the explanation. Clicking the help tab again does not bring it
    // back.
    clickTab(ScreenState::Learn);
    EXPECT_EQ(bed->run.state.FormState, ScreenState::Learn);
    EXPECT_FALSE(explanation->isVisible());
    EXPECT_TRUE(bed->learnPanel()->isVisible());

    clickTab(ScreenState::Help);
    EXPECT_FALSE(explanation->isVisible()) << "only the link shows the explanation";
}

TEST_F(HelpWindowTest, TheLinkLeavesAShowingSummaryAlone) {
    // A summary box is showing on the learn panel. The link must still switch to Help, but it
    // shows no explanation and leaves the summary's text as it was.
    QTextEdit summary(bed->learnPanel());
    summary.setPlainText(u"本组单词全部学习完毕"_s);
    summary.show();
    window->setSummaryBox(&summary);
    clickLink();
    EXPECT_EQ(bed->run.state.FormState, ScreenState::Help);
    EXPECT_FALSE(help()->explanationBox()->isVisible());
    EXPECT_EQ(summary.toPlainText(), u"本组单词全部学习完毕"_s);
}

TEST_F(HelpWindowTest, AMissingExplanationFileIsReportedWithItsName) {
    // A program folder whose Text folder lacks the explanation.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path() + u'/';
    QDir().mkpath(folder + u"Text"_s);
    // Only the topic files are copied, so the help texts exist but the explanation file does not.
    for (const HelpTopic& topic : HelpTopics()) {
        ASSERT_TRUE(QFile::copy(QString::fromUtf8(YH_APP_DIR) + u"/Text/"_s + topic.fileName.toString(),
                                folder + u"Text/"_s + topic.fileName.toString()));
    }
    // The fixture's window is destroyed first so that only the bare testbed's window exists. The
    // pointer is cleared so no helper reaches the freed window.
    bed.reset();
    window = nullptr;
    FakeSession other;
    WindowTestbed bare(folder, other);
    bare.window->setProgramEnd([] {});
    bare.window->show();
    bare.window->initialise();
    // The link is shown by hand and clicked as a widget, not through kLinkPlace, because the
    // helpers work on the fixture's testbed.
    bare.topBar()->importantLink()->show();
    QTest::mouseClick(bare.topBar()->importantLink(), Qt::LeftButton);

    // Exactly one report is expected; it carries the fixed prefix and the missing file's name
    // followed by a comma.
    ASSERT_EQ(reporter.messages.size(), 1);
    const QString report = reporter.messages[0].text;
    EXPECT_TRUE(report.contains(u"1848 FileName:"_s)) << report.toStdString();
    EXPECT_TRUE(report.contains(u"复习说明.txt,"_s)) << report.toStdString();
    // The help screen still opens on title 4 with its topic text, which was copied, and without an
    // explanation.
    EXPECT_EQ(bare.run.state.FormState, ScreenState::Help) << "the help screen is there all the same";
    EXPECT_EQ(bare.helpPanel()->PressedTitle(), 4);
    EXPECT_EQ(bare.helpPanel()->helpBox()->toPlainText(), topicText(4));
    EXPECT_FALSE(bare.helpPanel()->explanationBox()->isVisible());
}

TEST_F(HelpWindowTest, EscInTheHelpBoxEndsTheProgram) {
    clickTab(ScreenState::Help);
    help()->helpBox()->setFocus();
    QTest::keyClick(help()->helpBox(), Qt::Key_Escape);
    // Esc ends the program exactly once through the callback set in SetUp.
    EXPECT_EQ(programEnds, 1);
}

TEST_F(HelpWindowTest, HintsFollowTheQuestionOnScreenAndLeaveWithTheScreen) {
    HintPanel* panel = window->findChild<HintPanel*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parentWidget(), window) << "a strip of the window";

    // No question is current, so the phrase hint is not shown, even though its counter starts at
    // zero.
    window->ShowHint(HintKinds::InputPhrases,
                     u"词组快速输入法：输入一个单词的首字母后按空格键输入另一个单词。"_s);
    EXPECT_FALSE(window->hintShowing()) << "no phrase on screen";

    auto phrase = std::make_shared<Ask>();
    phrase->Kind = EntryKind::Phrase;
    phrase->Word = u"look after"_s;
    // With a phrase as the current question, the same call shows the panel at the phrase hint's
    // place and stores the counter as 1.
    bed->run.currentAsk = phrase;
    window->ShowHint(HintKinds::InputPhrases,
                     u"词组快速输入法：输入一个单词的首字母后按空格键输入另一个单词。"_s);
    EXPECT_TRUE(window->hintShowing());
    EXPECT_EQ(panel->pos(), QPoint(21, 342));
    EXPECT_EQ(session.memory.values.value(u"InputPhrases"_s), u"1"_s) << "counted in the user's options";

    // showHintAt moves the panel and replaces its text with the given one.
    window->showHintAt(QPoint(100, 333), u" 正在筛选单词，请准备答题……"_s);
    EXPECT_EQ(panel->pos(), QPoint(100, 333));
    EXPECT_EQ(panel->texts(), QStringList{u" 正在筛选单词，请准备答题……"_s});

    // Switching to another screen hides a learning hint.
    clickTab(ScreenState::Record);
    EXPECT_FALSE(window->hintShowing()) << "a learning hint does not stay over another screen";
    clickTab(ScreenState::Learn);
    window->showHintAt(QPoint(100, 333), u" 正在筛选单词，请准备答题……"_s);
    // The link hides it as well, since it leaves the learn screen for help.
    clickLink();
    EXPECT_FALSE(window->hintShowing()) << "nor over the help screen";
}

TEST_F(HelpWindowTest, WithoutATipTextTheFamiliarityTipOpensNothing) {
    // The fake session has no word database: no tip text, no empty window.
    window->ShowHint(HintKinds::SuxiduTip, QString());
    const TipDialog* tip = window->findChild<TipDialog*>();
    EXPECT_TRUE(tip == nullptr || !tip->isVisible()) << "no tip dialog open";
    EXPECT_EQ(session.memory.values.value(u"SuxiduHints"_s), u"1"_s);
}
