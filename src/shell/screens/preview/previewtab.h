// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "previewcontroller.h"
#include "previewpanel.h"

#include <memory>
#include <QObject>
#include <QPointer>

class LearnTab;
class LearningData;
class ScreenHost;
class Session;
class Speaker;
struct RunState;

// Preview on the learning tab: its page on the learning panel and its controller, which the start
// page hands the learning ways to from now on (the other ways go on to the learning screens). The
// learning tab outlives it.
class PreviewTab final : public QObject {
    Q_OBJECT

public:
    PreviewTab(ScreenHost& host, RunState& run, Session& session, LearningData& data, Speaker& speaker,
               LearnTab& learn);
    ~PreviewTab() override;

    PreviewPanel& panel() const { return *m_panel; }
    PreviewController& controller() { return *m_controller; }

private:
    LearnTab& m_learn;
    QPointer<PreviewPanel> m_panel;
    std::unique_ptr<PreviewController> m_controller;
};
