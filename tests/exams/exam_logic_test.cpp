// SPDX-License-Identifier: GPL-3.0-or-later

// The test screen's controller over a recording view: starting each kind of test, answering,
// paging with the answers kept, the countdown, handing in, and the failures on the way.
#include "examcontroller.h"
#include "examview.h"
#include "fakeexamdata.h"
#include "frameview.h"
#include "quietframe.h"
#include "randomint.h"
#include "recordingreporter.h"
#include "runstate.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// What one choice panel last showed. `chosen` is −1 while no choice is selected.
struct ShownChoice {
    int number = 0;
    QString sentence;
    QStringList choices;
    int chosen = -1;
    QString note;
};

// Records every call of the controller instead of drawing widgets, so tests can read back what a
// page displayed.
class RecordingExamView final : public ExamView {
public:
    void checkOption(std::optional<ExamKind> kind) override { option = kind; }
    // Both panel maps are emptied, so panels from an earlier page or test cannot be mistaken for
    // the current ones.
    void clearQuestions(bool spelling) override {
        spellingLayout = spelling;
        choicePanels.clear();
        spellingPanels.clear();
    }
    void showChoiceQuestion(int panel, int number, const QList<GapToken>& sentence,
                            const QStringList& choices, int chosen, const QString& note) override {
        // The gapped sentence is flattened with GapTitle, so tests can compare it as plain text
        // such as "We saw __ here.".
        choicePanels[panel] = {number, GapTitle(sentence), choices, chosen, note};
    }
    void showSpellingQuestion(int panel, const QString& title, const QString& hint,
                              const QString& answer) override {
        spellingPanels[panel] = QStringList{title, hint, answer};
    }
    void focusAnswer(int panel) override { focused = panel; }
    void showReport(const QString& text) override { report = text; }
    void hideReport() override { report.clear(); }
    void showMessage(const QString& title, const QString& text) override { messages.append(title + text); }
    // Every confirmation is recorded and answered with `yes`, so one test can refuse and another
    // agree.
    bool confirm(const QString& title, const QString& question) override {
        questions.append(title + question);
        return yes;
    }
    void startCountdown() override { countdown = true; }
    void stopCountdown() override { countdown = false; }
    void setPagingUsable(bool back, bool forward) override {
        backUsable = back;
        forwardUsable = forward;
    }
    void exitProgram() override { ++exits; }

    std::optional<ExamKind> option;
    bool spellingLayout = false;
    QMap<int, ShownChoice> choicePanels;
    QMap<int, QStringList> spellingPanels;
    int focused = -1;
    QString report;
    QStringList messages;
    QStringList questions;
    bool yes = false; // the answer to every question
    bool countdown = false;
    bool backUsable = false;
    bool forwardUsable = false;
    int exits = 0;
};

class RecordingFrame final : public QuietFrame {
public:
    void ShowUseHint(const QString& text) override { hints.append(text); }
    void showStatus(const QString& text) override { status = text; }

    QStringList hints;
    QString status;
};

class ExamScreenTest : public ::testing::Test {
protected:
    // Seed 3 fixes the order of questions and choices. FormState Exam lets the countdown run, and
    // LastBook gives the book tests a book.
    void SetUp() override {
        SeedRandom(3);
        run.state.FormState = ScreenState::Exam;
        run.state.UserName = u"User1"_s;
        run.state.LastBook = u"高考英语词汇"_s;
        run.state.LastBookID = 2;
    }

    // Clicks the right choice (or, with `right` false, the first wrong one) of panel `panel`;
    // returns the clicked choice's text.
    QString answer(int panel, bool right) {
        // position() is the number of questions up to the end of the shown page. Subtracting the
        // shown panels gives the page's first question. For example, position 10 with five panels
        // makes panel 2 question index 7.
        const Ask& ask =
            controller.questions()[controller.position() - int(view.choicePanels.size()) + panel];
        for (int k = 0; k < 3; ++k) {
            // With `right` true this picks the choice equal to the word. With `right` false it
            // picks the first choice that differs from it.
            if ((ask.jLeisiWord[k] == ask.Word) == right) {
                controller.choiceClicked(panel, k);
                return view.choicePanels[panel].choices.value(k);
            }
        }
        // Reached only if none of the three choices matches the request.
        return QString();
    }

    RecordingReporter reporter;
    RunState run;
    FakeExamData data;
    RecordingExamView view;
    RecordingFrame frame;
    // Declared after all the members it receives, so they are constructed before it is.
    ExamController controller{run, &data, view, frame};
};

TEST_F(ExamScreenTest, AMeaningTestShowsItsFirstPageAndRunsTheCountdown) {
    controller.optionChosen(ExamKind::Meaning);
    ASSERT_TRUE(controller.running());
    // The first page shows questions 1 to 5, so the position is 5 and only paging forward is
    // usable.
    EXPECT_EQ(controller.position(), 5);
    EXPECT_EQ(controller.questions().size(), 70) << "50 questions and 20 spares";
    ASSERT_EQ(view.choicePanels.size(), 5);
    const ShownChoice first = view.choicePanels[0];
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(first.sentence, u"We saw __ here."_s);
    EXPECT_EQ(first.chosen, -1);
    EXPECT_TRUE(first.choices.contains(u"word1"_s));
    EXPECT_TRUE(view.countdown);
    EXPECT_FALSE(view.backUsable);
    EXPECT_TRUE(view.forwardUsable);
    EXPECT_EQ(frame.status, u"词义测验：抽查所学过的单词，数量：50个，时间：15分钟"_s);
    EXPECT_EQ(
        frame.hints.last(),
        u"操作提示：阅读理解句子的意思，并选择一个最适合句子的单词或词组，一组题目答题完毕后点击右下角的“下一组”继续。"_s);
    // The right answer is stored as "word: meaning".
    EXPECT_EQ(controller.questions()[0].TestAnswer, u"word1: n.词1"_s);
}

TEST_F(ExamScreenTest, AnswersAreStoredRightOrWithTheChosenWordsMeaning) {
    controller.optionChosen(ExamKind::Meaning);
    answer(0, true);
    answer(1, false);
    EXPECT_EQ(controller.questions()[0].TestKey, controller.questions()[0].TestAnswer);
    // A wrong choice stores the chosen word with its own meaning as the key, so a right key equals
    // TestAnswer.
    EXPECT_EQ(controller.questions()[1].TestKey, u"other2: n.意思(other2)"_s);
}

TEST_F(ExamScreenTest, PagingBackShowsTheEarlierChoicesWithTheChosenOneSelected) {
    controller.optionChosen(ExamKind::Meaning);
    const QString wrongChosen = answer(0, false);
    ASSERT_TRUE(wrongChosen.startsWith(u"other"_s) || wrongChosen.startsWith(u"third"_s));
    answer(3, true);
    const QStringList firstChoices = view.choicePanels[0].choices;
    // Paging forward and back must keep both the stored answers and the shuffled order of each
    // question's choices.
    controller.pageButtonClicked(kExamForwardButton);
    EXPECT_EQ(controller.position(), 10);
    EXPECT_EQ(view.choicePanels[0].number, 6);
    EXPECT_TRUE(view.backUsable);
    controller.pageButtonClicked(kExamBackButton);
    EXPECT_EQ(controller.position(), 5);
    EXPECT_EQ(view.choicePanels[0].number, 1);
    EXPECT_EQ(view.choicePanels[0].choices, firstChoices) << "the choices keep their order";
    EXPECT_EQ(view.choicePanels[0].choices.value(view.choicePanels[0].chosen), wrongChosen);
    EXPECT_EQ(view.choicePanels[3].choices.value(view.choicePanels[3].chosen), u"word4"_s);
    EXPECT_EQ(view.choicePanels[1].chosen, -1);
}

TEST_F(ExamScreenTest, ForwardStopsAtTheQuestionCount) {
    controller.optionChosen(ExamKind::Level);
    // Nine pages forward from position 5 reach 50. The spares beyond question 50 are kept only to
    // replace questions that cannot be shown.
    for (int page = 1; page < 10; ++page)
        controller.pageForward();
    EXPECT_EQ(controller.position(), 50);
    EXPECT_FALSE(view.forwardUsable);
    controller.pageForward();
    EXPECT_EQ(controller.position(), 50) << "the spares are never shown";
}

TEST_F(ExamScreenTest, AQuestionThatCannotBeShownIsReplacedByTheNext) {
    data.unshowable = 3;
    controller.optionChosen(ExamKind::Meaning);
    QStringList words;
    for (const Ask& ask : controller.questions().mid(0, 5))
        words.append(ask.Word);
    // word3 and word6 could not be shown, so the following questions moved up to replace them.
    // Panel 2 still shows number 3, because numbers follow positions.
    EXPECT_EQ(words, (QStringList{u"word1"_s, u"word2"_s, u"word4"_s, u"word5"_s, u"word7"_s}));
    EXPECT_EQ(view.choicePanels[2].number, 3) << "numbers follow the positions";
}

TEST_F(ExamScreenTest, HandingInScoresSavesAndReportsEveryMissedQuestion) {
    controller.optionChosen(ExamKind::Meaning);
    for (int page = 0; page < 10; ++page) {
        // The first 40 of the 50 questions are answered right, giving 40 × 2 = 80 points, graded
        // 良好. Questions 41 to 50 stay unanswered.
        for (int panel = 0; panel < 5; ++panel)
            if (page * 5 + panel < 40)
                answer(panel, true);
        controller.pageForward();
    }
    controller.pageButtonClicked(kExamHandInButton);
    EXPECT_FALSE(controller.running());
    EXPECT_EQ(data.saved, QStringList{u"User1|词义测验：80分(良好)"_s});
    EXPECT_TRUE(view.report.startsWith(
        u"\n                          评 测 结 果\n\n词义测验：80分(良好)。下面是答错或没有答题的词义：\n\n"
        "1) We saw __ here. 我们在这里看见了词41。\n正: word41: n.词41\n误: \n\n"_s));
    EXPECT_EQ(view.report.count(u"误: \n"_s), 10) << "ten unanswered questions listed";
    EXPECT_FALSE(view.countdown);
    EXPECT_FALSE(view.option.has_value());
    EXPECT_TRUE(view.choicePanels.isEmpty());
    EXPECT_EQ(frame.hints.last(), u"操作提示：本次评测结束，可选择一种评测项目继续测验。"_s);
    // The ten missed words are offered for the next group. With `yes` false, the learner refuses
    // and nothing is marked.
    EXPECT_EQ(view.questions,
              QStringList{u"友情提示：本次评测有 10 个单词答错或没有答题，要把它们放入下一组学习吗？"_s});
    EXPECT_TRUE(data.markedWords.isEmpty()) << "the learner said no";
    // A second hand-in without a running test saves nothing more.
    controller.handIn();
    EXPECT_EQ(data.saved.size(), 1) << "nothing happens without a running test";
}

TEST_F(ExamScreenTest, MissedWordsGoIntoTheNextGroupWhenTheLearnerAgrees) {
    view.yes = true;
    // Only words up to word3 count as learned, so of the missed words 1, 3, 4 and 5 only word1 and
    // word3 can be marked.
    data.learnedUpTo = 3;
    controller.optionChosen(ExamKind::Meaning);
    answer(0, false);
    answer(1, true);
    answer(3, false);
    controller.handIn();
    // Questions 1, 3, 4 and 5 were shown and missed; 6 to 50 were never shown.
    EXPECT_EQ(view.questions.size(), 1);
    EXPECT_TRUE(view.questions[0].contains(u"本次评测有 4 个单词"_s));
    EXPECT_EQ(data.markedWords, (QStringList{u"word1"_s, u"word3"_s}));
    EXPECT_EQ(view.messages.last(),
              u"友情提示：已把 2 个单词放入下一组学习。其余 2 个单词还没有学过，学习新词时会安排学习。"_s);
}

// A Level test with all shown questions right offers nothing. A Contest offers nothing even when
// answers are wrong.
TEST_F(ExamScreenTest, AllRightOrAContestOffersNothing) {
    view.yes = true;
    controller.optionChosen(ExamKind::Level);
    for (int panel = 0; panel < kExamPageSize; ++panel)
        answer(panel, true);
    // Only the five shown questions were answered; the 45 never shown are not offered.
    controller.handIn();
    EXPECT_TRUE(view.questions.isEmpty());
    // 1220 learned items let the Contest start, since its minimum is 1200.
    data.learned = 1220;
    controller.optionChosen(ExamKind::Contest);
    ASSERT_TRUE(controller.running());
    answer(0, false);
    controller.handIn();
    EXPECT_TRUE(view.questions.isEmpty());
    EXPECT_TRUE(data.markedWords.isEmpty());
}

TEST_F(ExamScreenTest, TheCountdownReachingZeroScoresAsHandingInDoes) {
    controller.optionChosen(ExamKind::Meaning);
    answer(0, true);
    answer(1, false);
    // The countdown starts at 900 seconds (15 minutes), so one tick leaves 14:59.
    controller.tick();
    EXPECT_EQ(frame.status, u"词义测验：抽查所学过的单词，数量：50个，时间：15分钟，剩余时间 14:59"_s);
    // The countdown stands still while another screen is shown.
    run.state.FormState = ScreenState::Record;
    controller.tick();
    EXPECT_EQ(controller.remainingSeconds(), 899);
    run.state.FormState = ScreenState::Exam;
    // 898 more ticks leave one second, shown as 0:1. The next tick ends the test as a hand-in.
    for (int second = 1; second < 899; ++second)
        controller.tick();
    ASSERT_TRUE(controller.running());
    EXPECT_TRUE(frame.status.endsWith(u"，剩余时间 0:1"_s)) << frame.status.toStdString();
    controller.tick();
    EXPECT_FALSE(controller.running());
    EXPECT_TRUE(view.messages.contains(u"友情提示：评测时间结束!"_s));

    // The same answers handed in give the same result line and report.
    RecordingExamView handView;
    RecordingFrame handFrame;
    FakeExamData handData;
    ExamController handed{run, &handData, handView, handFrame};
    // The same seed before each start gives both controllers the same questions and choice order.
    SeedRandom(3);
    handed.optionChosen(ExamKind::Meaning);
    SeedRandom(3);
    controller.optionChosen(ExamKind::Meaning);
    // Question 1 right and question 2 wrong in both.
    for (ExamController* c : {&controller, &handed}) {
        const Ask& first = c->questions()[0];
        const Ask& second = c->questions()[1];
        c->choiceClicked(0, int(first.jLeisiWord.indexOf(first.Word)));
        // Adding 1 modulo 3 to the right choice's index always clicks a wrong one.
        c->choiceClicked(1, (int(second.jLeisiWord.indexOf(second.Word)) + 1) % 3);
    }
    // 900 ticks run the countdown to zero. Ticks after the test has ended add no second save.
    for (int second = 0; second < 900; ++second)
        controller.tick();
    handed.handIn();
    ASSERT_EQ(data.saved.size(), 2);
    EXPECT_EQ(data.saved.last(), handData.saved.value(0));
    EXPECT_EQ(view.report, handView.report);
    // One right answer of 50 scores 2 points.
    EXPECT_EQ(data.saved.last(), u"User1|词义测验：2分(不及格)"_s);
}

TEST_F(ExamScreenTest, TooFewLearnedItemsStartNoTest) {
    // 69 learned items start no Meaning test; the learner is told so both in a message and in the
    // hint.
    data.learned = 69;
    controller.optionChosen(ExamKind::Meaning);
    EXPECT_FALSE(controller.running());
    EXPECT_EQ(view.messages,
              QStringList{u"友情提示：学习数量不足，请先点击“学习”标签卡进行学习或更换为“水平评估”项目！"_s});
    EXPECT_EQ(frame.hints.last(),
              u"操作提示: 学习数量不足，请先点击“学习”标签卡进行学习或更换为“水平评估”项目！"_s);
    EXPECT_FALSE(view.countdown);
    data.learned = 70;
    controller.optionChosen(ExamKind::Meaning);
    EXPECT_TRUE(controller.running());
}

TEST_F(ExamScreenTest, BookTestsNeedABook) {
    // Without a book, Level and Contest clear the selected option and request no draw, while
    // Meaning still starts.
    run.state.LastBook.clear();
    for (ExamKind kind : {ExamKind::Level, ExamKind::Contest}) {
        view.messages.clear();
        view.option = kind;
        controller.optionChosen(kind);
        EXPECT_FALSE(controller.running());
        EXPECT_EQ(view.messages, QStringList{u"友情提示：请首先在“书本”标签处选择一本书！"_s});
        EXPECT_FALSE(view.option.has_value()) << "the option is cleared";
    }
    EXPECT_TRUE(data.chosenKinds.isEmpty());
    controller.optionChosen(ExamKind::Meaning);
    EXPECT_TRUE(controller.running()) << "the tests of learned meanings need none";
}

TEST_F(ExamScreenTest, SpellingTestTakesTypedAnswersAndEnterGoesOn) {
    // The time allowed is 2000 seconds per unit of typing level, so 0.8 gives 1600. One tick then
    // leaves 1599.
    run.user.SpellLevel = 0.8f;
    controller.optionChosen(ExamKind::Spelling);
    ASSERT_TRUE(view.spellingLayout);
    EXPECT_EQ(view.spellingPanels[0],
              (QStringList{u"1、n.词1"_s, u"类型：单词；首字母：w ；单词长度：5"_s, QString()}));
    EXPECT_EQ(view.focused, 0);
    controller.answerEdited(0, u"word1"_s);
    // Enter moves the focus to the next line. Enter in the last line, panel 4, pages forward
    // instead.
    controller.answerEntered(0);
    EXPECT_EQ(view.focused, 1);
    controller.answerEdited(1, u"wrd2"_s);
    controller.answerEdited(2, u"word3"_s);
    // Erasing an answer leaves the question unanswered, so the report shows nothing after 误.
    controller.answerEdited(2, QString()); // erased again: no answer
    controller.answerEntered(4);
    EXPECT_EQ(controller.position(), 10) << "Enter in the last line shows the next page";
    controller.tick();
    EXPECT_EQ(controller.remainingSeconds(), 1599) << "2000 seconds per second of typing level";
    controller.handIn();
    // Only word1 of 50 is spelled right, so the result is 2 points.
    EXPECT_EQ(data.saved, QStringList{u"User1|拼写测验：2分(不及格)"_s});
    EXPECT_TRUE(view.report.contains(
        u"。下面是拼写错误或没有拼写的单词：\n\n1、n.词2: word2  误: wrd2\n\n2、n.词3: word3  误: \n\n"_s));
}

TEST_F(ExamScreenTest, AFailedDrawIsReportedWithTheTestNumberAndStartsNoTest) {
    // The failure is reported once with the test's number, and the draw then counts as giving no
    // items. The "too few" message therefore still follows.
    data.chooseFails = true;
    controller.optionChosen(ExamKind::Spelling);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].text.contains(u"5055 ExamItem:2,\r\ndatabase disk image is malformed"_s))
        << reporter.messages[0].text.toStdString();
    EXPECT_FALSE(controller.running());
    EXPECT_EQ(view.messages.size(), 1) << "the note about too few items follows";
}

TEST_F(ExamScreenTest, ProgramEndWhileBuildingQuestionsEndsTheProgram) {
    // A program end signalled while the questions are being built leads to exactly one exitProgram
    // call.
    data.endProgram = true;
    controller.optionChosen(ExamKind::Meaning);
    EXPECT_EQ(view.exits, 1);
}

TEST_F(ExamScreenTest, ANewTestDropsTheRunningOneWithoutAScore) {
    controller.optionChosen(ExamKind::Meaning);
    answer(0, true);
    // Choosing a new kind drops the running test unscored. The new questions start with empty
    // keys.
    controller.optionChosen(ExamKind::Level);
    EXPECT_TRUE(controller.running());
    EXPECT_EQ(controller.kind(), ExamKind::Level);
    EXPECT_TRUE(controller.questions()[0].TestKey.isEmpty());
    EXPECT_TRUE(data.saved.isEmpty());
}

} // namespace
