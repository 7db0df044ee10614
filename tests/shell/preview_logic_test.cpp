// SPDX-License-Identifier: GPL-3.0-or-later

// Preview's logic on the fixture word database with a recording view and a recording speaker:
// the cursor per book, the moves with their intake and the review guard, familiarity and deletion,
// spelling practice, auto play; the rules of the play interval, the familiarity row and the spoken
// text; spelling out with its stop flag.
#include "learningtestbed.h"
#include "previewcontroller.h"
#include "previewcursor.h"
#include "previewrules.h"
#include "previewview.h"
#include "recordingreporter.h"
#include "speechtext.h"
#include "spellout.h"
#include "sql.h"
#include "startpagecontroller.h"
#include "statistics.h"
#include "useroptions.h"
#include "voicemessages.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Keeps what preview asked its page to show.
class RecordingPreviewView final : public PreviewView {
public:
    // Each override only stores what the controller handed over, so the tests can read the page's
    // state without showing any widget.
    void showPreview() override { shown = true; }
    void hidePreview() override { shown = false; }
    // Keeps the last composed page and counts the calls, so a test can see both what an entry
    // looked like and how many times one was shown.
    void showEntry(const PreviewPage& p) override {
        page = p;
        ++entriesShown;
    }
    // The digit starts at -2, below every value the tests expect (FamiliarityDigit gives -1 for
    // none set), so -2 means showFamiliarity was never called.
    void showFamiliarity(int d) override { digit = d; }
    void showDeleted(bool d) override { deleted = d; }
    void setMarkingVisible(bool v) override { marking = v; }
    void showFamiliarityNote(const QString& text) override { note = text; }
    // The spelling box is both input and output: a test writes `box` and calls spellingEdited, and
    // the controller's setSpellingText writes the cleaned text back here, e.g. "apple7" comes back
    // as "apple".
    QString spellingText() const override { return box; }
    void setSpellingText(const QString& text) override { box = text; }
    // Always false, so no test ever sees an invitation in the box.
    bool showsInvitation() const override { return false; }
    void setSpellingEnabled(bool e) override { spellingEnabled = e; }
    void focusSpelling() override {}
    void showRightMark(bool s) override { rightMark = s; }
    // Records the speed and paused state along with the bar, so the auto-play test can check that
    // pauseOrResume reaches the page.
    void showPlayerBar(PlaySpeed s, bool p) override {
        playerBar = true;
        speed = s;
        paused = p;
    }
    void hidePlayerBar() override { playerBar = false; }

    bool shown = false;
    PreviewPage page;
    int entriesShown = 0;
    int digit = -2;
    bool deleted = false;
    // Starts true because the familiarity row and delete box show by default; auto play must set
    // it false, and stopping play must set it true again.
    bool marking = true;
    QString note;
    QString box;
    bool spellingEnabled = true;
    bool rightMark = false;
    bool playerBar = false;
    PlaySpeed speed = PlaySpeed::Fast;
    bool paused = false;
};

// The learning screens behind preview: notes what is handed on to them.
class RecordingLearning final : public LearningPart {
public:
    // Calls are appended in order, and the forwarding test compares the whole list, so any extra
    // or reordered forwarding breaks it.
    void startGroup() override { calls << u"startGroup"_s; }
    void startPreview() override { calls << u"startPreview"_s; }
    void resetLearning() override { calls << u"resetLearning"_s; }
    // Always reports that no question status was written.
    bool writeQuestionStatus() override { return false; }
    void enterPressed() override { calls << u"enterPressed"_s; }
    // These three are not recorded, so the forwarding test's list holds only enterPressed,
    // sinkKeyReleased and startGroup.
    void continueClicked() override {}
    void hintLineClicked() override {}
    void statusLineClicked() override {}
    void sinkKeyReleased(int) override { calls << u"sinkKeyReleased"_s; }
    QStringList calls;
};

// Lets the event loop run for `ms` milliseconds (the entry is spoken a moment after it shows).
void runEventsFor(int ms) {
    // A nested event loop that a single-shot timer quits after `ms` milliseconds; meanwhile
    // pending timers run, including the one that speaks an entry shortly after it shows.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Compared exactly with what the view collected, so the hint's text must match character for
// character.
const QString kFirstEntryHint = u"已经浏览到第一个单词。"_s;
const QString kReviewFirst = u"有大量的单词需要复习，请点击右上角“返回”键进行“回想词义”或“全面记忆”！"_s;

class PreviewLogicTest : public LearningTestbed {
protected:
    // The testbed's SetUp comes first because the controller is built from its run, session, data,
    // speaker and view; LearnWay is set before the controller exists.
    void SetUp() override {
        LearningTestbed::SetUp();
        run.state.LearnWay = LearningWay::Preview;
        run.state.LearnItem = LearningItem::None;
        makeController();
    }
    // The controller goes first, before the testbed objects it was built from are torn down.
    void TearDown() override {
        preview.reset();
        LearningTestbed::TearDown();
    }
    // Replaces any earlier controller; a fresh one knows only what is stored, which is how the
    // cursor test checks that the option alone remembers the place.
    void makeController() {
        preview =
            std::make_unique<PreviewController>(run, *session, *data, speaker, view, page, learning, folder);
        // Waits are only recorded and never block, so a test runs through spoken pauses at once.
        preview->setWait([this](float seconds) { waits.append(seconds); });
    }
    // 0 when no entry is shown, which no fixture title uses, so it cannot be mistaken for an
    // entry.
    qint32 titleOnScreen() const { return preview->entry() ? preview->entry()->TitleID : 0; }
    int meaningRecords() const {
        return value(u"SELECT count(*) FROM MeanRec WHERE BookID = ?"_s, {kGaokaoId}).toInt();
    }
    // Reads the per-book cursor option as stored; before the first preview its toInt() is 0.
    QString cursor() { return rec->GetOptValue(PreviewCursor::cursorOption(kGaokaoId)); }
    int dueReviews() { return hReviewMeanCnt(*rec, kGaokaoId, EntryKind::Word); }
    // Makes `count` meaning reviews of the book due now.
    void makeDueReviews(int count) {
        // Each row gets TitleID and ItemID 10000 + i, so the rows are distinct and count toward
        // hReviewMeanCnt for the book as the guard tests need.
        for (int i = 0; i < count; ++i)
            Execute(rec->records(),
                    u"INSERT INTO MeanRec (Riqi1, Riqi2, TitleID, Jg, Pjg, Cs, Suxi, Jfs, Ljf, Pjf, Sk, ZL, "
                    u"ItemID,"
                    u" WordIDs, PXBH, BookID, DY, Sc, Cf) VALUES (0, 202601010000, ?, 0, 0, 1, 2, 0, 0, 0, "
                    u"3, 1, ?,"
                    u" ',1,', 0, ?, '', 0, 0)"_s,
                    {10000 + i, 10000 + i, kGaokaoId});
    }

    // The two recording fakes the controller reports to, read back by each test.
    RecordingPreviewView page;
    RecordingLearning learning;
    std::unique_ptr<PreviewController> preview;
};

} // namespace

TEST_F(PreviewLogicTest, FirstPreviewOfABookShowsItsFirstEntryAndTakesItIn) {
    ASSERT_EQ(cursor().toInt(), 0);
    ASSERT_EQ(meaningRecords(), 0);
    // Starting moves onto the first untaken entry: the cursor becomes "1" and one MeanRec row is
    // added for it.
    preview->startPreview();
    ASSERT_TRUE(page.shown);
    EXPECT_EQ(titleOnScreen(), 1);
    EXPECT_EQ(cursor(), u"1"_s);
    EXPECT_EQ(meaningRecords(), 1) << "the first untaken entry is taken into learning";
    EXPECT_FALSE(preview->entry()->Word.isEmpty());
    EXPECT_FALSE(page.page.meaning.isEmpty());
    EXPECT_EQ(page.page.number, 1);
    // The controller shares its entry with the run, so anything reading run.currentAsk sees the
    // entry on screen.
    EXPECT_EQ(run.currentAsk, preview->entry()) << "the status line reads the entry on screen";
    EXPECT_TRUE(learning.calls.contains(u"resetLearning"_s));
}

TEST_F(PreviewLogicTest, ForwardMovesTakeEntriesInAndTheCursorOutlivesLeaving) {
    preview->startPreview();
    // Each forward move takes its entry into learning: from entry 1, three moves reach entry 4
    // with 4 rows and forwardMoves() 3, since starting is not counted.
    preview->nextClicked();
    preview->nextClicked();
    preview->nextClicked();
    EXPECT_EQ(titleOnScreen(), 4);
    EXPECT_EQ(meaningRecords(), 4);
    EXPECT_EQ(preview->forwardMoves(), 3);
    EXPECT_TRUE(view.returnButton) << "the page button 返 回 leads back while preview runs";
    preview->resetLearning();
    EXPECT_FALSE(page.shown);
    EXPECT_FALSE(preview->active());
    EXPECT_FALSE(view.returnButton);

    // A new controller, as in the next run: the option alone remembers the place.
    makeController();
    // The new controller reads cursor "4" from the option and shows entry 4 again, not entry 1.
    preview->startPreview();
    EXPECT_EQ(titleOnScreen(), 4) << "leaving and coming back shows the last entry reached";
}

TEST_F(PreviewLogicTest, TheFortiethForwardMoveOfARunPointsNewLearnersToTheOtherWays) {
    const QString otherWays = u"操作提示：预习一定数量的单词后，可点击右下角“返回”键进行其它方式的学习。"_s;
    preview->startPreview();
    // Only next counts as a forward move: 19 next/previous pairs make 19 moves and the next click
    // makes 20; the 19 previous/next pairs that follow bring it to 39.
    for (int i = 0; i < 19; ++i) {
        preview->nextClicked();
        preview->previousClicked();
    }
    preview->nextClicked();
    ASSERT_EQ(preview->forwardMoves(), 20);
    for (int i = 0; i < 19; ++i) {
        preview->previousClicked();
        preview->nextClicked();
    }
    ASSERT_EQ(preview->forwardMoves(), 39);
    EXPECT_FALSE(view.useHints.contains(otherWays));
    // This pair makes the 40th forward move, the only one that adds the hint; the 41st adds
    // another hint.
    preview->previousClicked();
    preview->nextClicked();
    EXPECT_EQ(view.useHints.last(), otherWays);
    preview->previousClicked();
    preview->nextClicked();
    EXPECT_NE(view.useHints.last(), otherWays) << "only on the 40th move";
}

TEST_F(PreviewLogicTest, BackPastTheFirstEntryHintsAndNeverTakesIn) {
    preview->startPreview();
    preview->nextClicked();
    ASSERT_EQ(titleOnScreen(), 2);
    const int taken = meaningRecords();
    // Moving back keeps the cursor on the entry now shown, "1"; a second move back has nowhere to
    // go, so the entry stays, the hint comes and no row is added.
    preview->previousClicked();
    EXPECT_EQ(titleOnScreen(), 1);
    EXPECT_EQ(cursor(), u"1"_s);
    preview->previousClicked();
    EXPECT_EQ(titleOnScreen(), 1);
    EXPECT_EQ(view.useHints.last(), kFirstEntryHint);
    EXPECT_EQ(meaningRecords(), taken);
}

TEST_F(PreviewLogicTest, AnEntryInLearningButNeverReviewedGetsFamiliarityOneTenth) {
    preview->startPreview();
    // The second entry is in learning already (a group took it), never reviewed.
    Execute(
        rec->records(),
        u"INSERT INTO MeanRec (Riqi1, Riqi2, TitleID, Jg, Pjg, Cs, Suxi, Jfs, Ljf, Pjf, Sk, ZL, ItemID, "
        u"WordIDs,"
        u" PXBH, BookID, DY, Sc, Cf) VALUES (0, 0, 2, 0, 0, 0, 2.5, 0, 0, 0, 0, 1, 8, ',2,', 2, ?, '', 0, 0)"_s,
        {kGaokaoId});
    // The inserted row has Cs 0 and Suxi 2.5; moving onto it sets its Suxi to 0.1 and its Sk to 3.
    preview->nextClicked();
    ASSERT_EQ(titleOnScreen(), 2);
    EXPECT_DOUBLE_EQ(
        value(u"SELECT Suxi FROM MeanRec WHERE TitleID = 2 AND BookID = ?"_s, {kGaokaoId}).toDouble(), 0.1);
    EXPECT_EQ(value(u"SELECT Sk FROM MeanRec WHERE TitleID = 2 AND BookID = ?"_s, {kGaokaoId}).toInt(), 3);
}

TEST_F(PreviewLogicTest, TooManyDueReviewsStopNewEntriesButNotReviewedOnes) {
    // With speech on, a voice-library notice could also reach the reporter and upset its message
    // count.
    run.user.OpenSpeak = false; // no voice-library notice in between
    preview->startPreview();
    // With the entry the move takes in, 259 meaning reviews are due.
    makeDueReviews(PreviewCursor::kMostDueReviews - dueReviews());
    const int before = meaningRecords();
    // Trace: the rows bring the due count to kMostDueReviews, and the entry this move takes in
    // adds one more, so the count is above the limit and the move is refused after the intake.
    preview->nextClicked();
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages.first().text, kReviewFirst);
    EXPECT_EQ(reporter.messages.first().title, u"友情提示："_s);
    reporter.messages.clear();
    EXPECT_EQ(titleOnScreen(), 1) << "the entry on screen stays";
    EXPECT_EQ(cursor(), u"1"_s);
    EXPECT_EQ(meaningRecords(), before + 1) << "the entry was taken in before the count";

    // Once reviewed, moving onto it adds nothing to the workload and is allowed.
    Execute(rec->records(), u"UPDATE MeanRec SET Cs = 1 WHERE TitleID = 2 AND BookID = ?"_s, {kGaokaoId});
    // TitleID 2 was the entry taken in by the refused move; with Cs 1 it no longer counts as new
    // work, so the move goes through with no message.
    preview->nextClicked();
    EXPECT_EQ(titleOnScreen(), 2);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(PreviewLogicTest, ExactlyTheLimitOfDueReviewsStillLetsNewEntriesIn) {
    run.user.OpenSpeak = false;
    preview->startPreview();
    // With the entry the move takes in, 258 meaning reviews are due.
    makeDueReviews(PreviewCursor::kMostDueReviews - 1 - dueReviews());
    // Here the rows bring the count to kMostDueReviews - 1 and the intake adds one, exactly the
    // limit, which still lets the move through.
    preview->nextClicked();
    EXPECT_EQ(titleOnScreen(), 2);
    EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(PreviewLogicTest, AnEntryWithoutRecordingBringsTheVoiceLibraryNoticeAtMostFourTimes) {
    run.user.OpenSpeak = true;
    run.voiceBuildCommand = u"/opt/yh/voicesbuild --app-dir /opt/yh"_s;
    // Gives this learner 120 due reviews, for the notice that needs more than 100 learned items.
    makeDueReviews(120); // a learner past 100 learned items
    preview->startPreview();
    ASSERT_TRUE(preview->entry()->VoiceFile.isEmpty()) << "the fixture folder has no voice library";
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages.first().title, u"友情提示："_s);
    EXPECT_EQ(reporter.messages.first().text, VoiceLibraryMessage(run.voiceBuildCommand));
    EXPECT_TRUE(reporter.messages.first().text.contains(u"/opt/yh/voicesbuild --app-dir /opt/yh"_s));
    EXPECT_TRUE(view.pagesOpened.isEmpty()) << "no web page: the message names the command";
    // The stored ShowNoVoice counter goes to "1" with the first notice.
    EXPECT_EQ(session->options().GetOptValue(u"ShowNoVoice"_s), u"1"_s);
    // Five more moves onto entries without recordings add only three notices; the counter stops at
    // "4" and no further notice comes.
    for (int i = 0; i < 5; ++i)
        preview->nextClicked();
    EXPECT_EQ(reporter.messages.size(), 4) << "at most four times per user";
    EXPECT_EQ(session->options().GetOptValue(u"ShowNoVoice"_s), u"4"_s);
    reporter.messages.clear();
}

TEST_F(PreviewLogicTest, ATypedDigitSetsTheMeaningFamiliarityAndLeavesTheWord) {
    preview->startPreview();
    const QString word = preview->entry()->Word;
    // A digit typed after the word is taken out of the box and read as familiarity: 7 is capped to
    // 5, shown as digit 5, stored as Suxi 5.0 and noted on the page.
    page.box = word + u"7"_s;
    preview->spellingEdited();
    EXPECT_EQ(page.box, word);
    EXPECT_EQ(page.digit, 5) << "a digit above 5 sets 5";
    EXPECT_EQ(page.note, u"（已经将词义熟悉度设置为5）"_s);
    EXPECT_DOUBLE_EQ(
        value(u"SELECT Suxi FROM MeanRec WHERE TitleID = 1 AND BookID = ?"_s, {kGaokaoId}).toDouble(), 5.0);

    // The familiarity row sets the same column directly, here 2.
    preview->familiarityClicked(2);
    EXPECT_EQ(page.digit, 2);
    EXPECT_DOUBLE_EQ(
        value(u"SELECT Suxi FROM MeanRec WHERE TitleID = 1 AND BookID = ?"_s, {kGaokaoId}).toDouble(), 2.0);
}

TEST_F(PreviewLogicTest, RightSpellingIsMarkedAndSpokenOnceAndACommaEmptiesTheBox) {
    run.user.OpenSpeak = true;
    preview->startPreview();
    const QString word = preview->entry()->Word;
    speaker.spoken.clear();
    page.box = word;
    // The right word lights the mark and is spoken once.
    preview->spellingEdited();
    EXPECT_TRUE(page.rightMark);
    EXPECT_EQ(speaker.spoken.size(), 1);
    // A blank after the right answer clears the box for the next try.
    page.box = word + u" "_s;
    preview->spellingEdited();
    EXPECT_TRUE(page.box.isEmpty());
    EXPECT_FALSE(page.rightMark);

    page.box = u"wrongword"_s;
    preview->spellingEdited();
    EXPECT_FALSE(page.rightMark);
    // True means the controller handled the key: the comma empties the box and does not go in.
    EXPECT_TRUE(preview->spellingKey(Qt::Key_Comma, u","_s));
    EXPECT_TRUE(page.box.isEmpty());
}

TEST_F(PreviewLogicTest, ChineseInTheSpellingBoxAsksForTheEnglishInputMethod) {
    preview->startPreview();
    // A Chinese character is handled with a message to switch input method; a plain letter returns
    // false and is left to the box.
    EXPECT_TRUE(preview->spellingKey(Qt::Key_unknown, u"苹"_s));
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages.first().title, u"友情提示:"_s);
    EXPECT_EQ(reporter.messages.first().text, u"请切换到英文输入法！"_s);
    reporter.messages.clear();
    EXPECT_FALSE(preview->spellingKey(Qt::Key_A, u"a"_s)) << "plain letters go into the box";

    // The same for text an input method put into the box: it is taken out again.
    page.box = u"ap苹果"_s;
    // Text already in the box is cut back to its characters before the first Chinese one, "ap",
    // with the same message.
    preview->spellingEdited();
    EXPECT_EQ(page.box, u"ap"_s);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_EQ(reporter.messages.first().text, u"请切换到英文输入法！"_s);
    reporter.messages.clear();
}

TEST_F(PreviewLogicTest, TheDeleteBoxAndTheDeleteKeyMarkTheEntryDeleted) {
    preview->startPreview();
    // The delete box sets both the entry's Del flag and its MeanRec Sc column, 1 when checked and
    // 0 when cleared.
    preview->deleteToggled(true);
    EXPECT_TRUE(preview->entry()->Del);
    EXPECT_EQ(value(u"SELECT Sc FROM MeanRec WHERE TitleID = 1 AND BookID = ?"_s, {kGaokaoId}).toInt(), 1);
    EXPECT_TRUE(view.hintsContain(u"提示：勾选某单词的删除标记后，将不会对该单词进行复习。"_s));
    preview->deleteToggled(false);
    EXPECT_EQ(value(u"SELECT Sc FROM MeanRec WHERE TitleID = 1 AND BookID = ?"_s, {kGaokaoId}).toInt(), 0);

    // The Delete key is handled like checking the box: the page shows it deleted and Sc becomes 1
    // again.
    EXPECT_TRUE(preview->spellingKey(Qt::Key_Delete, QString()));
    EXPECT_TRUE(page.deleted);
    EXPECT_EQ(value(u"SELECT Sc FROM MeanRec WHERE TitleID = 1 AND BookID = ?"_s, {kGaokaoId}).toInt(), 1);
}

TEST_F(PreviewLogicTest, OtherLearningWaysAndKeysGoOnToTheLearningScreens) {
    // Called before startPreview, these reach the learning screens unchanged and in order.
    preview->enterPressed();
    preview->sinkKeyReleased(Qt::Key_Delete);
    preview->startGroup();
    EXPECT_EQ(learning.calls, (QStringList{u"enterPressed"_s, u"sinkKeyReleased"_s, u"startGroup"_s}));
}

TEST_F(PreviewLogicTest, EscIsLeftToTheWindowsExitRoutine) {
    int backs = 0;
    preview->setReturnToStartPage([&backs] { ++backs; });
    preview->startPreview();
    // False leaves Esc unhandled, and the return-to-start-page callback is not run.
    EXPECT_FALSE(preview->spellingKey(Qt::Key_Escape, QString()));
    EXPECT_EQ(backs, 0);
}

TEST_F(PreviewLogicTest, AutoPlayMovesOneEntryPerIntervalPausesAndStops) {
    preview->startPreview();
    preview->autoPlayClicked();
    ASSERT_TRUE(preview->autoPlaying());
    EXPECT_TRUE(page.playerBar);
    EXPECT_FALSE(page.spellingEnabled);
    EXPECT_FALSE(page.marking) << "the familiarity row and the delete box hide during auto play";
    EXPECT_TRUE(preview->playTimerRunning());
    // The first interval is 555 ms, below the 2500 lower bound hPlayInterval keeps for speed 1, so
    // the first tick comes sooner than later ones.
    EXPECT_EQ(preview->playTimerInterval(), 555);

    preview->playTick();
    ASSERT_EQ(titleOnScreen(), 2);
    const Ask& second = *preview->entry();
    // After a tick the interval follows the entry on screen; the default Fast speed passes 1 to
    // hPlayInterval and Slow passes 2.
    EXPECT_EQ(preview->playTimerInterval(), hPlayInterval(second.Word, second.CnMean, 1));
    preview->chooseSpeed(PlaySpeed::Slow);
    EXPECT_EQ(preview->playTimerInterval(), hPlayInterval(second.Word, second.CnMean, 2));

    // Pausing stops the timer, and a tick while paused does not move.
    preview->pauseOrResume();
    EXPECT_TRUE(page.paused);
    EXPECT_FALSE(preview->playTimerRunning());
    preview->playTick();
    EXPECT_EQ(titleOnScreen(), 2) << "a paused player does not move";
    preview->pauseOrResume();
    EXPECT_TRUE(preview->playTimerRunning());

    // After playBackward the next tick goes from entry 2 back to entry 1.
    preview->playBackward();
    preview->playTick();
    EXPECT_EQ(titleOnScreen(), 1);

    preview->stopPlay();
    EXPECT_FALSE(preview->autoPlaying());
    EXPECT_FALSE(preview->playTimerRunning());
    EXPECT_FALSE(page.playerBar);
    EXPECT_TRUE(page.spellingEnabled);
    EXPECT_TRUE(page.marking);
}

TEST_F(PreviewLogicTest, AutoPlayEndsAtTheLastEntry) {
    Execute(rec->records(), u"UPDATE Options SET OptValue = '21' WHERE OptName = ?"_s,
            {PreviewCursor::cursorOption(kGaokaoId)});
    // Puts the stored cursor on entry 21, one before the book's last entry, 22.
    rec->SetOptValue(PreviewCursor::cursorOption(kGaokaoId), u"21"_s);
    preview->startPreview();
    ASSERT_EQ(titleOnScreen(), 21);
    preview->autoPlayClicked();
    preview->playTick();
    EXPECT_EQ(titleOnScreen(), 22);
    // At the last entry a tick cannot move: the entry stays, the last-entry hint comes and auto
    // play ends.
    preview->playTick();
    EXPECT_EQ(titleOnScreen(), 22);
    EXPECT_EQ(view.useHints.last(), u"已经浏览到最后一个单词。"_s);
    EXPECT_FALSE(preview->autoPlaying()) << "auto play returns to manual browsing at the end";
}

TEST_F(PreviewLogicTest, WithSpeechOffEntriesAreSilentButTheSpeakButtonStillSpeaks) {
    run.user.OpenSpeak = false;
    preview->startPreview();
    // With speech off nothing is spoken even after the delay, yet the speak button still speaks
    // once.
    runEventsFor(150);
    EXPECT_TRUE(speaker.spoken.isEmpty());
    preview->speakClicked();
    EXPECT_EQ(speaker.spoken.size(), 1);

    run.user.OpenSpeak = true;
    speaker.spoken.clear();
    // With speech on the entry is not spoken at once, only after the delay, and the word itself is
    // spoken since there is no recording.
    preview->nextClicked();
    EXPECT_TRUE(speaker.spoken.isEmpty()) << "the entry is spoken a moment after it shows";
    runEventsFor(150);
    EXPECT_EQ(speaker.spoken, QStringList{preview->entry()->Word})
        << "no recording: the word itself is spoken";
}

TEST(PreviewRules, PlayIntervalByWordAndMeaningLengthWithinItsBounds) {
    struct Row {
        const char* why;
        QString word;
        QString meaning;
        int speed;
        int expected;
    };
    // Speed 2 adds 4000 ms to the speed-1 value after its bounds are applied: 2500 becomes 6500
    // and the 6000 maximum becomes 10000.
    const Row rows[] = {
        {"680 raised to the shortest", u"it"_s, u"它的"_s, 1, 2500},
        {"slow adds four seconds", u"it"_s, u"它的"_s, 2, 6500},
        {"6240 cut to the longest", u"abcdefghijkl"_s, QString(30, u'义'), 1, 6000},
        {"slow past the longest", u"abcdefghijkl"_s, QString(30, u'义'), 2, 10000},
        {"in between unchanged", u"abcdefghij"_s, u"一二三四五"_s, 1, 2800},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(hPlayInterval(row.word, row.meaning, row.speed), row.expected);
    }
}

TEST(PreviewRules, AnUnknownPlaySpeedIsReportedAndGivesNothing) {
    RecordingReporter reporter;
    // An unknown speed gives 0 and sends a report that names the speed.
    EXPECT_EQ(hPlayInterval(u"it"_s, u"它"_s, 3), 0);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages.first().text.contains(u"4110 PlaySpeed:3"_s))
        << reporter.messages.first().text.toStdString();
}

TEST(PreviewRules, FamiliarityDigitsOnTheRow) {
    EXPECT_EQ(FamiliarityDigit(-1.0f), -1) << "none set";
    // Values are cut down to whole digits, 2.999 gives 2, and anything above 5 shows as 5.
    EXPECT_EQ(FamiliarityDigit(0.1f), 0);
    EXPECT_EQ(FamiliarityDigit(2.999f), 2);
    EXPECT_EQ(FamiliarityDigit(3.0f), 3);
    EXPECT_EQ(FamiliarityDigit(6.0f), 5) << "6 shows as the highest digit";
    // Digits sit in bands of x, e.g. 77 to 87 gives 0 and 97 to 106 gives 1; x in the gaps
    // between, such as 88 to 96, gives -1.
    const std::pair<int, int> places[] = {{76, -1}, {77, 0},   {87, 0},  {88, -1}, {96, -1}, {97, 1},
                                          {106, 1}, {107, -1}, {177, 5}, {186, 5}, {187, -1}};
    for (const auto& [x, digit] : places)
        EXPECT_EQ(FamiliarityDigitAt(x), digit) << "x " << x;
}

// An English usage example without a translation is shown with its label and no Chinese line; an
// entry without any example shows no example at all.
TEST(PreviewRules, AnExampleWithoutTranslationAndAnEntryWithoutExample) {
    Ask ask;
    ask.Word = u"sturdy"_s;
    ask.WordClass = u"adj."_s;
    ask.CnMean = u"强健的"_s;
    ask.SentKind = 1;
    ask.EnSent = u"The table has sturdy legs."_s;
    // Places count from 1: place 4 marks "sturdy", example index 3, red; the sentence has 5
    // tokens.
    ask.jPlace = {4};
    const PreviewPage page = ComposePreviewPage(ask, QString());
    EXPECT_EQ(page.exampleLabel, u"【例句】"_s);
    ASSERT_EQ(page.example.size(), 5);
    EXPECT_TRUE(page.example[3].red);
    EXPECT_TRUE(page.cnSentence.isEmpty());

    // With every example field cleared, only the meaning is left on the page.
    ask.SentID = 0;
    ask.SentKind = 0;
    ask.EnSent.clear();
    ask.jPlace.clear();
    const PreviewPage bare = ComposePreviewPage(ask, QString());
    EXPECT_TRUE(bare.exampleLabel.isEmpty());
    EXPECT_TRUE(bare.example.isEmpty());
    EXPECT_EQ(bare.meaning, u"强健的"_s);
}

TEST(PreviewRules, TheHeadwordIsCutByItsEtymonAlternatingColours) {
    // The parts of the etymon before their brackets cut the headword into pieces that alternate
    // not red and red; an empty etymon leaves the headword whole.
    const QList<PreviewPage::Piece> pieces = HeadwordPieces(u"transport"_s, u"trans(across) port(carry)"_s);
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[0].text, u"trans"_s);
    EXPECT_FALSE(pieces[0].red);
    EXPECT_EQ(pieces[1].text, u"port"_s);
    EXPECT_TRUE(pieces[1].red);
    EXPECT_EQ(HeadwordPieces(u"apple"_s, QString()).size(), 1);
}

TEST(PreviewRules, NotesLeaveOutTheExampleAlreadyShown) {
    // The fields are the typical example, its translation, the other meanings and whether the
    // relay note goes first.
    PreviewNotes notes{u"I like it."_s, u"我喜欢它。"_s, u"n. 苹果"_s, true};
    // The typical example is listed because it differs from the shown example "Other."; when it
    // matches the shown one it is left out, and so is the relay note once turned off.
    EXPECT_EQ(
        PreviewNotesText(notes, u"Other."_s),
        u"[注：其它词义的学习根据接力顺序逐步安排]\n\n典型例句：I like it.\n我喜欢它。\n\n其它词义：n. 苹果"_s);
    notes.withRelayNote = false;
    EXPECT_EQ(PreviewNotesText(notes, u"I like it."_s), u"其它词义：n. 苹果"_s);
}

TEST(SpeechText, WhatTheSynthesiserReads) {
    // The abbreviations sb and sth are spelled out, dots and the ellipsis go, and runs of blanks
    // are collapsed and trimmed.
    const std::pair<QString, QString> rows[] = {
        {u"apple"_s, u"apple"_s},
        {u"look after sb."_s, u"look after somebody"_s},
        {u"do sth for sb's sake"_s, u"do something for somebody's sake"_s},
        {u"not only ... but also"_s, u"not only but also"_s},
        {u"  take   sth. "_s, u"take something"_s},
    };
    for (const auto& [word, spoken] : rows)
        EXPECT_EQ(SpeechText(word), spoken) << word.toStdString();
}

TEST(SpeechText, TheVoiceOptions) {
    // "0" with an empty rate gives the default voice; "1" chooses the American voice; the rate is
    // clamped, 20 up to the slowest and 999 down to the fastest.
    EXPECT_EQ(SpeechVoiceOf(u"0"_s, QString()), SpeechVoice{});
    EXPECT_TRUE(SpeechVoiceOf(u"1"_s, u"0"_s).american);
    EXPECT_EQ(SpeechVoiceOf(u"0"_s, u"200"_s).wordsPerMinute, 200);
    EXPECT_EQ(SpeechVoiceOf(u"0"_s, u"20"_s).wordsPerMinute, SpeechVoice::kSlowestWordsPerMinute);
    EXPECT_EQ(SpeechVoiceOf(u"0"_s, u"999"_s).wordsPerMinute, SpeechVoice::kFastestWordsPerMinute);
}

namespace {

// Notes what it plays; a wait may stop the spelling-out, as a button pressed meanwhile does.
class LetterSpeaker final : public Speaker {
public:
    bool SpeakWord(const QString& voiceFile, const QString& word) override {
        played << u"word:"_s + word + u"|"_s + voiceFile;
        return true;
    }
    bool PlayFileWait(const QString& file) override {
        played << file;
        // Only a letter recording ending in x.wav fails, which makes SpellOut fall back to the
        // synthesiser for that letter.
        return !file.endsWith(u"x.wav"_s); // the recording of x is missing
    }
    bool SpeakTextWait(const QString& text) override {
        played << u"say:"_s + text;
        return true;
    }
    QStringList played;
};

} // namespace

TEST(SpellOut, PlaysTheLetterFilesInOrderThenTheWord) {
    LetterSpeaker speaker;
    QList<float> waits;
    SpellOut spell(speaker, u"/p/Letters/"_s, [&](float s) { waits << s; });
    // The hyphen is skipped and letter case kept (T.wav then t.wav): six letters, a wait after
    // each and one before the word make 7.
    spell.spell(u"T-shirt"_s, u"/p/Voices/x.wav"_s, [] { return true; });
    EXPECT_EQ(speaker.played,
              (QStringList{u"/p/Letters/T.wav"_s, u"/p/Letters/s.wav"_s, u"/p/Letters/h.wav"_s,
                           u"/p/Letters/i.wav"_s, u"/p/Letters/r.wav"_s, u"/p/Letters/t.wav"_s,
                           u"word:T-shirt|/p/Voices/x.wav"_s}));
    EXPECT_EQ(waits.size(), 7) << "a pause after each letter and one before the word";
    EXPECT_FALSE(spell.running());
}

TEST(SpellOut, ALetterWithoutItsRecordingIsNamedByTheSynthesiser) {
    LetterSpeaker speaker;
    SpellOut spell(speaker, u"L/"_s, [](float) {});
    spell.spell(u"ox"_s, QString(), [] { return true; });
    // The missing x recording is followed by the synthesiser saying "X"; the empty voice file goes
    // to SpeakWord as it is.
    EXPECT_EQ(speaker.played, (QStringList{u"L/o.wav"_s, u"L/x.wav"_s, u"say:X"_s, u"word:ox|"_s}));
}

TEST(SpellOut, TheStopFlagEndsTheLettersAndTheWordIsNotSpoken) {
    LetterSpeaker speaker;
    std::unique_ptr<SpellOut> spell;
    int waits = 0;
    // The lambda reaches `spell` through the pointer captured by reference, which is filled before
    // spell() runs and the first wait comes.
    spell = std::make_unique<SpellOut>(speaker, u"L/"_s, [&](float) {
        // 下一个 pressed after the second letter.
        if (++waits == 2)
            spell->stop();
    });
    // Stopping at the second wait ends the letters after "p", and the word is not spoken.
    spell->spell(u"apple"_s, u"v.wav"_s, [] { return true; });
    EXPECT_EQ(speaker.played, (QStringList{u"L/a.wav"_s, u"L/p.wav"_s}));
}

TEST(SpellOut, AnEntryThatLeftTheScreenIsNotSpoken) {
    LetterSpeaker speaker;
    SpellOut spell(speaker, u"L/"_s, [](float) {});
    // The check returns false, so the letters are still played but the word is not.
    spell.spell(u"go"_s, u"v.wav"_s, [] { return false; });
    EXPECT_EQ(speaker.played, (QStringList{u"L/g.wav"_s, u"L/o.wav"_s}));
}
