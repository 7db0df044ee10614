// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "helpcontroller.h"
#include "helppanel.h"

#include <QPointer>
class ScreenHost;

// The help tab: its panel and controller, registered with the window.
class HelpTab {
public:
    HelpTab(ScreenHost& host, const RunState& run);

private:
    QPointer<HelpPanel> m_panel;
    HelpController m_controller;
};
