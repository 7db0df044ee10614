// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "databaserecordsfigures.h"
#include "mainwindow.h"
#include "recordslearningdata.h"
#include "runstate.h"
#include "screenset.h"
#include "speaker.h"

#include <memory>
#include <QString>

class AboutPanel;
class RecordsPanel;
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

// Records figures of a session without files: nothing learned, no tests, nothing due.
class NoRecordsFigures final : public RecordsFigures {
public:
    QString todayText() override { return QStringLiteral("2026-03-01"); }
    UseMinutes useTime() override { return {}; }
    LearnedSums learnedSums(int /*bookId*/) override { return {}; }
    int bookPoints(int /*bookId*/) override { return 0; }
    TestHistory testHistory() override { return {}; }
    QList<int> dueForecast(int /*bookId*/, int days) override { return QList<int>(days, 0); }
    QList<int> dailyPoints(int days) override { return QList<int>(days, 0); }
    void eraseRecords(const QString& /*bookName*/) override {}
};

// The main window composed as the program composes it (every screen registered), on the
// program folder `folder` and the session of the test. Learning data and records figures on the
// session's databases when it is a real one, else none (any question asked of the learning data
// fails; the records screen shows empty figures).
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
    RecordsPanel* recordsPanel() const;
    OptionList* optionList() const;
    ScreenPanel* panel(ScreenState state) const;

private:
    std::unique_ptr<RecordsLearningData> m_noData;
    std::unique_ptr<RecordsFigures> m_figures;
    SilentSpeaker m_silent;
};
