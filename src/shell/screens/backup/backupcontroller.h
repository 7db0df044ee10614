// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <QString>

class BackupView;
class Session;
struct RunState;

// The bottom bar's three buttons: 导出记录 copies the learner's records file to a ".dat" file he
// chooses, 导入记录 brings a records file back (after checking it) and ends the program so that
// the next start opens it, 导入语音 copies a folder of voice files into the voice library.
class BackupController {
public:
    // The bottom-bar buttons, numbered as the bar numbers them.
    static constexpr int kExportButton = 2;
    static constexpr int kImportButton = 3;
    static constexpr int kVoiceButton = 4;

    // What the controller asks of the window: `recordsClosed` once a restore has closed the
    // user's records for good (nothing may read them while the last message shows),
    // `endProgram` runs the window's exit routine.
    struct WindowHooks {
        std::function<void()> recordsClosed;
        std::function<void()> endProgram;
    };

    BackupController(BackupView& view, RunState& run, Session& session, WindowHooks window);

    // Button `number` (2..4) of the bottom bar was clicked.
    void buttonClicked(int number);

    void exportRecords();
    void importRecords();
    void importVoices();

private:
    BackupView& m_view;
    RunState& m_run;
    Session& m_session;
    WindowHooks m_window;
};
