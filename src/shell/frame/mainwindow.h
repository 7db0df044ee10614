// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screenhost.h"
#include "vocabulary.h"

#include <functional>
#include <memory>
#include <QMap>
#include <QPointer>
#include <QWidget>

class BottomBar;
class FocusSink;
class HintPanel;
class OperationHints;
class PictureStore;
class QPushButton;
class QUrl;
class Screen;
class ScreenPanel;
class Session;
class TopBar;
class TypingHold;
struct RunState;

// The one window of the program: a borderless, rounded frame with its own top bar of six tabs,
// one screen at a time in the panel area, and the bottom bar. It runs the start-up of the run
// (display checks before it shows, the databases and the user on its first showing), switches the
// screens that registered with it, keeps the keyboard focus where the learner types, and ends the
// program through its one exit routine. The run's state belongs to main(); the screens own what
// they show.
class MainWindow : public QWidget, public ScreenHost {
    Q_OBJECT

public:
    static constexpr int kWidth = 1025;
    static constexpr int kHeight = 726;
    static constexpr int kPanelTop = 83;
    static constexpr int kBottomTop = 632;

    MainWindow(QString programFolder, Session& session, RunState& run, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The display checks of the window load; on a display that cannot show the window they show
    // their message and throw ProgramEnd.
    void checkDisplay() const;

    // The start-up of the run (databases, user, first screen). Runs once, when the window is
    // first shown; later calls do nothing.
    void initialise();
    bool isInitialised() const { return m_initialised; }
    // The start-up has entered the first screen (the start page is drawn on the next paint).
    bool hasEnteredFirstScreen() const { return m_firstScreenEntered; }

    // The one exit routine: drops the group, rolls the day over and closes the databases, then
    // ends the program. Every step runs even if an earlier one failed.
    void ExitProgram();

    // How the program ends after the exit routine (default: leave the event loop). Tests record it.
    void setProgramEnd(std::function<void()> end) { m_programEnd = std::move(end); }
    // Where the backup reminder saves (default: a save-file dialog).
    void setBackupFileChooser(std::function<QString()> choose) { m_chooseBackupFile = std::move(choose); }
    // How a web page is opened (default: the desktop's browser). Tests record it.
    void setBrowser(std::function<void(const QUrl&)> open) { m_openUrl = std::move(open); }

    // ---- FrameView
    void ShowUseHint(const QString& text) override;
    void refreshStatusLine() override;
    void showStatus(const QString& text) override;
    void showStatusWithDayProgress(const QString& text, int percent) override;
    void redrawMedals() override;
    void showPageButtons(bool continueButton, bool returnButton) override;
    void pressPageButton(int number, bool down) override;
    void ShowHint(int kind, const QString& text) override;
    void hideHint() override;
    bool hintShowing() const override;
    void restoreFocus() override;
    void focusSink() override;
    void openPage(const QString& address) override;
    void processEvents() override;
    void holdTyping(bool on) override;
    void SwitchScreen(ScreenState state) override;

    // ---- ScreenHost
    void registerScreen(ScreenState state, Screen& screen, ScreenPanel& panel) override;
    QString programFolder() const override { return m_programFolder; }
    PictureStore& pictures() override { return *m_pictures; }
    void placeInBottomBar(QWidget* widget) override;
    QPoint statusLineEnd(const QString& text) const override;
    void showHintAt(QPoint windowPos, const QString& text) override;
    void setAnswerBox(QWidget* box) override;
    void setSummaryBox(QWidget* box) override { m_summaryBox = box; }
    void forwardReturn(QWidget* box) override;
    void setPageButtonUsable(int number, bool usable) override;
    void setDibuReceiver(std::function<void(int)> receive) override { m_dibuReceiver = std::move(receive); }
    void exitProgram() override { ExitProgram(); }
    void recordsClosed() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Screen* currentScreen() const;
    void cutWindowShape();
    void runInitialisation();
    // Brings the panel of the current screen to the front and sets the operation hint for it.
    void ShowPanel();
    void DrawDibuButtons(int hovered);
    void clickImportantLink();
    void minimise();
    void closeByButton();

    QString m_programFolder;
    Session& m_session;
    RunState& m_run;
    std::unique_ptr<PictureStore> m_pictures;

    TopBar* m_topBar = nullptr;
    BottomBar* m_bottomBar = nullptr;
    HintPanel* m_hintPanel = nullptr;
    std::unique_ptr<OperationHints> m_hints;
    QPointer<QWidget> m_summaryBox;
    FocusSink* m_focusSink = nullptr;
    TypingHold* m_typingHold = nullptr;
    QPushButton* m_defaultButton = nullptr;

    struct Registered {
        Screen* screen = nullptr;
        QPointer<ScreenPanel> panel;
    };
    QMap<ScreenState, Registered> m_screens;

    std::function<void()> m_programEnd;
    std::function<QString()> m_chooseBackupFile;
    std::function<void(const QUrl&)> m_openUrl;
    std::function<void(int)> m_dibuReceiver;
    bool m_initialised = false;
    bool m_initialisationQueued = false;
    bool m_firstScreenEntered = false;
};
