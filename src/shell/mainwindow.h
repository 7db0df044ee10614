#pragma once

#include "mainstate.h"

#include <functional>
#include <memory>
#include <QMap>
#include <QPointer>
#include <QWidget>

class AboutPanel;
class BottomBar;
class FocusSink;
class LearnPanel;
class PictureStore;
class QPushButton;
class ScreenPanel;
class Session;
class TopBar;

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
    const QString& programFolder() const { return m_programFolder; }

    // The start-up of the run (databases, user, first screen). Runs once, when the window is
    // first shown; later calls do nothing.
    void initialise();
    bool isInitialised() const { return m_initialised; }

    // A click on the tab of `formState`.
    void SwitchScreen(int formState);
    // Brings the panel of the current screen to the front and sets the operation hint for it.
    void ShowPanel();
    void DrawMedals();
    void DrawPageButtons(int hovered);
    void DrawDibuButtons(int hovered);
    void ShowUseHint(const QString& hint);
    void refreshStatusLine();
    // The figures of the current book and of the user's learning, as the book and records layers
    // count them; recomputes the medal units and the day's target.
    void setBookFigures(int wordCnt, int itemCnt, int learnedMeanings, int bookPoints);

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

    TopBar* topBar() const { return m_topBar; }
    BottomBar* bottomBar() const { return m_bottomBar; }
    LearnPanel* learnPanel() const { return m_learnPanel; }
    AboutPanel* aboutPanel() const { return m_aboutPanel; }
    ScreenPanel* panel(int formState) const { return m_panels.value(formState); }
    FocusSink* focusSink() const { return m_focusSink; }
    QPushButton* defaultButton() const { return m_defaultButton; }

Q_SIGNALS:
    // Enter, through the window's default button.
    void enterPressed();

protected:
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

    QString m_programFolder;
    Session& m_session;
    std::unique_ptr<PictureStore> m_pictures;
    MainState m_state;

    TopBar* m_topBar = nullptr;
    BottomBar* m_bottomBar = nullptr;
    LearnPanel* m_learnPanel = nullptr;
    AboutPanel* m_aboutPanel = nullptr;
    QMap<int, ScreenPanel*> m_panels;
    FocusSink* m_focusSink = nullptr;
    QPushButton* m_defaultButton = nullptr;
    QPointer<QWidget> m_dictSearch;

    std::function<void()> m_programEnd;
    std::function<QString()> m_chooseBackupFile;
    bool m_initialised = false;
    bool m_initialisationQueued = false;
    bool m_exited = false;
};
