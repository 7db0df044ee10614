// SPDX-License-Identifier: GPL-3.0-or-later

#include "answerinput.h"

#include "answercheck.h"
#include "answerstate.h"
#include "clock.h"
#include "frameview.h"
#include "groupdriver.h"
#include "guarded.h"
#include "hintrules.h"
#include "learningdata.h"
#include "learningrules.h"
#include "learningservices.h"
#include "learningview.h"
#include "learningwindow.h"
#include "mainstate.h"
#include "reporter.h"
#include "runstate.h"
#include "scoring.h"
#include "session.h"
#include "speaker.h"
#include "timing.h"
#include "user.h"
#include "useroptions.h"
#include "vocabulary.h"

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The time spent before a key, from StartFind, is added to FindTime but capped at 28 per wait, so
// a long absence adds 28 and no more.
constexpr float kFindTimeLimit = 28.0f;
// Typed familiarity digits 6 to 9 are stored as 5.
constexpr int kHighestTypedFamiliarity = 5;
// Pauses passed to m_driver.wait: after an unhandled key release, before speaking a right word,
// after Enter, while a review button shows pressed, and after its action.
constexpr float kOtherKeyPause = 0.1f;
constexpr float kSpeakAfterRight = 0.03f;
constexpr float kEnterPause = 0.3f;
constexpr float kButtonPressPause = 0.1f;
constexpr float kButtonBusyPause = 0.4f;
// A right-click within 0.5 of the left-click that chose the choice is ignored, so the choosing
// click cannot also move on.
constexpr float kRightClickGuard = 0.5f;
// Page Down marks an answer wrong: a slow attempt that loses part of its progress.
constexpr float kPageDownInGrip = 0.6f;
// Page Down lowers Jindu by 0.35, floored at 0: 0.5 becomes 0.15, and 0.2 becomes 0.
constexpr float kPageDownJindu = 0.35f;
// Meanings of adjectives and adverbs typed without their final "d" are counted this often.
constexpr int kEnterAdjsCount = 15;
// The hint about long meanings: the first initials group longer than this.
constexpr qsizetype kLongMeaningInitials = 3;
// Hint thresholds of the choices.
constexpr qint32 kChoiceHintRecId = 124;
// Choice 1 answered with RealTime1 above 8 gets the "有印象" hint; at or below 8 it gets the
// correction hint; both apply only past record 124.
constexpr float kSlowKnownSeconds = 8.0f;
// Quick right typing earns the hint about the blank from the 26th record on.
constexpr qint32 kSpeedHintRecId = 25;
// The long wrong typing hint: more than this many characters.
constexpr qsizetype kLongWrongTyping = 5;
constexpr int kVoiceMessagesOnKey = 4;

// Shown whenever non-ASCII text reaches or would reach the answer box.
const QString kEnglishOnly = u"请切换到英文输入法！"_s;
const QString kEnglishOnlyTitle = u"友情提示:"_s;

// Only '0' to '9', so digits of other scripts are not taken as familiarity.
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

// Every collaborator is held by reference, so services, view, answer and driver must outlive this
// object.
AnswerInput::AnswerInput(LearningServices& services, LearningView& view, AnswerState& answer,
                         GroupDriver& driver)
    : m_run(services.run)
    , m_session(services.session)
    , m_data(services.data)
    , m_frame(services.frame)
    , m_window(services.window)
    , m_view(view)
    , m_speaker(services.speaker)
    , m_answer(answer)
    , m_driver(driver) {}

// The handlers return early unless an ask exists and the screen is still in Learn state.
bool AnswerInput::hasQuestion() const {
    return m_run.currentAsk != nullptr && m_run.state.FormState == ScreenState::Learn;
}

LearningItem AnswerInput::learnItem() const {
    return m_run.state.LearnItem;
}

// Button states follow ask->GoNext; the voice button is offered when the ask has a voice file or
// the speaker can synthesise.
void AnswerInput::repaintReviewButtons() {
    const Job::AskPtr& ask = m_run.currentAsk;
    if (ask)
        m_view.showReviewButtons(ask->GoNext, !ask->VoiceFile.isEmpty() || m_speaker.synthesises());
}

// The use hint repeats the text only when the frame reports that ShowHint put the hint on screen.
void AnswerInput::showCountedHint(int kind, const QString& text) {
    m_frame.ShowHint(kind, text);
    if (m_frame.hintShowing())
        m_frame.ShowUseHint(text);
}

// When FinishAsk fails, NextAsk is not called and the current question stays.
void AnswerInput::finishAndGoOn(bool again) {
    // An answer that could not be saved keeps its question on screen: nothing moves on.
    if (!m_driver.FinishAsk(again))
        return;
    m_driver.NextAsk();
}

// ---- Answer box events

void AnswerInput::keyPress(Key key, const QString& text) {
    guarded(u"1850 ", QString(), [&] {
        const bool backspace = key == Key::Backspace;
        // A backspace is stored as "\b" so textChanged, which sees only the resulting text, can
        // tell a deletion; this is stored even without a question.
        m_answer.LastKeyChar = backspace ? u"\b"_s : text;
        if (!hasQuestion())
            return;
        const Job::AskPtr ask = m_run.currentAsk;
        const bool blank = text == u" "_s;
        m_frame.hideHint();
        // A key press cancels a pending space clear, so only a text change that follows
        // AcceptTypedWord in the same key press is swallowed.
        m_answer.PendingSpaceClear = false;

        // A digit after a right answer only sets the familiarity (on the text change): the answer,
        // its mark and the box stay where they are.
        if (text.size() == 1 && isAsciiDigit(text.front()) && ask->IsRight == AnswerVerdict::Right &&
            m_view.markShown())
            return;

        // Typing again after a right answer: the answer moves into the typed list and the key
        // starts the next repetition in the emptied box.
        if (!m_answer.JudgedText.isEmpty() && m_view.markShown() && ask->IsRight == AnswerVerdict::Right &&
            !backspace) {
            // The EnterAdjs counter counts a right adjective or adverb answer whose meaning ends
            // in 的 or 地 while the box lacks a final "d"; it rises only while at most 15, so it
            // stops at 16.
            const QString box = m_view.answerText();
            const int enterAdjs = OptionNumber(m_session.options().GetOptValue(u"EnterAdjs"_s));
            if (!blank && m_answer.JudgedText != ask->Word &&
                (ask->WordClass == u"adj."_s || ask->WordClass == u"adv."_s) &&
                enterAdjs <= kEnterAdjsCount && !box.isEmpty() && !m_answer.MeanText.isEmpty() &&
                text != u"d"_s && (m_answer.MeanText.endsWith(u'的') || m_answer.MeanText.endsWith(u'地')) &&
                !box.endsWith(u'd'))
                m_session.options().SetOptValue(u"EnterAdjs"_s, QString::number(enterAdjs + 1));
            AcceptTypedWord();
            m_view.clearKeyLine();
            // The clock is restarted so the next repetition is timed from this key.
            ask->StartKey = SecondsSinceMidnight();
            return;
        }

        m_view.hideMark();
        ++ask->KeyCnt;
        // Backspace withdraws permission to go on, except on a meaning question that may already
        // go on.
        if (backspace && !(learnItem() == LearningItem::Meaning && ask->GoNext))
            ask->GoNext = false;
        // Jumped is set by a lone blank in textChanged; the first non-blank key after it takes the
        // jump back on spelling and dictation.
        if (!blank && ask->Jumped && learnItem() != LearningItem::Meaning) {
            ask->Jumped = false;
            ask->GoNext = false;
        }
        const float now = SecondsSinceMidnight();
        // StartFind is cleared after use, so one wait is added only once.
        if (ask->StartFind > 0.0f) {
            ask->FindTime += std::min(ElapsedSeconds(now, ask->StartFind), kFindTimeLimit);
            ask->StartFind = 0.0f;
        }
        // The first key only starts the clock; each later key credits the pause since the previous
        // key. Keys at 10.0, 10.4 and 11.0 credit pauses of 0.4 and 0.6.
        if (ask->StartKey == 0.0f) {
            ask->StartKey = float(now);
            ask->PrevKeyTime = float(now);
            return;
        }
        const float pause = ElapsedSeconds(now, ask->PrevKeyTime);
        m_run.user.CreditKey(*ask, pause, backspace, blank);
        ask->PrevKeyTime = float(now);
    });
}

// Runs after keyPress for the same key and relies on the LastKeyChar it stored.
void AnswerInput::textChanged() {
    guarded(u"1862 ", QString(), [&] {
        // Set by AcceptTypedWord after a blank key and by CompareTyped; the blank then lands in
        // the emptied box, so a lone space is removed and this change is not judged.
        if (m_answer.PendingSpaceClear) {
            if (m_view.answerText() == u" "_s)
                m_view.setAnswerText(QString());
            m_answer.PendingSpaceClear = false;
            return;
        }
        if (!hasQuestion())
            return;
        const Job::AskPtr ask = m_run.currentAsk;
        // A typed comma clears the judged text, the key line and the box.
        if (m_answer.LastKeyChar == u","_s) {
            // The comma clears the whole answer.
            m_answer.JudgedText.clear();
            m_view.clearKeyLine();
            m_view.setAnswerText(QString());
            return;
        }
        const QString box = m_view.answerText();
        // Backspacing the box empty after at least one accepted answer lets the learner go on.
        if (box.isEmpty() && m_answer.LastKeyChar == u"\b"_s && !m_answer.TypedAnswers.isEmpty()) {
            ask->GoNext = true;
            repaintReviewButtons();
            m_view.clearKeyLine();
            return;
        }
        // A non-ASCII key is reported and nothing is judged.
        if (HasNonAscii(m_answer.LastKeyChar)) {
            CurrentReporter().showMessage(kEnglishOnlyTitle, kEnglishOnly);
            return;
        }
        if (box.isEmpty()) {
            m_view.hideMark();
            m_view.clearKeyLine();
            return;
        }
        // A trailing digit sets familiarity and is removed: "apple3" stores 3 and leaves "apple";
        // "apple8" stores 5.
        if (isAsciiDigit(box.back())) {
            const int digit = std::min(box.back().digitValue(), kHighestTypedFamiliarity);
            SetTypedFamiliarity(digit);
            m_view.showCaption(u"（已经将熟悉度设置为"_s + QString::number(digit) + u"）"_s,
                               CaptionTone::Warning);
            m_view.setAnswerText(box.chopped(1));
            return;
        }
        // A lone space marks a jump; CheckAnswer may then judge the question known.
        if (box == u" "_s) {
            m_answer.PressEndSpace = true;
            ask->Jumped = true;
        }

        CheckAnswer();
        const LearningItem item = learnItem();
        if (ask->IsRight == AnswerVerdict::Right) {
            // In dictation with earlier accepted answers, a right answer is shown but not
            // completed again.
            if (!(item == LearningItem::Dictation && !m_answer.TypedAnswers.isEmpty()))
                CompleteAnswer();
            ShowAnswerFeedback();
            QString longInitials;
            // The first comma-separated group of CnPhon longer than 3 characters: for "ab,wxyz" it
            // is "wxyz"; typing it earns the long-meaning hint.
            for (const QString& group : ask->CnPhon.split(u',')) {
                if (group.size() > kLongMeaningInitials) {
                    longInitials = group;
                    break;
                }
            }
            if (!longInitials.isEmpty() && box.contains(longInitials)) {
                const QString text = u"对于字数较多的词义，只输入首尾两个字的拼音即可！"_s;
                m_window.showHintAt(HintPlace::LongMeaning, text);
                m_frame.ShowUseHint(text);
            } else if (item == LearningItem::Spelling) {
                const QString text = m_answer.lastKeyBlank()
                                         ? u"操作提示：按回车键学习下一个。"_s
                                         : u"操作提示：按回车键学习下一个，不熟悉的单词可输入多遍。"_s;
                m_frame.ShowHint(HintKinds::NextWords, text);
                m_frame.ShowUseHint(text);
            } else if (item == LearningItem::Dictation) {
                const QString text = u"操作提示：按回车键听写下一个单词。"_s;
                m_frame.ShowHint(HintKinds::NextDicts, text);
                m_frame.ShowUseHint(text);
            }
        } else {
            ShowTypedJudgement();
        }
        // A dictation may go on once the accepted answers hold both word and meaning and the box
        // has more text.
        if (item == LearningItem::Dictation && !m_answer.TypedAnswers.isEmpty() &&
            !m_view.answerText().isEmpty() && DictationHasWordAndMeaning(m_answer.TypedAnswers))
            ask->GoNext = true;
        if (ask->GoNext)
            repaintReviewButtons();
        // Other handlers may run during the wait, so the word is spoken only if the same ask is
        // current and the program is not ending.
        if (item == LearningItem::Spelling && ask->IsRight == AnswerVerdict::Right && m_run.user.OpenSpeak) {
            m_driver.wait(kSpeakAfterRight);
            if (m_run.currentAsk == ask && !m_run.exited)
                m_speaker.SpeakWord(ask->VoiceFile, ask->Word);
        }
    });
}

void AnswerInput::keyRelease(Key key) {
    guarded(u"1860 ", QString(), [&] {
        if (!hasQuestion())
            return;
        const Job::AskPtr ask = m_run.currentAsk;
        if (ask->Word.isEmpty())
            return;
        // Each key release on a real question re-arms Enter; enter() disarms it while it works.
        m_answer.EnterArmed = true;
        // Ctrl or F6 speaks the word; a failed attempt reports the voice library as incomplete.
        if (key == Key::Ctrl || key == Key::F6) {
            if (!m_speaker.SpeakWord(ask->VoiceFile, ask->Word))
                m_driver.tellVoiceLibraryIncomplete(kVoiceMessagesOnKey);
            return;
        }
        const QString box = m_view.answerText();
        // Leading blanks are trimmed only when text remains: " cat" becomes "cat", while a lone "
        // " stays for the blank case.
        if (box.startsWith(u' ') && !box.trimmed().isEmpty())
            m_view.setAnswerText(box.trimmed());

        const LearningItem item = learnItem();
        const QString typed = m_view.answerText();
        // For word "apple", typing "appler" (6 characters, at least the word's length, more than
        // 5, not right) earns the comma hint.
        if ((item == LearningItem::Spelling || item == LearningItem::Dictation) &&
            typed.size() >= ask->Word.size() && ask->Kind == EntryKind::Word && typed != ask->Word &&
            typed.size() > kLongWrongTyping && ask->IsRight != AnswerVerdict::Right)
            m_frame.ShowHint(HintKinds::EraseAlls, u"提示：输入错误时，可按逗号键“,”一次性删除所有字符。"_s);

        switch (key) {
        case Key::PageUp:
            // The learner overrules a wrong verdict.
            if (ask->Mistaken) {
                if (item == LearningItem::Spelling || item == LearningItem::Dictation)
                    m_view.setAnswerText(ask->Word);
                ask->InGrip = 0.0f;
                ask->Jindu = 1.0f;
                ask->IsRight = AnswerVerdict::Right;
                ask->Mistaken = false;
                ask->Errors = std::max(ask->Errors - 1, 0);
                if (ask->StartKey == 0.0f)
                    ask->StartKey = SecondsSinceMidnight();
                ShowMark();
            }
            break;
        case Key::PageDown:
            // The learner marks the answer wrong.
            ask->IsRight = AnswerVerdict::Wrong;
            ask->InGrip = kPageDownInGrip;
            ask->Jindu = std::max(ask->Jindu - kPageDownJindu, 0.0f);
            ask->Mistaken = true;
            ++ask->Errors;
            ShowMark();
            break;
        case Key::Delete:
            DeleteItem(u" 的词义： "_s);
            break;
        default:
            // Every other key released just pauses.
            m_driver.wait(kOtherKeyPause);
            break;
        }
    });
}

// The return value tells the answer box whether to pass the input method event on: any preedit or
// non-ASCII commit is refused. m_imeComposing remembers the last event, so a composition reports
// once at its start, while each non-ASCII commit reports again.
bool AnswerInput::inputMethodText(const QString& commit, const QString& preedit) {
    const bool composing = !preedit.isEmpty();
    const bool refused = composing || HasNonAscii(commit);
    // An input method is active: the box takes English only. One message when a composition
    // begins, and one for every Chinese text it would put into the box.
    if (refused && (HasNonAscii(commit) || (composing && !m_imeComposing))) {
        // The refused text's first character becomes LastKeyChar, so textChanged also sees a
        // non-ASCII key.
        m_answer.LastKeyChar = commit.isEmpty() ? preedit.left(1) : commit.left(1);
        CurrentReporter().showMessage(kEnglishOnlyTitle, kEnglishOnly);
    }
    m_imeComposing = composing;
    return !refused;
}

// Delete still deletes the item when keys go to the frame's focus sink instead of the box.
void AnswerInput::sinkKeyRelease(Key key) {
    if (key == Key::Delete && hasQuestion())
        guarded(u"1860 ", QString(), [&] { DeleteItem(u" 的词义： "_s); });
}

void AnswerInput::enter() {
    guarded(u"1040", QString(), [&] {
        const MainState& state = m_run.state;
        if (state.FormState != ScreenState::Learn || state.LearnWay == LearningWay::Preview)
            return;
        // The group-end summary says "按回车键…继续", whatever the group learned.
        if (m_driver.groupEnded()) {
            m_driver.continueAfterSummary();
            return;
        }
        // During a meaning pass (the last learning way was meaning recall) Enter does nothing.
        if (state.LearnItem == LearningItem::Meaning && state.LearnWay == LearningWay::Meaning)
            return;
        // EnterArmed stays false through the wait below, so Enter arriving meanwhile is dropped.
        if (!m_answer.EnterArmed || !hasQuestion())
            return;
        m_answer.EnterArmed = false;
        m_answer.LastKeyChar.clear();
        const Job::AskPtr ask = m_run.currentAsk;
        const LearningItem item = learnItem();

        // A dictation answer that is the word or ends outside ASCII is accepted before deciding,
        // so the check below can go on.
        if (item == LearningItem::Dictation && !ask->GoNext && !m_answer.JudgedText.isEmpty() &&
            (EndsOutsideAscii(m_answer.JudgedText) || m_answer.JudgedText.trimmed() == ask->Word))
            AcceptTypedWord();
        m_frame.hideHint();
        // Enter goes on once something has been accepted or going on is allowed; otherwise it
        // reveals the answer.
        if (!m_answer.TypedAnswers.isEmpty() || ask->GoNext) {
            finishAndGoOn(false);
        } else {
            // Reveal: the attempt counts as wrong, the word and a letter-by-letter comparison show.
            CheckAnswer();
            CompleteAnswer();
            ShowAnswerFeedback();
            if (item != LearningItem::Meaning && ask->IsRight != AnswerVerdict::Right) {
                m_view.ShowAnswerWord(*ask, item);
                CompareTyped();
                m_frame.ShowHint(HintKinds::MultTimes,
                                 u"提示：对照上面的提示输入单词，可以将生疏的单词输入多遍。"_s);
                m_frame.ShowUseHint(u"操作提示：对照提示输入单词，可以将生疏的单词输入多遍。"_s);
            }
        }
        // Enter is re-armed only after the pause.
        m_driver.wait(kEnterPause);
        m_answer.EnterArmed = true;
    });
}

// ---- Clicks

void AnswerInput::choiceReleased(int choice, Button button, int pointerX) {
    guarded(u"1110", QString(), [&] {
        if (!hasQuestion())
            return;
        const Job::AskPtr ask = m_run.currentAsk;
        const float now = SecondsSinceMidnight();
        // A right-click goes on only when allowed and not within the guard time after the choosing
        // click.
        if (button == Button::Right) {
            // Right-click on a choice goes on, but not by the click that chose it.
            if (!ask->GoNext || ElapsedSeconds(now, m_answer.LastChoiceTime) < kRightClickGuard)
                return;
            m_frame.restoreFocus();
            finishAndGoOn(false);
            m_answer.LastClickX = pointerX;
            m_view.moveChoicePointer();
            return;
        }
        // Only a left-click on a new choice answers; clicking the chosen one again does nothing.
        if (button != Button::Left || m_answer.Chosen == choice)
            return;
        // OptAnsX is the pointer's x once a click position is known, else the choice's screen x;
        // CompleteAnswer uses its distance to LastClickX.
        m_answer.OptAnsX = m_answer.LastClickX != 0 ? pointerX : m_view.choiceScreenX(choice);
        ask->StartKey = float(now);
        m_frame.hideHint();
        m_answer.Chosen = choice;
        m_view.setChosenChoice(choice);
        CheckAnswer();
        CompleteAnswer();
        ShowAnswerFeedback();

        // Past record 124 only choice 1 earns hints; earlier records earn one for a first quick
        // right answer or for any wrong one.
        if (ask->RecID > kChoiceHintRecId) {
            if (choice == 1) {
                if (ask->RealTime1 > kSlowKnownSeconds) {
                    const QString text = u"提示：如果不是非常熟悉，应尽量点击“有印象”，以便安排重点复习！"_s;
                    m_frame.ShowHint(HintKinds::LongThinks, text);
                    m_frame.ShowUseHint(text);
                } else {
                    showCountedHint(HintKinds::JudgeMeans,
                                    u"如果想象的词义与实际词义不符，请点击“不知道”进行纠正！"_s);
                }
            }
        } else if (ask->Sequence == 1 && ask->KeyCnts == 1 && ask->IsRight == AnswerVerdict::Right) {
            showCountedHint(
                HintKinds::ClickNexts,
                u"提示：1）在当前选项处按右键学下一个单词；2）也可点击本提示左侧的“下一个”按键。"_s);
        } else if (ask->IsRight != AnswerVerdict::Right) {
            showCountedHint(HintKinds::ClickErrors,
                            u"提示：词义遗忘时请用心记忆。然后在当前选项处按右键学下一个单词。"_s);
        }
        // Stamped after the feedback; the right-click guard measures from here.
        m_answer.LastChoiceTime = SecondsSinceMidnight();
        m_frame.focusSink();
    });
}

// ButtonBusy drops clicks that arrive during this handler's waits.
void AnswerInput::reviewButtonReleased(int index, Button button) {
    guarded(u"1130 ", u"Index:"_s + QString::number(index) + u","_s, [&] {
        if (m_answer.ButtonBusy)
            return;
        m_frame.restoreFocus();
        if (!hasQuestion())
            return;
        const Job::AskPtr ask = m_run.currentAsk;
        // Button 1 needs permission to go on; button 3 needs a voice file or synthesis, else it
        // may remind about the voice library.
        if (index == 1 && !ask->GoNext)
            return;
        if (index == 3 && ask->VoiceFile.isEmpty() && !m_speaker.synthesises()) {
            if (m_run.user.YuxiCnt > kVoiceReminderEntries && m_run.user.OpenSpeak)
                m_driver.tellVoiceLibraryIncomplete(kVoiceMessagesOnKey);
            return;
        }
        // The busy mark is released however the action ends, so a failure cannot leave the buttons dead.
        m_answer.ButtonBusy = true;
        // The destructor clears ButtonBusy on every exit from the lambda, early returns included.
        struct Release {
            AnswerState& answer;
            ~Release() { answer.ButtonBusy = false; }
        } release{m_answer};

        m_view.pressReviewButton(index, true);
        m_driver.wait(kButtonPressPause);
        m_view.pressReviewButton(index, false);
        // Enter may have gone on during the press, or the program may be ending.
        if (m_run.currentAsk != ask || m_run.exited)
            return;
        switch (index) {
        case 1:
            m_answer.LastClickX = 0;
            // Any button other than the left finishes with again set.
            finishAndGoOn(button != Button::Left);
            break;
        case 2:
            DeleteItem(u" 的词义项的学习： "_s);
            break;
        default:
            m_speaker.SpeakWord(ask->VoiceFile, ask->Word);
            break;
        }
        m_driver.wait(kButtonBusyPause);
    });
}

// A scale value more than 0.5 above the last familiarity lifts Jindu to 1: with LastSuxidu 2,
// clicking 3 (above 2.5) sets it; clicking 2 leaves it.
void AnswerInput::scaleClicked(int digit) {
    guarded(u"1250 ", QString(), [&] {
        if (!hasQuestion())
            return;
        const Job::AskPtr ask = m_run.currentAsk;
        const auto value = float(digit);
        ask->NewSuxidu = value;
        if (value > ask->LastSuxidu + 0.5f && ask->Jindu < 1.0f)
            ask->Jindu = 1.0f;
        storeFamiliarity(digit);
        m_frame.ShowHint(HintKinds::SuxiduTip, QString());
        m_frame.restoreFocus();
    });
}

// Unlike scaleClicked, a typed digit never changes Jindu.
void AnswerInput::SetTypedFamiliarity(int digit) {
    guarded(u"1580 ", u"LastStr:"_s + QString::number(digit) + u","_s, [&] {
        if (!hasQuestion())
            return;
        m_run.currentAsk->NewSuxidu = float(digit);
        storeFamiliarity(digit);
        m_frame.restoreFocus();
    });
}

// The scale is redrawn from the ask, the marker set, then the value stored through m_data for the
// current learning item.
void AnswerInput::storeFamiliarity(int digit) {
    const Job::AskPtr ask = m_run.currentAsk;
    m_view.DrawScale(ScaleValue(*ask));
    m_view.showScaleMarker(digit);
    m_data.SetSuxidu(*ask, float(digit), learnItem());
}

// ---- Operations of the answer

void AnswerInput::CheckAnswer() {
    // The verdict is reset first, so an empty spelling or dictation answer stays NotJudged.
    guarded(u"1520 ", QString(), [&] {
        const Job::AskPtr ask = m_run.currentAsk;
        if (!ask)
            return;
        m_answer.JudgedText.clear();
        m_answer.MeanText.clear();
        ask->IsRight = AnswerVerdict::NotJudged;
        const LearningItem item = learnItem();
        const QString answer = m_view.answerText();
        if ((item == LearningItem::Spelling || item == LearningItem::Dictation) && answer.isEmpty())
            return; // nothing typed: not judged
        const SameWordLookup sameWord = m_data.sameWord();
        bool right = false;
        if (item == LearningItem::Spelling) {
            // Spelling: a blank on an untouched question means known; phrases go through hPhrase
            // first, and a right answer of only blanks after earlier accepted answers counts
            // wrong.
            if (answer.trimmed().isEmpty() && m_answer.lastKeyBlank() && m_answer.TypedAnswers.isEmpty()) {
                // A blank on an untouched question means "known".
                m_answer.JudgedText = ask->Word;
                right = true;
            } else {
                if (ask->Kind == EntryKind::Phrase) {
                    m_answer.JudgedText = hPhrase(*ask, answer);
                    right = hIsRightPhrase(*ask, m_answer.JudgedText, sameWord);
                } else {
                    m_answer.JudgedText = answer;
                    right = hIsRightWord(*ask, m_answer.JudgedText, sameWord);
                }
                if (right && answer.trimmed().isEmpty() && !m_answer.TypedAnswers.isEmpty())
                    right = false;
            }
        } else if (item == LearningItem::Dictation) {
            // Dictation: a lone blank is right; if the word was already accepted, the word class
            // and meaning become the judged text, else the word does.
            if (!(answer == u" "_s && m_answer.lastKeyBlank())) {
                m_answer.JudgedText = ask->Kind == EntryKind::Word ? answer.trimmed() : hPhrase(*ask, answer);
                right = hIsRightPhrase(*ask, m_answer.JudgedText, sameWord);
            } else {
                right = true;
                if (m_answer.TypedAnswers.contains(ask->Word)) {
                    m_answer.MeanText = ask->WordClass + ask->CnMean;
                    m_answer.JudgedText = m_answer.MeanText;
                } else {
                    m_answer.JudgedText = ask->Word;
                }
            }
        } else {
            // Meaning: choices 1 and 3 count right, any other choice wrong.
            right = m_answer.Chosen == 1 || m_answer.Chosen == 3; // 知道, 有印象
        }
        ask->IsRight = right ? AnswerVerdict::Right : AnswerVerdict::Wrong;
        // A wrong verdict withdraws going on, except on a meaning question already allowed to.
        if (!right && !(item == LearningItem::Meaning && ask->GoNext))
            ask->GoNext = false;
    });
}

void AnswerInput::CompleteAnswer() {
    guarded(u"1530 ", QString(), [&] {
        const Job::AskPtr ask = m_run.currentAsk;
        if (!ask)
            return;
        const MainState& state = m_run.state;
        const User& user = m_run.user;
        const LearningItem item = learnItem();
        ask->EndT = SecondsSinceMidnight();
        // Completing always allows going on, whatever the verdict.
        ask->GoNext = true;
        if (ask->IsRight == AnswerVerdict::Right) {
            // A right meaning answer takes back an earlier mistake and one error, never below 0; a
            // wrong answer adds one.
            if (item == LearningItem::Meaning && ask->Mistaken) {
                ask->Mistaken = false;
                ask->Errors = std::max(ask->Errors - 1, 0);
            }
        } else {
            ask->Mistaken = true;
            ++ask->Errors;
        }
        AttemptContext context;
        context.LearnItem = item;
        context.LearnWay = state.LearnWay;
        context.SentenceFigure =
            item == LearningItem::Meaning ? m_data.hSentLength(ask->SentID, ask->SentKind) : 0.0f;
        context.ClickDistance = float(std::abs(m_answer.OptAnsX - m_answer.LastClickX));
        LearnerFigures learner;
        learner.SpellLevel = user.SpellLevel;
        learner.Jiyilu = user.Jiyilu;
        learner.LearnMeanCnt = user.LearnMeanCnt;
        // CalKeyTime receives all accepted answers and the box text joined by a space.
        CalKeyTime(*ask, m_answer.TypedAnswers + u" "_s + m_view.answerText(), ask->CnMean, m_answer.MeanText,
                   m_answer.Chosen, context, learner);
        int press = 0;
        // The press value is 2 for choice 1 and 3 for choice 3, only in a meaning pass; 0
        // otherwise.
        if (item == LearningItem::Meaning && state.LearnWay == LearningWay::Meaning)
            press = m_answer.Chosen == 1 ? 2 : (m_answer.Chosen == 3 ? 3 : 0);
        CalInGrip(*ask, QString(), item, press);
        CalJindu(*ask, item);
    });
}

// The first answer is stored trimmed; later ones follow a single space, and a lone-blank judged
// text is not added. "cat" plus "n.猫" gives "cat n.猫".
void AnswerInput::AcceptTypedWord() {
    guarded(u"1790 ", QString(), [&] {
        m_view.clearKeyList();
        m_view.setAnswerText(QString());
        if (m_answer.TypedAnswers.isEmpty()) {
            m_answer.TypedAnswers = m_answer.JudgedText.trimmed();
        } else if (m_answer.JudgedText != u" "_s) {
            if (!m_answer.TypedAnswers.endsWith(u' '))
                m_answer.TypedAnswers += u' ';
            m_answer.TypedAnswers += m_answer.JudgedText;
        }
        m_view.drawTypedAnswers(m_answer.TypedAnswers);
        const LearningItem item = learnItem();
        if ((item == LearningItem::Spelling || item == LearningItem::Dictation) && m_answer.lastKeyBlank())
            m_answer.PendingSpaceClear = true;
    });
}

void AnswerInput::ShowAnswerFeedback() {
    guarded(u"1818 ", QString(), [&] {
        const Job::AskPtr ask = m_run.currentAsk;
        if (!ask)
            return;
        const LearningItem item = learnItem();
        if (item == LearningItem::Meaning)
            m_view.ShowMeaningAnswer(*ask);
        else
            ShowTypedJudgement();
        if (ask->GoNext)
            repaintReviewButtons();
        // More information, the translation and the word show only when the mark was shown.
        if (ShowMark()) {
            ShowMoreInfo();
            if (item == LearningItem::Dictation && ask->IsRight == AnswerVerdict::Right)
                m_view.showSentenceTranslation(ask->CnSent);
            if (item != LearningItem::Meaning && ask->IsRight == AnswerVerdict::Right)
                m_view.ShowAnswerWord(*ask, item);
        }
        // A dictation question shows its example once the answer is complete.
        if (item == LearningItem::Dictation && ask->GoNext)
            m_view.drawExampleLine(*ask);
    });
}

void AnswerInput::ShowTypedJudgement() {
    guarded(u"1780 ", QString(), [&] {
        const Job::AskPtr ask = m_run.currentAsk;
        if (!ask)
            return;
        const LearningItem item = learnItem();
        const QString& judged = m_answer.JudgedText;
        if (item == LearningItem::Spelling) {
            m_view.DrawKeyWord(*ask, judged, QString(), false, m_run.state.LearnWay);
        } else if (item == LearningItem::Dictation && m_answer.MeanText.isEmpty()) {
            // A dictated word whose first two letters match draws letter by letter: for "apple",
            // "apxx" is drawn, "bpple" is printed plainly.
            if (ask->Kind == EntryKind::Word && judged.size() > 1 && ask->Word.size() > 1 &&
                judged.left(2) == ask->Word.left(2))
                m_view.DrawKeyWord(*ask, judged, QString(), false, m_run.state.LearnWay);
            else
                m_view.printKeyLine(judged);
        }
        // The speed hint needs a repeated, right, typed (not blank) answer, a negative InGrip and
        // a record past 25.
        if (ask->Times > 0 && ask->RecID > kSpeedHintRecId && ask->InGrip < 0.0f &&
            !m_answer.lastKeyBlank() && ask->IsRight == AnswerVerdict::Right)
            m_frame.ShowHint(HintKinds::SpeedInputs,
                             u"提示：若非常熟悉，可以按空格键代替输入（以提高效率）！"_s);
    });
}

bool AnswerInput::ShowMark() {
    // Falls back to false when the guarded code fails.
    return guarded(u"1510 ", QString(), false, [&] {
        const Job::AskPtr ask = m_run.currentAsk;
        if (!ask)
            return false;
        return m_view.ShowMark(
            MarkPictureName(learnItem(), ask->IsRight == AnswerVerdict::Right, ask->Mistaken, ask->InGrip));
    });
}

void AnswerInput::ShowMoreInfo() {
    guarded(u"1830 ", QString(), [&] {
        const Job::AskPtr ask = m_run.currentAsk;
        if (!ask)
            return;
        MoreInfo info;
        m_data.GetFirstSent(ask->WordIDs, ask->Kind, info.firstEnSent, info.firstCnSent);
        info.etymonMean = ask->EtymonMean;
        // Other meanings come only for non-dictation items from a book; the future note adds for
        // early titles while YuxiCnt is below 50.
        if (learnItem() != LearningItem::Dictation && ask->BookID > 0) {
            info.otherMeanings = m_data.hMoreMean(ask->BookName, ask->ItemID, ask->IndexID, ask->Kind);
            constexpr qint32 kEarlyTitle = 50;
            constexpr int kFewEntries = 50;
            info.withFutureNote = ask->TitleID < kEarlyTitle && m_run.user.YuxiCnt < kFewEntries;
        }
        m_view.ShowMoreInfo(MoreInfoText(info));
    });
}

void AnswerInput::CompareTyped() {
    guarded(u"1720 ", QString(), [&] {
        const Job::AskPtr ask = m_run.currentAsk;
        if (!ask)
            return;
        // When letters differ, the box is reset to the matching prefix, and the next text change
        // is swallowed.
        const LetterComparison comparison = CompareLetters(m_answer.JudgedText, ask->Word);
        m_view.drawComparedLetters(comparison.letters);
        if (comparison.differs)
            m_answer.JudgedText = comparison.prefix;
        m_answer.PendingSpaceClear = true;
        m_view.setAnswerText(m_answer.JudgedText);
    });
}

void AnswerInput::DeleteItem(const QString& meaningText) {
    const Job::AskPtr ask = m_run.currentAsk;
    Job* job = m_run.job.get();
    if (!ask || !job)
        return;
    const LearningItem item = learnItem();
    // The item is marked deleted in data and on the ask before the driver moves on; the deleted
    // text includes the meaning for meaning items.
    m_data.SetDelWord2(*ask, item);
    ask->Del = true;
    m_frame.refreshStatusLine();
    m_driver.deletedText() =
        item == LearningItem::Meaning ? ask->Word + meaningText + ask->CnMean : ask->Word;
    if (!job->Lists.isEmpty())
        job->Lists.removeAt(1);
    m_driver.NextAsk();
    m_frame.restoreFocus();
}
