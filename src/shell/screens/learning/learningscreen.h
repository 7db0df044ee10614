// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "answerinput.h"
#include "answerstate.h"
#include "groupdriver.h"
#include "learningpart.h"
#include "learningservices.h"
#include "learningwindow.h"

#include <functional>
#include <QObject>
#include <QPointer>

class LearningData;
class ProgressMarks;
class QuestionScreen;
class QWidget;
class ScreenHost;
class Session;
class Speaker;
struct RunState;

// The learning screens of the learning tab: the question screen on the tab's panel, the group's
// progress marks in the bottom bar, the group driver and the answer input, wired to the answer
// box. The start page hands learning ways over to it (LearningPart) and takes the panel back
// through `returnToStartPage`. Everything it is given outlives it.
class LearningScreen final : public QObject, public LearningPart, public LearningWindow {
    Q_OBJECT

public:
    LearningScreen(ScreenHost& host, RunState& run, Session& session, LearningData& data, Speaker& speaker,
                   QWidget& panel);
    ~LearningScreen() override;

    // The start page after a group, with its message (empty: the one the figures call for).
    void setReturnToStartPage(std::function<void(const QString&)> show) {
        m_returnToStartPage = std::move(show);
    }

    QuestionScreen* questionScreen() const;
    ProgressMarks* progressMarks() const;
    GroupDriver& driver() { return m_driver; }
    AnswerInput& input() { return m_input; }
    const AnswerState& answer() const { return m_answer; }

    // ---- LearningPart
    void startGroup() override;
    void startPreview() override;
    void resetLearning() override;
    bool writeQuestionStatus() override;
    void enterPressed() override;
    void continueClicked() override;
    void hintLineClicked() override;
    void statusLineClicked() override;
    void sinkKeyReleased(int key) override;

    // ---- LearningWindow
    void showProgressMarks(int count) override;
    void showStartPage(const QString& message) override;
    void showHintAt(HintPlace place, const QString& text) override;

private:
    void wireAnswerBox();
    void copyToClipboard(const QString& text);

    ScreenHost& m_host;
    RunState& m_run;
    LearningData& m_data;
    Session& m_session;
    LearningServices m_services;
    QPointer<QuestionScreen> m_screen;
    QPointer<ProgressMarks> m_marks;
    AnswerState m_answer;
    GroupDriver m_driver;
    AnswerInput m_input;
    std::function<void(const QString&)> m_returnToStartPage;
};
