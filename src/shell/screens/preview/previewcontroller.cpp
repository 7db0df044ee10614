// SPDX-License-Identifier: GPL-3.0-or-later

#include "previewcontroller.h"

#include "answercheck.h"
#include "ask.h"
#include "frameview.h"
#include "guarded.h"
#include "hintrules.h"
#include "learningdata.h"
#include "learningrules.h"
#include "previewdata.h"
#include "previewview.h"
#include "reporter.h"
#include "runstate.h"
#include "session.h"
#include "speaker.h"
#include "timing.h"
#include "user.h"
#include "useroptions.h"
#include "voicemessages.h"

using namespace Qt::StringLiterals;

namespace {

const QString kFriendlyTitle = u"友情提示："_s;
const QString kBrowseHint =
    u"操作提示：预习其它单词的方法：1)点击“上一个”或“下一个”按键；2)点击键盘上的方向键←或→；3)按回车键；4)输入单词后回车。"_s;
const QString kLastEntryHint = u"已经浏览到最后一个单词。"_s;
const QString kFirstEntryHint = u"已经浏览到第一个单词。"_s;
const QString kReviewFirst = u"有大量的单词需要复习，请点击右上角“返回”键进行“回想词义”或“全面记忆”！"_s;
const QString kOtherWaysHint = u"操作提示：预习一定数量的单词后，可点击右下角“返回”键进行其它方式的学习。"_s;
const QString kRightHint = u"操作提示：按回车键学习下一个，不熟悉的单词可输入多遍。"_s;
const QString kCommaHint = u"提示：输入错误时，可按逗号键“,”一次性删除所有字符。"_s;
const QString kDeleteHint = u"提示：勾选某单词的删除标记后，将不会对该单词进行复习。"_s;
const QString kNoVoiceOption = u"ShowNoVoice"_s;
const QString kInputTitle = u"友情提示:"_s;
const QString kEnglishInput = u"请切换到英文输入法！"_s;
// Characters above this code point are not ASCII; isAscii and spellingEdited treat them as text
// from an input method.
constexpr char16_t kLastAscii = 0x7f;

// The forward move of a run that brings the hint about the other learning ways, for learners
// with fewer learned items than kFewLearned.
constexpr int kOtherWaysMove = 40;
constexpr int kFewLearned = 100;
// The notice about an incomplete voice library: only past this many learned items, at most this
// many times per user.
constexpr int kVoiceNoticeFrom = 100;
constexpr int kMostVoiceNotices = 4;
// Pauses: before Enter moves on, after an arrow move, before the entry is spoken.
constexpr float kEnterPause = 0.1f;
constexpr float kArrowPause = 0.25f;
constexpr int kSpeakDelayMs = 100;
// Auto play's first entry changes this soon after the start.
constexpr int kFirstPlayMs = 555;
// A familiarity digit above this is lowered to it in setFamiliarity.
constexpr int kHighestDigit = 5;
// Entries skipped one after another (no headword or meaning) before preview gives up.
constexpr int kMostSkips = 50;

bool isAscii(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > kLastAscii)
            return false;
    }
    return true;
}

} // namespace

// m_wait starts as WaitSeconds. SpellOut gets a lambda that calls m_wait when it runs, so a wait
// given later through setWait also holds for spelling out.
PreviewController::PreviewController(RunState& run, Session& session, LearningData& data, Speaker& speaker,
                                     FrameView& frame, PreviewView& view, LearningPart& learning,
                                     const QString& programFolder)
    : m_run(run)
    , m_session(session)
    , m_data(data)
    , m_preview(session.previewData())
    , m_speaker(speaker)
    , m_frame(frame)
    , m_view(view)
    , m_learning(learning)
    , m_wait(&WaitSeconds)
    , m_spellOut(speaker, programFolder + u"Letters/"_s, [this](float seconds) { m_wait(seconds); }) {
    connect(&m_playTimer, &QTimer::timeout, this, [this] { playTick(); });
}

void PreviewController::setWait(Wait wait) {
    m_wait = std::move(wait);
}

const Job::AskPtr& PreviewController::entry() const {
    return m_run.currentAsk;
}

// ---- LearningPart

void PreviewController::startGroup() {
    // A new group first closes a running preview, so its timers and panel do not outlast it.
    stopPreview();
    m_learning.startGroup();
}

void PreviewController::startPreview() {
    m_learning.resetLearning();
    start();
}

void PreviewController::resetLearning() {
    stopPreview();
    m_learning.resetLearning();
}

bool PreviewController::writeQuestionStatus() {
    return m_learning.writeQuestionStatus();
}

// Outside preview, Enter belongs to the learning screens behind.
void PreviewController::enterPressed() {
    if (!m_active) {
        m_learning.enterPressed();
        return;
    }
    // The pause lets the window answer events, and one of them may end preview, so m_active is
    // read again before moving. In auto play Enter moves nothing.
    m_wait(kEnterPause);
    if (m_active && !m_autoPlay)
        moveNext();
}

void PreviewController::continueClicked() {
    if (!m_active)
        m_learning.continueClicked();
}

void PreviewController::hintLineClicked() {
    m_learning.hintLineClicked();
}

void PreviewController::statusLineClicked() {
    m_learning.statusLineClicked();
}

// In preview the left and right arrows browse, and Delete only sets the mark; Delete never clears
// it.
void PreviewController::sinkKeyReleased(int key) {
    if (!m_active) {
        m_learning.sinkKeyReleased(key);
        return;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right)
        arrowPressed(key == Qt::Key_Right);
    else if (key == Qt::Key_Delete && entry() && !entry()->Del)
        markDeleted(true);
}

// ---- Start and stop

void PreviewController::start() {
    // Preview starts only on the learning state with preview data present; otherwise nothing
    // changes. A failure inside is reported by guarded under its code.
    guarded(u"1804 ", QString(), [&] {
        if (m_run.state.FormState != ScreenState::Learn || !m_preview)
            return;
        m_run.newJob();
        m_active = true;
        m_autoPlay = false;
        m_paused = false;
        m_view.hidePlayerBar();
        m_view.setSpellingEnabled(true);
        m_view.setMarkingVisible(true);
        m_view.showPreview();
        m_frame.showPageButtons(false, true);
        // The entry where the learner last was in this book; 0 when there is none, and the
        // last-entry hint shows instead.
        const qint32 first = m_preview->hLastTitleID(m_run.state.LastBook, m_run.state.LastBookID);
        if (first == 0 || !showEntry(first))
            m_frame.ShowUseHint(kLastEntryHint);
    });
}

void PreviewController::stopPreview() {
    // Spelling out and the play timer stop even when preview was not running; only the panel work
    // needs m_active.
    m_spellOut.stop();
    m_playTimer.stop();
    m_autoPlay = false;
    m_paused = false;
    if (!m_active)
        return;
    m_active = false;
    m_view.hidePlayerBar();
    m_view.hidePreview();
    // The page button "返 回" belongs to the preview; the start page has none.
    m_frame.showPageButtons(false, false);
}

// ---- Entries

Job::AskPtr PreviewController::buildEntry(qint32 titleId) {
    const MainState& state = m_run.state;
    auto ask = std::make_shared<Ask>();
    // A title the book lacks gives null, which showEntry counts as a skip.
    if (!m_preview->GetYuxiWordInfo(*ask, titleId, state.LastBook))
        return nullptr;
    ask->BookName = state.LastBook;
    ask->BookID = state.LastBookID;
    ask->TitleID = titleId;
    // −1 marks that no familiarity was chosen in this preview; endAutoPlay then shows LastSuxidu.
    ask->NewSuxidu = -1;
    m_data.SetAskMeanSent(*ask, LearningWay::Preview, LearningItem::Meaning);
    return ask;
}

QString PreviewController::notesOf(const Ask& ask) {
    PreviewNotes notes;
    // The relay note needs both a low title number and few previewed items, and is dropped below
    // when there are no other meanings to relay.
    notes.withRelayNote = ask.TitleID < kRelayNoteBelow && m_run.user.YuxiCnt < kRelayNoteBelow;
    // The notes are extras: an entry still shows when they cannot be read.
    guarded(u"1802 ", u"TitleID:"_s + QString::number(ask.TitleID) + u","_s, [&] {
        m_data.GetFirstSent(ask.WordIDs, ask.Kind, notes.firstEnSent, notes.firstCnSent);
        if (ask.BookID > 0)
            notes.otherMeanings = m_data.hMoreMean(ask.BookName, ask.ItemID, ask.IndexID, ask.Kind);
    });
    if (notes.otherMeanings.isEmpty())
        notes.withRelayNote = false;
    return PreviewNotesText(notes, ask.EnSent);
}

bool PreviewController::showEntry(qint32 titleId) {
    return guarded(u"1802 ", QString(), false, [&] {
        Job::AskPtr ask;
        qint32 at = titleId;
        // Up to kMostSkips titles are tried. Example: if titles 7 and 8 lack a meaning and 9 has
        // both, entry 9 shows. If 50 in a row fail, or the book ends (next id 0), nothing changes
        // and false is returned.
        for (int skipped = 0; skipped < kMostSkips && at != 0; ++skipped) {
            ask = buildEntry(at);
            if (ask && !ask->Word.isEmpty() && !ask->CnMean.isEmpty())
                break;
            // An entry without headword or meaning is passed by silently.
            bool needFuxi = false;
            // The review warning from hNextTitleID is not heeded while skipping; only moveNext
            // heeds it.
            at = m_preview->hNextTitleID(m_run.state.LastBook, m_run.state.LastBookID, at, needFuxi);
            ask.reset();
        }
        if (!ask)
            return false;
        m_run.user.LearnMaxCnt = m_preview->hLearnedCnt();
        // The entry becomes current before the page is drawn; every later action reads it through
        // entry().
        m_run.currentAsk = ask;
        m_spelledRight = false;

        m_view.showEntry(ComposePreviewPage(*ask, notesOf(*ask)));
        m_view.showFamiliarityNote(QString());
        m_view.showRightMark(false);
        // During auto play the marking is hidden, so it is not refreshed; endAutoPlay refreshes it
        // when play ends.
        if (!m_autoPlay) {
            m_view.showDeleted(ask->Del);
            m_view.showFamiliarity(FamiliarityDigit(ask->LastSuxidu));
        }
        m_frame.refreshStatusLine();
        m_frame.ShowUseHint(kBrowseHint);
        if (ask->VoiceFile.isEmpty())
            maybeShowVoiceNotice();
        if (m_run.user.OpenSpeak) {
            // A weak pointer lets the entry go meanwhile. After 100 ms the word is spoken only if
            // that same entry is still current and preview still runs.
            const std::weak_ptr<Ask> shown = ask;
            QTimer::singleShot(kSpeakDelayMs, this, [this, shown] {
                if (const Job::AskPtr still = shown.lock(); still && still == entry() && m_active)
                    m_speaker.SpeakWord(still->VoiceFile, still->Word);
            });
        }
        // Each shown entry sets the next interval from its own word and meaning.
        if (m_autoPlay && !m_paused)
            restartPlayTimer();
        if (!m_view.showsInvitation())
            m_view.setSpellingText(QString());
        if (!m_autoPlay)
            m_view.focusSpelling();
        return true;
    });
}

void PreviewController::moveNext() {
    guarded(u"1808 ", QString(), [&] {
        const Job::AskPtr current = entry();
        if (!current)
            return;
        bool needFuxi = false;
        const qint32 next =
            m_preview->hNextTitleID(m_run.state.LastBook, m_run.state.LastBookID, current->TitleID, needFuxi);
        // The review warning stops auto play, and the entry stays where it is.
        if (needFuxi) {
            CurrentReporter().showMessage(kFriendlyTitle, kReviewFirst);
            endAutoPlay();
            return;
        }
        if (next == 0) {
            m_frame.ShowUseHint(kLastEntryHint);
            endAutoPlay();
            return;
        }
        // Counted before the move is shown, so the hint compares the count after this move.
        ++m_forwardMoves;
        // The hint shows only on exactly the 40th forward move, and only for learners with under
        // 100 learned items.
        if (showEntry(next) && m_forwardMoves == kOtherWaysMove && m_run.user.LearnMaxCnt < kFewLearned)
            m_frame.ShowUseHint(kOtherWaysHint);
    });
}

void PreviewController::movePrevious() {
    guarded(u"1806 ", QString(), [&] {
        const Job::AskPtr current = entry();
        if (!current)
            return;
        const qint32 previous =
            m_preview->hPrevTitleID(m_run.state.LastBook, m_run.state.LastBookID, current->TitleID);
        if (previous == 0) {
            m_frame.ShowUseHint(kFirstEntryHint);
            endAutoPlay();
            return;
        }
        showEntry(previous);
    });
}

// ---- Buttons and keys

void PreviewController::interruptSpelling() {
    m_spellOut.stop();
}

void PreviewController::previousClicked() {
    interruptSpelling();
    if (m_active)
        movePrevious();
}

void PreviewController::nextClicked() {
    interruptSpelling();
    if (m_active)
        moveNext();
}

// m_wait lets events run, so a second arrow during a move or its pause would re-enter; m_moving
// drops it. The auto play timer owns moving while playing.
void PreviewController::arrowPressed(bool forward) {
    if (!m_active || m_moving || m_autoPlay)
        return;
    interruptSpelling();
    m_moving = true;
    if (forward)
        moveNext();
    else
        movePrevious();
    m_wait(kArrowPause);
    m_moving = false;
}

void PreviewController::spellOutClicked() {
    const Job::AskPtr ask = entry();
    if (!m_active || !ask)
        return;
    const std::weak_ptr<Ask> shown = ask;
    // The predicate lets SpellOut stop once preview ends or another entry becomes current.
    m_spellOut.spell(ask->Word, ask->VoiceFile, [this, shown] {
        const Job::AskPtr still = shown.lock();
        return m_active && still && still == entry();
    });
}

void PreviewController::speakClicked() {
    interruptSpelling();
    speakEntry();
}

void PreviewController::speakEntry() {
    const Job::AskPtr ask = entry();
    if (!m_active || !ask)
        return;
    // A word without a voice file may bring the voice library notice.
    if (!m_speaker.SpeakWord(ask->VoiceFile, ask->Word))
        maybeShowVoiceNotice();
}

void PreviewController::maybeShowVoiceNotice() {
    MainState& state = m_run.state;
    // The notice needs speech on, more than 100 learned items and an incomplete voice library. The
    // count of notices shown is kept in the user's options and capped at four.
    if (!m_run.user.OpenSpeak || m_run.user.LearnMaxCnt <= kVoiceNoticeFrom || state.FullVoice)
        return;
    UserOptions& options = m_session.options();
    const int shown = OptionNumber(options.GetOptValue(kNoVoiceOption));
    if (shown >= kMostVoiceNotices)
        return;
    CurrentReporter().showMessage(kFriendlyTitle, VoiceLibraryMessage(m_run.voiceBuildCommand));
    state.NoVoiceHints = shown + 1;
    options.SetOptValue(kNoVoiceOption, QString::number(state.NoVoiceHints));
}

// ---- Familiarity, deletion, spelling

void PreviewController::familiarityClicked(int digit) {
    interruptSpelling();
    if (m_active && !m_autoPlay && digit >= 0)
        setFamiliarity(digit);
}

void PreviewController::setFamiliarity(int digit) {
    const Job::AskPtr ask = entry();
    if (!ask)
        return;
    // Digits above 5 count as 5; for example, 8 sets familiarity 5. The value goes both into the
    // entry and into the learning records.
    const int value = std::min(digit, kHighestDigit);
    ask->NewSuxidu = float(value);
    m_view.showFamiliarity(value);
    m_data.SetSuxidu(*ask, float(value), LearningItem::Meaning);
    m_view.showFamiliarityNote(u"（已经将词义熟悉度设置为"_s + QString::number(value) + u"）"_s);
}

void PreviewController::deleteToggled(bool deleted) {
    interruptSpelling();
    const Job::AskPtr ask = entry();
    // When the mark already matches, nothing is written.
    if (!m_active || !ask || ask->Del == deleted)
        return;
    markDeleted(deleted);
}

void PreviewController::markDeleted(bool deleted) {
    const Job::AskPtr ask = entry();
    if (!ask)
        return;
    // The records are written before the entry and the box show the new mark.
    m_preview->SetDelWord(*ask, deleted);
    ask->Del = deleted;
    m_view.showDeleted(deleted);
    if (deleted)
        m_frame.ShowHint(HintKinds::YuxiDeletes, kDeleteHint);
}

// Keys answered here return true. Non-ASCII text is refused with the input method message and also
// counts as used.
bool PreviewController::spellingKey(int key, const QString& text) {
    if (!m_active)
        return false;
    switch (key) {
    case Qt::Key_Escape:
        // Esc goes on to the window, whose exit routine ends the program as from every answer box.
        return false;
    case Qt::Key_Left:
    case Qt::Key_Right:
        arrowPressed(key == Qt::Key_Right);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        enterPressed();
        return true;
    case Qt::Key_Delete:
        if (entry() && !entry()->Del)
            markDeleted(true);
        return true;
    case Qt::Key_F6:
    case Qt::Key_Control:
        speakEntry();
        return true;
    case Qt::Key_Comma:
        m_view.setSpellingText(QString());
        m_spelledRight = false;
        m_view.showRightMark(false);
        return true;
    default:
        break;
    }
    if (!text.isEmpty() && !isAscii(text)) {
        CurrentReporter().showMessage(kInputTitle, kEnglishInput);
        return true;
    }
    return false;
}

void PreviewController::spellingEdited() {
    const Job::AskPtr ask = entry();
    if (!m_active || !ask)
        return;
    QString text = m_view.spellingText();
    // Text from an input method arrives without a key: it is refused here as a key would be.
    if (!isAscii(text)) {
        // Every non-ASCII character is dropped, and the rest stays in the box.
        text.removeIf([](QChar c) { return c.unicode() > kLastAscii; });
        m_view.setSpellingText(text);
        CurrentReporter().showMessage(kInputTitle, kEnglishInput);
        return;
    }
    // Leading blanks are removed before the answer is checked.
    if (text.startsWith(u' ')) {
        while (text.startsWith(u' '))
            text.remove(0, 1);
        m_view.setSpellingText(text);
    }
    // A digit typed last sets the meaning familiarity and leaves the box.
    if (!text.isEmpty() && text.back().isDigit()) {
        const int digit = text.back().digitValue();
        text.chop(1);
        m_view.setSpellingText(text);
        setFamiliarity(digit);
        return;
    }
    // After a right answer a blank clears the box, so that the word can be typed again.
    if (m_spelledRight && text.endsWith(u' ')) {
        m_view.setSpellingText(QString());
        m_view.showRightMark(false);
        m_spelledRight = false;
        return;
    }
    const SameWordLookup sameWord = m_data.sameWord();
    const bool right = ask->Kind == EntryKind::Phrase ? hIsRightPhrase(*ask, text, sameWord)
                                                      : hIsRightWord(*ask, text, sameWord);
    // A right answer counts only without a trailing blank. The mark, hint and speech come on the
    // first right edit only, not on each later edit that stays right.
    if (right && !text.endsWith(u' ')) {
        if (!m_spelledRight) {
            m_view.showRightMark(true);
            m_frame.ShowHint(HintKinds::NextWords, kRightHint);
            if (m_run.user.OpenSpeak)
                m_speaker.SpeakWord(ask->VoiceFile, ask->Word);
        }
        m_spelledRight = true;
        return;
    }
    m_spelledRight = false;
    m_view.showRightMark(false);
    // Example: for "happy" (5 letters), typing "happyy" (6) that is wrong shows the comma hint;
    // words of 5 letters or fewer need at least 6 typed characters.
    if (ask->Kind == EntryKind::Word && text.size() >= ask->Word.size() && text.size() > 5)
        m_frame.ShowHint(HintKinds::EraseAlls, kCommaHint);
}

// ---- Auto play

void PreviewController::autoPlayClicked() {
    interruptSpelling();
    if (!m_active || !entry() || m_autoPlay)
        return;
    m_autoPlay = true;
    m_paused = false;
    m_forward = true;
    m_view.showPlayerBar(m_speed, false);
    m_view.setSpellingText(QString());
    m_view.setSpellingEnabled(false);
    m_view.setMarkingVisible(false);
    // The first entry changes after 555 ms; from then on showEntry sets each interval through
    // restartPlayTimer.
    m_playTimer.start(kFirstPlayMs);
}

void PreviewController::restartPlayTimer() {
    const Job::AskPtr ask = entry();
    // A zero interval, or no current entry, stops play without ending auto play.
    const int interval = ask ? hPlayInterval(ask->Word, ask->CnMean, int(m_speed)) : 0;
    if (interval > 0)
        m_playTimer.start(interval);
    else
        m_playTimer.stop();
}

void PreviewController::playTick() {
    // A tick that arrives after play was stopped or paused only stops the timer.
    if (!m_active || !m_autoPlay || m_paused) {
        m_playTimer.stop();
        return;
    }
    if (m_forward)
        moveNext();
    else
        movePrevious();
}

void PreviewController::endAutoPlay() {
    // The timer stops even when auto play was not on.
    m_playTimer.stop();
    if (!m_autoPlay)
        return;
    m_autoPlay = false;
    m_paused = false;
    m_view.hidePlayerBar();
    m_view.setSpellingEnabled(true);
    m_view.setMarkingVisible(true);
    if (const Job::AskPtr ask = entry()) {
        m_view.showDeleted(ask->Del);
        // A familiarity chosen during this preview (NewSuxidu 0 or more) comes before the stored
        // one.
        m_view.showFamiliarity(FamiliarityDigit(ask->NewSuxidu >= 0 ? ask->NewSuxidu : ask->LastSuxidu));
    }
    m_view.focusSpelling();
}

void PreviewController::stopPlay() {
    endAutoPlay();
}

void PreviewController::playBackward() {
    if (!m_autoPlay)
        return;
    m_forward = false;
    m_paused = false;
    m_view.showPlayerBar(m_speed, false);
    restartPlayTimer();
}

void PreviewController::playForward() {
    if (!m_autoPlay)
        return;
    m_forward = true;
    m_paused = false;
    m_view.showPlayerBar(m_speed, false);
    restartPlayTimer();
}

// Pausing stops the timer; resuming takes a fresh interval from the current entry.
void PreviewController::pauseOrResume() {
    if (!m_autoPlay)
        return;
    m_paused = !m_paused;
    m_view.showPlayerBar(m_speed, m_paused);
    if (m_paused)
        m_playTimer.stop();
    else
        restartPlayTimer();
}

void PreviewController::chooseSpeed(PlaySpeed speed) {
    // The speed is kept even when not playing and is used for the next auto play.
    m_speed = speed;
    if (!m_autoPlay)
        return;
    m_view.showPlayerBar(m_speed, m_paused);
    if (!m_paused)
        restartPlayTimer();
}
