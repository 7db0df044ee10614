// SPDX-License-Identifier: GPL-3.0-or-later

// The hint panel, the tip dialog and the help screen on real widgets: what ShowHint puts where,
// the modal tip with its switch-off button, the help titles, their texts and the review
// explanation, read from the staged program folder.
#include "failure.h"
#include "fonts.h"
#include "helppanel.h"
#include "helptitle.h"
#include "hintpanel.h"
#include "memoryoptions.h"
#include "operationhints.h"
#include "picturestore.h"
#include "qstringprinter.h"
#include "recordingreporter.h"
#include "tipdialog.h"
#include "vocabulary.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Returned by the setTipText callback for every kind asked. The dialog tests compare the dialog's
// text against it.
const QString kSuxiduTip = u"熟悉度表示你对一个词义的掌握程度，从0到5。"_s;

// Options whose every read fails, as a records database that went away would.
class BrokenOptions final : public UserOptions {
public:
    // Every read and every write throws Failure, so the first option access inside ShowHint fails.
    // The test then checks how that failure is reported.
    QString GetOptValue(const QString&) override { throw Failure(u"database is locked"_s); }
    void SetOptValue(const QString&, const QString&) override { throw Failure(u"database is locked"_s); }
};

// The window the hints live on: the panel as a child, the rules on the user's options.
class HintsTest : public ::testing::Test {
protected:
    // Installs the font substitutions once for the whole suite.
    static void SetUpTestSuite() { InstallFontSubstitutions(); }

    // Builds a fresh window, panel and OperationHints for each test, with options kept in memory
    // so no records file is involved.
    void SetUp() override {
        window.resize(1000, 700);
        // The panel is a child of window, so Qt deletes it together with window.
        panel = new HintPanel(pictures, &window);
        hints = std::make_unique<OperationHints>(*panel, &window);
        hints->setOptions(&options);
        // The lambda reads the member each time it is called. A test can therefore change
        // situation after SetUp, as the preview test does, and ShowHint sees the change.
        hints->setSituation([this] { return situation; });
        // Records each kind asked for a text. Tests use the size of tipTextAsked to tell whether
        // the tip was prepared at all.
        hints->setTipText([this](int kind) {
            tipTextAsked.append(kind);
            return kSuxiduTip;
        });
        // Counts the calls that return focus to the answer box. The tests check this count even
        // when no dialog opens.
        hints->setFocusAnswerBox([this] { ++focusCalls; });
        window.show();
    }

    // Runs `act` on the tip dialog once it is open (ShowTipDialog waits in its own event loop).
    void whenTipOpens(std::function<void(TipDialog&)> act) {
        // A zero timer queued now fires inside the dialog's own event loop, once ShowHint has
        // opened it. ASSERT failures inside the lambda return only from the lambda.
        QTimer::singleShot(0, &window, [this, act = std::move(act)] {
            auto* dialog = qobject_cast<TipDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // The modal widget on screen must be the very dialog OperationHints holds, not some
            // other modal window.
            ASSERT_EQ(dialog, hints->tipDialog());
            EXPECT_TRUE(hints->tipDialogOpen());
            act(*dialog);
        });
    }

    RecordingReporter reporter;
    // Backgrounds are loaded from the staged program folder. The trailing slash lets file names be
    // joined directly.
    PictureStore pictures{QString::fromUtf8(YH_APP_DIR) + u'/'};
    QWidget window;
    HintPanel* panel = nullptr;
    MemoryOptions options;
    HintSituation situation;
    // Declared after window, options and situation, so it is destroyed first. The panel it refers
    // to and the options it points to are therefore still alive while it goes.
    std::unique_ptr<OperationHints> hints;
    QList<int> tipTextAsked;
    int focusCalls = 0;
};

} // namespace

TEST_F(HintsTest, ACountedHintShowsItsTextAtItsPlaceInWhite) {
    // The panel stays hidden until the first hint is shown.
    EXPECT_FALSE(panel->isVisible());
    hints->ShowHint(HintKinds::NextWords, u"操作提示：按回车键学习下一个，不熟悉的单词可输入多遍。"_s);

    EXPECT_TRUE(panel->isVisible());
    // NextWords has a fixed place: at 18,342 in the window, 800 by 30 in size.
    EXPECT_EQ(panel->geometry(), QRect(18, 342, 800, 30));
    EXPECT_EQ(panel->backgroundName(), u"Hintback2.jpg"_s);
    ASSERT_EQ(panel->items().size(), 1);
    const PaintItem& text = panel->items().front();
    EXPECT_EQ(text.text, u"操作提示：按回车键学习下一个，不熟悉的单词可输入多遍。"_s);
    EXPECT_EQ(text.pos, QPoint(6, 6));
    EXPECT_EQ(text.colour, QColor(255, 255, 255));
    EXPECT_EQ(text.size, 12);
    EXPECT_FALSE(text.bold);
    EXPECT_EQ(text.fontFamily, u"宋体"_s);
    // MemoryOptions starts empty, so the first showing stores 1.
    EXPECT_EQ(options.values.value(u"NextWords"_s), u"1"_s);
}

TEST_F(HintsTest, ANewHintReplacesTheOldOneAndAPlainOneStaysWhereTheCallerPutIt) {
    hints->ShowHint(HintKinds::ClickErrors, u"提示：词义遗忘时请用心记忆。"_s);
    // ClickErrors has its own fixed place at x 93, unlike NextWords at x 18.
    EXPECT_EQ(panel->pos(), QPoint(93, 342));
    panel->hide();

    // The panel is moved by hand to check that a Plain hint keeps the caller's position.
    panel->move(100, 333);
    hints->ShowHint(HintKinds::Plain, u" 正在筛选单词，请准备答题……"_s);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pos(), QPoint(100, 333));
    // Only the new text is listed. The earlier ClickErrors text does not remain among the panel's
    // texts.
    EXPECT_EQ(panel->texts(), QStringList{u" 正在筛选单词，请准备答题……"_s});
}

TEST_F(HintsTest, AHintThatIsUsedUpLeavesThePanelAsItWas) {
    // A stored count of 4 means JudgeMeans is used up, so the call must leave the panel hidden and
    // empty.
    options.values.insert(u"JudgeMeans"_s, u"4"_s);
    hints->ShowHint(HintKinds::JudgeMeans, u"如果想象的词义与实际词义不符，请点击“不知道”进行纠正！"_s);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(panel->items().isEmpty());

    // An unknown kind shows nothing and does not throw.
    hints->ShowHint(42, u"no such kind"_s);
    EXPECT_FALSE(panel->isVisible());
}

// In preview the NextWords hint sits at y 264 instead of 342, with the same x.
TEST_F(HintsTest, NextWordsGoesLowerInPreview) {
    situation.preview = true;
    hints->ShowHint(HintKinds::NextWords, u"操作提示：按回车键学习下一个，不熟悉的单词可输入多遍。"_s);
    EXPECT_EQ(panel->pos(), QPoint(18, 264));
}

TEST_F(HintsTest, AFailureIsReportedWithTheKindAndTheMessage) {
    BrokenOptions broken;
    hints->setOptions(&broken);
    hints->ShowHint(HintKinds::EraseAlls, u"提示：输入错误时，可按逗号键“,”一次性删除所有字符。"_s);

    // Exactly one report for the one failing call.
    ASSERT_EQ(reporter.messages.size(), 1);
    // Worked example: EraseAlls has kind number 11. The report carries code 1480, the kind and the
    // message text, joined as shown and ended with CRLF.
    EXPECT_TRUE(reporter.messages[0].text.contains(
        u"1480 HintKind:11,Message提示：输入错误时，可按逗号键“,”一次性删除所有字符。,\r\n"_s))
        << reporter.messages[0].text.toStdString();
    EXPECT_TRUE(reporter.messages[0].text.contains(u"database is locked"_s));
    // After the failure nothing is shown.
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(HintsTest, TheTipDialogShowsTheTipAndItsButtonSwitchesItOffForGood) {
    // Runs inside the modal loop. Clicking the off button closes the dialog, and that lets
    // ShowHint return.
    whenTipOpens([](TipDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"动态提示："_s);
        EXPECT_TRUE(dialog.isModal());
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(dialog.textBox()->toPlainText(), kSuxiduTip);
        EXPECT_TRUE(dialog.textBox()->isReadOnly());
        EXPECT_EQ(dialog.offButton()->text(), u"我已明白此功能，不再提示"_s);
        const QRect screen = dialog.screen()->geometry();
        EXPECT_LE(std::abs(dialog.geometry().center().x() - screen.center().x()), 1) << "centred";
        QTest::mouseClick(dialog.offButton(), Qt::LeftButton);
    });
    // The text argument is empty; the dialog's text comes from the setTipText callback.
    hints->ShowHint(HintKinds::SuxiduTip, QString());

    EXPECT_FALSE(hints->tipDialogOpen());
    // Once the dialog is closed, OperationHints no longer holds it.
    EXPECT_EQ(hints->tipDialog(), nullptr);
    // SuxiduTip is kind 14, and its text was asked for exactly once.
    EXPECT_EQ(tipTextAsked, QList<int>{14});
    // The off button stores 5, which marks the tip as switched off.
    EXPECT_EQ(options.values.value(u"SuxiduHints"_s), u"5"_s);
    // Focus goes back once, after the dialog closed.
    EXPECT_EQ(focusCalls, 1) << "the keyboard goes back to the answer box";
    EXPECT_FALSE(panel->isVisible()) << "the tip is no panel hint";

    // A later run: switched off for good.
    OperationHints later(*panel, &window);
    later.setOptions(&options);
    later.setTipText([this](int kind) {
        tipTextAsked.append(kind);
        return kSuxiduTip;
    });
    later.ShowHint(HintKinds::SuxiduTip, QString());
    // Still one request, the one from the first object.
    EXPECT_EQ(tipTextAsked.size(), 1);
}

TEST_F(HintsTest, ClosingTheTipAnyOtherWayCountsItOnlyOncePerRun) {
    // Closing by reject instead of the off button only counts the showing.
    whenTipOpens([](TipDialog& dialog) { dialog.reject(); });
    hints->ShowHint(HintKinds::SuxiduTip, QString());
    EXPECT_FALSE(hints->tipDialogOpen());
    // The stored count is 1 rather than 5, so the tip may come again in a later run.
    EXPECT_EQ(options.values.value(u"SuxiduHints"_s), u"1"_s);

    // A second request in the same run asks for no text.
    hints->ShowHint(HintKinds::SuxiduTip, QString());
    EXPECT_EQ(tipTextAsked.size(), 1) << "at most once per run";
    // Focus returns after each of the two ShowHint calls, including the one that opened nothing.
    EXPECT_EQ(focusCalls, 2) << "the keyboard goes back after every familiarity click";
}

TEST_F(HintsTest, ATipRequestWhileTheDialogIsOpenOpensNoSecondOne) {
    int nested = 0;
    // The nested ShowHint runs while the first call is still inside the dialog's loop.
    whenTipOpens([this, &nested](TipDialog& dialog) {
        // The familiarity scale clicked again while the dialog waits (events run meanwhile).
        hints->ShowHint(HintKinds::SuxiduTip, QString());
        // Recorded before reject, while the dialog is still open. A second text request here would
        // make it 2.
        nested = int(tipTextAsked.size());
        dialog.reject();
    });
    hints->ShowHint(HintKinds::SuxiduTip, QString());
    EXPECT_EQ(nested, 1);
    // The nested request neither opened a second dialog nor counted a second showing.
    EXPECT_EQ(options.values.value(u"SuxiduHints"_s), u"1"_s);
}

TEST_F(HintsTest, ATipWithoutTextOpensNoEmptyWindow) {
    // An empty text from the database must open no dialog.
    hints->setTipText([](int) { return QString(); });
    hints->ShowHint(HintKinds::SuxiduTip, QString());
    EXPECT_FALSE(hints->tipDialogOpen());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Focus is returned even though nothing opened.
    EXPECT_EQ(focusCalls, 1);
}

namespace {

// Removes carriage returns so files with Windows line ends compare equal to the plain text of a
// QTextEdit, and drops a single trailing newline. A file that cannot be opened gives an empty
// string, which callers treat as a failed precondition.
QString fileText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll());
    text.remove(u'\r');
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

// The help panel is built on the staged program folder, with no parent; the unique_ptr owns it.
class HelpPanelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InstallFontSubstitutions(); }

    void SetUp() override {
        panel = std::make_unique<HelpPanel>(folder, pictures, nullptr);
        // The background is loaded before the panel is shown.
        panel->loadBackground();
        panel->show();
    }

    // Titles are numbered from 1 to kHelpTopicCount. The count must be 1 whenever exactly one
    // title is pressed.
    int pressedCount() const {
        int pressed = 0;
        for (int i = 1; i <= kHelpTopicCount; ++i)
            pressed += panel->title(i)->isPressed();
        return pressed;
    }

    RecordingReporter reporter;
    QString folder = QString::fromUtf8(YH_APP_DIR) + u'/';
    PictureStore pictures{folder};
    std::unique_ptr<HelpPanel> panel;
};

} // namespace

TEST_F(HelpPanelTest, TheFirstVisitShowsEightUnpressedTitlesInTheirColumn) {
    // Before buildTitles the titles exist but are hidden.
    for (int i = 1; i <= kHelpTopicCount; ++i)
        EXPECT_FALSE(panel->title(i)->isVisible()) << i;
    panel->buildTitles();
    for (int i = 1; i <= kHelpTopicCount; ++i) {
        SCOPED_TRACE(i);
        const HelpTitle* title = panel->title(i);
        EXPECT_TRUE(title->isVisible());
        // Worked example: a column at x 18 with a step of 31 pixels and a height of 32, so
        // neighbours overlap by one pixel. Title 1 is at y 47 and title 2 at y 78.
        EXPECT_EQ(title->geometry(), QRect(18, 47 + 31 * (i - 1), 108, 32));
        EXPECT_EQ(title->backgroundName(), u"TitleNormal.jpg"_s);
        ASSERT_EQ(title->items().size(), 1);
        const PaintItem& caption = title->items().front();
        // HelpTopics() is indexed from 0 while titles count from 1, hence i - 1.
        EXPECT_EQ(caption.text, HelpTopics()[i - 1].caption.toString());
        EXPECT_EQ(caption.pos, QPoint(13, 7));
        EXPECT_EQ(caption.size, 13);
        EXPECT_TRUE(caption.bold);
        EXPECT_EQ(caption.colour, QColor(0, 0, 0));
    }
    // 0 means that no title is pressed.
    EXPECT_EQ(panel->PressedTitle(), 0);
    // The help box stays hidden until a topic is chosen.
    EXPECT_FALSE(panel->helpBox()->isVisible());
}

TEST_F(HelpPanelTest, EveryTopicShowsItsOwnFileInTheHelpBox) {
    panel->buildTitles();
    QStringList seen;
    for (int i = 1; i <= kHelpTopicCount; ++i) {
        SCOPED_TRACE(i);
        // Topics are clicked in order, so each click also releases the title pressed before it.
        panel->clickTitle(i);
        EXPECT_EQ(panel->PressedTitle(), i);
        EXPECT_EQ(panel->title(i)->backgroundName(), u"TitlePress.jpg"_s);
        EXPECT_EQ(pressedCount(), 1) << "the title pressed before is normal again";
        // textFilePath maps the topic's file name into the staged folder. An empty expected text
        // means the file is missing.
        const QString expected = fileText(panel->textFilePath(HelpTopics()[i - 1].fileName));
        ASSERT_FALSE(expected.isEmpty()) << "every topic has its help text";
        EXPECT_EQ(panel->helpBox()->toPlainText(), expected);
        EXPECT_TRUE(panel->helpBox()->isVisible());
        // Each newly loaded text starts with the caret at position 0.
        EXPECT_EQ(panel->helpBox()->textCursor().position(), 0) << "caret at the start";
        // No two topics load the same text.
        EXPECT_FALSE(seen.contains(expected)) << "a text of its own";
        seen.append(expected);
    }
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(HelpPanelTest, TheHelpBoxIsReadOnlyNavyTwelvePointAtItsPlace) {
    panel->buildTitles();
    // Choosing a topic shows the help box, whose look is checked below.
    panel->SelectHelpTopic(ScreenState::Learn);
    const QTextEdit* box = panel->helpBox();
    EXPECT_EQ(box->geometry(), QRect(132, 55, 843, 480));
    EXPECT_TRUE(box->isReadOnly());
    // The help box uses a 12-point font with navy text, as the test name says.
    EXPECT_EQ(box->font().pointSizeF(), 12);
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0, 0, 128));
}

// The previous screen decides which topic opens.
TEST_F(HelpPanelTest, SelectingATopicFollowsThePreviousScreenAndReleasesTheOldTitle) {
    panel->buildTitles();
    struct Case {
        ScreenState prevFormState;
        int title;
    };
    // Worked mapping: Dict opens title 7, Record and About open title 1, Learn opens 4 and Exam
    // opens 5. The cases run in order, so each one must release the title the case before pressed.
    const Case cases[] = {{ScreenState::Dict, 7},
                          {ScreenState::Record, 1},
                          {ScreenState::Learn, 4},
                          {ScreenState::Exam, 5},
                          {ScreenState::About, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(StoredNumber(c.prevFormState));
        panel->SelectHelpTopic(c.prevFormState);
        EXPECT_EQ(panel->PressedTitle(), c.title);
        EXPECT_TRUE(panel->title(c.title)->isPressed());
        EXPECT_EQ(pressedCount(), 1);
        EXPECT_EQ(panel->helpBox()->toPlainText(),
                  fileText(panel->textFilePath(HelpTopics()[c.title - 1].fileName)));
    }
}

TEST_F(HelpPanelTest, ClickingThePressedTitleChangesNothing) {
    panel->buildTitles();
    panel->clickTitle(3);
    // Overwrites the box's text so a reload would be visible.
    panel->helpBox()->setPlainText(u"scrolled and marked"_s);
    // A click on the title already pressed keeps the overwritten text, so the file was not loaded
    // again.
    panel->clickTitle(3);
    EXPECT_EQ(panel->helpBox()->toPlainText(), u"scrolled and marked"_s) << "not loaded again";
    EXPECT_EQ(panel->PressedTitle(), 3);
}

TEST_F(HelpPanelTest, AClickOnATitleReachesItThroughTheWindow) {
    panel->buildTitles();
    panel->SelectHelpTopic(ScreenState::Record);
    // A click through the window handle needs the window to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    // Title geometry is given in the panel's coordinates, the same ones the window-level click
    // uses.
    const QPoint onSixth = panel->title(6)->geometry().center();
    QTest::mouseClick(panel->windowHandle(), Qt::LeftButton, Qt::NoModifier, onSixth);
    EXPECT_EQ(panel->PressedTitle(), 6);
    // The text loaded must be topic 6's own, found by its opening words.
    EXPECT_TRUE(panel->helpBox()->toPlainText().startsWith(u"学习记录"_s));
}

TEST_F(HelpPanelTest, AMissingTopicFileIsReportedWithItsCode) {
    QTemporaryDir empty;
    // An empty folder, so no topic file can be found.
    HelpPanel bare(empty.path() + u'/', pictures, nullptr);
    bare.buildTitles();
    bare.clickTitle(2);
    ASSERT_EQ(reporter.messages.size(), 1);
    // Code 1590 and the missing file's name are both in the one report.
    EXPECT_TRUE(reporter.messages[0].text.contains(u"1590 "_s)) << reporter.messages[0].text.toStdString();
    EXPECT_TRUE(reporter.messages[0].text.contains(u"Function.txt"_s));
    // The title is pressed even though its file is missing.
    EXPECT_EQ(bare.PressedTitle(), 2) << "the title is pressed even without its text";
    // The help box stays hidden without a text.
    EXPECT_FALSE(bare.helpBox()->isVisible());
}

TEST_F(HelpPanelTest, TheExplanationHasARedHeadingAndANavyBodyInFront) {
    panel->buildTitles();
    panel->SelectHelpTopic(ScreenState::Learn);
    panel->showExplanation();

    QTextEdit* box = panel->explanationBox();
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->geometry().x(), 15);
    EXPECT_EQ(box->geometry().size(), QSize(970, 510));
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(box->textCursor().position(), 0);
    EXPECT_EQ(box->font().pointSizeF(), 8);

    // The explanation has its own file, read the same way as the topic files.
    const QString file = fileText(panel->textFilePath(u"复习说明.txt"));
    // The file's first line is the heading; everything after it is the body.
    const QString heading = file.section(u'\n', 0, 0);
    const QString body = file.section(u'\n', 1);
    ASSERT_FALSE(heading.isEmpty());
    ASSERT_FALSE(body.isEmpty());
    // QTextEdit keeps paragraphs apart with U+2029.
    QString shown = box->document()->toPlainText();
    // Worked layout: block 0 is empty, block 1 is the heading, block 2 is empty and block 3 begins
    // the body. The findBlockByNumber calls below rely on this.
    EXPECT_EQ(shown, u"\n"_s + heading + u"\n\n"_s + body);

    const QTextDocument* doc = box->document();
    const QTextBlock headingBlock = doc->findBlockByNumber(1);
    EXPECT_EQ(headingBlock.text(), heading);
    const QTextCharFormat headingFormat = headingBlock.begin().fragment().charFormat();
    EXPECT_EQ(headingFormat.fontPointSize(), 16);
    EXPECT_EQ(headingFormat.fontWeight(), QFont::Bold);
    EXPECT_EQ(headingFormat.foreground().color(), QColor(255, 0, 0));
    const QTextBlock bodyBlock = doc->findBlockByNumber(3);
    // Only the first body line is compared, since block 3 holds just that line.
    EXPECT_EQ(bodyBlock.text(), body.section(u'\n', 0, 0));
    const QTextCharFormat bodyFormat = bodyBlock.begin().fragment().charFormat();
    EXPECT_EQ(bodyFormat.fontPointSize(), 13);
    EXPECT_NE(bodyFormat.fontWeight(), QFont::Bold);
    EXPECT_EQ(bodyFormat.foreground().color(), QColor(0, 0, 128));

    // In front of the titles and the help box.
    EXPECT_EQ(panel->childAt(panel->title(1)->geometry().center()), box->viewport());
    panel->hideExplanation();
    EXPECT_FALSE(box->isVisible());
}
