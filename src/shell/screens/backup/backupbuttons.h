// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "backupcontroller.h"
#include "backupdialogs.h"

class ScreenHost;
class Session;
struct RunState;

// The bottom bar's export, import and voice-import buttons: their dialogs and controller,
// answering the window's buttons 2..4.
class BackupButtons {
public:
    BackupButtons(ScreenHost& host, RunState& run, Session& session);

    BackupDialogs& dialogs() { return m_dialogs; }
    BackupController& controller() { return m_controller; }

private:
    BackupDialogs m_dialogs;
    BackupController m_controller;
};
