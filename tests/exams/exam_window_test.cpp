// SPDX-License-Identifier: GPL-3.0-or-later

// The test screen on the real main window: a whole 词义测验 answered by mouse and keys, paged
// forward and back, handed in with "交卷", and the report read back; the page buttons' state;
// screenshots in <build>/exam-shots for a look.
#include "bottombar.h"
#include "exampanel.h"
#include "fakeexamdata.h"
#include "fakesession.h"
#include "fonts.h"
#include "hintline.h"
#include "mainwindow.h"
#include "pagebutton.h"
#include "paintsurface.h"
#include "pointedwords.h"
#include "pointtranslate.h"
#include "recordingreporter.h"
#include "shellcolours.h"
#include "tabmarker.h"
#include "tabs.h"
#include "topbar.h"
#include "windowtestbed.h"

#include <gtest/gtest.h>
#include <memory>
#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Window point the pointer is parked at before each tab click, so every move onto a tab starts
// from the same spot outside it.
constexpr QPoint kQuietPlace{700, 12};

// Each test gets a fresh main window over a fake session and FakeExamData, already switched to the
// exam tab by SetUp.
class ExamWindowTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, before any window is built, so every test's screenshots are
    // drawn with the same substituted fonts.
    static void SetUpTestSuite() { InstallFontSubstitutions(); }

    // The session fields are filled before the bed is built from them, and the window is shown and
    // active before initialise() and the tab click; a failed ASSERT here stops the test before its
    // body runs.
    void SetUp() override {
        session.lastBookName = u"高考英语大纲词汇及常用词组"_s;
        session.lastBookId = 2;
        // The exam screen reads its questions from `data`, so every test below sees the fake's 70
        // learned questions unless it changes them first.
        session.exams = &data;
        bed = std::make_unique<WindowTestbed>(QString::fromUtf8(YH_APP_DIR) + u'/', session);
        window = bed->window.get();
        // The program-end callback does nothing here, so nothing the window does on ending cuts
        // the test short.
        window->setProgramEnd([] {});
        window->show();
        window->activateWindow();
        // The keyboard tests below need the window to be active; without this wait, focus checks
        // such as hasFocus() could fail at random.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        window->initialise();
        clickTab(ScreenState::Exam);
        // Every test starts from this state, so a failed tab click is caught here rather than as a
        // confusing failure later.
        ASSERT_EQ(bed->run.state.FormState, ScreenState::Exam);
    }

    // A click on a tab as the learner makes it: hover, then click the hover marker.
    void clickTab(ScreenState formState) {
        // TabOfState gives null for a state with no tab, which the next line turns into a test
        // failure.
        const TabInfo* tab = TabOfState(formState);
        ASSERT_NE(tab, nullptr);
        QTest::mouseMove(window->windowHandle(), kQuietPlace);
        // Moves 5 pixels into the tab's hot area; the move alone only shows the hover marker, and
        // the click lands on that marker.
        QTest::mouseMove(window->windowHandle(), QPoint(tab->hotLeft + 5, 40));
        TabMarker* hover = bed->topBar()->hoverMarker();
        // If the hover marker did not appear, the click below would miss, so the test stops here.
        ASSERT_TRUE(hover->isVisible());
        QTest::mouseClick(hover, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    }

    ExamPanel& panel() const { return bed->screens->exams.panel(); }
    PageButton* pageButton(int number) const { return bed->bottomBar()->pageButton(number); }
    // The caption is the button's last item; the tests read its colour to tell an enabled page
    // button (RoyalBlue) from a disabled one (Grey).
    QColor captionColour(int number) const { return pageButton(number)->items().constLast().colour; }

    // The choice of `row` whose text starts with `prefix` ("word" is the right one).
    QRadioButton* choiceStarting(int row, const QString& prefix) const {
        // Each row has three choices. With FakeExamData the right one starts with "word" and the
        // wrong ones with "other" or "third".
        for (int k = 0; k < 3; ++k)
            if (panel().choice(row, k)->text().startsWith(prefix))
                return panel().choice(row, k);
        // Null when no choice matches, so callers ASSERT_NE before they click.
        return nullptr;
    }

    void shoot(const QString& name) const {
        const QDir dir(QString::fromUtf8(YH_BINARY_DIR) + u"/exam-shots"_s);
        // mkpath creates the folder when it is missing and does nothing when it exists; a failed
        // save shows up as a test failure.
        dir.mkpath(u"."_s);
        EXPECT_TRUE(window->grab().save(dir.filePath(name)));
    }

    // Collects the questions the window asks the learner; the first test reads them back after the
    // test is handed in.
    RecordingReporter reporter;
    FakeExamData data;
    FakeSession session;
    // Declared after `data` and `session`, so it is destroyed before them and never outlives the
    // fake data it was built over.
    std::unique_ptr<WindowTestbed> bed;
    MainWindow* window = nullptr;
};

TEST_F(ExamWindowTest, AWholeMeaningTestAnsweredByMouseAndKeysAndItsReport) {
    EXPECT_TRUE(bed->topBar()->hintLine()->text().startsWith(u"操作提示：请选择一种评测项目开始测验。"_s));
    // Before any test kind is chosen, page button 1 (back) is greyed.
    EXPECT_EQ(captionColour(1), ShellColours::Grey) << "no page to go back to";
    // Choosing a kind starts the test at once: the first page of rows is shown and the countdown
    // runs.
    QTest::mouseClick(panel().option(ExamKind::Meaning), Qt::LeftButton);
    ASSERT_TRUE(panel().option(ExamKind::Meaning)->isChecked());
    ASSERT_TRUE(panel().row(0)->isVisible());
    EXPECT_TRUE(panel().countdownRunning());
    EXPECT_TRUE(panel().questionLine(0)->text().contains(u"1、"_s));
    EXPECT_EQ(panel().questionLine(0)->text().count(u"__"_s), 1);
    EXPECT_TRUE(bed->bottomBar()->statusLine()->text().startsWith(u"词义测验：抽查所学过的单词"_s));
    EXPECT_TRUE(bed->topBar()->hintLine()->text().startsWith(u"操作提示：阅读理解句子的意思"_s));
    EXPECT_EQ(captionColour(1), ShellColours::Grey);
    // Page button 3 moves forward and is enabled on the first page of 50 questions.
    EXPECT_EQ(captionColour(3), ShellColours::RoyalBlue);
    shoot(u"1-first-page.png"_s);

    // Pages 1 to 8 right by mouse, page 9 wrong by keys, page 10 left unanswered: 40 of 50.
    QString firstWrongChoice;
    // Ten pages of kExamPageSize rows make the 50 questions. Pages 1 to 8 give 40 right answers,
    // page 9 gives 5 wrong ones and page 10 leaves 5 unanswered, for 40 of 50, that is 80 points.
    for (int page = 1; page <= 10; ++page) {
        SCOPED_TRACE(page);
        for (int row = 0; row < kExamPageSize; ++row) {
            ASSERT_TRUE(panel().row(row)->isVisible());
            if (page <= 8) {
                QRadioButton* right = choiceStarting(row, u"word"_s);
                ASSERT_NE(right, nullptr);
                // The click lands 8 pixels in from the left, halfway down, near the radio
                // indicator rather than at the end of the text.
                QTest::mouseClick(right, Qt::LeftButton, Qt::NoModifier, QPoint(8, right->height() / 2));
                EXPECT_TRUE(right->isChecked());
            } else if (page == 9) {
                QRadioButton* wrong = choiceStarting(row, u"other"_s);
                ASSERT_NE(wrong, nullptr);
                wrong->setFocus();
                // Space on the focused radio button checks it, the keyboard path to an answer.
                QTest::keyClick(wrong, Qt::Key_Space);
                EXPECT_TRUE(wrong->isChecked());
                // The first wrong choice belongs to question 41, the first on page 9; its text is
                // needed later to build the report line.
                if (firstWrongChoice.isEmpty())
                    firstWrongChoice = wrong->text();
            }
        }
        // While on page 2, the test goes back to page 1 and then forward again, so the forward
        // click at the end of the loop still moves on from page 2 to page 3.
        if (page == 2) {
            // Back to page 1: the choices made there are still chosen.
            QTest::mouseClick(pageButton(1), Qt::LeftButton);
            EXPECT_TRUE(panel().questionLine(0)->text().contains(u"1、"_s));
            for (int row = 0; row < kExamPageSize; ++row)
                EXPECT_TRUE(choiceStarting(row, u"word"_s)->isChecked()) << row;
            QTest::mouseClick(pageButton(3), Qt::LeftButton);
            EXPECT_TRUE(panel().questionLine(0)->text().contains(u"6、"_s));
            EXPECT_TRUE(choiceStarting(0, u"word"_s)->isChecked());
        }
        if (page == 9)
            shoot(u"2-answered-by-keys.png"_s);
        // No forward click after page 10, so the panel still shows questions 46 to 50 when the
        // loop ends.
        if (page < 10)
            QTest::mouseClick(pageButton(3), Qt::LeftButton);
    }
    EXPECT_TRUE(panel().questionLine(0)->text().contains(u"46、"_s));
    // Forward greys out once the last page of the 50 questions is shown.
    EXPECT_EQ(captionColour(3), ShellColours::Grey) << "the last page of 50";

    // Page button 2 hands the test in ("交卷").
    QTest::mouseClick(pageButton(2), Qt::LeftButton);
    EXPECT_EQ(data.saved, QStringList{u"User1|词义测验：80分(良好)"_s});
    // The 10 missed questions (5 wrong, 5 unanswered) lead to a single offer to learn them again.
    ASSERT_EQ(reporter.questions.size(), 1) << "the offer to learn the missed words again";
    EXPECT_TRUE(reporter.questions[0].text.startsWith(u"本次评测有 10 个单词答错或没有答题"_s));
    ASSERT_TRUE(panel().reportBox()->isVisible());
    const QString report = panel().reportBox()->toPlainText();
    EXPECT_TRUE(report.contains(u"评 测 结 果\n\n词义测验：80分(良好)。下面是答错或没有答题的词义："_s));
    // Report item 1 is question 41. The wrong choice's meaning comes from
    // FakeExamData::wordMeaning, which wraps the word in "n.意思(...)".
    EXPECT_TRUE(report.contains(u"1) We saw __ here. 我们在这里看见了词41。\n正: word41: n.词41\n误: "_s +
                                firstWrongChoice + u": n.意思("_s + firstWrongChoice + u")"_s));
    // Item 6 is question 46, the first left unanswered on page 10, so nothing follows "误: ".
    EXPECT_TRUE(report.contains(u"6) We saw __ here. 我们在这里看见了词46。\n正: word46: n.词46\n误: \n"_s))
        << "an unanswered question with an empty answer";
    // One "正: " line for each of the 10 missed questions and none for the 40 right ones.
    EXPECT_EQ(report.count(u"正: "_s), 10);
    // After handing in, the countdown stops, no kind stays chosen and the question rows are
    // hidden.
    EXPECT_FALSE(panel().countdownRunning());
    EXPECT_FALSE(panel().option(ExamKind::Meaning)->isChecked());
    EXPECT_FALSE(panel().row(0)->isVisible());
    EXPECT_TRUE(bed->topBar()->hintLine()->text().startsWith(
        u"操作提示：本次评测结束，可选择一种评测项目继续测验。"_s));
    shoot(u"3-report.png"_s);
}

TEST_F(ExamWindowTest, ASpellingTestTakesTypedWordsAndEnterMovesOn) {
    QTest::mouseClick(panel().option(ExamKind::Spelling), Qt::LeftButton);
    // A spelling test shows an answer line in each row in place of the three choices.
    ASSERT_TRUE(panel().answerLine(0)->isVisible());
    EXPECT_FALSE(panel().choice(0, 0)->isVisible());
    // For "word1": a single word, first letter w and length 5.
    EXPECT_EQ(panel().noteLine(0)->text(), u"类型：单词；首字母：w ；单词长度：5"_s);
    EXPECT_TRUE(panel().answerLine(0)->hasFocus());
    QTest::keyClicks(panel().answerLine(0), u"word1"_s);
    // Return moves the keyboard on to the next row's answer line.
    QTest::keyClick(panel().answerLine(0), Qt::Key_Return);
    EXPECT_TRUE(panel().answerLine(1)->hasFocus());
    // A misspelling typed without Return, so the test below shows that a typed answer is kept as
    // it stands.
    QTest::keyClicks(panel().answerLine(1), u"wrod2"_s);
    // A click on the question line of row 4 puts the keyboard in its answer line.
    QTest::mouseClick(panel().questionLine(3), Qt::LeftButton);
    EXPECT_TRUE(panel().answerLine(3)->hasFocus());
    shoot(u"4-spelling.png"_s);
    // Handing in with only row 1 right gives 1 of 50, or 2 points. The report lists the misspelt
    // "wrod2" with its meaning and the right spelling.
    QTest::mouseClick(pageButton(2), Qt::LeftButton);
    const QString report = panel().reportBox()->toPlainText();
    EXPECT_TRUE(report.contains(u"拼写测验：2分(不及格)。下面是拼写错误或没有拼写的单词："_s));
    EXPECT_TRUE(report.contains(u"1、n.词2: word2  误: wrod2\n"_s));
}

TEST_F(ExamWindowTest, BackFromAnotherTabTheSpellingAnswerLineHasTheKeyboard) {
    QTest::mouseClick(panel().option(ExamKind::Spelling), Qt::LeftButton);
    QTest::keyClicks(panel().answerLine(0), u"word1"_s);
    QTest::keyClick(panel().answerLine(0), Qt::Key_Return);
    // Half a word is typed, then the learner leaves the tab.
    QTest::keyClicks(panel().answerLine(1), u"wo"_s);
    clickTab(ScreenState::Dict);
    clickTab(ScreenState::Exam);
    // Focus comes back to the answer line that had it, and the typing that follows goes on from
    // the end of "wo".
    EXPECT_TRUE(panel().answerLine(1)->hasFocus());
    EXPECT_EQ(panel().answerLine(0)->text(), u"word1"_s) << "the answers stay";
    QTest::keyClicks(panel().answerLine(1), u"rd2"_s);
    EXPECT_EQ(panel().answerLine(1)->text(), u"word2"_s);
}

TEST_F(ExamWindowTest, ATestKeepsRunningWhileAnotherTabIsShown) {
    QTest::mouseClick(panel().option(ExamKind::Level), Qt::LeftButton);
    EXPECT_TRUE(bed->bottomBar()->statusLine()->text().startsWith(u"水平评估："_s));
    QRadioButton* right = choiceStarting(0, u"word"_s);
    ASSERT_NE(right, nullptr);
    QTest::mouseClick(right, Qt::LeftButton, Qt::NoModifier, QPoint(8, right->height() / 2));
    // The page buttons are hidden while the Record tab is shown.
    clickTab(ScreenState::Record);
    EXPECT_FALSE(pageButton(1)->isVisible());
    clickTab(ScreenState::Exam);
    // The Level test is still running on its first page, with its answer, its checked kind and its
    // status line unchanged.
    EXPECT_TRUE(panel().row(0)->isVisible());
    EXPECT_TRUE(choiceStarting(0, u"word"_s)->isChecked());
    EXPECT_TRUE(panel().option(ExamKind::Level)->isChecked());
    EXPECT_TRUE(bed->bottomBar()->statusLine()->text().startsWith(u"水平评估："_s));
}

} // namespace

namespace {

// Every linked place of every example holds the same word.
class OneWordEverywhere final : public PointedWords {
public:
    // Records each position asked for and gives "table" for every one of them.
    PointedWord wordAt(qint32, int, int position) override {
        positions.append(position);
        return {u"table"_s, u"n."_s, u"桌子"_s, QString()};
    }
    // Every collect() call reports the word as added.
    CollectOutcome collect(qint32, int, const QString&, const QString&) override {
        return CollectOutcome::Added;
    }
    QList<int> positions;
};

} // namespace

TEST_F(ExamWindowTest, TheWordsOfAQuestionLineArePointedAtButNotItsGap) {
    OneWordEverywhere words;
    // Every word pointed at in this test resolves to "table" through `words`.
    session.pointed = &words;
    QTest::mouseClick(panel().option(ExamKind::Meaning), Qt::LeftButton);
    ASSERT_TRUE(panel().row(0)->isVisible());
    QLabel* line = panel().questionLine(0);
    const LineLayout layout = panel().questionLayout(0);
    ASSERT_FALSE(layout.isEmpty());
    PaintSurface* popup = bed->screens->pointing->popup();
    // The real cursor is moved as well as the synthetic one, then 600 ms pass, long enough in this
    // test for the popup to show or hide.
    const auto restOn = [&](int token) {
        const QPoint at((layout[token].left + layout[token].right) / 2, line->height() / 2);
        QCursor::setPos(line->mapToGlobal(at));
        QTest::mouseMove(line, at);
        QTest::qWait(600);
    };
    int gap = -1;
    int word = -1;
    // A gap is a token starting with '_'. The word is the first token longer than two characters:
    // in "We saw __ here." that is "saw", because "We" has only two.
    for (int j = 0; j < layout.size(); ++j) {
        if (layout[j].text.startsWith(u'_'))
            gap = j;
        else if (word < 0 && layout[j].text.size() > 2)
            word = j;
    }
    ASSERT_GE(gap, 0);
    ASSERT_GE(word, 0);
    restOn(word);
    // Resting on a real word shows the popup, whose first text is the one word OneWordEverywhere
    // gives.
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->texts().value(0), u"table"_s);
    shoot(u"pointed-question-line.png"_s);
    // Resting on the gap afterwards hides the popup, because the gap is not a word that can be
    // pointed at.
    restOn(gap);
    EXPECT_FALSE(popup->isVisible()) << "the gap is no word";
}
