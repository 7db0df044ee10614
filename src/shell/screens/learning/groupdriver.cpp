// SPDX-License-Identifier: GPL-3.0-or-later

#include "groupdriver.h"

#include "answerstate.h"
#include "clock.h"
#include "frameview.h"
#include "guarded.h"
#include "hintrules.h"
#include "learningdata.h"
#include "learningrules.h"
#include "learningservices.h"
#include "learningview.h"
#include "learningwindow.h"
#include "mainstate.h"
#include "reporter.h"
#include "rounding.h"
#include "runstate.h"
#include "scoring.h"
#include "session.h"
#include "speaker.h"
#include "timing.h"
#include "user.h"
#include "useroptions.h"
#include "vocabulary.h"
#include "voicemessages.h"

using namespace Qt::StringLiterals;

namespace {

// Pauses in seconds, each passed to wait(); after most of them a generation check finds out
// whether the learner left in the meantime.
constexpr float kComposingPause = 0.5f;
constexpr float kEmptyRangePause = 1.0f;
constexpr float kLayoutPause = 0.05f;
constexpr float kReviewNoticePause = 8.0f;
constexpr float kPassNoticePause = 3.0f;
constexpr float kEmptyPassPause = 1.0f;
constexpr float kEmptyPassNoticePause = 2.5f;
constexpr float kAnnouncementPause = 0.3f;
constexpr float kContinuePause = 0.3f;

// The once-only notice before the re-asked questions comes after the 20th question of a
// beginner's meaning pass.
constexpr int kReviewNoticeSequence = 20;
// The once-only review notice is for learners with fewer than 100 learned meanings.
constexpr int kBeginnerMeanings = 100;
// The notes under a meaning question's example are for beginners' first entries.
constexpr qint32 kNoteFirstRecId = 30;
constexpr qint32 kNoteLastRecId = 150;
// A note is given for RecID strictly between 30 and 150, and only while fewer than 150 meanings
// have been learned.
constexpr int kNoteLearnedMeanings = 150;
// The familiarity tip on the panel: from the 11th record on, ten times in all.
constexpr qint32 kPanelTipRecId = 10;
// The option HintSuxidu counts the showings: the tip appears while that count is below 10 and the
// RecID is above 10.
constexpr int kPanelTipShowings = 10;
// The phrase quick-input hint: from the 23rd record on.
constexpr qint32 kPhraseHintRecId = 22;
constexpr int kVoiceMessagesOnQuestion = 3; // shown while the count is below 4

// Joined to the program folder, this file is spoken before a dictation pass.
const QString kDictationPrompt = u"dict.wav"_s;

// Keys typed while a group or a pass is composed are dropped together until its first question shows.
class TypingHeld {
public:
    // Typing is held from construction to destruction, so every return out of StartGroup or
    // NextItemPass, early or not, releases it again.
    explicit TypingHeld(FrameView& frame)
        : m_frame(frame) {
        m_frame.holdTyping(true);
    }
    ~TypingHeld() { m_frame.holdTyping(false); }
    TypingHeld(const TypingHeld&) = delete;
    TypingHeld& operator=(const TypingHeld&) = delete;

private:
    FrameView& m_frame;
};

} // namespace

GroupDriver::GroupDriver(LearningServices& services, LearningView& view, AnswerState& answer)
    : m_run(services.run)
    , m_session(services.session)
    , m_data(services.data)
    , m_frame(services.frame)
    , m_window(services.window)
    , m_view(view)
    , m_speaker(services.speaker)
    , m_answer(answer)
    , m_wait(&WaitSeconds) {}

// A caller takes the generation before a pause; StartGroup and abandon raise it, so a pause that
// outlived a restart, a leave or the program's end sees a mismatch and stops.
bool GroupDriver::stillRunning(int generation) const {
    return generation == m_generation && !m_run.exited && m_run.state.FormState == ScreenState::Learn;
}

void GroupDriver::abandon() {
    ++m_generation;
    // With m_askShown cleared, a later NextAsk charges no use time for the abandoned question.
    m_groupEnded = false;
    m_askShown = false;
}

void GroupDriver::resetScreen() {
    m_view.ResetFuxiControl(m_run.state.LearnItem);
    // The screen's controls are reset for the current item, and judged, typed and chosen answers
    // are cleared.
    m_answer.clearQuestion();
}

LearningItem GroupDriver::sequenceItem(qsizetype index) const {
    const QString& sequence = m_run.state.ItemSequence;
    if (index < 0 || index >= sequence.size())
        return LearningItem::None;
    // Each character of ItemSequence is one stored item number; a non-digit, a number with no
    // item, or an index outside the string gives None.
    return LearningItemFromStored(sequence[index].digitValue()).value_or(LearningItem::None);
}

LearningItem GroupDriver::nextSequenceItem(LearningItem learnItem) const {
    const QString& sequence = m_run.state.ItemSequence;
    // Looks up the first place of the item's number; an item missing from the sequence, or one at
    // its end, has None after it.
    const qsizetype at = sequence.indexOf(QString::number(StoredNumber(learnItem)));
    return at < 0 ? LearningItem::None : sequenceItem(at + 1);
}

bool GroupDriver::isLastSequenceItem(LearningItem learnItem) const {
    const QString& sequence = m_run.state.ItemSequence;
    // An empty sequence counts as ended, so the pass loop stops and auto learning ends the group.
    return sequence.isEmpty() || sequenceItem(sequence.size() - 1) == learnItem;
}

LearningWay GroupDriver::wayOfItem(LearningItem learnItem) {
    // Only Dictation maps to the dictation way; every other item, None included, maps to spelling.
    return learnItem == LearningItem::Dictation ? LearningWay::Dictation : LearningWay::Spelling;
}

void GroupDriver::tellVoiceLibraryIncomplete(int maxShown) {
    MainState& state = m_run.state;
    // The counter is read back from the ShowNoVoice option on each call; the message shows while
    // it is at most maxShown and the voice library is incomplete, and the option is stored one
    // higher each time.
    state.NoVoiceHints = OptionNumber(m_session.options().GetOptValue(u"ShowNoVoice"_s));
    if (state.NoVoiceHints > maxShown || state.FullVoice)
        return;
    CurrentReporter().showMessage(kMessageTitle.toString(), VoiceLibraryMessage(m_run.voiceBuildCommand));
    ++state.NoVoiceHints;
    m_session.options().SetOptValue(u"ShowNoVoice"_s, QString::number(state.NoVoiceHints));
    // The message box took the focus; it goes back to the learning screen.
    m_frame.restoreFocus();
}

void GroupDriver::StartGroup() {
    const TypingHeld held(m_frame);
    guarded(u"1810 ", QString(), [&] {
        m_groupEnded = false;
        m_gripAsks.clear();
        // The new generation makes any pause still running from an earlier group stale.
        const int generation = ++m_generation;
        m_view.showQuestionScreen();
        m_window.showHintAt(HintPlace::Composing, u" 正在筛选单词，请准备答题……"_s);
        wait(kComposingPause);
        // The learner may have left the screen during the pause: no group then.
        if (!stillRunning(generation))
            return;
        StartNewGroup();
        const Job::AskPtr& ask = m_run.currentAsk;
        // The first question's familiarity is drawn on the scale; an empty or refused group leaves
        // no question and no scale.
        if (ask)
            m_view.DrawScale(ScaleValue(*ask));
        m_frame.refreshStatusLine();
    });
}

void GroupDriver::StartNewGroup() {
    guarded(u"1812 ", QString(), [&] {
        MainState& state = m_run.state;
        User& user = m_run.user;
        m_view.hideSummary();
        m_answer.LastClickX = 0;

        // LearnCnt rises by one for each question shown; past kRestAfterQuestions the rest
        // reminder replaces the group and the count starts over. The exam screen gets no reminder,
        // and the use hint drops the reminder's first character.
        if (user.LearnCnt > kRestAfterQuestions && state.FormState != ScreenState::Exam) {
            user.LearnCnt = 0;
            const QString text = RestReminderText(state.UserName);
            CurrentReporter().showMessage(kMessageTitle.toString(), text);
            m_window.showHintAt(HintPlace::Composing, text);
            m_frame.ShowUseHint(text.mid(1));
            return;
        }

        const int generation = m_generation;
        // Pending clicks run here; one that leaves, returns or ends the program raises the
        // generation or sets exited.
        m_frame.processEvents();
        // A tab click, a return or the program's end meanwhile leaves the group unstarted.
        if (generation != m_generation || m_run.exited)
            return;
        m_session.UpdateLearnCnt(user);

        // The new Job replaces the last group's; currentAsk is reset so that nothing still points
        // at a question of the old one.
        auto job = std::make_unique<Job>();
        job->SetNewJob(state.UserName);
        job->Kind = state.LearnItem;
        m_run.job = std::move(job);
        m_run.currentAsk.reset();
        Job& group = *m_run.job.get();

        // ChooseOld fills the group's questions from the selected range; Arrange runs only when
        // there are some.
        m_data.ChooseOld(group, state.SelectRange, state.LastBook, state.LastBookID, state.LearnItem,
                         state.LearnWay);
        if (!group.Asks.isEmpty())
            group.Arrange();

        // An empty range: after a one-second pause the range's hint shows and the page buttons
        // come back, unless the learner has left meanwhile.
        if (group.Asks.isEmpty()) {
            resetScreen();
            m_frame.refreshStatusLine();
            wait(kEmptyRangePause);
            if (!stillRunning(generation))
                return;
            const QString text = EmptyRangeText(state.SelectRange);
            m_window.showHintAt(HintPlace::Composing, text);
            m_frame.ShowUseHint(u"操作提示:"_s + text);
            m_frame.showPageButtons(false, true);
            return;
        }

        // One progress mark for each question of the group.
        m_window.showProgressMarks(int(group.Asks.count()));
        m_run.currentAsk = group.GetAsk(0, state.FormState);
        ShowAsk();
        if (!stillRunning(generation))
            return;

        // An empty LearnWays gives no first way, which never equals LearnWay, so auto learning
        // then always shows the notice.
        const std::optional<LearningWay> firstWay =
            state.LearnWays.isEmpty() ? std::nullopt : LearningWayFromStored(state.LearnWays[0].digitValue());
        if (state.AutoLearn && state.LearnWay != firstWay) {
            const QString text = u"请注意：在当前的智能学习方式中，有一部分单词进入"_s +
                                 (state.LearnWay == LearningWay::Meaning ? u"回顾词义"_s : QString()) +
                                 u"阶段。"_s;
            m_frame.ShowUseHint(text);
            m_frame.ShowHint(HintKinds::AutoModes2, text);
        }
    });
}

void GroupDriver::ShowAsk() {
    guarded(u"1814 ", QString(), [&] {
        MainState& state = m_run.state;
        User& user = m_run.user;
        const Job::AskPtr ask = m_run.currentAsk;
        m_askShown = false;
        // A question whose IndexID and WordID are both 0 is treated as none: nothing is drawn and
        // m_askShown stays false.
        if (!ask || (ask->IndexID == 0 && ask->WordID == 0))
            return;
        resetScreen();

        if (ask->CnMean.isEmpty()) {
            // The meaning and example are fetched the first time a question is shown; one that
            // still has no meaning, or is marked illegal, is not asked.
            m_data.SetAskMeanSent(*ask, state.LearnWay, state.LearnItem);
            Job* job = m_run.job.get();
            if (ask->Illegal || ask->CnMean.isEmpty()) {
                // An entry that cannot be asked is retired and the next question follows.
                if (job)
                    job->DelAllAsk(ask->RecID);
                m_data.SetDelWord1(*ask, state.LearnItem);
                NextAsk();
                return;
            }
            if (ask->VoiceFile.isEmpty() && state.LearnItem == LearningItem::Dictation) {
                // Dictation needs the recording: the item leaves the group, its record stays.
                if (job)
                    job->DelAllAsk(ask->RecID);
                tellVoiceLibraryIncomplete(kVoiceMessagesOnQuestion);
                NextAsk();
                Job* after = m_run.job.get();
                // If that question was the group's last, the start page tells of the incomplete
                // voice library instead of an empty screen.
                if (after && after->Asks.isEmpty())
                    m_window.showStartPage(u"    报告主人，"_s +
                                           VoiceLibraryMessage(m_run.voiceBuildCommand));
                return;
            }
        }

        // Outside dictation the reminder comes only after enough entries, with speaking on, and
        // only while none has been shown yet.
        if (user.YuxiCnt > kVoiceReminderEntries && ask->VoiceFile.isEmpty() && state.NoVoiceHints == 0 &&
            user.OpenSpeak)
            tellVoiceLibraryIncomplete(kVoiceMessagesOnQuestion);

        m_view.LayoutAnswerArea(state.LearnItem);
        wait(kLayoutPause);
        // currentAsk is compared by pointer: a new group or a leave during the pause replaces or
        // resets it, and this question is then not drawn.
        if (m_run.currentAsk != ask || m_run.exited)
            return; // the group was left during the pause

        switch (state.LearnItem) {
        case LearningItem::Spelling:
            m_view.setTitle(
                u"根据词义输入单词（熟知答案可按空格键代替输入，遗忘答案务必按回车键查看，按Ctrl键可朗读）"_s);
            m_frame.ShowUseHint(
                u"操作提示：根据词义输入单词（熟知答案可按空格键代替输入（以提高效率），遗忘答案务必按回车键查看（以作为难词标识））"_s);
            m_view.DrawMeaningForSpelling(*ask);
            break;
        case LearningItem::Dictation:
            m_view.setTitle(
                u"听写单词（熟知答案可按空格键代替输入，遗忘答案务必按回车键查看，按Ctrl键可朗读）"_s);
            m_frame.ShowUseHint(
                u"操作提示：根据语音输入单词（熟知答案可按空格键代替输入（以提高效率），遗忘答案务必按回车键查看（以作为难词标识））"_s);
            break;
        default:
            const MeaningQuestionTexts texts = MeaningQuestionTextsOf(*ask);
            m_view.setTitle(texts.title);
            m_frame.ShowUseHint(texts.useHint);
            m_view.drawExampleLine(*ask);
            if (!ask->HardMeans.isEmpty())
                m_view.showSentenceNote(u"【注】"_s + ask->HardMeans);
            else if (ask->RecID > kNoteFirstRecId && ask->RecID < kNoteLastRecId &&
                     user.LearnMeanCnt < kNoteLearnedMeanings && !ask->EnSent.isEmpty())
                // The note points at the words of the example: an item without one gets none.
                m_view.showSentenceNote(u"【注】以上"_s + SentenceWord(*ask) + u"中的单词可精确即指即译。"_s);
            m_view.ShowChoices(ask->KeyCnts);
            m_view.DrawKeyWord(*ask, ask->Word, QString(), true, state.LearnWay);
            if (ask->RecID > kPanelTipRecId) {
                const int shown = OptionNumber(m_session.options().GetOptValue(u"HintSuxidu"_s));
                if (shown < kPanelTipShowings) {
                    m_session.options().SetOptValue(u"HintSuxidu"_s, QString::number(shown + 1));
                    m_view.printPanelTip(u"提示：设置合适的熟悉度可迅速筛选出需要复习的难点词！"_s);
                }
            }
            break;
        }

        m_view.DrawScale(ScaleValue(*ask));
        if (ask->RecID > kPhraseHintRecId && state.LearnItem != LearningItem::Meaning)
            m_frame.ShowHint(HintKinds::InputPhrases,
                             u"词组快速输入法：输入一个单词的首字母后按空格键输入另一个单词。"_s);

        // The question's clock starts only now that it is fully drawn, so layout pauses and
        // notices are not counted as answer time.
        ask->PrevKeyTime = 0;
        ++user.LearnCnt;
        m_frame.restoreFocus();
        ask->StartT = SecondsSinceMidnight();
        // Set only after every early return has been passed: NextAsk charges use time for such
        // questions only.
        m_askShown = true;

        if (state.LearnItem == LearningItem::Spelling)
            m_view.showKeyLineLabel(u"根据词义输入单词:"_s);
        else if (state.LearnItem == LearningItem::Dictation)
            m_view.showKeyLineLabel(u"单词输入处:"_s);

        // The speak button is offered when the question has a recording or the speaker can
        // synthesise one.
        m_view.showReviewButtons(ask->GoNext, !ask->VoiceFile.isEmpty() || m_speaker.synthesises());

        // A deletion's text is shown once, as a warning caption on the next question, in place of
        // the familiarity invitation.
        if (!m_deletedText.isEmpty()) {
            m_view.showCaption(DeletedCaption(state.LearnItem, m_deletedText), CaptionTone::Warning);
            m_deletedText.clear();
        } else {
            m_view.showCaption(FamiliarityCaption(state.LearnItem), CaptionTone::Invitation);
            m_view.setScaleTooltip(FamiliarityTooltip(state.LearnItem));
        }

        m_frame.refreshStatusLine();

        // A word without a recording is heard too: the speaker synthesises it.
        if (state.LearnItem == LearningItem::Dictation ||
            (state.LearnItem == LearningItem::Meaning && user.OpenSpeak))
            m_speaker.SpeakWord(ask->VoiceFile, ask->Word);
    });
}

bool GroupDriver::FinishAsk(bool again) {
    Job* job = m_run.job.get();
    const Job::AskPtr ask = m_run.currentAsk;
    // With no job, no list or no question there is nothing to score, and the caller goes on as if
    // it were finished.
    if (!job || job->Lists.isEmpty() || !ask)
        return true;
    // The scoring below changes the question; a save that fails gives it back as it was, so that
    // the next try scores the same answer again.
    const Ask answered = *ask;
    const bool finished = guarded(u"1560 ", QString(), false, [&] {
        const MainState& state = m_run.state;
        AdjustJindu(*ask);
        if (again)
            MeetAgainLater(*ask);
        AdjustGrip(*ask, state.LearnItem);
        // Progress of 1 or more completes the question: its result is saved before its list entry
        // goes. Below that it is inserted again and asked later in this group.
        if (ask->Jindus >= 1.0f) {
            if (!m_data.SaveResult(state.UserName, state.LearnItem, state.LearnWay, *ask, m_run.user))
                return false;
            job->Lists.removeAt(1);
        } else {
            job->Lists.removeAt(1);
            job->InsertList(*ask, state.LearnWay, state.LearnItem, m_run.user.LearnMeanCnt);
        }
        return true;
    });
    // false only when the save failed; the question's copy from before scoring puts back its
    // progress and grip.
    if (!finished)
        *ask = answered;
    return finished;
}

void GroupDriver::NextAsk() {
    guarded(u"1824 ", QString(), [&] {
        MainState& state = m_run.state;
        User& user = m_run.user;
        const Job::AskPtr ended = m_run.currentAsk;
        // Only a question that was on screen has use time; one dropped before it showed has none.
        if (ended && m_askShown) {
            CalAskLearnTime(*ended, SecondsSinceMidnight());
            // RealTime is in seconds and is saved as minutes rounded to hundredths: 95 seconds
            // give 1.583, saved as 1.58.
            const float minutes = RoundHundredth(ended->RealTime / 60.0f);
            m_session.SaveUseTime(state.UserName, minutes);
        }
        m_askShown = false;
        m_session.UpdateLearnCnt(user);

        Job* job = m_run.job.get();
        if (!job)
            return;
        if (!job->Lists.isEmpty()) {
            // The ReviewErrors option counts showings of the notice; it shows after the 20th
            // question of a beginner's meaning pass, and once only.
            const int reviewErrors = OptionNumber(m_session.options().GetOptValue(u"ReviewErrors"_s));
            if (ended && ended->Sequence == kReviewNoticeSequence && user.LearnMeanCnt < kBeginnerMeanings &&
                state.LearnItem == LearningItem::Meaning && reviewErrors < 1) {
                const int generation = m_generation;
                m_session.options().SetOptValue(u"ReviewErrors"_s, QString::number(reviewErrors + 1));
                resetScreen();
                m_window.showHintAt(state.LearnWay == LearningWay::Meaning ? HintPlace::ReviewNoticeMeaning
                                                                           : HintPlace::ReviewNotice,
                                    u"提示：即将复习答题错误或超时的单词，请准备！（本信息只提示一次）"_s);
                wait(kReviewNoticePause);
                // The 8-second pause is abandoned if the learner left or a new group replaced this
                // job meanwhile.
                if (!stillRunning(generation) || m_run.job.get() != job)
                    return;
            }
            // The next question is always taken from the front of the job's list.
            m_run.currentAsk = job->GetAsk(0, state.FormState);
            ShowAsk();
            return;
        }

        // The list is empty: the pass is over and its results go into the group's summary entries.
        collectPassResults();

        if (state.LearnItem == LearningItem::Spelling || state.LearnItem == LearningItem::Dictation) {
            const float level = user.hFingerLevel();
            user.SpellLevel = level;
            // The finger level is saved after a spelling or dictation pass, under the user's own
            // name if it has one, else under the screen's user name.
            m_session.SaveFinger(user.Name.isEmpty() ? state.UserName : user.Name, level);
        }

        // Auto learning goes on with the sequence's next item in a new pass; the group ends after
        // the last.
        if (state.AutoLearn && !isLastSequenceItem(state.LearnItem)) {
            state.LearnItem = nextSequenceItem(state.LearnItem);
            state.LearnWay = wayOfItem(state.LearnItem);
            NextItemPass();
            m_frame.redrawMedals();
            return;
        }
        endGroup(false);
    });
}

void GroupDriver::collectPassResults() {
    const MainState& state = m_run.state;
    const Job* job = m_run.job.get();
    if (!job)
        return;
    // Entries are created only on the first pass, which is the sequence's first item or the only
    // one; later passes find theirs by WordID and Kind.
    const bool firstPass = state.ItemSequence.size() <= 1 || state.LearnItem == sequenceItem(0);
    job->Asks.forEach([&](const Job::AskPtr& ask) {
        GripAsk* entry = nullptr;
        if (firstPass) {
            GripAsk created;
            created.RecID = ask->RecID;
            created.Word = ask->Word;
            created.CnMean = ask->WordClass + ask->CnMean;
            created.BookID = ask->BookID;
            created.BookName = ask->BookName;
            created.WordID = ask->WordID;
            created.Kind = ask->Kind;
            created.IndexID = ask->IndexID;
            created.ItemID = ask->ItemID;
            m_gripAsks.append(created);
            entry = &m_gripAsks.last();
        }
        // A meaning pass records only on the first pass, where each question has just made its
        // entry; otherwise it records nothing.
        if (state.LearnItem == LearningItem::Meaning) {
            if (!entry)
                return;
            entry->CnGrip = ask->Grip;
            entry->CnGrips = ask->Grips;
            entry->CnDel = ask->Del;
            entry->CnSuxidu = ask->Suxidu;
            return;
        }
        entry = nullptr;
        for (GripAsk& candidate : m_gripAsks) {
            if (candidate.WordID == ask->WordID && candidate.Kind == ask->Kind) {
                entry = &candidate;
                break;
            }
        }
        if (!entry)
            return;
        // A deleted or finished item was not asked in this pass: grip -1, its earlier familiarity,
        // and its grips kept as they were.
        const bool skipped = ask->Del || ask->LearnOver != 0;
        if (state.LearnItem == LearningItem::Spelling) {
            entry->EnDel = ask->Del;
            entry->EnSuxidu = skipped ? ask->LastSuxidu : ask->Suxidu;
            entry->EnGrip = skipped ? -1.0f : ask->Grip;
            if (!skipped)
                entry->EnGrips = ask->Grips;
        } else {
            entry->DictDel = ask->Del;
            entry->DictSuxidu = skipped ? ask->LastSuxidu : ask->Suxidu;
            entry->DictGrip = skipped ? -1.0f : ask->Grip;
            if (!skipped)
                entry->DictGrips = ask->Grips;
        }
    });
}

// NextItemPass passes true, dropping a pending deletion text that no question will show; NextAsk
// passes false.
void GroupDriver::endGroup(bool clearDeleted) {
    m_session.UpdateLearnCnt(m_run.user);
    m_run.currentAsk.reset();
    resetScreen();
    m_view.hideAnswerArea();
    if (clearDeleted)
        m_deletedText.clear();
    m_frame.showPageButtons(true, true);
    ShowGroupSummary();
    // No question is open any more: the status line shows the day's figures again.
    m_frame.refreshStatusLine();
}

void GroupDriver::showNotice(const QString& text) {
    m_window.showHintAt(HintPlace::PassNotice, text);
}

void GroupDriver::NextItemPass() {
    const TypingHeld held(m_frame);
    guarded(u"1828 ", QString(), [&] {
        MainState& state = m_run.state;
        const int generation = m_generation;
        resetScreen();
        // On entering the second item's pass, the first pass's questions are kept; this pass and
        // any later ones choose from them.
        if (state.LearnItem == sequenceItem(1) && m_run.job.get())
            m_passAsks = m_run.job.get()->Asks;

        // Each item whose pass has no questions is announced as not needed and skipped, until a
        // pass has questions or the sequence ends.
        for (;;) {
            m_view.LayoutAnswerArea(state.LearnItem);
            auto job = std::make_unique<Job>();
            job->SetNewJob(state.UserName);
            job->Kind = state.LearnItem;
            m_run.job = std::move(job);
            Job* group = m_run.job.get();
            m_run.currentAsk.reset();

            const bool dictation = state.LearnItem == LearningItem::Dictation;
            showNotice(dictation ? u"即将听写单词，请准备！"_s : u"即将拼写单词，请准备！"_s);
            if (dictation) {
                wait(kAnnouncementPause);
                m_speaker.SpeakWord(m_data.programFolder() + kDictationPrompt, QString());
            }
            wait(kPassNoticePause);
            m_frame.hideHint();
            // A tab clicked during the notice ends the group here.
            if (!stillRunning(generation) || m_run.job.get() != group)
                return;

            m_data.ChooseOld2(*group, m_passAsks, state.LastBook, state.LastBookID, state.LearnItem);
            if (!group->Asks.isEmpty()) {
                // The marks follow the pass: one per question it asks.
                m_window.showProgressMarks(int(group->Asks.count()));
                group->Arrange();
                m_run.currentAsk = group->GetAsk(0, state.FormState);
                ShowAsk();
                return;
            }

            wait(kEmptyPassPause);
            showNotice(dictation ? u"本组单词不需进行“听写单词”练习！"_s
                                 : u"本组单词不需进行“拼写单词”练习！"_s);
            wait(kEmptyPassNoticePause);
            if (!stillRunning(generation) || m_run.job.get() != group)
                return;
            // The last item had no questions either: the group ends with its summary.
            if (isLastSequenceItem(state.LearnItem))
                break;
            state.LearnItem = nextSequenceItem(state.LearnItem);
            state.LearnWay = wayOfItem(state.LearnItem);
        }
        endGroup(true);
    });
}

void GroupDriver::ShowGroupSummary() {
    // The ResultHint option is set to 1 each time a summary shows.
    m_session.options().SetOptValue(u"ResultHint"_s, u"1"_s);
    // Grips are counted by the sequence's first item, or by the current item when the sequence
    // names none.
    const LearningItem firstItem =
        sequenceItem(0) != LearningItem::None ? sequenceItem(0) : m_run.state.LearnItem;
    QList<float> grips;
    for (const GripAsk& entry : std::as_const(m_gripAsks))
        grips.append(PassGrip(entry, firstItem));
    m_view.showSummary(GroupSummaryText(CountGrips(grips)));
    m_frame.ShowUseHint(u"操作提示："_s + GroupSummaryGoOn());
    m_frame.showPageButtons(true, true);
    // The summary is on screen until continueAfterSummary clears this.
    m_groupEnded = true;
}

void GroupDriver::continueAfterSummary() {
    MainState& state = m_run.state;
    const int generation = m_generation;
    m_view.hideSummary();
    // The next group starts as one started from the start page: without page buttons, so that no
    // stray 返回 can leave it half-way.
    m_frame.showPageButtons(false, false);
    m_groupEnded = false;
    wait(kContinuePause);
    if (!stillRunning(generation))
        return;
    // Auto learning begins every group with the meaning pass.
    if (state.AutoLearn) {
        state.LearnItem = LearningItem::Meaning;
        state.LearnWay = LearningWay::Meaning;
    }
    StartGroup();
}
