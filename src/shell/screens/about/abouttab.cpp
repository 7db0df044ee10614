// SPDX-License-Identifier: GPL-3.0-or-later

#include "abouttab.h"

#include "aboutpanel.h"
#include "screenhost.h"

// The controller takes the panel by reference as its view, so m_panel must be built first, as the
// member order gives.
AboutTab::AboutTab(ScreenHost& host)
    : m_panel(new AboutPanel(host.pictures(), nullptr))
    , m_controller(host.programFolder(), *m_panel) {
    host.registerScreen(ScreenState::About, m_controller, *m_panel);
}
