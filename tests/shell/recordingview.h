// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ask.h"
#include "frameview.h"
#include "learningrules.h"
#include "learningview.h"
#include "learningwindow.h"

#include <functional>
#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

// The question screen, the window frame and the learning tab around the question screen in one
// recorder that keeps what the learning screens asked them to show: the answer box's text (which
// the tests type into), the mark, the hints, the captions, the summary and a log of every call.
class RecordingView final : public LearningView, public FrameView, public LearningWindow {
public:
    // One entry of the hint history: ShowHint records the kind it was given and no place, while
    // showHintAt records kind 0 with the place it was given.
    struct Hint {
        int kind = 0;
        QString text;
        std::optional<HintPlace> place; // kind 0 with a place
    };

    // ---- what the screen shows now
    QString box;
    // Set by ResetFuxiControl and LayoutAnswerArea only for Spelling and Dictation items, and
    // cleared by hideAnswerArea; answerBoxVisible reports it and ShowMark reads it.
    bool typingBoxShown = false;
    QString title;
    QString sentenceLine; // the meaning of a spelling question, or the example sentence
    QList<LineToken> exampleTokens;
    QString sentenceBox;
    QString keyLine;
    QString typedAnswersDrawn;
    QList<ComparedLetter> comparedLetters;
    QString caption;
    std::optional<CaptionTone> captionTone;
    QString markPicture; // empty while hidden
    bool choicesShown = false;
    // Zero means no choice is chosen yet; ShowMark also accepts a mark once this is above zero,
    // and ResetFuxiControl puts it back to 0.
    int choicesKeyCnts = 0;
    int chosen = 0;
    // Starting values that DrawScale and showScaleMarker overwrite; ResetFuxiControl leaves the
    // scale fields alone, so they carry over from one question to the next.
    float scaleValue = -2.0f;
    int scaleMarker = -1;
    QString scaleTooltip;
    bool reviewButtonsShown = false;
    bool reviewGoNext = false;
    bool reviewHasVoice = false;
    QString moreInfo;
    QString answerWord;
    QString summary;
    bool summaryShown = false;
    bool continueButton = false;
    bool returnButton = false;
    int progressMarks = 0;
    QString startPageMessage;
    bool startPageShown = false;
    bool hintVisible = false;
    QString panelTip;
    // Rises with each openPage call alongside pagesOpened, so it always equals that list's size.
    int downloadPagesOpened = 0;
    int statusRefreshes = 0;
    QString status;
    // Stays -1 until showStatusWithDayProgress runs; showStatus changes only the text and keeps
    // the last percent.
    int dayPercent = -1;
    QStringList pagesOpened;
    // Every SwitchScreen state in call order, repeats kept.
    QList<ScreenState> switchedTo;

    // ---- history
    QList<Hint> hints;    // every hint asked for, shown or not
    QStringList useHints; // texts of the operation-hint line
    QStringList calls;    // names of the calls, in order
    QStringList titles;   // every instruction line
    // Counts ResetFuxiControl calls; like the history lists above, it survives the reset itself.
    int resets = 0;

    // Counted hint kinds are shown by these rules: a kind listed here shows.
    QList<int> countedKindsShown;

    // Scans the whole history with an exact text match, so a hint that was hidden later, or never
    // made visible, still counts.
    bool hintsContain(const QString& text) const {
        for (const Hint& h : hints)
            if (h.text == text)
                return true;
        return false;
    }

    void showQuestionScreen() override { calls << QStringLiteral("showQuestionScreen"); }
    // Clears what one question shows but keeps the history, the summary, status, scale and
    // progress fields; captionTone also keeps its last value even though caption is emptied.
    void ResetFuxiControl(LearningItem learnItem) override {
        calls << QStringLiteral("ResetFuxiControl");
        ++resets;
        title.clear();
        sentenceLine.clear();
        exampleTokens.clear();
        sentenceBox.clear();
        keyLine.clear();
        typedAnswersDrawn.clear();
        comparedLetters.clear();
        caption.clear();
        markPicture.clear();
        choicesShown = false;
        chosen = 0;
        reviewButtonsShown = false;
        moreInfo.clear();
        answerWord.clear();
        panelTip.clear();
        hintVisible = false;
        // Emptied so that text typed for the previous question does not come back through
        // answerText.
        box.clear();
        typingBoxShown = learnItem == LearningItem::Spelling || learnItem == LearningItem::Dictation;
    }
    void LayoutAnswerArea(LearningItem learnItem) override {
        calls << QStringLiteral("LayoutAnswerArea");
        typingBoxShown = learnItem == LearningItem::Spelling || learnItem == LearningItem::Dictation;
    }
    void hideAnswerArea() override {
        calls << QStringLiteral("hideAnswerArea");
        typingBoxShown = false;
    }
    // title holds only the latest line, which a reset clears; titles keeps every line ever set.
    void setTitle(const QString& text) override {
        title = text;
        titles << text;
    }
    void DrawMeaningForSpelling(const Ask& ask) override {
        // The parts are joined with no separator, and the result replaces any example sentence in
        // the same field.
        sentenceLine = ask.WordClass + ask.CnMean + LengthHint(ask);
    }
    // Sets the tokens and also replaces sentenceLine, so the last of this call and
    // DrawMeaningForSpelling wins.
    void drawExampleLine(const Ask& ask) override {
        exampleTokens = ExampleLineTokens(ask.EnSent, ask.jPlace);
        sentenceLine = ask.EnSent;
    }
    void showSentenceNote(const QString& text) override { sentenceBox = text; }
    void showSentenceTranslation(const QString& cnSent) override { sentenceBox = cnSent; }
    void ShowChoices(int keyCnts) override {
        choicesShown = true;
        choicesKeyCnts = keyCnts;
    }
    void setChosenChoice(int choice) override { chosen = choice; }
    // A fixed layout 80 pixels apart: choice 1 gives 180 and choice 3 gives 340.
    int choiceScreenX(int choice) const override { return 100 + 80 * choice; }
    void moveChoicePointer() override { calls << QStringLiteral("moveChoicePointer"); }
    // Only the text is kept; keyLine is shared with printKeyLine, showKeyLineLabel, clearKeyLine
    // and ShowMeaningAnswer, so whichever runs last decides it.
    void DrawKeyWord(const Ask&, const QString& text, const QString&, bool, LearningWay) override {
        keyLine = text;
    }
    void printKeyLine(const QString& text) override { keyLine = text; }
    void showKeyLineLabel(const QString& label) override { keyLine = label; }
    void clearKeyLine() override { keyLine.clear(); }
    void drawComparedLetters(const QList<ComparedLetter>& letters) override { comparedLetters = letters; }
    void drawTypedAnswers(const QString& typedAnswers) override { typedAnswersDrawn = typedAnswers; }
    void clearKeyList() override { typedAnswersDrawn.clear(); }
    void printPanelTip(const QString& text) override { panelTip = text; }
    void DrawScale(float value) override { scaleValue = value; }
    void showScaleMarker(int digit) override { scaleMarker = digit; }
    void setScaleTooltip(const QString& tooltip) override { scaleTooltip = tooltip; }
    void showReviewButtons(bool goNext, bool hasVoice) override {
        reviewButtonsShown = true;
        reviewGoNext = goNext;
        reviewHasVoice = hasVoice;
    }
    void pressReviewButton(int index, bool down) override {
        // One log entry holds both the index and the press state, so a test can check the order of
        // presses and releases in calls.
        calls << QStringLiteral("pressReviewButton %1 %2").arg(index).arg(down);
    }
    void showCaption(const QString& text, CaptionTone tone) override {
        caption = text;
        captionTone = tone;
    }
    void ShowMeaningAnswer(const Ask& ask) override {
        // Besides logging the call, this empties the key line and puts the Chinese sentence into
        // sentenceBox.
        calls << QStringLiteral("ShowMeaningAnswer");
        keyLine.clear();
        sentenceBox = ask.CnSent;
    }
    // A mark shows only for a non-empty picture when the typing box is shown or a choice is
    // chosen. For example, a spelling question after a reset shows it; a meaning question with
    // chosen 0 returns false and clears markPicture.
    bool ShowMark(const QString& picture) override {
        const bool shows = !picture.isEmpty() && (typingBoxShown || chosen > 0);
        markPicture = shows ? picture : QString();
        return shows;
    }
    void hideMark() override { markPicture.clear(); }
    bool markShown() const override { return !markPicture.isEmpty(); }
    void ShowMoreInfo(const QString& text) override { moreInfo = text; }
    void ShowAnswerWord(const Ask& ask, LearningItem) override { answerWord = ask.Word; }
    QString answerText() const override { return box; }
    void setAnswerText(const QString& text) override { box = text; }
    bool answerBoxVisible() const override { return typingBoxShown; }
    void showSummary(const QString& text) override {
        summary = text;
        summaryShown = true;
    }
    // Only the flag drops; the text stays in summary for later checks.
    void hideSummary() override { summaryShown = false; }
    void showPageButtons(bool continueShown, bool returnShown) override {
        continueButton = continueShown;
        returnButton = returnShown;
    }
    void pressPageButton(int number, bool down) override {
        calls << QStringLiteral("pressPageButton %1 %2").arg(number).arg(down);
    }
    void refreshStatusLine() override { ++statusRefreshes; }
    void showStatus(const QString& text) override { status = text; }
    void showStatusWithDayProgress(const QString& text, int percent) override {
        status = text;
        dayPercent = percent;
    }
    void restoreFocus() override {}
    void focusSink() override {}
    void SwitchScreen(ScreenState state) override { switchedTo << state; }
    void showProgressMarks(int count) override { progressMarks = count; }
    void redrawMedals() override { calls << QStringLiteral("redrawMedals"); }
    void showStartPage(const QString& message) override {
        startPageShown = true;
        startPageMessage = message;
    }
    // Every call is recorded, but it becomes visible only for kinds listed in countedKindsShown.
    // Other kinds never clear hintVisible, so an earlier visible hint stays visible.
    void ShowHint(int kind, const QString& text) override {
        hints.append({kind, text, std::nullopt});
        if (countedKindsShown.contains(kind))
            hintVisible = true;
    }
    // Placed hints are always visible, whatever countedKindsShown holds.
    void showHintAt(HintPlace place, const QString& text) override {
        hints.append({0, text, place});
        hintVisible = true;
    }
    void hideHint() override { hintVisible = false; }
    bool hintShowing() const override { return hintVisible; }
    void ShowUseHint(const QString& text) override { useHints << text; }
    void openPage(const QString& address) override {
        pagesOpened << address;
        ++downloadPagesOpened;
    }
    // Does nothing unless a test has set duringEvents.
    void processEvents() override {
        if (duringEvents)
            duringEvents();
    }
    // typingHeld follows the latest call, while typingHoldsSeen counts only the calls that turned
    // the hold on.
    void holdTyping(bool on) override {
        typingHeld = on;
        typingHoldsSeen += on ? 1 : 0;
    }
    // Runs when the driver lets the window handle its events (a tab click in the meantime, say).
    std::function<void()> duringEvents;
    bool typingHeld = false;
    int typingHoldsSeen = 0;
};
