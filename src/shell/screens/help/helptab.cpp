// SPDX-License-Identifier: GPL-3.0-or-later

#include "helptab.h"

#include "helppanel.h"
#include "screenhost.h"

// The panel starts without a parent; the controller uses it as its HelpView, and the host receives
// both.
HelpTab::HelpTab(ScreenHost& host, const RunState& run)
    : m_panel(new HelpPanel(host.programFolder(), host.pictures(), nullptr))
    , m_controller(run, *m_panel) {
    host.registerScreen(ScreenState::Help, m_controller, *m_panel);
}
