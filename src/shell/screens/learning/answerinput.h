// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "vocabulary.h"

#include <functional>
#include <QString>

struct AnswerState;
class GroupDriver;
class LearningData;
class FrameView;
class LearningWindow;
class Session;
struct LearningServices;
struct RunState;
class LearningView;
class Speaker;

// The learner's keys and clicks on a question of the learning screen: a meaning question is
// answered by one of three choices, a spelling or dictation question by typing the word. Every key
// is timed, the typed text is judged at every change, special keys set the familiarity, overrule
// the verdict, speak or delete the item, and Enter reveals the answer or goes on; a complete answer
// is scored. Going on to the next question is the group driver's.
class AnswerInput {
public:
    // Key codes the handlers distinguish.
    enum class Key { Other, Backspace, Blank, Ctrl, F6, PageUp, PageDown, Delete };
    enum class Button { Left, Right, Other };

    AnswerInput(LearningServices& services, LearningView& view, AnswerState& answer, GroupDriver& driver);

    // ---- Answer box events

    // A key goes down in the answer box, before its character `text` enters the box.
    void keyPress(Key key, const QString& text);
    // The learner changed the box's text (the program's own changes do not come here).
    void textChanged();
    // A key comes up in the answer box.
    void keyRelease(Key key);
    // An input method wants to put `commit` into the box, or is composing `preedit`. False when it
    // is refused: the box takes English only.
    bool inputMethodText(const QString& commit, const QString& preedit);
    // Enter (the window's default button) on the learning screen.
    void enter();
    // A key comes up in the focus sink while no answer box is open.
    void sinkKeyRelease(Key key);

    // ---- Clicks

    // A mouse button released over choice `choice` (1 知道, 2 不知道, 3 有印象) at screen x `pointerX`.
    void choiceReleased(int choice, Button button, int pointerX);
    // A mouse button released over review button `index` (1 next, 2 delete, 3 speak).
    void reviewButtonReleased(int index, Button button);
    // A click on the familiarity scale's marker over `digit`.
    void scaleClicked(int digit);

    // ---- Operations of the answer

    void CheckAnswer();
    void CompleteAnswer();
    void AcceptTypedWord();
    void SetTypedFamiliarity(int digit);
    void ShowAnswerFeedback();
    void ShowTypedJudgement();
    bool ShowMark();
    void ShowMoreInfo();
    void CompareTyped();
    // Deletes the item of the question on screen; `meaningText` joins word and meaning in the
    // caption of the next question.
    void DeleteItem(const QString& meaningText);

private:
    bool hasQuestion() const;
    LearningItem learnItem() const;
    void setGoNextFalse();
    void repaintReviewButtons();
    void showCountedHint(int kind, const QString& text);
    void finishAndGoOn(bool again);
    void storeFamiliarity(int digit);

    RunState& m_run;
    Session& m_session;
    LearningData& m_data;
    FrameView& m_frame;
    LearningWindow& m_window;
    LearningView& m_view;
    Speaker& m_speaker;
    AnswerState& m_answer;
    GroupDriver& m_driver;
    bool m_imeComposing = false;
};
