// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learningview.h"
#include "linelayout.h"
#include "paintsurface.h"
#include "vocabulary.h"

#include <array>

class AnswerBox;
class ChoiceOption;
class FamiliarityScale;
class FrameView;
class PictureStore;
class QTextEdit;
class ReviewButton;

// The question screen of the learning panel: the instruction line, the sentence line, the
// sentence box, the answer area (key line, key-list line, typing box with the answer box, the
// three choices, the right/wrong mark, the review buttons, the familiarity scale and the caption
// line), the more-info box and the group-end summary box. It lies over the whole learning panel
// (whose coordinates it uses) beneath the panel's top strip, and draws what the group driver and
// the answer input ask for; the main window's parts go through `window`.
class QuestionScreen : public PaintSurface, public LearningView {
    Q_OBJECT

public:
    QuestionScreen(PictureStore& pictures, FrameView& frame, QWidget* parent);

    // `text` as the caption line shows it: shortened with "…" to the line's width when longer.
    static QString FittedCaption(const QString& text);

    // ---- Regions, for the event wiring and for tests
    PaintSurface* title() const { return m_title; }
    PaintSurface* sentenceLine() const { return m_sentLine; }
    PaintSurface* sentenceBox() const { return m_sentBox; }
    PaintSurface* answerArea() const { return m_answerArea; }
    PaintSurface* keyLine() const { return m_keyLine; }
    PaintSurface* keyList() const { return m_keyList; }
    QWidget* typingBox() const { return m_typingBox; }
    AnswerBox* answerBox() const { return m_answerBox; }
    QWidget* choicesRow() const { return m_choicesRow; }
    ChoiceOption* choice(int index) const { return m_choices[std::size_t(index - 1)]; }
    PaintSurface* mark() const { return m_mark; }
    ReviewButton* reviewButton(int index) const { return m_reviewButtons[std::size_t(index - 1)]; }
    FamiliarityScale* scale() const { return m_scale; }
    PaintSurface* caption() const { return m_caption; }
    QTextEdit* moreInfo() const { return m_moreInfo; }
    QTextEdit* summary() const { return m_summary; }
    // The picture each review button shows.
    QString reviewPicture(int index) const;
    // The example on the sentence line as drawn, word by word; empty while it shows none.
    const LineLayout& exampleLayout() const { return m_exampleLayout; }

    // ---- LearningView
    void showQuestionScreen() override;
    void ResetFuxiControl(LearningItem learnItem) override;
    void LayoutAnswerArea(LearningItem learnItem) override;
    void hideAnswerArea() override;
    void setTitle(const QString& title) override;
    void DrawMeaningForSpelling(const Ask& ask) override;
    void drawExampleLine(const Ask& ask) override;
    void showSentenceNote(const QString& text) override;
    void showSentenceTranslation(const QString& cnSent) override;
    void ShowChoices(int keyCnts) override;
    void setChosenChoice(int choice) override;
    int choiceScreenX(int choice) const override;
    void moveChoicePointer() override;
    void DrawKeyWord(const Ask& ask, const QString& text, const QString& phonetic, bool meaning,
                     LearningWay learnWay) override;
    void printKeyLine(const QString& text) override;
    void showKeyLineLabel(const QString& label) override;
    void clearKeyLine() override;
    void drawComparedLetters(const QList<ComparedLetter>& letters) override;
    void drawTypedAnswers(const QString& typedAnswers) override;
    void clearKeyList() override;
    void printPanelTip(const QString& text) override;
    void DrawScale(float value) override;
    void showScaleMarker(int digit) override;
    void setScaleTooltip(const QString& tooltip) override;
    void showReviewButtons(bool goNext, bool hasVoice) override;
    void pressReviewButton(int index, bool down) override;
    void showCaption(const QString& text, CaptionTone tone) override;
    void ShowMeaningAnswer(const Ask& ask) override;
    bool ShowMark(const QString& picture) override;
    void hideMark() override;
    bool markShown() const override { return m_markShown; }
    void ShowMoreInfo(const QString& text) override;
    void ShowAnswerWord(const Ask& ask, LearningItem learnItem) override;
    QString answerText() const override;
    void setAnswerText(const QString& text) override;
    bool answerBoxVisible() const override;
    void showSummary(const QString& text) override;
    void hideSummary() override;

Q_SIGNALS:
    void choiceReleased(int choice, Qt::MouseButton button, int screenX);
    void reviewButtonReleased(int index, Qt::MouseButton button);
    void scaleDigitClicked(int digit);
    void pressed();
    // The sentence line was emptied for another question: what was pointed at on it is gone.
    void sentenceLineCleared();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void buildAnswerArea();
    void paintReviewButtons(int hovered);

    PictureStore& m_pictures;
    FrameView& m_frame;

    PaintSurface* m_title;
    PaintSurface* m_sentLine;
    PaintSurface* m_sentBox;
    PaintSurface* m_answerArea;
    PaintSurface* m_keyList;
    PaintSurface* m_keyLine;
    QWidget* m_typingBox;
    AnswerBox* m_answerBox;
    QWidget* m_choicesRow;
    std::array<ChoiceOption*, 3> m_choices{};
    PaintSurface* m_mark;
    std::array<ReviewButton*, 3> m_reviewButtons{};
    FamiliarityScale* m_scale;
    PaintSurface* m_caption;
    QTextEdit* m_moreInfo;
    QTextEdit* m_summary;

    bool m_markShown = false;
    int m_chosen = 0;
    bool m_goNext = false;
    bool m_hasVoice = false;
    std::array<QString, 3> m_reviewPictures;
    LineLayout m_exampleLayout;
};
