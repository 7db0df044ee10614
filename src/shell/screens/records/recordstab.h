// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "recordscontroller.h"
#include "recordspanel.h"

#include <QObject>
#include <QPointer>
class RecordsFigures;
class ScreenHost;
struct RunState;

// The records tab: its panel and controller, registered with the window; the panel's reset
// button goes to the controller.
class RecordsTab : public QObject {
    Q_OBJECT

public:
    RecordsTab(ScreenHost& host, RunState& run, RecordsFigures& figures);

    RecordsPanel& panel() const { return *m_panel; }
    RecordsController& controller() { return m_controller; }

private:
    QPointer<RecordsPanel> m_panel;
    RecordsController m_controller;
};
