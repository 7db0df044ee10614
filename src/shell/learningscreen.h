#pragma once

#include "answerinput.h"
#include "answerstate.h"
#include "groupdriver.h"
#include "learninghost.h"
#include "learningwindow.h"
#include "picturestore.h"

#include <memory>
#include <QObject>
#include <QPointer>

class LearningData;
class MainWindow;
class ProgressMarks;
class QuestionScreen;
class Speaker;

// The learning screens of the main window: the question screen on the learning panel, the group's
// progress marks in the bottom bar, the group driver and the answer input, wired to the window's
// learning-way buttons, Enter, the page button "继 续", the answer box and the focus sink. It
// reads and writes the window's run state (the learning way and item, the user, the group and the
// question on screen) and works on `data` and `speaker`, which outlive it; the window outlives it
// too.
class LearningScreen final : public QObject, public LearningHost, public LearningWindow {
    Q_OBJECT

public:
    LearningScreen(MainWindow& window, LearningData& data, Speaker& speaker);
    ~LearningScreen() override;

    QuestionScreen* questionScreen() const;
    ProgressMarks* progressMarks() const;
    GroupDriver& driver() { return m_driver; }
    AnswerInput& input() { return m_input; }
    const AnswerState& answer() const { return m_answer; }

    // ---- LearningHost
    MainState& mainState() override;
    User& theUser() override;
    Job* myJob() const override;
    void setMyJob(std::unique_ptr<Job> job) override;
    const Job::AskPtr& currentAsk() const override;
    void setCurrentAsk(Job::AskPtr ask) override;
    bool exited() const override;

    // ---- LearningWindow
    void showPageButtons(bool continueButton, bool returnButton) override;
    void refreshStatusLine() override;
    void showProgressMarks(int count) override;
    void redrawMedals() override;
    void showStartPage(const QString& message) override;
    void ShowHint(int kind, const QString& text) override;
    void showHintAt(QPoint windowPos, const QString& text) override;
    void hideHint() override;
    bool hintShowing() const override;
    void ShowUseHint(const QString& text) override;
    void openDownloadPage() override;
    void focusAnswerBox() override;
    void focusSink() override;
    void processEvents() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void wireAnswerBox();
    void startGroup();
    // The window left the group (tab, return, change of book or range).
    void resetScreen();
    void pageClicked(int number);
    void copyToClipboard(const QString& text);
    // The status line while a question is on screen: the group's progress, or preview's counts.
    void writeQuestionStatus();

    MainWindow& m_window;
    LearningData& m_data;
    PictureStore m_pictures;
    QPointer<QuestionScreen> m_screen;
    QPointer<ProgressMarks> m_marks;
    bool m_marksWritten = false;
    AnswerState m_answer;
    GroupDriver m_driver;
    AnswerInput m_input;
};
