// SPDX-License-Identifier: GPL-3.0-or-later

#include "backupbuttons.h"

#include "screenhost.h"

#include <QWidget>

// The dialogs use the host as parent window. The host's bottom-bar button clicks go to the
// controller through the receiver set below.
BackupButtons::BackupButtons(ScreenHost& host, RunState& run, Session& session)
    : m_dialogs(dynamic_cast<QWidget*>(&host))
    , m_controller(m_dialogs, run, session,
                   {[&host] { host.recordsClosed(); }, [&host] { host.exitProgram(); }}) {
    host.setDibuReceiver([this](int number) { m_controller.buttonClicked(number); });
}
