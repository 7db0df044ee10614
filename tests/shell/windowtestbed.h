#pragma once

#include "mainwindow.h"
#include "recordslearningdata.h"
#include "runstate.h"
#include "screenset.h"
#include "speaker.h"

#include <memory>
#include <QString>

class AboutPanel;
class BottomBar;
class FocusSink;
class HelpPanel;
class LearnPanel;
class OptionList;
class ScreenPanel;
class Session;
class TopBar;

// A speaker that plays nothing.
class SilentSpeaker final : public Speaker {
public:
    bool SpeakWord(const QString& /*voiceFile*/, const QString& /*word*/) override { return false; }
    bool PlayFileWait(const QString& /*file*/) override { return false; }
};

// The main window composed as the program composes it (every screen registered), on the
// program folder `folder` and the session of the test. Learning data on the session's databases
// when it is a real one, else none (any question asked of it fails).
class WindowTestbed {
public:
    WindowTestbed(const QString& folder, Session& session, LearningData* learningData = nullptr,
                  Speaker* speaker = nullptr);
    ~WindowTestbed();

    RunState run;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ScreenSet> screens;

    // The window's parts, found as a learner finds them: by what they are.
    TopBar* topBar() const;
    BottomBar* bottomBar() const;
    FocusSink* focusSink() const;
    LearnPanel* learnPanel() const;
    AboutPanel* aboutPanel() const;
    HelpPanel* helpPanel() const;
    OptionList* optionList() const;
    ScreenPanel* panel(ScreenState state) const;

private:
    std::unique_ptr<RecordsLearningData> m_noData;
    SilentSpeaker m_silent;
};
