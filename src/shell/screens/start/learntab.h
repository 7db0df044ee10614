// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "learningscreen.h"
#include "learnpanel.h"
#include "startpagecontroller.h"

#include <memory>
#include <QObject>
#include <QPointer>
class LearningData;
class ScreenHost;
class Session;
class Speaker;
struct RunState;

// The learning tab (学习): its panel with the start page, the start page's controller and the
// learning screens behind it, wired together and registered with the window.
class LearnTab final : public QObject {
    Q_OBJECT

public:
    LearnTab(ScreenHost& host, RunState& run, Session& session, LearningData& data, Speaker& speaker);
    ~LearnTab() override;

    LearnPanel& panel() const { return *m_panel; }
    StartPageController& startPage() { return *m_startPage; }
    LearningScreen& learning() { return *m_learning; }

private:
    QPointer<LearnPanel> m_panel;
    std::unique_ptr<LearningScreen> m_learning;
    std::unique_ptr<StartPageController> m_startPage;
};
