// SPDX-License-Identifier: GPL-3.0-or-later

#include "startpagecontroller.h"

#include "bookfigures.h"
#include "frameview.h"
#include "guarded.h"
#include "learningpart.h"
#include "pagebuttons.h"
#include "reporter.h"
#include "runstate.h"
#include "session.h"
#include "startchoices.h"
#include "startmessage.h"
#include "startpageview.h"
#include "statusline.h"
#include "timing.h"
#include "useroptions.h"
#include "voicemessages.h"

using namespace Qt::StringLiterals;

namespace {

// Title of the reporter messages shown when a range is refused and when dictation meets an
// incomplete voice library.
const QString kFriendlyTitle = u"友情提示："_s;
const QString kStartTitle = u"请选择一种方式开始学习："_s;
const QString kStartLine = u"全面记忆说明：先学习一组单词的词义，然后对该组单词进行拼写。"_s;
const QString kReturnLine = u"全面记忆：先学习一组单词的词义，然后对该组单词进行拼写。"_s;
const QString kChooseWayHint = u"操作提示：请选择一种学习方式开始学习。"_s;
// Use hint after a return or an abandoned group when no book is chosen yet.
const QString kNoBookHint = u"操作提示：操作提示：首先选择一本书，然后选择一种学习方式开始学习。"_s;

// Above this many learned meanings the learning screen's hint says that reviews come first.
constexpr int kExperiencedLearner = 30;
// Learners with more dictation items than this are stopped by an incomplete voice library.
constexpr int kDictationVoiceCheck = 100;
// The pressed look of a return button lasts this long.
constexpr float kPressedLook = 0.1f;

} // namespace

// The learning part is held by pointer so handOverTo can swap it later, and the pause for the
// pressed look starts out as WaitSeconds until setWait replaces it.
StartPageController::StartPageController(RunState& run, Session& session, FrameView& frame,
                                         StartPageView& view, LearningPart& learning)
    : m_run(run)
    , m_session(session)
    , m_frame(frame)
    , m_view(view)
    , m_learning(&learning)
    , m_wait(&WaitSeconds) {
    // The first entry of LearnRanges is the default range, the only one RangeRefused never
    // refuses, so a new run starts on a range any learner may use.
    m_run.state.SelectRange = DefaultLearnRange();
}

// ---- Screen

void StartPageController::runStarted() {
    // Figures come first with the day's target scaled by experience: the medal row and the
    // start-page message both read the Medals and DailyTarget set here.
    readBookFigures(true);
    m_view.loadWayPictures();
    // The medal row reads the book's points, which the start-page message looks at too.
    m_frame.redrawMedals();
    showStartMessage();
}

// Book and range boxes, the speech box and the return bar are set before the page is chosen: the
// start page when a book is current, otherwise the first-run book buttons.
void StartPageController::enter() {
    const MainState& state = m_run.state;
    m_view.showBook(state.LastBook);
    m_view.showRange(state.SelectRange);
    m_view.hideReturnBar();
    m_view.setSpeechChecked(m_run.user.OpenSpeak);
    if (state.hasBook())
        ShowStartPage(kStartTitle, kStartLine);
    else
        ShowBookChoice();
    // The learn counts are brought up to date last, after the page is already showing.
    m_session.UpdateLearnCnt(m_run.user);
}

// Resetting learning here keeps a half-run group from surviving a change of tab.
void StartPageController::leave() {
    hideList();
    m_learning->resetLearning();
}

// The learner's experience is checked before the book. With LearnMeanCnt 31 the review hint shows
// even without a book; with 30 the hint depends on hasBook.
QString StartPageController::useHint() const {
    if (m_run.user.LearnMeanCnt > kExperiencedLearner)
        return u"操作提示：选择一种学习方式开始学习（若有需要复习的单词，程序会自动安排复习，复习完毕后自动安排学习新词）"_s;
    if (m_run.state.hasBook())
        return kChooseWayHint;
    return u"操作提示：首先选择一本书，然后选择一种学习方式开始学习。"_s;
}

// Three outcomes: the no-book text, the learning screens' own question line when they report
// writing it, or the rest counts with the day's progress.
void StartPageController::writeStatusLine() {
    const MainState& state = m_run.state;
    if (!state.hasBook()) {
        m_frame.showStatus(NoBookStatusText());
        return;
    }
    // With a question on screen the learning screens write the line themselves.
    if (m_learning->writeQuestionStatus())
        return;
    // The day's points are saved, then read back for today's date and set against DailyTarget by
    // TargetPercent for the progress shown.
    const QString rest = RestStatusText(m_session.reviewCounts(state.LastBookID));
    m_session.saveDayPoints();
    const int points = m_session.dayPoints(m_session.todayText());
    m_frame.showStatusWithDayProgress(rest, TargetPercent(points, state.DailyTarget));
}

void StartPageController::enterPressed() {
    m_learning->enterPressed();
}

// Only the return and continue page buttons act here; any other number is ignored.
void StartPageController::pageButtonClicked(int number) {
    if (number == kReturnPageButton)
        returnToStartPage(true);
    else if (number == kContinuePageButton)
        m_learning->continueClicked();
}

void StartPageController::hintLineClicked() {
    m_learning->hintLineClicked();
}

void StartPageController::statusLineClicked() {
    m_learning->statusLineClicked();
}

void StartPageController::sinkKeyReleased(int key) {
    m_learning->sinkKeyReleased(key);
}

// ---- The start page

void StartPageController::ShowBookChoice() {
    // The list is kept so clickBookButton can map button n to entry n-1 of the same list the
    // buttons were made from.
    m_bookButtons = m_session.books();
    m_view.showBookChoice(m_bookButtons);
}

void StartPageController::ShowStartPage(const QString& title, const QString& line) {
    m_view.setTitleAndLine(title, line);
    m_view.showStartPage();
}

// A given text wins with the advice picture. Otherwise the order is: a reached award not yet
// announced, then the daily message for learners above kPreviewAdviceMaxLearned, else the preview
// advice.
void StartPageController::showStartMessage(const QString& text) {
    if (!text.isEmpty()) {
        m_view.showMessage(kAdvicePicture.toString(), text);
        return;
    }
    const MainState& state = m_run.state;
    UserOptions& options = m_session.options();
    StartMessage message;
    const MedalAward award = ReachedAward(state.BookPoints, state.Medals);
    // An award option that reads as a number of 0 or less marks the award as unannounced; writing
    // "1" below keeps it from showing again.
    if (award.reached() && OptionNumber(options.GetOptValue(award.optionName())) <= 0) {
        // Each award is announced once.
        options.SetOptValue(award.optionName(), u"1"_s);
        message = award.message();
    } else if (m_run.user.LearnMeanCnt > kPreviewAdviceMaxLearned) {
        const int today = m_session.dayPoints(m_session.todayText());
        // LastRiqi holds the date text of the previous day, so the daily message can weigh today's
        // points against that day's and the target.
        const int lastDay = m_session.dayPoints(options.GetOptValue(u"LastRiqi"_s));
        message = DailyMessage(today, lastDay, state.DailyTarget);
    } else {
        message = PreviewAdvice();
    }
    m_view.showMessage(message.picture, message.text);
}

// Learning is reset before the page shows, so nothing of the finished group stays live behind the
// message.
void StartPageController::showStartPageAfterLearning(const QString& message) {
    m_learning->resetLearning();
    m_view.hideReturnBar();
    m_view.showStartPage();
    showStartMessage(message);
    // Both page buttons are hidden: the start page has no continue or return step.
    m_frame.showPageButtons(false, false);
    m_frame.refreshStatusLine();
}

void StartPageController::readBookFigures(bool withExperience) {
    MainState& state = m_run.state;
    // bookCounts fills WordCnt and ItemCnt by reference; the medal units and the target are
    // derived from ItemCnt.
    m_session.bookCounts(state.LastBook, state.WordCnt, state.ItemCnt);
    state.Medals = MedalUnitsForItems(state.ItemCnt);
    state.DailyTarget = withExperience ? DailyTarget(state.ItemCnt, state.LastBook, m_run.user.LearnMeanCnt)
                                       : DailyTargetBase(state.ItemCnt, state.LastBook);
}

bool StartPageController::takeBook(const QString& bookName) {
    // Only a book of the catalogue is taken, and only once the user's records hold its table:
    // a book that cannot be copied leaves the current choice as it is.
    const int id = m_session.bookId(bookName);
    // A name missing from the catalogue throws Failure to the caller; both callers run inside
    // guarded.
    if (id == 0)
        throw Failure(u"词库中没有“"_s + bookName + u"”这本书。"_s);
    // State and the LastBook option change only after the copy succeeds, so a failed copy leaves
    // the previous book current.
    if (!m_session.copyBookTable(bookName))
        return false;
    m_run.state.LastBook = bookName;
    m_run.state.LastBookID = id;
    m_session.options().SetOptValue(u"LastBook"_s, bookName);
    return true;
}

void StartPageController::clickBookButton(int number) {
    guarded(u"1120", QString(), [&] {
        if (!m_run.userLoaded)
            return;
        // QStringList::value gives an empty string for an index out of range, so number 0 (index
        // -1) or 6 does nothing.
        const QString name = m_bookButtons.value(number - 1);
        if (name.isEmpty() || !takeBook(name))
            return;
        // A first choice aims at the book's plain daily target.
        readBookFigures(false);
        m_frame.redrawMedals();
        m_frame.refreshStatusLine();
        m_view.showBook(m_run.state.LastBook);
        ShowStartPage(kStartTitle, kStartLine);
        m_frame.ShowUseHint(kChooseWayHint);
    });
}

// Remembering which list is open tells chooseListEntry whether a caption names a book or a range.
void StartPageController::showBookList() {
    guarded(u"1060 ", QString(), [&] {
        m_view.showBookList(m_session.books());
        m_listShown = ListShown::Books;
    });
}

void StartPageController::showRangeList() {
    guarded(u"1080 ", QString(), [&] {
        m_view.showRangeList(LearnRanges());
        m_listShown = ListShown::Ranges;
    });
}

void StartPageController::hideList() {
    m_view.hideList();
}

// While no list has been shown (ListShown::None), a click on an entry does nothing.
void StartPageController::chooseListEntry(const QString& caption) {
    guarded(u"1100", QString(), [&] {
        if (!m_run.userLoaded)
            return;
        if (m_listShown == ListShown::Ranges)
            chooseRange(caption);
        else if (m_listShown == ListShown::Books)
            chooseBookFromList(caption);
    });
}

// Choosing the current range only closes the list. A refused range shows a message and leaves the
// range as it was. Any other range is taken, and a running group is dropped.
void StartPageController::chooseRange(const QString& range) {
    MainState& state = m_run.state;
    if (range == state.SelectRange) {
        hideList();
        return;
    }
    // A range other than the default is refused while learnedMeanings is below
    // kRangeMinLearnedMeanings.
    if (RangeRefused(range, m_run.user.LearnMeanCnt)) {
        CurrentReporter().showMessage(kFriendlyTitle,
                                      u"学习数量太少，至少学习或筛选100个有效词义后才能选择这个学习范围!"_s);
        hideList();
        return;
    }
    state.SelectRange = range;
    m_view.showRange(range);
    hideList();
    if (m_run.groupRunning())
        abandonGroup();
}

// Only a book that differs from the current one and whose table copies is taken. The figures are
// then read with the experience-scaled target and the first-run buttons give way to the start
// page.
void StartPageController::chooseBookFromList(const QString& bookName) {
    if (bookName == m_run.state.LastBook) {
        hideList();
        return;
    }
    if (!takeBook(bookName)) {
        hideList();
        return;
    }
    m_view.showBook(m_run.state.LastBook);
    readBookFigures(true);
    m_frame.redrawMedals();
    m_frame.refreshStatusLine();
    if (m_view.bookChoiceShowing())
        ShowStartPage(kStartTitle, kStartLine);
    hideList();
    if (m_run.groupRunning())
        abandonGroup();
    else if (m_run.state.LearnWay == LearningWay::Preview && m_run.currentAsk)
        m_learning->startPreview(); // preview goes on in the new book, where it stopped there
}

// Learning is reset and the page restored before dropGroup, and the status line is refreshed after
// it so the line no longer counts the dropped group.
void StartPageController::abandonGroup() {
    m_learning->resetLearning();
    m_view.hideReturnBar();
    m_view.setLine(kStartLine);
    m_view.showStartPage();
    m_view.hideMessagePicture();
    m_frame.showPageButtons(false, false);
    m_run.dropGroup();
    m_frame.refreshStatusLine();
    m_frame.ShowUseHint(m_run.state.hasBook() ? u"操作提示：更改选项后，请重新选择一种学习方式开始学习。"_s
                                              : kNoBookHint);
}

// AutoLearn is cleared first, so a click that starts nothing leaves it false.
void StartPageController::clickLearnWay(int button) {
    guarded(u"1070 ", QString(), [&] {
        MainState& state = m_run.state;
        state.AutoLearn = false;
        hideList();
        const std::optional<LearnWayChoice> choice = LearnWayOfButton(button, state.LearnWays);
        if (!choice)
            return;
        state.LearnWay = choice->LearnWay;
        state.LearnItem = choice->LearnItem;
        state.ItemSequence = choice->ItemSequence;
        state.AutoLearn = choice->AutoLearn;
        m_view.showWayButtonNormal(button);

        // Only dictation is checked, and only for learners with more than kDictationVoiceCheck
        // items who have speaking on while the voice library is not full. The message is shown,
        // the ShowNoVoice count goes up (stored "2" becomes 3), and the page stays put.
        if (button == kDictationButton && m_run.user.LearnDictCnt > kDictationVoiceCheck &&
            m_view.speechChecked() && !state.FullVoice) {
            CurrentReporter().showMessage(kFriendlyTitle, DictationVoiceMessage(m_run.voiceBuildCommand));
            UserOptions& options = m_session.options();
            state.NoVoiceHints = OptionNumber(options.GetOptValue(u"ShowNoVoice"_s)) + 1;
            options.SetOptValue(u"ShowNoVoice"_s, QString::number(state.NoVoiceHints));
            return;
        }

        // The start page gives way to the return bar before the preview or group takes the panel.
        m_view.hideStartPage();
        m_view.showReturnBar();
        if (state.LearnWay == LearningWay::Preview)
            m_learning->startPreview();
        else
            m_learning->startGroup();
    });
}

// OpenSpeak changes for this run in any case; it is written to the options only while the user's
// records are open.
void StartPageController::switchSpeech(bool on) {
    guarded(u"1240 ", u"OpenSpeak:"_s + (on ? u"True"_s : u"False"_s) + u","_s, [&] {
        m_run.user.OpenSpeak = on;
        if (m_session.isOpen())
            m_session.options().SetOptValue(u"OpenSpeak"_s, on ? u"True"_s : u"False"_s);
    });
}

// The press, the wait and the release run first, so the look shows even when the run has ended
// meanwhile. After that, nothing else happens if m_run.exited is set.
void StartPageController::returnToStartPage(bool byPageButton) {
    guarded(byPageButton ? u"1190 " : u"1230", QString(), [&] {
        // The button moves down a pixel for a moment: the pressed look.
        if (byPageButton)
            m_frame.pressPageButton(kReturnPageButton, true);
        else
            m_view.pressReturnButton(true);
        // kPressedLook is 0.1 seconds with WaitSeconds; setWait can swap in another pause.
        m_wait(kPressedLook);
        if (byPageButton)
            m_frame.pressPageButton(kReturnPageButton, false);
        else
            m_view.pressReturnButton(false);
        if (m_run.exited)
            return;

        m_view.hideReturnBar();
        m_learning->resetLearning();
        m_view.showStartPage();
        // The title and message lines are cleared and only the return line is set, so the page
        // shows no title after a return.
        m_view.clearTexts();
        m_view.setLine(kReturnLine);
        m_view.hideMessagePicture();
        // The start page is where 返回 leads: no page button stays on it.
        m_frame.showPageButtons(false, false);
        m_run.dropGroup();
        m_frame.refreshStatusLine();
        // The return button gives one fixed hint; the page button chooses between the choose-way
        // and no-book hints.
        if (!byPageButton)
            m_frame.ShowUseHint(u"操作提示：请选择一种方式进行学习。"_s);
        else
            m_frame.ShowUseHint(m_run.state.hasBook() ? kChooseWayHint : kNoBookHint);
    });
}
