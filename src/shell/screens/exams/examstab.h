// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "examcontroller.h"
#include "exampanel.h"

#include <QObject>
#include <QPointer>

class ScreenHost;
class Session;
struct RunState;

// The test tab (评测): its panel and controller, registered with the window; the panel's options,
// choices, answer lines and countdown go to the controller.
class ExamsTab : public QObject {
    Q_OBJECT

public:
    ExamsTab(ScreenHost& host, RunState& run, Session& session);

    ExamPanel& panel() const { return *m_panel; }
    ExamController& controller() { return m_controller; }

private:
    QPointer<ExamPanel> m_panel;
    ExamController m_controller;
};
