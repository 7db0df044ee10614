// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learningrules.h"
#include "vocabulary.h"

#include <QString>

class Ask;

// How the caption line of the answer area speaks.
enum class CaptionTone { Warning, Invitation };

// The question screen as the group driver and the answer input see it: its regions, the answer
// box and the group-end summary. The question screen widget implements it in the program; tests
// record the calls. The window frame and the parts around the question screen are FrameView's and
// LearningWindow's.
class LearningView {
public:
    virtual ~LearningView() = default;

    // ---- The question screen

    // The question screen in front of the learning panel (in place of the start page).
    virtual void showQuestionScreen() = 0;
    // Clears every region for a new question of `learnItem` and hides the choices, the scale, the
    // mark, the review buttons and the hint panel; the typing box stays for spelling and dictation.
    virtual void ResetFuxiControl(LearningItem learnItem) = 0;
    // The answer area for `learnItem`: the typing box for spelling and dictation, the choices' row
    // for meaning.
    virtual void LayoutAnswerArea(LearningItem learnItem) = 0;
    virtual void hideAnswerArea() = 0;
    // The instruction line.
    virtual void setTitle(const QString& title) = 0;
    // The sentence line: the meaning of a spelling question with its length hint.
    virtual void DrawMeaningForSpelling(const Ask& ask) = 0;
    // The sentence line: the example sentence with the entry's words in red.
    virtual void drawExampleLine(const Ask& ask) = 0;
    // The sentence box: a note under the example, or the example's translation.
    virtual void showSentenceNote(const QString& text) = 0;
    virtual void showSentenceTranslation(const QString& cnSent) = 0;
    // The three choices of a meaning question, coloured by how often it has been shown.
    virtual void ShowChoices(int keyCnts) = 0;
    // The chosen choice (0 none) shows as chosen.
    virtual void setChosenChoice(int choice) = 0;
    // Screen x of the left edge of choice `choice`.
    virtual int choiceScreenX(int choice) const = 0;
    // Keeps the pointer on the choices' row after a right-click went on.
    virtual void moveChoicePointer() = 0;
    // The key line: `text` cut by the word-formation note; on a meaning question followed by the
    // phonetic or, on learning way 2, by the question whether the meaning is known.
    virtual void DrawKeyWord(const Ask& ask, const QString& text, const QString& phonetic, bool meaning,
                             LearningWay learnWay) = 0;
    // The key line with `text` alone (20 pt bold navy), or with its label.
    virtual void printKeyLine(const QString& text) = 0;
    virtual void showKeyLineLabel(const QString& label) = 0;
    virtual void clearKeyLine() = 0;
    // The comparison of a wrong typed answer, letter by letter.
    virtual void drawComparedLetters(const QList<ComparedLetter>& letters) = 0;
    // The answers typed so far in the key-list line; the typing box and the key line move behind them.
    virtual void drawTypedAnswers(const QString& typedAnswers) = 0;
    virtual void clearKeyList() = 0;
    // The tip printed on the learning panel.
    virtual void printPanelTip(const QString& text) = 0;
    // The familiarity scale with `value` marked; the marker over a digit chosen by the learner.
    virtual void DrawScale(float value) = 0;
    virtual void showScaleMarker(int digit) = 0;
    virtual void setScaleTooltip(const QString& tooltip) = 0;
    // The review buttons next, delete and speak: next grey until the question may be left, speak
    // grey without a recording.
    virtual void showReviewButtons(bool goNext, bool hasVoice) = 0;
    // The pressed look of review button `index` (down one pixel) or back.
    virtual void pressReviewButton(int index, bool down) = 0;
    // The caption line of the answer area: a warning (a deletion, a familiarity typed) or an
    // invitation (to set the familiarity).
    virtual void showCaption(const QString& text, CaptionTone tone) = 0;
    // The answer of a meaning question: word, phonetic, class and meaning, and the translation.
    virtual void ShowMeaningAnswer(const Ask& ask) = 0;
    // The right/wrong mark `picture` (empty hides it) after the answer or the chosen choice. True
    // when the mark shows.
    virtual bool ShowMark(const QString& picture) = 0;
    virtual void hideMark() = 0;
    virtual bool markShown() const = 0;
    // The more-info box.
    virtual void ShowMoreInfo(const QString& text) = 0;
    // The answer word in the sentence box (spelling: word and phonetic; dictation: also the meaning).
    virtual void ShowAnswerWord(const Ask& ask, LearningItem learnItem) = 0;

    // ---- The answer box

    virtual QString answerText() const = 0;
    // Replaces the box's text, caret at the end. The box does not take this for typing.
    virtual void setAnswerText(const QString& text) = 0;
    virtual bool answerBoxVisible() const = 0;

    // ---- The group-end summary

    virtual void showSummary(const QString& text) = 0;
    virtual void hideSummary() = 0;
};
