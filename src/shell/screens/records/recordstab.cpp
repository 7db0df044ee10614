// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordstab.h"

#include "recordspanel.h"
#include "screenhost.h"

// The controller's initialiser dereferences m_panel. This works because m_panel is declared before
// m_controller, and the host also serves as the controller's frame view.
RecordsTab::RecordsTab(ScreenHost& host, RunState& run, RecordsFigures& figures)
    : m_panel(new RecordsPanel(host.pictures(), nullptr))
    , m_controller(run, figures, *m_panel, host) {
    connect(m_panel, &RecordsPanel::resetRequested, this, [this] { m_controller.resetClicked(); });
    host.registerScreen(ScreenState::Record, m_controller, *m_panel);
}
