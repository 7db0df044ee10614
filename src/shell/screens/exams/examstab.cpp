// SPDX-License-Identifier: GPL-3.0-or-later

#include "examstab.h"

#include "screenhost.h"
#include "session.h"

// m_panel must exist before m_controller, which takes *m_panel as its view; members initialise in
// declaration order, and m_panel comes first. The panel starts without a parent.
ExamsTab::ExamsTab(ScreenHost& host, RunState& run, Session& session)
    : m_panel(new ExamPanel(host, nullptr))
    , m_controller(run, session.examData(), *m_panel, host) {
    // Each panel signal is forwarded to the matching controller call, so the panel holds no test
    // logic.
    connect(m_panel, &ExamPanel::optionChosen, this,
            [this](ExamKind kind) { m_controller.optionChosen(kind); });
    connect(m_panel, &ExamPanel::choiceClicked, this,
            [this](int panel, int choice) { m_controller.choiceClicked(panel, choice); });
    connect(m_panel, &ExamPanel::answerEdited, this,
            [this](int panel, const QString& text) { m_controller.answerEdited(panel, text); });
    connect(m_panel, &ExamPanel::answerEntered, this,
            [this](int panel) { m_controller.answerEntered(panel); });
    connect(m_panel, &ExamPanel::countdownTick, this, [this] { m_controller.tick(); });
    // The host receives both the controller and the panel for the Exam state.
    host.registerScreen(ScreenState::Exam, m_controller, *m_panel);
}
