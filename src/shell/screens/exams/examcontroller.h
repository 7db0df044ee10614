// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ask.h"
#include "examkind.h"
#include "screen.h"

#include <optional>
#include <QList>
#include <QString>

class ExamData;
class ExamView;
class FrameView;
struct RunState;

// The page buttons of the test screen, numbered as the bottom bar numbers them.
inline constexpr int kExamBackButton = 1;
inline constexpr int kExamHandInButton = 2;
inline constexpr int kExamForwardButton = 3;

// The question after a test with missed words, and the note of how many went into the next group
// (`marked` of `missed`; the others are not learned yet).
QString ReviewOfferText(int missed);
QString ReviewMarkedText(int marked, int missed);

// The test screen (评测): starts one of the four tests, shows its questions five to a page,
// takes the answers (a choice by mouse or digit, a typed word), pages back and forth with the
// answers kept, counts the time down, and at the end scores the test, stores its result line and
// shows the report; the words missed can then go into the next learning group. A test keeps running while
// another tab is shown; its countdown stands still then. Without test data (a session without databases) no
// test starts.
class ExamController final : public Screen {
public:
    ExamController(RunState& run, ExamData* data, ExamView& view, FrameView& frame);

    void enter() override;
    void leave() override;
    QString useHint() const override;
    void writeStatusLine() override;
    void pageButtonClicked(int number) override;
    // The answer line last used, while a spelling test runs.
    bool takeFocus() override;

    // One of the four test options was chosen: the test starts (a running one is dropped).
    void optionChosen(ExamKind kind);
    // Choice `choice` (0..2) of panel `panel` (0..4) was clicked.
    void choiceClicked(int panel, int choice);
    // The answer line of `panel` now holds `text`.
    void answerEdited(int panel, const QString& text);
    // Enter in the answer line of `panel`: on to the next line, from the last to the next page.
    void answerEntered(int panel);
    // One second of the countdown.
    void tick();
    // "上一组", "下一组" and "交卷".
    void pageBack();
    void pageForward();
    void handIn();

    bool running() const { return m_position > 0; }
    std::optional<ExamKind> kind() const { return m_kind; }
    // The questions of the running test in order, and the number of the last one shown.
    const QList<Ask>& questions() const { return m_questions; }
    // The question shown in panel `panel` (0..4) of a running test; none for an empty panel.
    const Ask* panelQuestion(int panel) const;
    int position() const { return m_position; }
    int remainingSeconds() const { return m_remaining; }

private:
    void startTest(ExamKind kind);
    void showPage();
    void showChoicePage();
    void showSpellingPage();
    // Fills a choice question on its first showing; false when it cannot be shown.
    bool prepareChoice(Ask& ask);
    void chooseAnswer(int panel, int choice);
    void finish();
    // Offers to put the missed words into the next learning group.
    void offerReview(const QList<Ask>& missed);
    void reset();
    void updatePaging();
    // Runs a step of the screen under its location code; a message that ends the program ends
    // it through the exit routine.
    template <class Body> void step(QStringView code, const QString& context, Body&& body);

    RunState& m_run;
    ExamData* m_data;
    ExamView& m_view;
    FrameView& m_frame;

    std::optional<ExamKind> m_kind;
    QList<Ask> m_questions;
    int m_questionCount = 0;
    int m_position = 0;          // the number of the last question shown; 0 while no test runs
    int m_remaining = 0;         // seconds left; 0 before the first tick
    QList<int> m_panelQuestions; // the question (index) each shown panel holds
    int m_answerPanel = 0;       // the answer line last typed in (spelling)
};
