#pragma once

#include "job.h"
#include "mainstate.h"
#include "user.h"
#include "vocabulary.h"

#include <functional>
#include <memory>
#include <QMap>
#include <QPointer>
#include <QWidget>

class AboutPanel;
class BottomBar;
class FocusSink;
class HelpPanel;
class HintPanel;
class LearnPanel;
class OperationHints;
class OptionList;
class PictureStore;
class QPushButton;
class ScreenPanel;
class Session;
class TopBar;
class QUrl;

// The one window of the program: a borderless, rounded window with its own top bar of six tabs,
// one screen at a time in the panel area, and the bottom bar. It runs the start-up of the run
// (display checks before it shows, the databases and the user on its first showing), switches the
// screens, keeps the keyboard focus where the learner types, and ends the program through its one
// exit routine.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 1025;
    static constexpr int kHeight = 726;
    static constexpr int kPanelTop = 83;
    static constexpr int kBottomTop = 632;

    MainWindow(QString programFolder, Session& session, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The display checks of the window load; on a display that cannot show the window they show
    // their message and throw ProgramEnd.
    void checkDisplay() const;

    const MainState& state() const { return m_state; }
    // The run state for the learning screens, which move the learning way and item on as the
    // passes of a group follow each other.
    MainState& mutableState() { return m_state; }
    const QString& programFolder() const { return m_programFolder; }

    // The start-up of the run (databases, user, first screen). Runs once, when the window is
    // first shown; later calls do nothing.
    void initialise();
    bool isInitialised() const { return m_initialised; }

    // A click on the tab of `formState`.
    void SwitchScreen(ScreenState formState);
    // Brings the panel of the current screen to the front and sets the operation hint for it.
    void ShowPanel();
    void DrawMedals();
    void DrawPageButtons(int hovered);
    void DrawDibuButtons(int hovered);
    void ShowUseHint(const QString& hint);
    // The status line of the current screen; with a text it just shows that text.
    void refreshStatusLine(const QString& text = QString());

    // ---- Hints and help ----

    // A hint of `kind` in the hint panel; kind 14 opens the familiarity tip dialog.
    void ShowHint(int kind, const QString& text);
    // A plain hint with the hint panel at `windowPos`.
    void showHintAt(QPoint windowPos, const QString& text);
    void hideHint();
    bool hintShowing() const;
    OperationHints& hints() const { return *m_hints; }
    HintPanel* hintPanel() const { return m_hintPanel; }
    HelpPanel* helpPanel() const { return m_helpPanel; }
    // The learning screen's group-end summary box: while it shows, the "重要说明" link leaves it
    // in front instead of showing the review explanation.
    void setSummaryBox(QWidget* box) { m_summaryBox = box; }
    // Writes the status line while a question is on screen (a group's progress, preview's counts).
    void setQuestionStatus(std::function<void()> write) { m_questionStatus = std::move(write); }

    // ---- The learning screen's start page ----

    // The first-run book buttons, one per book of the word database.
    void ShowBookChoice();
    // The start page in front of the learning panel, with its title and explanation line.
    void ShowStartPage(const QString& title, const QString& line);
    // The start-page message: `text` with the advice picture, or without a text the award, praise
    // or advice the learner's figures call for.
    void showStartMessage(const QString& text = QString());
    // A click on first-run book button `number` (1..5).
    void clickBookButton(int number);
    // The arrows of the book box and the range box: the drop-down list of books or of ranges.
    void showBookList();
    void showRangeList();
    void hideList();
    // A click on an entry of the drop-down list.
    void chooseListEntry(const QString& caption);
    // A click on learning-way button `button` (0 全面记忆, 1 浏览预习, 2 回想词义, 3 拼写单词,
    // 4 听写单词).
    void clickLearnWay(int button);
    // Back to the start page by the return button (`byPageButton` false) or the page button "返 回".
    void returnToStartPage(bool byPageButton);

    OptionList* optionList() const { return m_list; }

    // The run's user profile, the current group and the question on screen.
    User& theUser() { return m_user; }
    const User& theUser() const { return m_user; }
    Job* myJob() const { return m_job.get(); }
    void setMyJob(std::unique_ptr<Job> job) { m_job = std::move(job); }
    const Job::AskPtr& currentAsk() const { return m_currentAsk; }
    void setCurrentAsk(Job::AskPtr ask) { m_currentAsk = std::move(ask); }
    // True while a group holds questions.
    bool groupRunning() const;

    // The one exit routine: drops the group, rolls the day over and closes the databases, then
    // ends the program. Every step runs even if an earlier one failed.
    void ExitProgram();
    bool hasExited() const { return m_exited; }

    // The keyboard goes to the answer box when it can take it (the dictionary's search box on the
    // dictionary screen), else to the focus sink.
    void restoreFocus();
    // Where the learning and dictionary screens put their input boxes.
    void setAnswerBox(QWidget* box);
    void setDictionarySearchBox(QWidget* box) { m_dictSearch = box; }

    // How the program ends after the exit routine (default: leave the event loop). Tests record it.
    void setProgramEnd(std::function<void()> end) { m_programEnd = std::move(end); }
    // Where the backup reminder saves (default: a save-file dialog).
    void setBackupFileChooser(std::function<QString()> choose) { m_chooseBackupFile = std::move(choose); }
    // How a web page is opened (default: the desktop's browser). Tests record it.
    void setBrowser(std::function<void(const QUrl&)> open) { m_openUrl = std::move(open); }
    // Opens a web page that way.
    void openPage(const QUrl& url) const { m_openUrl(url); }

    TopBar* topBar() const { return m_topBar; }
    BottomBar* bottomBar() const { return m_bottomBar; }
    LearnPanel* learnPanel() const { return m_learnPanel; }
    AboutPanel* aboutPanel() const { return m_aboutPanel; }
    ScreenPanel* panel(ScreenState formState) const { return m_panels.value(formState); }
    FocusSink* focusSink() const { return m_focusSink; }
    QPushButton* defaultButton() const { return m_defaultButton; }

Q_SIGNALS:
    // Enter, through the window's default button.
    void enterPressed();
    // A learning way was chosen on the start page: the group driver starts a group of the
    // learning way and items now set in state(), or preview starts.
    void groupRequested();
    void previewRequested();
    // The learning screen goes back to rest: the summary box and the answer area are hidden and
    // the question screens reset.
    void learningScreenReset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildPanels();
    void cutWindowShape();
    void runInitialisation();
    void clickImportantLink();
    void minimise();
    void closeByButton();
    void setShowPanelHint();
    // Reads the counts of the current book and derives the medal units; `withExperience` scales
    // the day's target by the learner's learned meanings.
    void readBookFigures(bool withExperience);
    // Makes `bookName` the current book: copies its table into the records first and changes
    // nothing when that fails. True when the book is now the current one.
    bool takeBook(const QString& bookName);
    void chooseRange(const QString& range);
    void chooseBookFromList(const QString& bookName);
    // Drops the running group and shows the start page (a book or range changed meanwhile).
    void abandonGroup();
    void dropGroup();
    void drawDayProgress(const QString& statusText);

    QString m_programFolder;
    Session& m_session;
    std::unique_ptr<PictureStore> m_pictures;
    MainState m_state;

    TopBar* m_topBar = nullptr;
    BottomBar* m_bottomBar = nullptr;
    LearnPanel* m_learnPanel = nullptr;
    AboutPanel* m_aboutPanel = nullptr;
    HelpPanel* m_helpPanel = nullptr;
    QMap<int, ScreenPanel*> m_panels;
    HintPanel* m_hintPanel = nullptr;
    std::unique_ptr<OperationHints> m_hints;
    QPointer<QWidget> m_summaryBox;
    FocusSink* m_focusSink = nullptr;
    QPushButton* m_defaultButton = nullptr;
    QPointer<QWidget> m_dictSearch;
    OptionList* m_list = nullptr;

    User m_user;
    bool m_userLoaded = false;
    std::unique_ptr<Job> m_job;
    Job::AskPtr m_currentAsk;

    std::function<void()> m_programEnd;
    std::function<void()> m_questionStatus;
    std::function<QString()> m_chooseBackupFile;
    std::function<void(const QUrl&)> m_openUrl;
    bool m_initialised = false;
    bool m_initialisationQueued = false;
    bool m_exited = false;
};
