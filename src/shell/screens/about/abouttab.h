// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "aboutcontroller.h"
#include "aboutpanel.h"

#include <QPointer>
class ScreenHost;

// The about tab: its panel and controller, registered with the window.
class AboutTab {
public:
    explicit AboutTab(ScreenHost& host);

private:
    QPointer<AboutPanel> m_panel;
    AboutController m_controller;
};
