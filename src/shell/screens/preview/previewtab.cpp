// SPDX-License-Identifier: GPL-3.0-or-later

#include "previewtab.h"

#include "learntab.h"
#include "screenhost.h"

// The members initialise in declaration order: the panel is built before the controller, which is
// given *m_panel.
PreviewTab::PreviewTab(ScreenHost& host, RunState& run, Session& session, LearningData& data,
                       Speaker& speaker, LearnTab& learn)
    : m_learn(learn)
    , m_panel(new PreviewPanel(&learn.panel()))
    , m_controller(std::make_unique<PreviewController>(run, session, data, speaker, host, *m_panel,
                                                       learn.learning(), host.programFolder())) {
    PreviewController& preview = *m_controller;
    StartPageController& startPage = learn.startPage();
    // Returning from preview goes back to the start page, passing false.
    preview.setReturnToStartPage([&startPage] { startPage.returnToStartPage(false); });
    // From now on the start page hands over to the preview controller instead of the learning
    // screens.
    startPage.handOverTo(preview);

    // Keys in the spelling box reach the controller first; its result decides whether the box sees
    // them.
    m_panel->setKeyHandler(
        [&preview](int key, const QString& text) { return preview.spellingKey(key, text); });
    // Each lambda captures the controller by reference. The connections use this as context, so
    // they end when the tab is destroyed. Unknown indices are ignored.
    connect(m_panel, &PreviewPanel::buttonClicked, this, [&preview](int button) {
        switch (button) {
        case PreviewPanel::Previous:
            preview.previousClicked();
            break;
        case PreviewPanel::Next:
            preview.nextClicked();
            break;
        case PreviewPanel::AutoPlay:
            preview.autoPlayClicked();
            break;
        case PreviewPanel::SpellOut:
            preview.spellOutClicked();
            break;
        case PreviewPanel::Speak:
            preview.speakClicked();
            break;
        default:
            break;
        }
    });
    connect(m_panel, &PreviewPanel::playerButtonClicked, this, [&preview](int button) {
        switch (button) {
        case PreviewPanel::Stop:
            preview.stopPlay();
            break;
        case PreviewPanel::Backward:
            preview.playBackward();
            break;
        case PreviewPanel::Pause:
            preview.pauseOrResume();
            break;
        case PreviewPanel::Forward:
            preview.playForward();
            break;
        default:
            break;
        }
    });
    connect(m_panel, &PreviewPanel::speedChosen, this,
            [&preview](PlaySpeed speed) { preview.chooseSpeed(speed); });
    connect(m_panel, &PreviewPanel::digitClicked, this,
            [&preview](int digit) { preview.familiarityClicked(digit); });
    connect(m_panel, &PreviewPanel::deleteToggled, this, [&preview](bool on) { preview.deleteToggled(on); });
    connect(m_panel, &PreviewPanel::spellingEdited, this, [&preview] { preview.spellingEdited(); });
}

PreviewTab::~PreviewTab() {
    // The start page hands over to the learning screens again before the controller goes.
    m_learn.startPage().handOverTo(m_learn.learning());
    // The controller goes before the panel it was given.
    m_controller.reset();
    // If Qt's parent tree has already destroyed the panel, the QPointer is null and deleting it
    // does nothing.
    delete m_panel.data();
}
